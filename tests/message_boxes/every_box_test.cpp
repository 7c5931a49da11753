// Every message box the program shows, in every edition: its title and its buttons are the
// edition's, and its text is one of the edition's message texts, or formatted from one with what
// the program fills in, or one of the two texts every edition shows in English. Each place that
// shows a box is driven as the tests of its subsystem drive it in English; together the places
// must show every message text an edition holds, so a message added without its place here fails.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <ostream>
#include <string>
#include <vector>

#include "engine/error_box.h"
#include "engine/level_state.h"
#include "engine/move_list.h"
#include "engine/pieces.h"
#include "engine/step.h"
#include "engine/upcalls.h"
#include "games/best_solution.h"
#include "games/clipboard_moves.h"
#include "games/game_list.h"
#include "games/game_load.h"
#include "games/player.h"
#include "games/players.h"
#include "games/records.h"
#include "games/saved_board.h"
#include "games/score_file.h"
#include "games/score_header.h"
#include "games/settings.h"
#include "platform/window/clipboard.h"
#include "platform/window/dialog.h"
#include "platform/window/message_box.h"
#include "platform/window/testing/test_driver.h"
#include "platform/window/window.h"
#include "shell/drag.h"
#include "shell/input_drag.h"
#include "shell/input_press.h"
#include "tests/editions/filled_format.h"
#include "tests/games/game_session.h"
#include "tests/games/score_game_fixture.h"
#include "tests/shell/input_fixture.h"
#include "tests/texts/edition_texts.h"
#include "texts/texts.h"

