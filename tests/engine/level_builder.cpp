/*
 * Builds tiny levels from text rows, decodes them into the engine's board and reads the board back
 * as text, so that tests can compare boards as strings. LoadLevel keeps the parsed level in a
 * file-level copy, because the decode source points into its arrays and history operations decode
 * it again later. The step helpers let moveEnd follow only Interactive steps, as a drag does.
 * Message boxes are captured into a list answered OK or Yes, and an UpcallRecorder logs every
 * upward call through one static pointer while it lives.
 */
#include "tests/engine/level_builder.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <sstream>

#include "engine/board.h"
#include "engine/decode.h"
#include "engine/move_list.h"
#include "engine/resolver.h"
#include "engine/step.h"
#include "engine/upcalls.h"
#include "platform/window/message_box.h"

// Owns the map and id buffers the engine's level source points into; it must outlive every
// re-decode.
static TestLevel currentLevel;
static std::vector<std::string> messages;

// Answers OK to error boxes and Yes to questions, so allocation retries proceed.
static int RecordMessage(const MsgBox& box)
{
    messages.emplace_back(box.text);
    return box.kind == MsgBoxErrorOk ? MsgBoxOk : MsgBoxYes;
}

static bool IsFloorChar(char c)
{
    // strchr also matches the string's terminating NUL, so '\0' is excluded explicitly.
    return std::strchr("!#$%&'()*", c) != nullptr && c != '\0';
}

static int ParseHex(const std::string& token, size_t at)
{
    // Two hex digits from `at`; std::stoi throws on a token that is not hex.
    return std::stoi(token.substr(at, 2), nullptr, 16);
}

TestLevel BuildLevel(const Rows& rows, int version)
{
    TestLevel level;
    level.version = version;
    // Versions below 4 start legacy by default; a test may overwrite this before loading.
    level.legacyStart = version < 4;
    level.height = static_cast<int>(rows.size());
    for (const std::string& row : rows) {
        std::istringstream cells(row);
        std::string token;
        int width = 0;
        while (cells >> token) {
            ++width;
            level.map.push_back(static_cast<uint8_t>(ParseHex(token, 0)));
            size_t at = 2;
            uint8_t id = NoPiece;
            // ".II" follows the code; `at` then moves past the dot and both digits.
            if (at < token.size() && token[at] == '.') {
                id = static_cast<uint8_t>(ParseHex(token, at + 1));
                at += 3;
            }
            level.pieces.push_back(id);
            uint8_t floor = at < token.size() && IsFloorChar(token[at]) ? token[at] : 0;
            // A floor square with nothing on it is the map's own floor code.
            if (floor && level.map.back() == CellEmpty && id == NoPiece) {
                level.map.back() = floor;
                floor = 0;
            }
            level.floorsAfter.push_back(floor);
        }
        // The first row fixes the width; a later row of another length is a non-fatal failure.
        if (level.width == 0)
            level.width = width;
        EXPECT_EQ(width, level.width) << "row: " << row;
    }
    return level;
}

static Rows AppendToRows(Rows rows, const char* first, const char* others)
{
    for (size_t i = 0; i < rows.size(); ++i)
        rows[i] += i == 0 ? first : others;
    return rows;
}

Rows KeepUnsolved(Rows rows)
{
    // The extra wall cell keeps the pieces' steps from ever reaching the destination on the first
    // row.
    return AppendToRows(std::move(rows), " 60 21", " 60 60");
}

Rows KeptUnsolvedBoard(Rows rows)
{
    // After decoding, the destination floor code shows as an empty element with its floor
    // character.
    return AppendToRows(std::move(rows), " 60 20!", " 60 60");
}

void LoadLevel(const TestLevel& level)
{
    currentLevel = level;
    messages.clear();
    MsgBoxSetHook(RecordMessage);
    // The board must be sized before decoding, and floorsAfter must have one entry per cell for
    // the loop below.
    SizeBoard(static_cast<uint8_t>(level.width), static_cast<uint8_t>(level.height));
    LevelSource source{currentLevel.map.data(), currentLevel.pieces.data(), level.version,
                       level.legacyStart};
    // The 1 asks for a full reset of the move list and snapshots.
    DecodeLevelSource(source, 1);
    for (int i = 0; i < cellCount; ++i)
        if (currentLevel.floorsAfter[i])
            floorLayer[i] = currentLevel.floorsAfter[i];
    // Clears what entering a level clears, so nothing is left to redo from an earlier test.
    moveEnd = 0;
    replayCounter = 0;
    teleporterState = 0;
    repeatInterval = 0;
}

void LoadLevel(const Rows& rows, int version)
{
    LoadLevel(BuildLevel(rows, version));
}

int StepAgain(int direction, int mode)
{
    int made = StepSelectedPiece(direction, mode);
    // Replay-mode steps leave moveEnd alone, which keeps any redo tail intact.
    if (made && mode == Interactive)
        moveEnd = movePosition;
    return made;
}

int StepPiece(uint8_t piece, int direction, int mode)
{
    selectedPiece = piece;
    return StepAgain(direction, mode);
}

