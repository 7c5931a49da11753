// Players: typed names, the New Player dialog, the list of players found on disk with their
// summaries, and the switch to another player.
#include <gtest/gtest.h>

#include <cctype>
#include <cstdio>
#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "engine/level_state.h"
#include "games/best_solution.h"
#include "games/player.h"
#include "games/player_files_hooks.h"
#include "games/player_list.h"
#include "games/players.h"
#include "games/score_file.h"
#include "platform/window/dialog.h"
#include "platform/window/testing/test_driver.h"
#include "tests/games/score_game_fixture.h"
#include "texts/texts.h"

namespace {

using PlayersTest = PlayerFilesTest;

// Item ids of the New Player dialog's OK button, number button and name field, as EnterDialogInput
// clicks and fills them.
constexpr int IdOk = 1;
constexpr int IdNextNumber = 1002;
constexpr int IdName = 1003;

// What the user does in the New Player dialog: each entry puts a text into the name field and
// clicks OK, or clicks the number button when the text is null.
std::vector<const char*> dialogInput;

// Installed as the dialog-shown hook by NameThePlaceholder. It plays every entry of dialogInput in
// order, each as its own OK click or number-button click.
void EnterDialogInput(Dialog* dialog)
{
    for (const char* text : dialogInput) {
        if (text) {
            DlgSetItemText(dialog, IdName, text);
            TestClickItem(dialog, IdOk);
        } else {
            TestClickItem(dialog, IdNextNumber);
        }
    }
}

// Makes the placeholder "New Player" the current player so that EnsurePlayerName asks for a name,
// and feeds the dialog the given input. The hook is cleared afterwards so that later dialogs in
// the same test are not answered by it.
void NameThePlaceholder(std::vector<const char*> input)
{
    PlayerFilesTest::SetPlayer("New Player");
    dialogInput = std::move(input);
    TestOnDialogShown(EnterDialogInput);
    EnsurePlayerName();
    TestOnDialogShown(nullptr);
}

// Collects the summary line of every entry BuildPlayerList found, in list order.
std::vector<std::string> Summaries()
{
    std::vector<std::string> lines;
    for (int32_t i = 0; i < playerListCount; ++i)
        lines.emplace_back(playerList[i].summary);
    return lines;
}

TEST_F(PlayersTest, TypedNamesAreCheckedInOrder)
{
    // zzBob.tlm makes "Bob" an existing player, so both "bob" and "BOB" are refused: the duplicate
    // test ignores letter case.
    WriteFile("zzBob.tlm", BuildIndexedFile({}));
    struct Case {
        const char* name;
        const char* refusal;  // null: accepted
    } cases[] = {
        {"New Player", "Invalid player name."},
        {"new player", nullptr},
        {"abcdefghijklmnop", nullptr},
        {"abcdefghijklmnopq", "Player name is too long."},
        {"a/b", "Player contains invalid characters."},
        {"a?b", "Player contains invalid characters."},
        {"a=b", "Player contains invalid characters."},
        {"tab\there", "Player contains invalid characters."},
        {"\xA0nbsp", "Player contains invalid characters."},
        {"_x", "Player contains invalid characters."},
        {"x_", nullptr},
        {"a.b c", nullptr},
        {"\xE9t\xE9", nullptr},
        {"bob", "Player already exists!"},
        {"BOB", "Player already exists!"},
    };
    // Refusals are compared by text, with null meaning accepted. For example, sixteen letters pass
    // and seventeen are too long, and a leading underscore is refused while a trailing one passes.
    for (const Case& c : cases) {
        const char* refusal = CheckTypedPlayerName(c.name);
        EXPECT_STREQ(refusal, c.refusal) << c.name;
    }
}

TEST_F(PlayersTest, RefusedNamesKeepTheDialogOpenUntilANameIsAccepted)
{
    // "New Player" and "_x" are refused in turn, each with its own message, before "Zed" is
    // accepted.
    NameThePlaceholder({"New Player", "_x", "Zed"});
    EXPECT_EQ(filesSeen.messages, (std::vector<std::string>{"Invalid player name.",
                                                       "Player contains invalid characters."}));
    EXPECT_STREQ(playerName, "Zed");
    // A name with letters gets no number: playerNumber stays 0 and the label shows the bare name.
    EXPECT_EQ(playerNumber, 0);
    EXPECT_EQ(filesSeen.drawings, (std::vector<std::string>{"label 505 60 130 21 Zed"}));
}

TEST_F(PlayersTest, AnEmptyFieldTakesTheNextFreeNumber)
{
    // Number 1 has a score file and number 2 has a per-level file, so both count as taken. The
    // empty field then gets 3, and the label reads "PLAYER 3".
    WriteFile("zz1.tlm", BuildIndexedFile({}));
    WriteFile("zz2.t 3", {});
    NameThePlaceholder({""});
    EXPECT_STREQ(playerName, "3");
    EXPECT_EQ(playerNumber, 3);
    EXPECT_EQ(filesSeen.drawings, (std::vector<std::string>{"label 505 60 130 21 PLAYER 3"}));

    // With zz1.tlm gone, number 1 is free again, and the null entry (the number button) picks it.
    std::remove("zz1.tlm");
    NameThePlaceholder({nullptr});
    EXPECT_STREQ(playerName, "1");
    EXPECT_TRUE(filesSeen.messages.empty());
}

TEST_F(PlayersTest, AllDigitNamesAreNumberedWithinTheDigitLimit)
{
    // "42" gets number 42. "042", with its leading zero, and the ten-digit "1234567890", beyond
    // this edition's digit limit, keep their text as a free name with number 0.
    NameThePlaceholder({"42"});
    EXPECT_EQ(playerNumber, 42);
    for (const char* name : {"042", "1234567890"}) {
        NameThePlaceholder({name});
        EXPECT_STREQ(playerName, name);
        EXPECT_EQ(playerNumber, 0) << name;
    }
}

TEST_F(PlayersTest, TheFirstSolveOfThePlaceholderNamesThePlayerFirst)
{
    // The hook is set before the solve because the first save of the placeholder's best solution
    // asks for a name. The score file is then written under the typed name only.
    dialogInput = {"Zed"};
    TestOnDialogShown(EnterDialogInput);
    SetPlayer("New Player");
    PlayShortSolution();
    EXPECT_EQ(SaveBestSolution(), 1);
    TestOnDialogShown(nullptr);
    EXPECT_TRUE(Exists("zzZed.tlm"));
    EXPECT_FALSE(Exists("zzNew Player.tlm"));
}

TEST_F(PlayersTest, ListMergesLetterCaseAndSortsNumbersFirst)
{
    // Bob, bob and BOB merge into one entry, whose counts come from the indexed file zzBob.tlm
    // alone.
    WriteFile("zzBob.tlm", BuildIndexedFile({{0, 1, 9, ShortSolutionInternal()},
                                             {3, 999, 1000, ShortSolutionInternal()}}));
    WriteFile("zzbob.t 3", {});
    WriteFile("zzBOB.t12", {});
    WriteFile("zzcarol.t 5", {});
    WriteFile("zzalice.t 1", {});
    WriteFile("zz10.t 1", {});
    WriteFile("zz2.tlm", Bytes(100, 0));  // too short to read: counts nothing
    // Left out: a seventeen-letter name, a leading underscore, another extension and another
    // prefix. Five entries remain: 2, 10, alice, the Bob group and carol.
    WriteFile("zzabcdefghijklmnopq.tlm", {});
    WriteFile("zz_x.tlm", {});
    WriteFile("zzdave.dat", {});
    WriteFile("yyeve.tlm", {});
    BuildPlayerList();
    ASSERT_EQ(playerListCount, 5);
    std::vector<std::string> summaries = Summaries();
    EXPECT_EQ(summaries[0], "Player 2: 0 Levels solved / Total score: 0");
    EXPECT_EQ(summaries[1], "Player 10: 0 Levels solved / Total score: 0");
    EXPECT_EQ(summaries[2], "alice: 0 Levels solved / Total score: 0");
    // The merged entry may carry any of the three spellings, so only its lower-case form is
    // checked.
    std::string bob = playerList[3].name;
    for (char& c : bob)
        c = char(std::tolower(static_cast<unsigned char>(c)));
    EXPECT_EQ(bob, "bob");
    EXPECT_EQ(summaries[3], std::string(playerList[3].name) + ": 2 Levels solved / Total score: 1000");
    EXPECT_EQ(summaries[4], "carol: 0 Levels solved / Total score: 0");
    EXPECT_EQ(FindCurrentPlayerIndex(), 2);
    SetPlayer("10");
    EXPECT_EQ(FindCurrentPlayerIndex(), 1);
    SetPlayer("New Player");
    // A player missing from the list gives the list's count, 5, which is one past the last index.
    EXPECT_EQ(FindCurrentPlayerIndex(), 5);
    FreePlayerList();
}

TEST_F(PlayersTest, OneLevelSummariesShowMovesAndSteps)
{
    // With a single level, the summary gives moves and steps instead of counts and a total score.
    UseGame({.levelCount = 1});
    WriteFile("zzann.tlm", BuildIndexedFile({{0, 5, 9, ShortSolutionInternal()}}));
    // A legacy file of 32004 bytes. The two bytes set here come out as 3 moves and 12 steps in
    // ben's summary.
    Bytes legacy(32004, 0);
    legacy[32001] = 3;
    legacy[32003] = 12;
    WriteFile("zzben.tlm", legacy);
    // A player with only a per-level file and no score file is shown as unsolved.
    WriteFile("zzcid.t 1", {});
    BuildPlayerList();
    EXPECT_EQ(Summaries(), (std::vector<std::string>{"ann: solved in 5 moves and 9 steps",
                                                     "ben: solved in 3 moves and 12 steps",
                                                     "cid: unsolved"}));
    FreePlayerList();
}

// Counts calls of the replay hook, so the test can see whether selecting a player replays a best
// solution.
int replays;
void CountReplay()
{
    ++replays;
}

TEST_F(PlayersTest, SelectingAPlayerLoadsItsScoresAndButtons)
{
    playerFilesHooks.replayBestSolution = CountReplay;
    WriteFile("zzBob.tlm", BuildIndexedFile({{0, 1, 9, ShortSolutionInternal()}}));
    WriteFile("zzBob.t 1", {});
    BuildPlayerList();
    ASSERT_EQ(playerListCount, 1);
    // Selecting Bob loads his score file: one level solved, with best moves 1 and best steps 9,
    // and buttons 7 and 11 cleared.
    SelectPlayer(0);
    EXPECT_STREQ(playerName, "Bob");
    EXPECT_EQ(solvedCount, 1);
    EXPECT_EQ(bestMovesRef, 1);
    EXPECT_EQ(bestStepsRef, 9);
    EXPECT_EQ(filesSeen.buttons[7], 0);
    EXPECT_EQ(filesSeen.buttons[11], 0);
    EXPECT_EQ(replays, 1);  // the untouched level gets its best solution ahead

    filesSeen.drawings.clear();
    // Index 1 is the placeholder that follows the one found player. Selecting it clears every
    // score and redraws the name label.
    SelectPlayer(1);
    EXPECT_STREQ(playerName, "New Player");
    EXPECT_EQ(solvedCount, 0);
    EXPECT_EQ(scoreHeader.levelScores[0].moves, 0);
    EXPECT_EQ(bestMovesRef, 0);
    EXPECT_EQ(filesSeen.buttons[7], 1);
    EXPECT_EQ(filesSeen.buttons[11], 1);
    EXPECT_EQ(filesSeen.drawings, (std::vector<std::string>{"label 505 60 130 21 New Player"}));

    // The placeholder again changes nothing but the stored best moves.
    filesSeen.drawings.clear();
    // Planted values make any rewrite of button 7 or of the best moves visible.
    filesSeen.buttons[7] = -1;
    bestMovesRef = 5;
    SelectPlayer(1);
    EXPECT_EQ(bestMovesRef, 0);
    EXPECT_TRUE(filesSeen.drawings.empty());
    EXPECT_EQ(filesSeen.buttons[7], -1);
    FreePlayerList();
}

// An edition whose player box leaves room for ten digits reaches past the signed 32-bit player
// number: such a name stays a free name, shown and sorted by its digits after every numbered
// player, and the next free number never passes the largest one.
TEST_F(PlayersTest, TenDigitNamesAboveTheLargestNumberAreFreeNames)
{
    // Swaps in a copy of the English edition with a ten-digit limit, and puts the previous edition
    // back at the end.
    const Edition* previous = edition;
    static Edition tenDigits = editionEnglish;
    tenDigits.playerDigitLimit = 10;
    edition = &tenDigits;
    struct Case { const char* name; int32_t number; };
    // 2147483647 is the largest signed 32-bit value and is numbered. 2147483648 is one past it, so
    // it becomes a free name with number 0. Eleven digits exceed the limit, and a leading zero
    // never makes a number.
    const Case cases[] = {
        {"2147483647", 2147483647}, {"1000000000", 1000000000}, {"2147483648", 0},
        {"9999999999", 0},          {"12345678901", 0},         {"0123456789", 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ParsePlayerNumber(c.name), c.number) << c.name;

    NameThePlaceholder({"2147483648"});
    EXPECT_EQ(playerNumber, 0);
    EXPECT_EQ(filesSeen.drawings.back(), "label 505 60 130 21 2147483648");
    NameThePlaceholder({"2147483647"});
    EXPECT_EQ(filesSeen.drawings.back(), "label 505 60 130 21 PLAYER 2147483647");

    PlayerEntry numbered{"2147483647", "", 2147483647}, small{"7", "", 7};
    PlayerEntry beyond{"2147483648", "", 0}, named{"Ann", "", 0};
    // The chain pins the full order small, numbered, beyond, named, and the last comparison checks
    // one pair the other way round.
    EXPECT_LT(ComparePlayerEntries(&small, &numbered), 0);
    EXPECT_LT(ComparePlayerEntries(&numbered, &beyond), 0);
    EXPECT_LT(ComparePlayerEntries(&beyond, &named), 0);
    EXPECT_GT(ComparePlayerEntries(&named, &numbered), 0);
    edition = previous;
}

// The edition with the ten extra letters of code page 1250 accepts them in names; the others
// refuse every code from 128 to 160, and that edition still refuses the rest of that range.
TEST_F(PlayersTest, OnlyTheEditionWithTheExtraLettersAcceptsThemInNames)
{
    const Edition* previous = edition;
    static Edition extraLetters = editionEnglish;
    extraLetters.extraLetters = true;
    const char* invalid = editionEnglish.messages.playerNameInvalidChars;
    // Walks every code from 128 to 160. The default edition refuses each one. The extra-letter
    // edition accepts exactly the ten codes that extra lists: one, four, one and four.
    for (int code = 128; code <= 160; ++code) {
        const bool extra = code == 0x8A || (code >= 0x8C && code <= 0x8F) || code == 0x9A ||
                           (code >= 0x9C && code <= 0x9F);
        // The code sits between two letters, so only its own character decides the result.
        const char name[] = {'a', char(code), 'b', '\0'};
        edition = &editionEnglish;
        EXPECT_STREQ(CheckTypedPlayerName(name), invalid) << code;
        edition = &extraLetters;
        EXPECT_STREQ(CheckTypedPlayerName(name), extra ? nullptr : invalid) << code;
    }
    edition = &extraLetters;
    EXPECT_STREQ(CheckTypedPlayerName("\x8Aime"), nullptr);
    // An extra letter at the start is accepted, but the leading-underscore rule still applies in
    // front of it.
    EXPECT_STREQ(CheckTypedPlayerName("_\x8Aime"), invalid);
    edition = previous;
}

// The New Player dialog keeps the English measures for the English texts and grows with longer
// ones as far as the dialog face needs for them, moving OK beside the number button, within the
// widest dialog of the program.
TEST_F(PlayersTest, TheNewPlayerDialogGrowsWithItsTexts)
{
    const Edition* previous = edition;
    // Measures a text in dialog units for the given control kind, in the face and size the dialog
    // uses.
    auto needs = [](DlgControlKind kind, const char* text) { return DlgTextUnits("MS Sans Serif", 8, kind, text); };
    struct Case {
        const char* label;
        const char* nextNumber;
        bool labelCapped;  // too long for the widest dialog
    } cases[] = {
        {editionEnglish.dialogs.newPlayerLabel, editionEnglish.dialogs.nextNumber, false},
        {"A label longer than the English one needs more room", "Next", false},
        {"Short", "A number button caption that is longer", false},
        {"A label so long that it could never fit into the widest dialog of all the editions by far, not even "
         "in the narrowest face",
         "Next", true},
    };
    for (const Case& c : cases) {
        static Edition texts = editionEnglish;
        texts.dialogs.newPlayerLabel = c.label;
        texts.dialogs.nextNumber = c.nextNumber;
        edition = &texts;
        const DlgTemplate* dialog = NewPlayerTemplate();
        ASSERT_EQ(dialog->controlCount, 4);
        const DlgControl &field = dialog->controls[0], &button = dialog->controls[1], &ok = dialog->controls[2],
                         &label = dialog->controls[3];
        // The texts are compared by pointer, so only the edition's own English strings get the
        // fixed English measures.
        const bool english = c.label == editionEnglish.dialogs.newPlayerLabel;
        // Label width is the text's need, kept between 143 and 292. The fourth label needs more
        // than 292 and is cut to exactly 292, which is what labelCapped records.
        EXPECT_EQ(label.width, english ? 143 : std::clamp(needs(DlgStatic, c.label), 143, 292)) << c.label;
        EXPECT_EQ(label.width == 292, c.labelCapped) << c.label;
        EXPECT_EQ(button.width, english ? 87 : std::max(87, needs(DlgButton, c.nextNumber))) << c.nextNumber;
        // OK always sits 6 units to the right of the number button, whatever width that button
        // took.
        EXPECT_EQ(ok.x, button.x + button.width + 6) << c.nextNumber;
        // The dialog is at least 157 units wide, with 7 units of margin right of the label and
        // right of OK.
        EXPECT_EQ(dialog->width, std::max({157, label.x + label.width + 7, ok.x + ok.width + 7})) << c.label;
        EXPECT_LE(dialog->width, 306) << c.label;
        EXPECT_EQ(dialog->height, 58);
        EXPECT_EQ(field.width, 88);
    }
    edition = previous;
}

}  // namespace
