/*
 * Moves text between the program's code page and the system clipboard through Qt, making sure an
 * application object exists before each access. Setting stops at the first zero byte. Getting
 * converts the clipboard's Unicode text and returns a malloc'd, zero-terminated copy.
 */
#include "platform/window/clipboard.h"

#include <QClipboard>
#include <QGuiApplication>

#include <cstdlib>
#include <cstring>

#include "platform/window/qt_window.h"

// No move list comes near it; a larger text is someone else's and not worth converting.
constexpr qsizetype kMaxClipboardText = 16 << 20;

bool ClipboardSetText(const char* text, size_t size)
{
    if (!EnsureApplication() || !QGuiApplication::clipboard())
        return false;
    size_t length = text ? strnlen(text, size) : 0;
    QGuiApplication::clipboard()->setText(TextToUnicode(text, length));
    return true;
}

char* ClipboardGetText(size_t* size)
{
    *size = 0;
    if (!EnsureApplication() || !QGuiApplication::clipboard())
        return nullptr;
    QString unicode = QGuiApplication::clipboard()->text();
    if (unicode.isNull() || unicode.size() > kMaxClipboardText)
        return nullptr;
    QByteArray text = UnicodeToText(unicode);
    char* block = static_cast<char*>(std::malloc(size_t(text.size()) + 1));
    if (!block)
        return nullptr;
    std::memcpy(block, text.constData(), size_t(text.size()));
    block[text.size()] = 0;
    *size = size_t(text.size()) + 1;
    return block;
}