int ClickBarrier(int x, int y, int mode)
{
    int removed = RemoveBarrierAt(x, y, mode);
    if (removed && mode == Interactive)
        moveEnd = movePosition;
    return removed;
}

Rows BoardRows()
{
    Rows rows;
    for (int y = 0; y < boardHeight; ++y) {
        std::string row;
        for (int x = 0; x < boardWidth; ++x) {
            int i = x + y * boardWidth;
            char cell[8];
            // The inverse of BuildLevel's syntax: code, then ".II" when an id is present, then the
            // raw floor character when the floor is not plain.
            std::snprintf(cell, sizeof cell, "%02X", elementLayer[i]);
            if (!row.empty())
                row += ' ';
            row += cell;
            if (pieceLayer[i] != NoPiece) {
                std::snprintf(cell, sizeof cell, ".%02X", pieceLayer[i]);
                row += cell;
            }
            if (floorLayer[i] != FloorPlain)
                row += static_cast<char>(floorLayer[i]);
        }
        rows.push_back(row);
    }
    return rows;
}

std::vector<uint8_t> RecordedMoves()
{
    // Stops at movePosition, so a redo tail beyond it is not included.
    return std::vector<uint8_t>(moveList, moveList + movePosition);
}

uint8_t CodeAt(int x, int y)
{
    // Row-major index; callers keep x and y inside the board.
    return elementLayer[x + y * boardWidth];
}

uint8_t IdAt(int x, int y)
{
    return pieceLayer[x + y * boardWidth];
}

uint8_t FloorAt(int x, int y)
{
    return floorLayer[x + y * boardWidth];
}

const std::vector<std::string>& ShownMessages()
{
    return messages;
}

void ClearMessages()
{
    messages.clear();
}

// The recorder in use; the table's functions are plain pointers, so they reach it through here.
static UpcallRecorder* recorder;

static void Log(const std::string& call)
{
    // Calls made while no recorder lives are dropped.
    if (recorder)
        recorder->calls.push_back(call);
}

static EngineUpcalls RecordingTable()
{
    // Value-initialised, so entries not set below stay null. The lambdas capture nothing, which
    // lets them convert to the table's plain function pointers.
    EngineUpcalls table{};
    table.redrawBoardArea = [](int partial) { Log("redraw " + std::to_string(partial)); };
    table.drawMoveStatus = [] { Log("status"); };
    table.setButtonState = [](int button, int state) {
        Log("button " + std::to_string(button) + " " + std::to_string(state));
    };
    table.invalidateWindow = [] { Log("invalidate window"); };
    table.invalidateRect = [](int left, int top, int right, int bottom) {
        Log("invalidate " + std::to_string(left) + " " + std::to_string(top) + " " +
            std::to_string(right) + " " + std::to_string(bottom));
    };
    table.invalidateBoardArea = [] { Log("invalidate board"); };
    table.updateWindow = [] { Log("update"); };
    table.waitWithMessages = [](uint32_t flags) {
        Log("wait " + std::to_string(flags));
        // Pops answers in order; with none left, or no recorder, the wait reports 0.
        if (!recorder || recorder->waitAnswers.empty())
            return 0;
        int answer = recorder->waitAnswers.front();
        recorder->waitAnswers.erase(recorder->waitAnswers.begin());
        return answer;
    };
    table.isDragging = [] { return recorder ? recorder->dragging : 0; };
    table.endDrag = [] {
        Log("end drag");
        // Later isDragging queries report no drag until a test sets `dragging` again.
        if (recorder)
            recorder->dragging = 0;
    };
    table.followDraggedPiece = [](int direction) { Log("follow " + std::to_string(direction)); };
    table.moveDragBox = [](int dx, int dy) {
        Log("drag box " + std::to_string(dx) + " " + std::to_string(dy));
    };
    table.beginAutoReplayHold = [] { Log("auto begin"); };
    table.endAutoReplayHold = [] { Log("auto end"); };
    table.playWave = [](const char* fileName) { Log(std::string("sound ") + fileName); };
    table.drawReplayCounter = [] { Log("replay counter"); };
    table.soundOn = [] { return 1; };
    // Defaults while no recorder is active: delay 100, no number display, screen 0.
    table.replayDelay = [] { return recorder ? recorder->replayDelay : 100; };
    table.numberDisplay = [] { return recorder ? recorder->numberDisplay : 0; };
    table.screen = [] { return recorder ? recorder->screen : 0; };
    return table;
}

UpcallRecorder::UpcallRecorder(int delay, int numbers, int screenType)
    : replayDelay(delay), numberDisplay(numbers), screen(screenType)
{
    // The newest recorder replaces any earlier one in both the pointer and the table.
    recorder = this;
    upcalls = RecordingTable();
}

UpcallRecorder::~UpcallRecorder()
{
    // Empties the table and pointer even when an outer recorder still exists.
    upcalls = EngineUpcalls{};
    recorder = nullptr;
}

int UpcallRecorder::Count(const std::string& prefix) const
{
    int n = 0;
    // Prefix match, so Count("wait") also counts "wait 3".
    for (const std::string& call : calls)
        n += call.compare(0, prefix.size(), prefix) == 0;
    return n;
}
