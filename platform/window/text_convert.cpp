#include <QStringDecoder>
#include <QStringEncoder>

#include <cstring>

#include "platform/window/qt_window.h"

QString TextToUnicode(const char* text, size_t size)
{
    QStringDecoder decoder("windows-1252");
    return decoder.decode(QByteArrayView(text, qsizetype(size)));
}

QString TextToUnicode(const char* text)
{
    return text ? TextToUnicode(text, std::strlen(text)) : QString();
}

QByteArray UnicodeToText(const QString& text)
{
    QStringEncoder encoder("windows-1252", QStringConverter::Flag::Default);
    return encoder.encode(text);
}
