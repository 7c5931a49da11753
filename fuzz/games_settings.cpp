// Arbitrary settings-file content, read the way start-up and loading a game read it: no crash,
// the replay bounds hold, and every string setting arrives terminated inside its buffer.
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>

#include <unistd.h>

#include "games/player.h"
#include "games/settings.h"
#include "platform/files/files.h"

namespace {

char folder[64];

void RemoveFolder() { std::filesystem::remove_all(folder); }

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    std::strcpy(folder, access("/dev/shm", W_OK) == 0 ? "/dev/shm/zovaz-fuzz-settings-XXXXXX"
                                                       : "/tmp/zovaz-fuzz-settings-XXXXXX");
    if (mkdtemp(folder) == nullptr || chdir(folder) != 0) std::abort();
    std::atexit(RemoveFolder);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (!FileReplace(settingsFileName, data, size)) std::abort();
    ReadIntegerSettings();
    if (replayDelay < kMinReplayDelay || replayDelay > kMaxReplayDelay) std::abort();
    if (fastForward < kMinFastForward) std::abort();

    WindowPosition position{};
    ReadWindowPosition(&position);

    char lastGame[40];
    ReadLastGame(lastGame, sizeof lastGame);
    size_t length = strnlen(lastGame, sizeof lastGame);
    if (length == sizeof lastGame || length < 4 || std::strcmp(lastGame + length - 4, ".dll") != 0)
        std::abort();

    ReadGameSettings("QUORVEN", "qvn_");
    if (strnlen(playerName, sizeof playerName) == sizeof playerName) std::abort();
    if (playerNumber < 0) std::abort();
    return 0;
}
