/*
 * Starts a private Xvfb server for tests and stops it again, letting the server pick a free
 * display itself. The server is spawned with a pipe end as descriptor 3 and writes its display
 * number there once it accepts connections; the number is read back with a timeout. One server per
 * process is tracked through serverPid, which TestStopXServer clears. The remaining functions
 * chain server start, window-system start-up on that display and a shown main window, undoing the
 * server when start-up fails.
 */
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>

#include "platform/window/testing/test_driver.h"
#include "platform/window/window.h"

extern char** environ;

// -1 while no server from here runs; a second start is refused until TestStopXServer.
static pid_t serverPid = -1;

// Xvfb picks a free display number itself and writes it to the descriptor given with
// -displayfd once it accepts connections, so tests running side by side never share one.
static int ReadDisplayNumber(int fd)
{
    // Zeroed and filled to at most 15 bytes, so the text always stays terminated for strtol.
    char text[16] = {};
    size_t length = 0;
    while (length < sizeof text - 1) {
        pollfd ready{fd, POLLIN, 0};
        // Each wait for more output is limited to 10 s; a timeout or poll error counts as failure.
        if (poll(&ready, 1, 10000) <= 0)
            return -1;
        ssize_t got = read(fd, text + length, sizeof text - 1 - length);
        // End of file (the server exited or closed the descriptor) stops reading with whatever
        // arrived.
        if (got <= 0)
            break;
        length += size_t(got);
        if (text[length - 1] == '\n')
            break;
    }
    char* end = nullptr;
    long number = std::strtol(text, &end, 10);
    // Text with no leading digits, a negative number or a number above 65535 gives -1.
    return end != text && number >= 0 && number < 65536 ? int(number) : -1;
}

int TestStartXServer()
{
    if (serverPid > 0 || access("/usr/bin/Xvfb", X_OK) != 0)
        return -1;
    int channel[2];
    if (pipe(channel) != 0)
        return -1;
    char program[] = "/usr/bin/Xvfb";
    char noReset[] = "-noreset";
    char displayFd[] = "-displayfd";
    char three[] = "3";
    char screenOption[] = "-screen";
    char screenNumber[] = "0";
    char geometry[] = "1024x768x24";
    char* argv[] = {program, noReset, displayFd, three, screenOption, screenNumber, geometry, nullptr};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // Puts the pipe's write end on descriptor 3 in the child, matching "-displayfd 3".
    posix_spawn_file_actions_adddup2(&actions, channel[1], 3);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    pid_t pid;
    int failed = posix_spawn(&pid, program, &actions, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    // The parent's write end is closed so a server that exits without writing gives end of file
    // instead of a full wait.
    close(channel[1]);
    if (failed) {
        close(channel[0]);
        return -1;
    }
    int number = ReadDisplayNumber(channel[0]);
    close(channel[0]);
    if (number < 0) {
        // A server that gave no number is stopped and reaped so none is left behind.
        kill(pid, SIGTERM);
        waitpid(pid, nullptr, 0);
        return -1;
    }
    serverPid = pid;
    return number;
}

void TestStopXServer()
{
    if (serverPid <= 0)
        return;
    kill(serverPid, SIGTERM);
    waitpid(serverPid, nullptr, 0);
    serverPid = -1;
}

bool TestStartupOnXServer(int displayNumber)
{
    char display[16];
    std::snprintf(display, sizeof display, ":%d", displayNumber);
    // The display string is ":" plus the number, e.g. ":5" for 5.
    return WinStartup("xcb", display);
}

bool TestOpenWindowOnXServer(int x, int y, int width, int height)
{
    int displayNumber = TestStartXServer();
    if (displayNumber < 0)
        return false;
    if (!TestStartupOnXServer(displayNumber)) {
        // Stops the server again so a failed open leaves nothing running.
        TestStopXServer();
        return false;
    }
    // Not system placed: the frame's top-left goes to (x, y); the window is shown restored, not
    // maximized.
    WinCreateWindow(x, y, width, height, false);
    WinShowWindow(false);
    return true;
}

void TestCloseWindowOnXServer()
{
    WinShutdown();
    TestStopXServer();
}
