#pragma once
// The message loop that runs for the life of the process.

// Fetches every message of the window and hands it to the window procedure, for ever. The
// process ends only inside a handler (quitting saves and exits; a failure exits with −1).
[[noreturn]] void RunMessageLoop();
