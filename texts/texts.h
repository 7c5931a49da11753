#pragma once
// The texts of a language edition and the values that differ between editions. Every text is a
// NUL-terminated 8-bit string in the edition's code page, a line end is the byte 10, and
// placeholders are printf conversions in the order the comment gives. All of it is constant static
// data that lives as long as the process.
//
// An edition is one file, texts/texts_<language>.cpp, that defines one `Edition` with designated
// initialisers (every field filled); the program of that edition points `edition` at it before
// anything is drawn. Texts that are the same in every edition are the constants at the end.

#include <cstdint>

// Numbers 0..90 of the numbered text table; game plug-ins choose texts by these numbers.
inline constexpr int textTableSize = 91;
inline constexpr int buttonCount = 52;

// Texts that carry placeholders, and the first month name.
enum TextNumber : int {
    TextDeadline = 44,         // %s: the deadline date
    TextCompetitionYear = 49,  // %i: the deadline year
    TextSendScores = 52,       // %s extra text, %s file prefix, %s player name
    TextContact = 53,          // %s file prefix, %s player name
    TextPackStatistics = 55,   // %s extra text, %s game title, %s statistics-file name
    TextTimedCompetition = 56, // %s game title
    TextSendResults = 59,      // %s file prefix, %s player name
    TextSendDeadline = 60,     // %s: the deadline date
    TextSendingAdvice = 76,    // %s game title
    TextJanuary = 79,          // month names 79..90, January to December
};

// Message boxes (all titled with `errorTitle`, their buttons captioned from `DialogTexts`) and the
// names of the places moves come from.
struct MessageTexts {
    const char* errorTitle;            // "Error"
    const char* allocationFailed;      // retry-or-quit question of the reallocation
    const char* tooManySteps;          // the step count reached 65535
    const char* recordsSaveFailed;     // the record move counts could not be written back
    const char* solutionWriteFailed;   // a new best solution could not be stored
    const char* scoreFileWriteError;
    const char* scoreFileReadError;
    const char* legacyLimit;           // %i: the byte limit of the earlier layout
    const char* invalidMove;           // %s: one of the three source names below
    const char* sourceBestSolution;
    const char* sourceSavedBoard;
    const char* sourceClipboard;
    const char* teleporterInactive;
    const char* savedBoardLoadError;
    const char* savedBoardSaveError;
    const char* noGames;               // no valid game plug-in in the working folder
    const char* gameLoadFailed;
    const char* invalidPlayerName;     // the placeholder name was typed
    const char* playerNameTooLong;
    const char* playerNameInvalidChars;
    const char* playerExists;
};

// The window menu and the dialogs.
struct DialogTexts {
    const char* changeGame;        // submenu of the games
    const char* editRecords;       // menu entry (shown with "..." appended) and dialog title
    const char* about;             // menu entry "About..."
    const char* ok;                // also the button of the error boxes
    const char* cancel;
    const char* yes;               // the buttons of the retry-or-quit box ('&' marks the mnemonic)
    const char* no;
    const char* newPlayerTitle;
    const char* newPlayerLabel;
    const char* nextNumber;        // button of the New Player dialog
    const char* setupTitle;
    const char* setupLabels[13];   // items 1009..1021 in order
    const char* masterColorNames[4];
    const char* normalColorNames[3];
    const char* quitConfirmNames[3];  // values 0, 1, 2
    const char* aboutTitle;
    const char* aboutText;         // eight lines in English; a translation adds its translator
    // The window manager's entries at the end of the window menu ('&' marks the mnemonic).
    const char* restoreWindow;
    const char* minimizeWindow;
    const char* maximizeWindow;
    const char* closeWindow;
};

// The player: the placeholder name is compared byte for byte, so it is this edition's exactly.
struct PlayerTexts {
    const char* placeholder;        // "New Player"
    const char* boxFormat;          // %i: number of a numbered player, in the player box
    const char* listFormat;         // %i: number of a numbered player, in the Setup list
    const char* summaryName;        // %s: the shown name, heading a list line
    const char* summaryLevels;      // %i levels solved, %i total score
    const char* summaryOneLevel;    // %i moves, %i steps
    const char* summaryUnsolved;
};

// In-window yes/no prompts.
struct PromptTexts {
    const char* reallyQuit;
    const char* deleteSavedBoard;    // first line, followed by `forLevelFromDisk`
    const char* deleteBestSolution;  // first line, followed by `forLevelFromDisk`
    const char* forLevelFromDisk;    // %i: the 1-based level number
    const char* deleteAllSavedBoards; // %s: the player as shown
    const char* noteOneFile;
    const char* noteFiles;           // %i: the number of files
};

// The status box, the level box, the replay title and the click-to-leave box.
struct StatusTexts {
    const char* moves;          // %i
    const char* steps;          // %i
    const char* best;           // %i: the stored best moves; its length widens the status box
    const char* notSolved;
    const char* level;          // %i: the 1-based level number
    const char* replayTitle;
    const char* autoReplayStop;  // caption of the AUTO button while the automatic replay runs
    const char* pressLeftButton; // its length sets the width of the box that shows it
};

