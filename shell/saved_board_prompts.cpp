/*
 * Builds the prompts that delete saved boards, and their YES actions. Each asking routine formats
 * its text into the shared textBuffer and passes itself to ShowPrompt as the re-show routine. A
 * redraw therefore asks again and leaves the prompt closed once nothing is left to delete. The
 * all-levels prompt also draws a note with the count of files over the box, after ShowPrompt has
 * copied its text.
 */
#include "shell/saved_board_prompts.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "engine/level_state.h"
#include "games/game_load.h"
#include "games/player.h"
#include "games/saved_board.h"
#include "games/score_header.h"
#include "render/bitmap_text.h"
#include "render/buttons.h"
#include "render/palette.h"
#include "render/view_areas.h"
#include "shell/prompt.h"
#include "texts/texts.h"

namespace {

constexpr int kPromptTextSize = 1;
constexpr int kPromptTextTop = 21;

// The player's name is formatted behind the prompt text in the shared buffer, which the text
// must not reach.
constexpr size_t kPlayerNameOffset = 400;

// The note sits centred on the box's middle, 20 design units above its bottom edge.
constexpr int kNoteCentreX = 251;
constexpr int kNoteTop = 281;
constexpr int kNoteGlyphHalfWidth = 4;

int LevelsOfGame()
{
    // Levels beyond the score header's slots are ignored, and without a game there are none.
    return gameData ? std::min<int>(gameData->levelCount, kScoreSlots) : 0;
}

int CountSavedBoards()
{
    int count = 0;
    for (int level = 0; level < LevelsOfGame(); ++level)
        count += OpenSavedBoardFile(level, SavedBoardExists);
    return count;
}

const char* ShownPlayerName()
{
    // Player 0 shows its stored name; any other player gets a name built from the edition's format
    // and the number, written 400 bytes into textBuffer.
    if (playerNumber == 0) return playerName;
    char* name = textBuffer + kPlayerNameOffset;
    std::snprintf(name, textBufferSize - kPlayerNameOffset, edition->player.boxFormat, int(playerNumber));
    return name;
}

void DrawFileNote(int files)
{
    const PromptTexts& texts = edition->prompts;
    if (files == 1)
        std::snprintf(textBuffer, textBufferSize, "%s", texts.noteOneFile);
    else
        std::snprintf(textBuffer, textBufferSize, texts.noteFiles, files);
    int s = windowScale;
    int length = int(strnlen(textBuffer, textBufferSize));
    DrawBitmapText(textBuffer, (kNoteCentreX - kNoteGlyphHalfWidth * length) * s + originX,
                   kNoteTop * s + originY, palette[PalBlack], s, 0);
}

}  // namespace

void AskDeleteSavedBoard()
{
    // Without a game or a saved board for the level no prompt is shown, so a re-show then leaves
    // the prompt closed.
    if (!gameData || !OpenSavedBoardFile(levelIndex, SavedBoardExists)) return;
    const PromptTexts& texts = edition->prompts;
    char line[128];
    std::snprintf(line, sizeof line, texts.forLevelFromDisk, int(levelIndex) + 1);
    std::snprintf(textBuffer, textBufferSize, "%s\n\n%s", texts.deleteSavedBoard, line);
    ShowPrompt(textBuffer, kPromptTextSize, kPromptTextTop, DeleteSavedBoard, AskDeleteSavedBoard);
}

void DeleteSavedBoard()
{
    if (gameData) OpenSavedBoardFile(levelIndex, SavedBoardDelete);
    SetButtonState(BtnLoadBoard, Disabled);
}

void AskDeleteAllSavedBoards()
{
    int files = CountSavedBoards();
    if (files == 0) return;
    const char* name = ShownPlayerName();
    // A numbered player's name lies in the buffer's second part.
    size_t room = playerNumber != 0 ? kPlayerNameOffset : textBufferSize;
    std::snprintf(textBuffer, room, edition->prompts.deleteAllSavedBoards, name);
    ShowPrompt(textBuffer, kPromptTextSize, kPromptTextTop, DeleteAllSavedBoards, AskDeleteAllSavedBoards);
    // Drawn after ShowPrompt, over the box; textBuffer can be reused because the prompt already
    // holds its own copy.
    DrawFileNote(files);
}

void DeleteAllSavedBoards()
{
    for (int level = 0; level < LevelsOfGame(); ++level)
        OpenSavedBoardFile(level, SavedBoardDelete);
    SetButtonState(BtnLoadBoard, Disabled);
}
