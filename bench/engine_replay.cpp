// Silent replay speed in steps per second on the sample level and on a large 48 x 48 level, and
// the cost of a seek from the end of a 60,000-step list back to a random position.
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

int AnswerBox(const char*, const char*, MsgBoxKind kind)
{
    return kind == MsgBoxErrorOk ? MsgBoxOk : MsgBoxYes;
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
