// Move lists in their three outside forms: the earlier edition's bytes, saved boards, and text on
// the clipboard.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>

#include "engine/history.h"
#include "engine/level_state.h"
#include "engine/upcalls.h"
#include "games/clipboard_moves.h"
#include "games/move_list_layouts.h"
#include "games/saved_board.h"
#include "platform/window/clipboard.h"
#include "tests/games/score_game_fixture.h"

namespace {

using MoveListTest = PlayerFilesTest;

void SetList(const Bytes& list)
{
    // Copies the raw bytes and places the position at the list's end.
    std::memcpy(moveList, list.data(), list.size());
    movePosition = int32_t(list.size());
}

Bytes Encode(size_t capacity, int* result)
{
    // Fills with 0xEE so that bytes the encoder writes show up. The first case expects zeros after
    // the 11 encoded bytes, so the encoder pads up to its capacity.
    Bytes out(capacity, 0xEE);
    *result = EncodeMoveListLegacy(out.data(), capacity);
    return out;
}

std::string ReadClipboard()
{
    size_t size = 0;
    char* text = ClipboardGetText(&size);
    if (!text)
        return "<none>";
    std::string result(text);
    std::free(text);
    return result;
}

void Paste(const std::string& text)
{
    // The size includes the terminating null.
    ASSERT_TRUE(ClipboardSetText(text.data(), text.size() + 1));
    PasteMovesFromClipboard();
}

TEST_F(MoveListTest, LegacyEncodingEscapesOnceAndWritesLaterPiecesRaw)
{
    SetList({40, DirLeft, 210, DirRight, 45, DirUp, 0xFD, 0, 0, 0xFE});
    int result = -1;
    // Worked trace: piece 40 is written as 93 (40 + 53). Piece 210 needs the 0xFF escape, and
    // after it pieces 210 and 45 are written as they are. Left, right and up become 3, 2 and 4,
    // barrier cell 0,0 becomes 1,1, and 0xFE is kept. That is 10 list bytes plus 1 escape byte, 11
    // in all.
    EXPECT_EQ(Encode(14, &result), (Bytes{93, 3, 0xFF, 210, 2, 45, 4, 0xFD, 1, 1, 0xFE, 0, 0, 0}));
    EXPECT_EQ(result, 0);
    EXPECT_EQ(GetLegacyEncodedLength(), 11);
    Encode(11, &result);
    EXPECT_EQ(result, 1);  // one byte longer than the list, filling the capacity

    SetList({0x31, DirDown, 0xFD, 0, 0});
    // Without an escape the piece is offset by 53 and down becomes 1.
    EXPECT_EQ(Encode(6, &result), (Bytes{0x31 + 53, 1, 0xFD, 1, 1, 0}));
    EXPECT_EQ(GetLegacyEncodedLength(), 5);
}

TEST_F(MoveListTest, SavedBoardSizeFollowsTheLegacyModeAndTheEscape)
{
    struct Case {
        const char* what;
        int levelCount;
        bool legacy;
        bool escape;  // the long solution holds piece 0xD2
        size_t size;
    } cases[] = {
        {"plain level", 48, false, false, 11},
        {"plain level with the escape", 48, false, true, 20},
        {"legacy mode", 48, true, true, 2000},
        {"legacy mode of a one-level game", 1, true, false, 32000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        UseGame({.levelCount = c.levelCount});
        if (c.escape)
            PlayLongSolution();
        else
            PlayShortSolution();
        legacyMode = c.legacy;
        SaveBoard();
        // The file for the first level is named with a space in place of the level number's tens
        // digit.
        Bytes file = ReadFile("zzalice.t 1");
        ASSERT_EQ(file.size(), c.size);
        Bytes list = c.escape ? LongSolutionLegacy() : ShortSolutionLegacy();
        EXPECT_EQ(Bytes(file.begin(), file.begin() + long(list.size())), list);
        // A successful save does not touch button 7, which a failed load sets to 1.
        EXPECT_EQ(filesSeen.buttons[7], 0);
    }
}

TEST_F(MoveListTest, LoadBoardRestoresTheSavedPositionWithNothingToRedo)
{
    EnterLevel(11);
    ASSERT_TRUE(Step(0x31, DirRight, 2));
    ASSERT_TRUE(Step(0xD2, DirRight));
    ASSERT_TRUE(Click(5, 3));
    std::string saved = PiecePositions();
    Bytes list = Recorded();
    // The legacy save pads the file with zeros up to 2000 bytes, and loading must ignore them.
    legacyMode = 1;  // filled up with zero bytes, which select nothing
    SaveBoard();
    ASSERT_EQ(ReadFile("zzalice.t12").size(), 2000u);

    // Steps away after saving so the load has something to undo.
    ASSERT_TRUE(Step(0x21, DirRight, 3));
    LoadBoard();
    EXPECT_EQ(PiecePositions(), saved);
    EXPECT_EQ(Recorded(), list);
    EXPECT_EQ(moveEnd, movePosition);
    EXPECT_EQ(moveCount, 2);
    EXPECT_TRUE(filesSeen.messages.empty());

    // The piece that moved last before the save continues its move.
    ASSERT_TRUE(Step(0x31, DirRight));
    EXPECT_EQ(moveCount, 3);  // a barrier click came in between
    // A save made straight after a step and then loaded still continues that move: the step after
    // the load adds no new move.
    EnterLevel(11);
    ASSERT_TRUE(Step(0x31, DirRight));
    SaveBoard();
    LoadBoard();
    ASSERT_TRUE(Step(0x31, DirRight));
    EXPECT_EQ(moveCount, 1);
}

TEST_F(MoveListTest, MissingSavedBoardSaysSoAndLeavesTheLevel)
{
    ASSERT_TRUE(Step(0x31, DirRight));
    LoadBoard();
    EXPECT_EQ(filesSeen.messages, (std::vector<std::string>{"Error loading saved board"}));
    EXPECT_EQ(filesSeen.buttons[7], 1);
    // The board stays where it was after the failed load.
    EXPECT_EQ(movePosition, 2);
}

TEST_F(MoveListTest, StoredListsStopWhereTheyGoWrong)
{
    struct Case {
        const char* what;
        Bytes list;
        int32_t teleporter;
        int result;
        const char* message;  // null: none
        int32_t position;     // where the board stands afterwards
    } cases[] = {
        {"no solved mark", {0x31 + 53, 2, 2, 0, 0}, 0, 0, nullptr, 3},
        {"solved mark on an unsolved board", {0x31 + 53, 2, 0xFE}, 0, 0,
         "Invalid move detected in saved board", 2},
        {"solved mark before any step", {0xFE, 0x31 + 53, 2}, 0, 0, nullptr, 0},
        {"a blocked step", {0x31 + 53, 2, 0xFF, 0xD2, 3}, 0, 0,
         "Invalid move detected in saved board", 2},
        {"on the teleporter level before every part", {0x31 + 53, 2, 0xFD, 1, 1}, 1, 0,
         "The teleporter is not active!", 2},
        {"a barrier click cut short", {0x31 + 53, 2, 0xFD, 6}, 0, 0,
         "Invalid move detected in saved board", 2},
        {"solved", LongSolutionLegacy(), 0, 1, nullptr, 19},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        UseGame({});
        teleporterState = c.teleporter;
        int result = ApplyMoveList(c.list.data(), c.list.size(), "saved board", Legacy, 0);
        // Reset so that later cases start with the teleporter inactive.
        teleporterState = 0;
        EXPECT_EQ(result, c.result);
        EXPECT_EQ(filesSeen.messages, c.message ? std::vector<std::string>{c.message}
                                           : std::vector<std::string>{});
        EXPECT_EQ(movePosition, c.position);
    }
}

TEST_F(MoveListTest, CopyInsideAMoveStartsAtThePiecesCurrentCell)
{
    ASSERT_TRUE(Step(0x31, DirRight, 5));
    ASSERT_TRUE(Click(5, 3));
    ASSERT_TRUE(Step(0x21, DirRight, 2));
    // Position 4 lies inside the first move, after three of its five steps.
    SeekMoveList(4);  // after three of the five steps
    std::string before = PiecePositions();
    CopyMovesToClipboard();
    // The first entry starts at the piece's current cell with only its two remaining steps. The
    // copy leaves the board, position and counters unchanged.
    EXPECT_EQ(ReadClipboard(), "3 1 RR\n5 3\n0 0 RR");
    EXPECT_EQ(PiecePositions(), before);
    EXPECT_EQ(movePosition, 4);
    EXPECT_EQ(moveCount, 1);
    EXPECT_EQ(moveEnd, 12);
}

TEST_F(MoveListTest, CopyLeavesTheBoardAtAPositionAfterAnEarlyBarrierClick)
{
    ASSERT_TRUE(Click(5, 3));
    ASSERT_TRUE(Step(0x31, DirRight, 2));
    SeekMoveList(0);
    // -1 checks that copying restores the counter even from a position before any move.
    moveCount = -1;
    CopyMovesToClipboard();
    EXPECT_EQ(ReadClipboard(), "5 3\n0 1 RR");

    SeekMoveList(3);
    int32_t moves = moveCount;
    std::string before = PiecePositions();
    CopyMovesToClipboard();
    EXPECT_EQ(ReadClipboard(), "0 1 RR");
    EXPECT_EQ(movePosition, 3);
    EXPECT_EQ(moveCount, moves);
    EXPECT_EQ(PiecePositions(), before);
    // Copying from after the barrier click does not put the barrier back.
    EXPECT_EQ(elementLayer[5 + 3 * boardWidth], 0x20);  // the barrier stays removed
}

TEST_F(MoveListTest, PasteOfThreeEntriesPerformsThem)
{
    // The lines may end in LF, CRLF or CR, and blank lines are skipped.
    for (const char* text : {"0 1 RRL\n5 3\n2 3 RR", "0 1 RRL\r\n\r\n5 3\r2 3 RR\n"}) {
        UseGame({});
        Paste(text);
        // Each step entry is recorded as its piece byte followed by one byte per letter, and the
        // click entry as 0xFD with its cell.
        EXPECT_EQ(Recorded(), (Bytes{0x31, 1, 1, 0, 0xFD, 5, 3, 0x32, 1, 1})) << text;
        EXPECT_EQ(moveEnd, movePosition);
        EXPECT_TRUE(filesSeen.messages.empty());
    }
}

TEST_F(MoveListTest, PasteThatBeginsBadlyDoesNothing)
{
    // A bad first entry changes nothing: a leading space, a cell without a piece, an unknown
    // letter, empty text, or a row outside the board. The redo tail is kept (moveEnd stays 3) and
    // no message is shown.
    for (const char* text : {" 0 1 R", "3 0 L", "0 1 X", "", "0 9 R"}) {
        UseGame({});
        ASSERT_TRUE(Step(0x31, DirRight, 2));
        SeekMoveList(2);
        Paste(text);
        EXPECT_EQ(movePosition, 2) << text;
        EXPECT_EQ(moveEnd, 3) << text;
        EXPECT_TRUE(filesSeen.messages.empty()) << text;
    }
}

TEST_F(MoveListTest, PasteThatGoesBadKeepsTheGoodMovesAndSaysSo)
{
    // The first two entries are performed and recorded. The third fails, which shows one message
    // and keeps the moves already made.
    Paste("0 1 RR\n0 2 R\n9 9 L");
    EXPECT_EQ(Recorded(), (Bytes{0x31, 1, 1, 0xD2, 1}));
    EXPECT_EQ(moveEnd, movePosition);
    EXPECT_EQ(filesSeen.messages, (std::vector<std::string>{"Invalid move detected in clipboard"}));
}

}  // namespace
