#include "games/stats_file.h"

#include <cstdio>
#include <cstring>

#include "engine/upcalls.h"
#include "games/game_load.h"
#include "games/score_header.h"
#include "games/shell_hooks.h"
#include "platform/files/files.h"

namespace {

// 48 lines of at most 5 digits and CR LF.
constexpr size_t kStatsTextSize = kMaxLevelCount * 7 + 1;

size_t FormatStatsText(char* text)
{
    size_t length = 0;
    for (int32_t level = 0; level < gameData->levelCount; ++level) {
        int moves = scoreHeader.levelScores[level].moves;
        length += size_t(std::snprintf(text + length, kStatsTextSize - length, "%i\r\n", moves));
    }
    return length;
}

bool FileHoldsText(FileHandle* file, const char* text, size_t length)
{
    if (FileSize(file) != int64_t(length)) return false;
    char held[kStatsTextSize];
    return FileRead(file, held, length) == int64_t(length) && std::memcmp(held, text, length) == 0;
}

}  // namespace

void WriteStatsFile()
{
    if (gameData == nullptr || !gameData->statsFileName || UpScreen() == ScreenTitle) return;
    char text[kStatsTextSize];
    size_t length = FormatStatsText(text);
    // The name is the plug-in's: the file layer refuses one that would leave the working folder.
    FileHandle* file = FileOpen(gameData->statsFileName.get(), FileAccessReadWrite, FileOpenAlways,
                                FileShareNone);
    if (file == nullptr) return;
    // Replaced whole, so that the file holds the old lines or the new ones, never a mix.
    if (!FileHoldsText(file, text, length)) FileReplaceOpen(file, text, length);
    FileClose(file);
}
