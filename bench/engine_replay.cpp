// Silent replay speed in steps per second on the sample level and on a large 48 x 48 level; seeks
// anywhere in a 60,000-step list, both ways, on the main and the replay screen; GO to the last
// move after undoing the whole list on the main screen.
#include <benchmark/benchmark.h>

#include <random>
#include <sstream>
#include <vector>

#include "engine/board.h"
#include "engine/decode.h"
#include "engine/history.h"
#include "engine/level_state.h"
#include "engine/resolver.h"
#include "engine/step.h"
#include "engine/upcalls.h"
#include "platform/window/message_box.h"
#include "tests/engine/play_levels.h"

namespace {

struct BenchLevel {
    uint8_t width = 0;
    uint8_t height = 0;
    std::vector<uint8_t> map;
    std::vector<uint8_t> pieces;
};

BenchLevel ParseRows(const Rows& rows)
{
    BenchLevel level;
    level.height = static_cast<uint8_t>(rows.size());
    for (const std::string& row : rows) {
        std::istringstream cells(row);
        std::string token;
        uint8_t width = 0;
        while (cells >> token) {
            ++width;
            level.map.push_back(static_cast<uint8_t>(std::stoi(token.substr(0, 2), nullptr, 16)));
            level.pieces.push_back(token.size() >= 5 ? static_cast<uint8_t>(std::stoi(token.substr(3, 2), nullptr, 16))
                                                     : NoPiece);
        }
        level.width = width;
    }
    return level;
}

// A 48 x 48 level: a frame around open ground with ice squares, single pieces, hover blocks and
// ice blocks scattered over it, and a destination that no master piece will cover.
BenchLevel LargeLevel()
{
    BenchLevel level;
    level.width = level.height = 48;
    std::mt19937 rng(48);
    uint8_t nextId = FirstOrdinaryId;
    for (int y = 0; y < 48; ++y) {
        for (int x = 0; x < 48; ++x) {
            uint8_t code = CellEmpty;
            uint8_t id = NoPiece;
            int roll = static_cast<int>(rng() % 100);
            if (x == 0 || y == 0 || x == 47 || y == 47)
                code = CellFrame;
            else if (x == 1 && y == 1)
                code = FloorDestination;
            else if (roll < 8 && nextId <= LastPieceId)
                code = roll < 5 ? 0x40 : roll < 7 ? CellHoverSingle : CellIceBlock, id = nextId++;
            else if (roll < 18)
                code = FloorIce;
            level.map.push_back(code);
            level.pieces.push_back(id);
        }
    }
    return level;
}

BenchLevel current;

int AnswerBox(const MsgBox& box)
{
    return box.kind == MsgBoxErrorOk ? MsgBoxOk : MsgBoxYes;
}

void Load(const BenchLevel& level)
{
    MsgBoxSetHook(AnswerBox);
    current = level;
    SizeBoard(level.width, level.height);
    DecodeLevelSource({current.map.data(), current.pieces.data(), 6, 0}, 1);
    moveEnd = 0;
}

// Random legal play in the mode that loads lists (snapshots taken); mostly goes on with the
// piece just moved, as drags do. Gives the list positions between entries.
std::vector<int32_t> Play(int steps, unsigned seed)
{
    std::mt19937 rng(seed);
    std::vector<int32_t> positions{0};
    std::vector<uint8_t> ids;
    for (int i = 0; i < cellCount; ++i)
        if (IsPieceId(pieceLayer[i]))
            ids.push_back(pieceLayer[i]);
    while (stepCount < steps) {
        bool made = false;
        for (int attempt = 0; attempt < 16 && !made; ++attempt) {
            selectedPiece = attempt < 4 && IsPieceId(lastMovedPiece) && rng() % 3 ? lastMovedPiece
                                                                                   : ids[rng() % ids.size()];
            made = StepSelectedPiece(static_cast<int>(rng() % 4), SilentLoad);
        }
        if (!made || levelSolved) {
            UndoLastStep();
            while (!positions.empty() && positions.back() > movePosition)
                positions.pop_back();
            continue;
        }
        moveEnd = movePosition;
        positions.push_back(movePosition);
    }
    return positions;
}

// Performs the list before `end` silently from the level start.
void ReplayList(const std::vector<uint8_t>& list)
{
    RedecodeLevel();
    for (size_t pos = 0; pos < list.size();) {
        uint8_t byte = list[pos];
        if (byte <= DirDown) {
            StepSelectedPiece(byte, SilentReplay);
            pos = static_cast<size_t>(movePosition);
        } else if (byte == MoveBarrierClick) {
            RemoveBarrierAt(list[pos + 1], list[pos + 2], SilentReplay);
            pos = static_cast<size_t>(movePosition);
        } else {
            selectedPiece = byte;
            ++pos;
        }
    }
}

void BenchSilentReplay(benchmark::State& state, const BenchLevel& level, int steps)
{
    Load(level);
    Play(steps, 7);
    std::vector<uint8_t> list(moveList, moveList + movePosition);
    int32_t recorded = stepCount;
    for (auto _ : state)
        ReplayList(list);
    state.SetItemsProcessed(state.iterations() * recorded);
    state.counters["steps"] = recorded;
}

void BM_SilentReplaySampleLevel(benchmark::State& state)
{
    BenchSilentReplay(state, ParseRows(SampleLevelRows()), 2000);
}
BENCHMARK(BM_SilentReplaySampleLevel)->Unit(benchmark::kMillisecond);

void BM_SilentReplayLargeLevel(benchmark::State& state)
{
    BenchSilentReplay(state, LargeLevel(), 2000);
}
BENCHMARK(BM_SilentReplayLargeLevel)->Unit(benchmark::kMillisecond);

// A 60,000-step list on each level, played once and kept; a benchmark loads it as a stored list
// is loaded (snapshots taken) and gets the positions between its entries.
struct LongList {
    std::vector<uint8_t> bytes;
    std::vector<int32_t> positions;
};

const LongList& LoadLongList(bool large)
{
    static LongList lists[2];
    LongList& list = lists[large];
    Load(large ? LargeLevel() : ParseRows(SampleLevelRows()));
    if (list.bytes.empty()) {
        list.positions = Play(60000, large ? 11 : 12);
        list.bytes.assign(moveList, moveList + movePosition);
        return list;
    }
    for (size_t pos = 0; pos < list.bytes.size();) {
        uint8_t byte = list.bytes[pos];
        if (byte <= DirDown) {
            StepSelectedPiece(byte, SilentLoad);
            pos = static_cast<size_t>(movePosition);
        } else if (byte == MoveBarrierClick) {
            RemoveBarrierAt(list.bytes[pos + 1], list.bytes[pos + 2], SilentLoad);
            pos = static_cast<size_t>(movePosition);
        } else {
            selectedPiece = byte;
            ++pos;
        }
    }
    moveEnd = movePosition;
    return list;
}

int shownScreen = ScreenMain;
int ShownScreen() { return shownScreen; }

// Seeks between random positions of the list; `back` seeks from the end to a position, else from
// the start to a position (after an undo to the start on the main screen).
void BenchSeek(benchmark::State& state, bool large, int screen, bool back)
{
    const LongList& list = LoadLongList(large);
    upcalls.screen = ShownScreen;
    int32_t end = movePosition;
    std::mt19937 rng(3);
    for (auto _ : state) {
        state.PauseTiming();
        shownScreen = ScreenMain;
        SeekMoveList(back ? end : 0);
        shownScreen = screen;
        int32_t target = list.positions[rng() % list.positions.size()];
        state.ResumeTiming();
        SeekMoveList(target);
    }
    shownScreen = ScreenMain;
    upcalls = EngineUpcalls{};
}

void BM_Seek(benchmark::State& state)
{
    BenchSeek(state, state.range(0) != 0, static_cast<int>(state.range(1)), state.range(2) != 0);
}
// level (0 sample, 1 48 x 48), screen (0 main, 1 replay), direction (1 back from the end, 0 forward
// from the start).
BENCHMARK(BM_Seek)
    ->ArgsProduct({{0, 1}, {ScreenMain, ScreenReplay}, {1, 0}})
    ->ArgNames({"large", "screen", "back"})
    ->Unit(benchmark::kMillisecond);

// GO on the replay screen to the last move, after the main screen's undo took the list back to
// the start.
void BM_GoAfterUndoingEverything(benchmark::State& state)
{
    LoadLongList(state.range(0) != 0);
    upcalls.screen = ShownScreen;
    int32_t lastMove = moveCount;
    for (auto _ : state) {
        state.PauseTiming();
        shownScreen = ScreenMain;
        SeekMoveList(0);
        shownScreen = ScreenReplay;
        replayCounter = lastMove;
        state.ResumeTiming();
        GoToSelectedMove();
    }
    shownScreen = ScreenMain;
    upcalls = EngineUpcalls{};
}
BENCHMARK(BM_GoAfterUndoingEverything)->Arg(0)->Arg(1)->ArgName("large")->Unit(benchmark::kMillisecond);

void BM_SeekBackFromTheEndOf60000Steps(benchmark::State& state)
{
    Load(LargeLevel());
    std::vector<int32_t> positions = Play(60000, 11);
    int32_t end = movePosition;
    int32_t counted = snapshotCount;
    std::mt19937 rng(3);
    for (auto _ : state) {
        state.PauseTiming();
        SeekMoveList(end);
        int32_t target = positions[rng() % positions.size()];
        state.ResumeTiming();
        SeekMoveList(target);
    }
    state.counters["snapshots"] = counted;
}
BENCHMARK(BM_SeekBackFromTheEndOf60000Steps)->Unit(benchmark::kMillisecond);

}  // namespace
