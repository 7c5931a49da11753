/*
 * Makes a row of the player list, or the placeholder slot just past it, the current player. A
 * listed player takes the number and name from its entry, reads the score file, takes this level's
 * best moves and steps, redraws the player box and sets the load and replay buttons from what
 * exists for the level. The placeholder clears all of that instead. Both paths share playerName,
 * playerNumber and the score globals with the rest of the game.
 */
#include <cstdio>
#include <cstring>

#include "engine/level_state.h"
#include "engine/upcalls.h"
#include "games/player.h"
#include "games/player_files_hooks.h"
#include "games/player_list.h"
#include "games/players.h"
#include "games/saved_board.h"
#include "games/score_file.h"
#include "games/shell_hooks.h"
#include "platform/files/files.h"
#include "texts/texts.h"

namespace {

void ZeroScores()
{
    totalScore = 0;
    solvedCount = 0;
    std::memset(scoreHeader.levelScores, 0, sizeof scoreHeader.levelScores);
}

void SelectListedPlayer(const PlayerEntry& entry)
{
    playerNumber = entry.number;
    // Scores are zeroed before the score file is opened, so no totals or level scores of the
    // previous player stay behind.
    ZeroScores();
    std::snprintf(playerName, sizeof playerName, "%s", entry.name);
    FileClose(OpenScoreFile(ScoreFileRead));
    const LevelScoreRecord& record = scoreHeader.levelScores[levelIndex];
    bestMovesRef = record.moves;
    bestStepsRef = record.steps;
    DrawPlayerName();
    bool saved = OpenSavedBoardFile(levelIndex, SavedBoardExists);
    UpSetButtonState(ButtonLoadBoard, saved ? ButtonEnabled : ButtonDisabled);
    // Replaying the best solution is offered only when this level's record has a nonzero move
    // count.
    UpSetButtonState(ButtonReplayBest, record.moves != 0 ? ButtonEnabled : ButtonDisabled);
    PlayerFilesUpdateTeleporterState();
    // When moveCount is -1 and the level has a best solution, that solution is replayed and the
    // replay is left at once.
    if (moveCount == -1 && record.moves != 0) {
        PlayerFilesReplayBestSolution();
        PlayerFilesQuitReplay();
    }
}

void SelectPlaceholder()
{
    // bestMovesRef is cleared before the early return, so it is cleared even when the placeholder
    // is already selected.
    bestMovesRef = 0;
    if (IsPlaceholderPlayer())
        return;
    std::snprintf(playerName, sizeof playerName, "%s", edition->player.placeholder);
    playerNumber = 0;
    ZeroScores();
    DrawPlayerName();
    UpSetButtonState(ButtonLoadBoard, ButtonDisabled);
    UpSetButtonState(ButtonReplayBest, ButtonDisabled);
    PlayerFilesUpdateTeleporterState();
}

}  // namespace

void SelectPlayer(int32_t index)
{
    // Index playerListCount is the slot after the last listed player; any other index outside the
    // list does nothing.
    if (index >= 0 && index < playerListCount)
        SelectListedPlayer(playerList[index]);
    else if (index == playerListCount)
        SelectPlaceholder();
}
