/*
 * Tests the in-window YES/NO prompt through key presses, the buttons' onClick handlers, resizes
 * and board redraws. Before each test, PromptTest enters level 0 and deletes the saved boards of
 * level 1 to 48 for the players "Tester" and "3". After each test it hides the three prompt
 * buttons, restores the player name and number, and returns the window to 640x480. States compares
 * the three prompt button states in one value. NoteShows checks the note line by redrawing the
 * expected text over the back buffer and comparing pixels.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "games/game_load.h"
#include "games/player.h"
#include "games/quit.h"
#include "games/settings.h"
#include "platform/window/keys.h"
#include "render/back_buffer.h"
#include "render/bitmap_text.h"
#include "render/buttons.h"
#include "render/main_view.h"
#include "render/palette.h"
#include "render/view_areas.h"
#include "shell/input_keys.h"
#include "shell/layout.h"
#include "shell/level_overview.h"
#include "shell/prompt.h"
#include "shell/saved_board_prompts.h"
#include "shell/screens.h"
#include "input_fixture.h"

// The in-window prompt over the shell test game (file prefix "ST", player "Tester"): asking,
// answering, replacing, and coming back after redraws only while there is still something to ask.

namespace {

namespace fs = std::filesystem;

std::string SavedBoardName(const char* player, int level)
{
    char name[64];
    // "%2i" pads the level to two characters, so "Tester" at level 1 gives "STTester.t 1".
    std::snprintf(name, sizeof name, "ST%s.t%2i", player, level);
    return name;
}

void WriteSavedBoard(const char* player, int level)
{
    // Level 1's master piece one cell to the right, in the legacy bytes.
    std::ofstream(SavedBoardName(player, level), std::ios::binary) << '\x56' << '\x02';
}

struct PromptStates {
    int box, yes, no;
    // The defaulted equality lets EXPECT_EQ compare all three states at once.
    bool operator==(const PromptStates&) const = default;
};

PromptStates States()
{
    return {buttons[BtnPromptBox].state, buttons[BtnYes].state, buttons[BtnNo].state};
}

constexpr PromptStates kShown{Enabled, Enabled, Enabled};
constexpr PromptStates kGone{Hidden, Hidden, Hidden};

class PromptTest : public ShellGameTest {
protected:
    void SetUp() override
    {
        EnterLevel(0);
        for (int level = 1; level <= 48; ++level) {
            std::remove(SavedBoardName("Tester", level).c_str());
            std::remove(SavedBoardName("3", level).c_str());
        }
    }
    void TearDown() override
    {
        for (int box : {BtnPromptBox, BtnYes, BtnNo}) buttons[box].state = Hidden;
        std::snprintf(playerName, sizeof playerName, "Tester");
        playerNumber = 0;
        // The window is resized back only when a test left it at another size.
        if (windowArea.right != 640 || windowArea.bottom != 480) Resize(640, 480);
    }

    static void Resize(int width, int height)
    {
        ASSERT_TRUE(ResizeBackBuffer(width, height));
        LayoutWindow(width, height);
    }

    // The prompt box's text may be null when no prompt is up, so an empty string stands in for the
    // comparisons.
    static std::string Caption() { return buttons[BtnPromptBox].text ? buttons[BtnPromptBox].text : ""; }

    static void ShiftKey(int key) { HandleKeyDown(key, 1, 0); }

    // The note under the delete-all prompt: the pixels there are what drawing `expected` in black
    // on the box's face, centred on design x 251 at design y 281, gives.
    static bool NoteShows(const char* expected)
    {
        const int s = windowScale;
        const int k = int(std::strlen(expected));
        // The band runs 4k + 2 design units left of x 251 and is 8k + 4 wide, which is 8 units per
        // character plus 2 on each side. For "(Note: 2 files to delete)", k = 25, so it spans x
        // 149 to 353 and the text starts at 151, all times the scale.
        const int left = (251 - 4 * k - 2) * s + originX, top = 281 * s + originY;
        const CvRect band{left, top, left + (8 * k + 4) * s, top + 9 * s};
        std::vector<uint32_t> shown = Pixels(band);
        // The shown pixels are taken before the band is repainted and redrawn, so the comparison
        // holds only if the screen already held exactly this text. The back buffer is left with
        // the redrawn band.
        CvFillRect(backBuffer, band, brushes[PalYellow]);
        DrawBitmapText(expected, (251 - 4 * k) * s + originX, top, GetPaletteColor(PalBlack), s, 0);
        return Pixels(band) == shown;
    }

    static std::vector<uint32_t> Pixels(const CvRect& r)
    {
        std::vector<uint32_t> pixels;
        for (int y = r.top; y < r.bottom; ++y)
            for (int x = r.left; x < r.right; ++x) pixels.push_back(CvGetPixel(backBuffer, x, y));
        return pixels;
    }
};

TEST_F(PromptTest, ASecondPromptReplacesTheFirstAndNoBringsNeitherBack)
{
    WriteSavedBoard("Tester", 1);
    // Shift+D on level 1 asks about the board written just above, in small text 21 units down the
    // box.
    ShiftKey(KeyD);
    EXPECT_EQ(States(), kShown);
    EXPECT_EQ(Caption(), "Delete SAVED BOARD\n\nfor level 1 from disk?");
    EXPECT_EQ(buttons[BtnPromptBox].textSize, 1);
    EXPECT_EQ(buttons[BtnPromptBox].textDy, 21);

    // With quit confirmation on, EXIT asks as well: its prompt takes over the caption, the text
    // size, the offset and the YES action.
    quitConfirm = 1;
    buttons[BtnExit].onClick();
    EXPECT_EQ(Caption(), "Really quit?");
    EXPECT_EQ(buttons[BtnPromptBox].textSize, 2);
    EXPECT_EQ(buttons[BtnPromptBox].textDy, edition->layout.quitPromptTop);
    EXPECT_EQ(promptYes, SaveSettingsAndExit);

    buttons[BtnNo].onClick();
    EXPECT_EQ(States(), kGone);
    RedrawBoardArea(0);
    EXPECT_EQ(States(), kGone) << "a redraw after NO asks nothing again";
    // NO on the quit prompt neither brings back the delete prompt nor runs its delete.
    EXPECT_TRUE(fs::exists(SavedBoardName("Tester", 1)));
}

TEST_F(PromptTest, ThePromptKeepsItsTextWhenTheSharedBufferIsReused)
{
    WriteSavedBoard("Tester", 1);
    AskDeleteSavedBoard();
    // Overwriting the shared text buffer must not change the caption, so the prompt cannot be
    // reading its text from that buffer.
    std::snprintf(textBuffer, textBufferSize, "YES");  // what drawing the YES button leaves there
    EXPECT_EQ(Caption(), "Delete SAVED BOARD\n\nfor level 1 from disk?");
}

TEST_F(PromptTest, YesDeletesTheSavedBoardAndTurnsLoadBoardOff)
{
    ShiftKey(KeyD);
    EXPECT_EQ(States(), kGone) << "a level without a saved board asks nothing";

    WriteSavedBoard("Tester", 1);
    // LOAD BOARD is switched on first, so YES can be seen turning it off.
    SetButtonState(BtnLoadBoard, Enabled);
    ShiftKey(KeyD);
    buttons[BtnYes].onClick();
    EXPECT_EQ(States(), kGone);
    EXPECT_FALSE(fs::exists(SavedBoardName("Tester", 1)));
    EXPECT_EQ(buttons[BtnLoadBoard].state, Disabled);
}

TEST_F(PromptTest, DeleteAllNamesThePlayerAsShownAndCountsTheFiles)
{
    struct Case {
        const char* player;
        int number;
        std::vector<int> levels;
        const char* caption;
        const char* note;
    } cases[] = {
        {"Tester", 0, {2, 7}, "Delete ALL SAVED BOARDS for\n\nTester from disk?", "(Note: 2 files to delete)"},
        {"3", 3, {2, 7}, "Delete ALL SAVED BOARDS for\n\nPLAYER 3 from disk?", "(Note: 2 files to delete)"},
        {"3", 3, {7}, "Delete ALL SAVED BOARDS for\n\nPLAYER 3 from disk?", "(Note: 1 file to delete)"},
    };
    for (const Case& c : cases) {
        std::snprintf(playerName, sizeof playerName, "%s", c.player);
        playerNumber = c.number;
        for (int level : c.levels) WriteSavedBoard(c.player, level);
        // A score file with the same prefix is written so the test can check that YES spares it.
        std::ofstream(std::string("ST") + c.player + ".tlm") << "scores";
        ShiftKey(KeyF);
        EXPECT_EQ(Caption(), c.caption);
        EXPECT_TRUE(NoteShows(c.note)) << c.note;

        buttons[BtnYes].onClick();
        for (int level : c.levels) EXPECT_FALSE(fs::exists(SavedBoardName(c.player, level)));
        EXPECT_TRUE(fs::exists(std::string("ST") + c.player + ".tlm")) << "score files stay";
        EXPECT_EQ(buttons[BtnLoadBoard].state, Disabled);
        std::remove((std::string("ST") + c.player + ".tlm").c_str());
    }
    // By now every board of the last player has been deleted, so Shift+F finds nothing to ask
    // about.
    ShiftKey(KeyF);
    EXPECT_EQ(States(), kGone) << "nothing to delete, nothing asked";
}

TEST_F(PromptTest, ShiftFInAGameOfOneLevelAsksForItsSingleSavedBoard)
{
    struct Case {
        int32_t levels;
        const char* caption;
        void (*yes)();
    } cases[] = {
        {1, "Delete SAVED BOARD\n\nfor level 1 from disk?", DeleteSavedBoard},
        {2, "Delete ALL SAVED BOARDS for\n\nTester from disk?", DeleteAllSavedBoards},
    };
    // TearDown does not restore the level count, so this test saves it and puts it back itself.
    const int32_t levels = gameData->levelCount;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.levels);
        gameData->levelCount = c.levels;
        WriteSavedBoard("Tester", 1);
        ShiftKey(KeyF);
        EXPECT_EQ(Caption(), c.caption);
        EXPECT_EQ(promptYes, c.yes);
        // NO closes each prompt so that the next case starts without one.
        buttons[BtnNo].onClick();
    }
    gameData->levelCount = levels;
}

TEST_F(PromptTest, RebuildsShowThePromptAgainOnlyWhileItsFilesExist)
{
    WriteSavedBoard("Tester", 2);
    WriteSavedBoard("Tester", 7);
    ShowLevelGrid();
    ShiftKey(KeyF);
    ASSERT_EQ(States(), kGone) << "the keys work on the main screen only";
    // Setting the screen directly puts the shell back on the main screen, where Shift+F asks.
    screen = ScreenMain;
    ShiftKey(KeyF);
    ShowLevelGridPage(ScreenLevelGrid);  // not the board: only the rebuild can bring it back
    // The resize rebuilds the window while the overview is shown.
    Resize(1300, 1000);
    EXPECT_EQ(States(), kShown) << "a resize on the overview shows the prompt again";
    EXPECT_EQ(Caption(), "Delete ALL SAVED BOARDS for\n\nTester from disk?");
    EXPECT_TRUE(NoteShows("(Note: 2 files to delete)"));

    std::remove(SavedBoardName("Tester", 2).c_str());
    std::remove(SavedBoardName("Tester", 7).c_str());
    // Once both files are gone, the rebuild does not show the prompt again.
    Resize(640, 480);
    EXPECT_EQ(States(), kGone) << "with the files gone nothing, not even YES, is left to press";

    EnterLevel(0);
    WriteSavedBoard("Tester", 1);
    ShiftKey(KeyD);
    std::remove(SavedBoardName("Tester", 1).c_str());
    RedrawBoardArea(0);
    EXPECT_EQ(States(), kGone) << "the same after a board redraw";
}

}  // namespace
