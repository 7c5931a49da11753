#include <vector>

#include <cstring>

#include "platform/files/codepage.h"
#include "platform/window/qt_window.h"
#include "platform/window/window.h"

static int codePage = 1252;

void WinSetCodePage(int newCodePage)
{
    if (IsKnownCodePage(newCodePage))
        codePage = newCodePage;
}

int WinGetCodePage()
{
    return codePage;
}

QString TextToUnicode(const char* text, size_t size)
{
    if (!text || size == 0)
        return QString();
    // One byte of these code pages takes at most three bytes of UTF-8.
    std::vector<char> utf8(size * 3 + 1);
    size_t length = CodePageToUtf8(codePage, text, size, utf8.data(), utf8.size());
    return QString::fromUtf8(utf8.data(), qsizetype(length));
}

QString TextToUnicode(const char* text)
{
    return text ? TextToUnicode(text, std::strlen(text)) : QString();
}

QByteArray UnicodeToText(const QString& text)
{
    QByteArray utf8 = text.toUtf8();
    // Every character becomes one byte, so the UTF-8 length is always enough.
    std::vector<char> out(size_t(utf8.size()) + 1);
    size_t length = Utf8ToCodePage(codePage, utf8.constData(), size_t(utf8.size()), out.data(), out.size());
    return QByteArray(out.data(), qsizetype(length));
}