struct ScoreboardTexts {
    const char* ratingNames[9];
    const char* yourRating;       // %s: a rating name
    const char* totalScore;       // %i
    const char* perfectScore;     // %i
    const char* scoreDifference;  // %6i
    const char* difference;       // %7.3f and a percent sign
    const char* differenceUnknown; // in place of `difference` when the perfect score is 0
    const char* totalScoreDiff;   // %i total, %i difference to the perfect score
    const char* moveCount;        // %i moves
    const char* oneMove;
    const char* notSolved;
};

// The help screen's note and the six built-in help pages.
struct HelpTexts {
    const char* tutorialNote;       // two empty lines take `webSite`
    const char* webSite;            // a host name
    const char* pageTitles[6];
    const char* mainMenu1[8];
    const char* mainMenu2[7];
    const char* replayHelp[11];
    const char* shiftKey;           // the key cap of the KEY CONTROLS pages
    const char* keyControlNames[8]; // rows of pages I (3), II (2) and III (3)
    const char* keyControlTexts[8];
    const char* keyControlsNote;
};

struct TeleporterTexts {
    const char* title;
    const char* story;
    const char* goodLuck;
    const char* yourClues;
    const char* clues[12];
    const char* partsToFind;
    const char* partFound;
    const char* closeHint;
};

// Where a translated caption moves or widens a button, or shifts the caption on it; a slot of width
// 0 places nothing.
struct ButtonPlacement {
    int button;
    int16_t designX;
    int16_t width;   // design units
    int8_t textDx;   // units of the display scale
};

// Layout values that follow from the lengths of the translated texts and pictures.
struct EditionLayout {
    int quitPromptTop;                 // design units, the text top of "Really quit?"
    int mainMenu1Steps[5][8];          // per row: bar top, bar bottom, caption y, leader start, leader end
    int mainMenu2ExtraLines[7];        // lines beyond two per row of MAIN MENU II
    int mainMenu2Lift;                 // lines the first row of MAIN MENU II moves up
    int mainMenuBarRight;              // design x where the bars end and the leaders start
    int gridLabelWordWidth;            // W: width of the word in the overview labels (103)
    int gridLabelGap;                  // G: gap before the range, 0 when there is no word
    bool gridLabelStacks;              // the word goes above the range in a narrow cell
    ButtonPlacement buttonPlacements[12];
};

struct Edition {
    const char* language;
    int codePage;              // 1252, 1250 or 1251
    int playerDigitLimit;      // an all-digit player name of at most this many digits is numbered
    bool extraLetters;         // the text renderer and the name check accept the ten extra letters of 1250
    const char* textTable[textTableSize];
    const char* deadlineOrdinals[4];  // of the days 1, 29, 30 and 31
    const char* deadlineDate;         // %s ordinal, %s month name, %i year
    const char* buttonCaptions[buttonCount];  // "" for the boxes without a caption of their own
    MessageTexts messages;
    DialogTexts dialogs;
    PlayerTexts player;
    PromptTexts prompts;
    StatusTexts status;
    ScoreboardTexts scoreboard;
    HelpTexts help;
    TeleporterTexts teleporter;
    EditionLayout layout;
};

extern const Edition editionEnglish;
extern const Edition editionSpanish;
extern const Edition editionGerman;
extern const Edition editionPortuguese;
extern const Edition editionFrench;
extern const Edition editionCroatian;
extern const Edition editionRussian;
extern const Edition editionHungarian;
extern const Edition editionBulgarian;
extern const Edition editionSwedish;
extern const Edition editionDanish;

// The edition the program shows; points at editionEnglish unless an edition's program sets it
// before anything is drawn.
extern const Edition* edition;

// One program per edition: `code` names it (the program of "de" is wintlm-de; "en" is wintlm) and
// the edition's own pictures among the resources.
struct EditionProgram {
    const char* code;
    const Edition* edition;
};

// Every edition the build holds, English first, in the order of the language list.
extern const EditionProgram editionPrograms[];
extern const int editionProgramCount;

// The edition of `code`, or null when the build holds none of that code.
const Edition* FindEdition(const char* code);

// The code of `e` in editionPrograms, or "" for an edition that is not one of them.
const char* EditionCode(const Edition& e);

// Calls visit with every text of `e`, fields and array entries alike, in declaration order; a
// text left out of an edition arrives as null. For checks over whole editions.
void VisitEditionTexts(const Edition& e, void (*visit)(const char* text, void* context), void* context);

// Texts that are the same in every edition.
inline constexpr const char* invalidPiecesRemovedText = "Invalid tolms removed";
inline constexpr const char* tooManyPiecesText = "Too many tolms!";
inline constexpr const char* teleporterOnText = "ON";
inline constexpr const char* teleporterOffText = "OFF";
// The scoreboard's numbers: the level number, moves and steps, moves and their difference to the
// record, a difference in per cent, and what stands for a per cent of a record of 0 moves and for
// an unsolved level in the overview.
inline constexpr const char* scoreboardLevelFormat = "%2i";
inline constexpr const char* scoreboardMovesStepsFormat = "%i / %i";
inline constexpr const char* scoreboardOverviewFormat = "%i (%+i)";
inline constexpr const char* scoreboardPercentFormat = "%.2f %%";
inline constexpr const char* scoreboardNoPercentText = "--.-- %";
inline constexpr const char* scoreboardOverviewUnsolvedText = " -";
