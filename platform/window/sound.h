#pragma once
// Wave files played in the background.

// Starts playing the wave file `name` of the working folder (a plain name, looked up ignoring
// letter case) and returns at once; a sound still playing stops. A missing file, a name that is
// not plain, an unreadable file or a machine without sound plays nothing and says nothing.
// True when a file was found and handed to playback.
bool SoundPlayFile(const char* name);
