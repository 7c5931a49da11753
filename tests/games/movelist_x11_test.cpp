// Moves copied to and pasted from the clipboard of a real X server of the test's own.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "engine/history.h"
#include "engine/level_state.h"
#include "games/clipboard_moves.h"
#include "platform/window/clipboard.h"
#include "platform/window/testing/test_driver.h"
#include "platform/window/window.h"
#include "tests/games/score_game_fixture.h"

namespace {

// Shares one X server and one hidden window among all tests of the suite. When the server cannot
// be started, display stays -1, TearDownTestSuite has nothing to stop, and every test is skipped.
class MoveListX11Test : public PlayerFilesTest {
public:
    static void SetUpTestSuite()
    {
        display = TestStartXServer();
        if (display < 0)
            return;
        TestStartupOnXServer(display);
        WinCreateWindow(20, 20, 320, 240, false);
        WinShowWindow(false);
    }

    static void TearDownTestSuite()
    {
        if (display < 0)
            return;
        WinShutdown();
        TestStopXServer();
    }

    void SetUp() override
    {
        // GTEST_SKIP returns from SetUp here, so the base SetUp and its player files are never
        // prepared without a display.
        if (display < 0)
            GTEST_SKIP() << "no Xvfb";
        PlayerFilesTest::SetUp();
    }

    static int display;
};

int MoveListX11Test::display = -1;

TEST_F(MoveListX11Test, CopiedMovesPasteBackToTheSamePosition)
{
    ASSERT_TRUE(Step(0x31, DirRight, 3));
    ASSERT_TRUE(Click(5, 3));
    ASSERT_TRUE(Step(0xD2, DirRight, 2));
    std::string end = PiecePositions();
    Bytes list = Recorded();
    // Rewinds to the start of the move list before copying. The paste below must still bring the
    // pieces to the recorded end position.
    SeekMoveList(0);
    CopyMovesToClipboard();
    // Gives the X server time to deliver its selection events before the clipboard is read back.
    TestProcessEvents(50);
    size_t size = 0;
    char* text = ClipboardGetText(&size);
    ASSERT_NE(text, nullptr);
    // One line per recorded action, in order: the first step, the click, then the second step.
    EXPECT_STREQ(text, "0 1 RRR\n5 3\n0 2 RR");
    std::free(text);

    // Re-entering level 0 resets the position. An equal position and an equal record after the
    // paste then show that every copied move was replayed.
    EnterLevel(0);
    PasteMovesFromClipboard();
    EXPECT_EQ(PiecePositions(), end);
    EXPECT_EQ(Recorded(), list);
    EXPECT_TRUE(filesSeen.messages.empty());
}

}  // namespace
