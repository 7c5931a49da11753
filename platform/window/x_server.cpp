/*
 * Starts a private Xvfb server on the first display number from 90 to 189 that shows no lock file
 * or socket, and stops it again. Each candidate is spawned with its output discarded, then its
 * socket is awaited; a candidate that never creates its socket is stopped and the next number
 * tried. The running server's process is kept in serverPid until TestStopXServer.
 */
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <thread>

#include "platform/window/test_driver.h"

extern char** environ;

static pid_t serverPid = -1;

static bool DisplayInUse(int number)
{
    char lock[64], socket[64];
    std::snprintf(lock, sizeof lock, "/tmp/.X%d-lock", number);
    std::snprintf(socket, sizeof socket, "/tmp/.X11-unix/X%d", number);
    struct stat info;
    // Either an X lock file or a socket for the number counts as taken, even if no server is
    // behind it.
    return stat(lock, &info) == 0 || stat(socket, &info) == 0;
}

static bool WaitForSocket(int number, pid_t pid)
{
    char socket[64];
    std::snprintf(socket, sizeof socket, "/tmp/.X11-unix/X%d", number);
    // Polls up to 200 times at 25 ms, about 5 s in all.
    for (int i = 0; i < 200; i++) {
        struct stat info;
        if (stat(socket, &info) == 0)
            return true;
        int status;
        // Reaps a server that has exited, e.g. on finding the display taken, and gives up on this
        // number at once.
        if (waitpid(pid, &status, WNOHANG) == pid)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(25));
    }
    return false;
}

int TestStartXServer()
{
    if (serverPid > 0)
        return -1;
    if (access("/usr/bin/Xvfb", X_OK) != 0)
        return -1;
    for (int number = 90; number < 190; number++) {
        if (DisplayInUse(number))
            continue;
        char display[16];
        std::snprintf(display, sizeof display, ":%d", number);
        char program[] = "/usr/bin/Xvfb";
        char noReset[] = "-noreset";
        char screenOption[] = "-screen";
        char screenNumber[] = "0";
        char geometry[] = "1024x768x24";
        char* argv[] = {program, display, noReset, screenOption, screenNumber, geometry, nullptr};
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
        posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
        pid_t pid;
        int failed = posix_spawn(&pid, program, &actions, nullptr, argv, environ);
        posix_spawn_file_actions_destroy(&actions);
        // A spawn failure ends the whole search instead of trying the next number.
        if (failed)
            return -1;
        if (WaitForSocket(number, pid)) {
            serverPid = pid;
            return number;
        }
        // Stops and reaps the server that gave no socket before trying the next number.
        kill(pid, SIGTERM);
        waitpid(pid, nullptr, 0);
    }
    return -1;
}

void TestStopXServer()
{
    if (serverPid <= 0)
        return;
    kill(serverPid, SIGTERM);
    waitpid(serverPid, nullptr, 0);
    serverPid = -1;
}
