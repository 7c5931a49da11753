#include "shell/teleporter.h"

#include <algorithm>
#include <cstdlib>
#include <iterator>

#include "engine/board.h"
#include "engine/decode.h"
#include "engine/error_box.h"
#include "engine/level_state.h"
#include "engine/rules_state.h"
#include "engine/upcalls.h"
#include "games/best_solution.h"
#include "games/game_load.h"
#include "games/score_header.h"
#include "render/bitmap_text.h"
#include "render/buttons.h"
#include "render/cell_geometry.h"
#include "render/palette.h"
#include "render/view_areas.h"
#include "shell/level_select.h"
#include "texts/texts.h"

const uint8_t partLevels[teleporterPartCount] = {0, 6, 20, 37, 30, 10, 27, 3, 46, 13, 8, 31};

namespace {

constexpr int kTeleporterLevel = 47;
constexpr int kReplayCheckLevel = 31;  // level 32, whose stored solution must still solve it
constexpr int32_t kTeleporterLevelBit = 1;
// Room kept right of and below the board for the picture, in design units.
constexpr int kPictureRoomRight = 151;
constexpr int kPictureRoomBelow = 95;

// The teleporter game (button 50 shows only there) on its level 48. Everything the puzzle draws
// and checks assumes the 15 x 15 board there; a game of that title without it gets none of it.
bool IsTeleporterLevelCurrent()
{
    if (buttons[BtnTeleporter].state != Enabled || levelIndex != kTeleporterLevel) return false;
    if (!levelTable || GetLevelCount() <= kTeleporterLevel) return false;
    const GameLevel& level = levelTable[kTeleporterLevel];
    return level.width == TeleportBoardSide && level.height == TeleportBoardSide;
}

void OverrideCellSize()
{
    const int s = windowScale;
    SetCellGeometry(std::min((boardArea.right - kPictureRoomRight * s) / TeleportBoardSide,
                             (boardArea.bottom - kPictureRoomBelow * s) / TeleportBoardSide));
}

int32_t FoundPartBits()
{
    int32_t bits = kTeleporterLevelBit;
    for (int part = 0; part < teleporterPartCount; ++part)
        if (IsTeleporterPartFound(part)) bits |= int32_t(2) << part;
    return bits;
}

// The board of level 48 is being set up; its block and sizes are lent to a quiet replay of level
// 32 and given back exactly as they were. The temporary board takes level 32's own size, since
// the plug-in decides it.
void CheckReplayLevelSolution()
{
    const GameLevel& level = levelTable[kReplayCheckLevel];
    const uint8_t keptWidth = boardWidth, keptHeight = boardHeight, keptLevel = levelIndex;
    const uint16_t keptCount = cellCount;
    uint8_t* const keptLayers[4] = {elementLayer, pieceLayer, floorLayer, markLayer};

    boardWidth = level.width;
    boardHeight = level.height;
    cellCount = uint16_t(level.width * level.height);
    levelIndex = kReplayCheckLevel;
    auto* block = static_cast<uint8_t*>(ReallocOrQuit(nullptr, 4 * size_t{cellCount}));
    PointLayersInto(block);
    DecodeLevel(&level, 0);
    teleporterState = kTeleporterLevelBit;
    if (LoadBestSolution(1) == 1) teleporterState = TeleporterActive;

    boardWidth = keptWidth;
    boardHeight = keptHeight;
    cellCount = keptCount;
    levelIndex = keptLevel;
    std::free(block);
    elementLayer = keptLayers[0];
    pieceLayer = keptLayers[1];
    floorLayer = keptLayers[2];
    markLayer = keptLayers[3];
}

}  // namespace

bool IsTeleporterPartFound(int part)
{
    return part >= 0 && part < teleporterPartCount &&
           scoreHeader.levelScores[partLevels[part]].moves != 0;
}

void UpdateTeleporterState()
{
    if (!IsTeleporterLevelCurrent()) {
        teleporterState = 0;
        return;
    }
    OverrideCellSize();
    teleporterState = FoundPartBits();
    if (teleporterState == TeleporterActive && cellCount == 0) CheckReplayLevelSolution();
}

void AnnounceTeleporterPart()
{
    if (buttons[BtnTeleporter].state != Enabled) return;
    if (std::find(std::begin(partLevels), std::end(partLevels), levelIndex) != std::end(partLevels))
        ShowPartFoundPopup();
}

void ShowPartFoundPopup()
{
    const int s = windowScale;
    const TeleporterTexts& texts = edition->teleporter;
    SetButtonState(BtnPartFound, Enabled);
    DrawTextCentered(originX + 251 * s, originY + 216 * s, texts.partFound, 1, PalWhite, false);
    DrawTextCentered(originX + 251 * s, originY + 261 * s, texts.closeHint, 1, PalWhite, false);
}
