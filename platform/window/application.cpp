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
