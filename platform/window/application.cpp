#include <QApplication>

#include <cstdio>

#include "platform/window/qt_window.h"
#include "platform/window/window.h"

// QApplication keeps references to argc and argv for its whole life.
static int argumentCount;
static char argumentText[4][64];
static char* arguments[5];
static QApplication* application;

static void AddArgument(const char* text)
{
    if (argumentCount >= 4)
        return;
    std::snprintf(argumentText[argumentCount], sizeof argumentText[0], "%s", text);
    arguments[argumentCount] = argumentText[argumentCount];
    argumentCount++;
}

bool WinStartup(const char* platform, const char* display)
{
    if (application || qApp)
        return true;
    AddArgument("wintlm");
    if (platform) {
        AddArgument("-platform");
        AddArgument(platform);
    }
    if (display)
        qputenv("DISPLAY", display);
    // The program scales its own drawing by whole multiples; one back-buffer pixel must stay one
    // screen pixel whatever the desktop's scale.
    if (!qEnvironmentVariableIsSet("QT_ENABLE_HIGHDPI_SCALING"))
        qputenv("QT_ENABLE_HIGHDPI_SCALING", "0");
    application = new QApplication(argumentCount, arguments);
    QApplication::setQuitOnLastWindowClosed(false);
    return true;
}

bool EnsureApplication()
{
    return WinStartup(nullptr, nullptr);
}

void WinShutdown()
{
    delete MainWidget();
    ForgetMainWidget();
    delete application;
    application = nullptr;
}

// Libraries under the window system keep blocks for the life of the process and free them never:
// the font configuration's caches, the message bus's connection, and the sound loader's objects
// whose deletion waits for an event round after the last one. The leak checker of sanitizer
// builds reads this list and leaves those blocks alone.
extern "C" __attribute__((used, visibility("default"))) const char* __lsan_default_suppressions()
{
    return "leak:libfontconfig.so\nleak:libdbus-1.so\nleak:libQt6Multimedia.so\n";
}
