#include "games/game_load.h"
#include "games/score_file.h"
#include "games/score_header.h"
#include "platform/loader/library.h"
#include "shell/scoreboard.h"

namespace {

constexpr int kRatingCount = 9;
constexpr int kThresholdCount = 8;

// The plug-in rates the player from a copy of the header: the live one is written to the score
// file later, and plug-in code could have changed it on the way.
int AskPluginForRating()
{
    const uint32_t rank = LibGetExport(gameModule, "GetSBRank");
    if (rank == 0) return -1;
    uint32_t result = 0;
    if (!LibCallWithBlock(gameModule, rank, &scoreHeader, sizeof scoreHeader, &result)) return -1;
    const int32_t index = int32_t(result);
    return index >= 0 && index < kRatingCount ? index : -1;
}

}  // namespace

int CountRatingThresholds(const int32_t thresholds[8], int32_t total)
{
    int index = 0;
    while (index < kThresholdCount && thresholds[index] <= total) ++index;
    return index;
}

int GetRatingIndex()
{
    if (!gameData) return -1;
    if (gameData->rankThresholds[0] != 0)
        return CountRatingThresholds(gameData->rankThresholds, totalScore);
    return AskPluginForRating();
}