namespace {

// ---- what the boxes showed ------------------------------------------------------------------

struct Box {
    std::string title, text, ok, yes, no;
};

std::vector<Box> shown;

std::string Copy(const char* text)
{
    return text ? text : "<null>";
}

// Error boxes are acknowledged; the retry question is answered Yes, so the allocation that
// failed once goes on.
int RecordBox(const MsgBox& box)
{
    shown.push_back({Copy(box.title), Copy(box.text), Copy(box.ok), Copy(box.yes), Copy(box.no)});
    return box.kind == MsgBoxErrorOk ? MsgBoxOk : MsgBoxYes;
}

// The message texts of `e`, every field of its MessageTexts.
std::vector<const char*> MessageTextsOf(const Edition& e)
{
    Edition only{};
    only.messages = e.messages;
    std::vector<const char*> texts = AllTexts(only);
    texts.erase(std::remove(texts.begin(), texts.end(), nullptr), texts.end());
    return texts;
}

// The edition's texts that `text` is made of (itself, or a format and what fills it); empty when
// it is none of the edition's and not one of the texts every edition shows in English. A format
// shown unfilled is none of them.
std::vector<std::string> SourcesOf(const Edition& e, const std::string& text)
{
    const std::vector<const char*> own = MessageTextsOf(e);
    for (const char* english : {invalidPiecesRemovedText, tooManyPiecesText})
        if (text == english) return {english};
    for (const char* candidate : own) {
        std::vector<const char*> used;
        if (!IsFormat(candidate) ? text == candidate : IsFilledFormat(candidate, text.c_str(), &own, &used)) {
            used.push_back(candidate);
            return {used.begin(), used.end()};
        }
    }
    return {};
}

// ---- the places that show boxes -------------------------------------------------------------

using Field = const char* MessageTexts::*;

// The working folder's plug-in copies, for the places below.
struct Folder : PluginFolderTest {
    using PluginFolderTest::CopySamplePlugin;
    using PluginFolderTest::CopyTestPlugin;
};

// One place that shows a box, as the user meets it; `texts` are what it must show of the edition's
// (a format with what fills it), `english` one of the texts every edition shows in English.
struct Place {
    const char* name;
    void (*provoke)();
    std::vector<Field> texts;
    const char* english = nullptr;
};

// Rows of the player-file game (see StandardLevelRows) with an invalid code at (3, 0).
const Rows& RowsWithAnInvalidCell()
{
    static const Rows rows{
        "40.21 20 20 0F 20 20 20 20 20 20!",
        "40.31 20 20 20 20 20 20 20 20 20",
        "40.D2 20 20 20 20 20 20 20 20 20",
        "20 20 40.32 20 20 12 11 20 20 20",
    };
    return rows;
}

// Every master id on a cell of its own.
const Rows& RowsOfEveryMaster()
{
    static const Rows rows = [] {
        std::string row;
        for (int id = FirstMasterId; id <= LastMasterId; ++id) {
            char cell[8];
            std::snprintf(cell, sizeof cell, "%s40.%02X", row.empty() ? "" : " ", id);
            row += cell;
        }
        return Rows{row};
    }();
    return rows;
}

void* FailOnce(void* block, size_t size)
{
    static bool failed;
    failed = !failed;
    return failed ? nullptr : std::realloc(block, size);
}

const char* const kScoreFile = "zzalice.tlm";
const char* const kSavedBoard = "zzalice.t 1";

// A score file of neither layout: shorter than a header.
void WriteUnreadableScoreFile(const char* name)
{
    std::ofstream(name, std::ios::binary | std::ios::trunc) << std::string(579, '\x11');
}

// Piece 0x31 one step right, then piece 0xD2 left into the edge: in the saved-board layout and
// in the score file's.
const Bytes kBlockedLegacyList{0x31 + 53, 2, 0xFF, 0xD2, 3};
const Bytes kBlockedInternalList{0x31, DirRight, 0xD2, DirLeft};

const std::vector<const char*> newPlayerInput = {nullptr, "abcdefghijklmnopq", "a/b", "bob", "Zed"};

// Types each name of newPlayerInput and clicks OK; null stands for the edition's placeholder.
void TypeRefusedNames(Dialog* dialog)
{
    constexpr int IdOk = 1;
    constexpr int IdName = 1003;
    for (const char* name : newPlayerInput) {
        DlgSetItemText(dialog, IdName, name ? name : edition->player.placeholder);
        TestClickItem(dialog, IdOk);
    }
}

const Place playerFilePlaces[] = {
    {"InvalidCellsOfALevel", [] { PlayerFilesTest::UseGame({}, RowsWithAnInvalidCell()); }, {},
     invalidPiecesRemovedText},
    {"NoFreePieceId",
     [] {
         PlayerFilesTest::UseGame({}, RowsOfEveryMaster());
         AllocatePieceId(1);
     },
     {}, tooManyPiecesText},
    {"StepLimit",
     [] {
         stepCount = StepLimit;
         PlayerFilesTest::Step(0x31, DirRight);
     },
     {&MessageTexts::tooManySteps}},
    {"AllocationFailure",
     [] {
         SetReallocFunction(FailOnce);
         std::free(ReallocOrQuit(nullptr, 16));
         SetReallocFunction(nullptr);
     },
     {&MessageTexts::allocationFailed}},
    {"UnwritableScoreFile",
     [] {
         WriteUnreadableScoreFile(kScoreFile);
         ClearBestSolution();
     },
     {&MessageTexts::scoreFileWriteError}},
    {"UnreadableScoreFile",
     [] {
         WriteUnreadableScoreFile(kScoreFile);
         LoadBestSolution(0);
     },
     {&MessageTexts::scoreFileReadError}},
    {"ListBeyondTheLegacyLimit",
     [] {
         PlayerFilesTest::UseGame({.levelCount = 1});
         Bytes file(32004, 0);
         PlayerFilesTest::WriteFile(kScoreFile, file);
         movePosition = 0;
         for (int i = 0; i < 32001; ++i) {
             EnsureMoveListRoom();
             moveList[movePosition++] = i == 0 ? 0xD2 : DirRight;
         }
         moveCount = 2;
         stepCount = 32000;
         SaveBestSolution();
     },
     {&MessageTexts::legacyLimit}},
    {"BestSolutionGoneWrong",
     [] {
         PlayerFilesTest::WriteFile(kScoreFile, BuildIndexedFile({{0, 2, 2, kBlockedInternalList}}));
         PlayerFilesTest::UseGame({});
         LoadBestSolution(0);
     },
     {&MessageTexts::invalidMove, &MessageTexts::sourceBestSolution}},
    {"SavedBoardGoneWrong",
     [] {
         PlayerFilesTest::WriteFile(kSavedBoard, kBlockedLegacyList);
         LoadBoard();
     },
     {&MessageTexts::invalidMove, &MessageTexts::sourceSavedBoard}},
    {"ClipboardGoneWrong",
     [] {
         const std::string text = "0 1 RR\n0 2 R\n9 9 L";
         ClipboardSetText(text.c_str(), text.size() + 1);
         PasteMovesFromClipboard();
     },
     {&MessageTexts::invalidMove, &MessageTexts::sourceClipboard}},
    {"TeleporterNotYetActive",
     [] {
         PlayerFilesTest::WriteFile(kSavedBoard, {0x31 + 53, 2, 0xFD, 1, 1});
         teleporterState = 1;
         LoadBoard();
         teleporterState = 0;
     },
     {&MessageTexts::teleporterInactive}},
    {"MissingSavedBoard", [] { LoadBoard(); }, {&MessageTexts::savedBoardLoadError}},
    {"UnwritableSavedBoard",
     [] {
         std::filesystem::create_directory(kSavedBoard);
         SaveBoard();
     },
     {&MessageTexts::savedBoardSaveError}},
    {"RefusedPlayerNames",
     [] {
         PlayerFilesTest::WriteFile("zzBob.tlm", BuildIndexedFile({}));
         PlayerFilesTest::SetPlayer(edition->player.placeholder);
         TestOnDialogShown(TypeRefusedNames);
         EnsurePlayerName();
         TestOnDialogShown(nullptr);
     },
     {&MessageTexts::invalidPlayerName, &MessageTexts::playerNameTooLong,
      &MessageTexts::playerNameInvalidChars, &MessageTexts::playerExists}},
};

const Place gameSessionPlaces[] = {
    {"NoGamePlugin",
     [] {
         Folder::CopyTestPlugin("record_null.dll");
         try {
             EnumerateGames(1);
         } catch (const ProcessEnded&) {
         }
     },
     {&MessageTexts::noGames}},
    {"PluginNoLongerLoads",
     [] {
         Folder::CopyTestPlugin("game_alpha.dll");
         Folder::CopyTestPlugin("game_bravo.dll");
         EnumerateGames(1);
         LoadGame(&gameList[0]);
         std::ofstream("game_bravo.dll", std::ios::trunc) << "no longer a library";
         LoadGame(&gameList[1]);
     },
     {&MessageTexts::gameLoadFailed}},
    {"RecordsNotWrittenBack",
     [] {
         Folder::CopySamplePlugin("quorven.dll");
         Folder::CopyTestPlugin("game_alpha.dll");
         EnumerateGames(1);
         const int quorven = FindGameByFileName("quorven.dll");
         LoadGame(&gameList[quorven]);
         std::filesystem::permissions("quorven.dll", std::filesystem::perms::owner_read |
                                                         std::filesystem::perms::group_read |
                                                         std::filesystem::perms::others_read);
         gameData->recordMoves.get()[0] = 120;
         recordsDirty = 1;
         LoadGame(&gameList[1 - quorven]);
     },
     {&MessageTexts::recordsSaveFailed}},
};

const Place shellPlaces[] = {
    {"SolvingDragNotStored",
     [] {
         EnterLevel(0);  // the master piece three cells left of its destination
         char name[64];
         ASSERT_TRUE(FormatScoreFileName(name, sizeof name));
         WriteUnreadableScoreFile(name);
         HandleLeftButtonDown(CellCentreX(0), CellCentreY(0));
         for (int step = 0; step < 3; ++step) {
             int x = dragBox.left + mouseSens + 5, y = dragBox.top + mouseSens;
             WinScreenToClient(&x, &y);
             HandleDragMove(x, y);
         }
         EndDrag();
         std::remove(name);
     },
     {&MessageTexts::solutionWriteFailed}},
};

// ---- the check ------------------------------------------------------------------------------

// Shows the place's boxes in every edition, each time in the fixture afresh, and checks them.
template <class Fixture>
class EveryEdition : public Fixture, public ::testing::WithParamInterface<const Place*> {
protected:
    void ShowInEveryEdition()
    {
        const Place& place = *this->GetParam();
        for (int e = 0; e < editionProgramCount; ++e) {
            const Edition& own = *editionPrograms[e].edition;
            SCOPED_TRACE(std::string(editionPrograms[e].code) + " " + place.name);
            if (e > 0) {
                this->TearDown();
                this->SetUp();
            }
            edition = &own;
            WinSetCodePage(own.codePage);
            MsgBoxSetHook(RecordBox);
            shown.clear();
            place.provoke();
            MsgBoxSetHook(nullptr);
            edition = &editionEnglish;
            WinSetCodePage(editionEnglish.codePage);
            CheckShown(own, place);
        }
    }

