// Linked into every test program. Libraries under the window system keep blocks for the life of
// the process and never free them: the font configuration's caches, the message bus's
// connection, and the sound loader's objects whose deletion waits for an event round after the
// last one. The leak checker of sanitizer builds reads this list and leaves those blocks alone.
extern "C" __attribute__((used, visibility("default"))) const char* __lsan_default_suppressions()
{
    return "leak:libfontconfig.so\nleak:libdbus-1.so\nleak:libQt6Multimedia.so\n";
}
