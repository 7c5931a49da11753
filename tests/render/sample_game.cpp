/*
 * Loads the sample game plug-in once per program, through a function-local static whose destructor
 * releases the module at exit. StartSampleLevel uses the game's first level to size the board,
 * decode it and compute the cell size in the shared level state. DrawCurrentBoard then draws that
 * state at the board origin.
 */
#include "sample_game.h"

#include <filesystem>

#include "engine/board.h"
#include "engine/decode.h"
#include "engine/level_state.h"
#include "games/plugin_check.h"
#include "platform/loader/library.h"
#include "render/back_buffer.h"
#include "render/cell_geometry.h"
#include "render/grid.h"
#include "render/palette.h"
#include "render/view_areas.h"

namespace {

// Owned by a static so that the module is released at exit, after every test and benchmark.
struct SampleGame {
    LibModule* module = nullptr;
    GameData* record = nullptr;
    SampleGame()
    {
        // The plug-in is loaded with the play folder as the current directory, so its relative
        // file name resolves there. The previous directory is restored straight after.
        const std::filesystem::path previous = std::filesystem::current_path();
        std::filesystem::current_path(ZOVAZ_PLAY_DIR);
        module = LoadGamePlugin("quorven.dll", &record);
        std::filesystem::current_path(previous);
    }
    ~SampleGame() { LibRelease(module); }
};

}  // namespace

const GameData* LoadSampleGame()
{
    static SampleGame sample;
    // The record is returned only when the module loaded; otherwise the result is null.
    return sample.module ? sample.record : nullptr;
}

bool StartSampleLevel()
{
    const GameData* game = LoadSampleGame();
    if (!game)
        return false;
    levelGame = game;
    levelIndex = 0;
    // Only the first level is used, and levelIndex is set to match it.
    const GameLevel& level = game->levels.get()[0];
    SizeBoard(level.width, level.height);
    DecodeLevel(&level, 1);
    ComputeCellSize();
    return true;
}

void DrawCurrentBoard(int partial)
{
    const int s = windowScale;
    if (!partial)
        CvFillRect(backBuffer, boardArea, brushes[GetBoardBackground()]);
    // The board origin is multiplied by the window scale, so it is kept in unscaled units.
    DrawCellGrid(elementLayer, pieceLayer, floorLayer, boardOriginX * s, boardOriginY * s,
                 boardWidth, boardHeight, partial);
}