    static void CheckShown(const Edition& own, const Place& place)
    {
        ASSERT_FALSE(shown.empty()) << "no box";
        auto readable = [&own](const std::string& text) { return ReadableText(own, text); };
        std::vector<std::string> seen;
        for (const Box& box : shown) {
            SCOPED_TRACE("box \"" + readable(box.text) + "\"");
            const std::pair<const std::string*, const char*> words[] = {
                {&box.title, own.messages.errorTitle}, {&box.ok, own.dialogs.ok},
                {&box.yes, own.dialogs.yes}, {&box.no, own.dialogs.no}};
            for (const auto& [word, wanted] : words)
                EXPECT_EQ(*word, wanted) << "shows \"" << readable(*word) << "\" for \"" << readable(wanted)
                                         << "\"";
            const std::vector<std::string> sources = SourcesOf(own, box.text);
            EXPECT_FALSE(sources.empty()) << "a text from outside the edition's tables";
            seen.insert(seen.end(), sources.begin(), sources.end());
        }
        std::vector<const char*> wanted;
        for (Field field : place.texts) wanted.push_back(own.messages.*field);
        if (place.english) wanted.push_back(place.english);
        for (const char* text : wanted)
            EXPECT_NE(std::find(seen.begin(), seen.end(), text), seen.end())
                << "never shown: \"" << readable(text) << "\"";
    }
};

void PrintTo(const Place* place, std::ostream* out)
{
    *out << place->name;
}

std::string PlaceName(const ::testing::TestParamInfo<const Place*>& info)
{
    return info.param->name;
}

template <size_t N>
std::vector<const Place*> PointersTo(const Place (&places)[N])
{
    std::vector<const Place*> pointers;
    for (const Place& place : places) pointers.push_back(&place);
    return pointers;
}

using PlayerFileBoxes = EveryEdition<PlayerFilesTest>;
TEST_P(PlayerFileBoxes, SpeakTheEdition)
{
    ShowInEveryEdition();
}
INSTANTIATE_TEST_SUITE_P(Places, PlayerFileBoxes, ::testing::ValuesIn(PointersTo(playerFilePlaces)),
                         PlaceName);

using GameSessionBoxes = EveryEdition<GameSessionTest>;
TEST_P(GameSessionBoxes, SpeakTheEdition)
{
    ShowInEveryEdition();
}
INSTANTIATE_TEST_SUITE_P(Places, GameSessionBoxes, ::testing::ValuesIn(PointersTo(gameSessionPlaces)),
                         PlaceName);

using ShellBoxes = EveryEdition<ShellGameTest>;
TEST_P(ShellBoxes, SpeakTheEdition)
{
    ShowInEveryEdition();
}
INSTANTIATE_TEST_SUITE_P(Places, ShellBoxes, ::testing::ValuesIn(PointersTo(shellPlaces)), PlaceName);

// Every message text is the title of every box or shown at one of the places above.
TEST(MessageBoxPlaces, TogetherShowEveryMessageText)
{
    const std::vector<const char*> texts = MessageTextsOf(editionEnglish);
    ASSERT_EQ(texts.size(), sizeof(MessageTexts) / sizeof(const char*)) << "a message the visit leaves out";
    std::vector<const char*> shownAt{editionEnglish.messages.errorTitle};
    auto add = [&](const Place* begin, const Place* end) {
        for (const Place* p = begin; p != end; ++p)
            for (Field field : p->texts) shownAt.push_back(editionEnglish.messages.*field);
    };
    add(std::begin(playerFilePlaces), std::end(playerFilePlaces));
    add(std::begin(gameSessionPlaces), std::end(gameSessionPlaces));
    add(std::begin(shellPlaces), std::end(shellPlaces));
    for (const char* text : texts)
        EXPECT_NE(std::find(shownAt.begin(), shownAt.end(), text), shownAt.end())
            << "no place shows \"" << text << "\"";
}

// The check itself: formats take numbers and the edition's texts, nothing else.
TEST(MessageBoxPlaces, ATextIsTheEditionsOnlyAsItsOwnOrFilledFromItsFormats)
{
    const Edition& german = editionGerman;
    char limit[256];
    std::snprintf(limit, sizeof limit, german.messages.legacyLimit, 32000);
    char move[256];
    std::snprintf(move, sizeof move, german.messages.invalidMove, german.messages.sourceClipboard);
    char englishMove[256];
    std::snprintf(englishMove, sizeof englishMove, editionEnglish.messages.invalidMove,
                  german.messages.sourceClipboard);
    struct Case {
        std::string text;
        bool own;
    } cases[] = {
        {german.messages.noGames, true},
        {limit, true},
        {move, true},
        {tooManyPiecesText, true},
        {editionEnglish.messages.noGames, false},
        {englishMove, false},
        {"Error", false},
        {german.messages.invalidMove, false},  // its placeholder unfilled
        {std::string(german.messages.noGames) + " ", false},
    };
    for (const Case& c : cases) EXPECT_EQ(!SourcesOf(german, c.text).empty(), c.own) << c.text;
}

}  // namespace
