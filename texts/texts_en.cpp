// The English edition: code page 1252.
#include "texts/texts.h"

// Designated initialisers must come in the declaration order of Edition and its nested structs, or
// the definition does not compile. A field left out is zeroed, and VisitEditionTexts then reports
// it as a null text. Only ten of the twelve buttonPlacements slots are filled, so the last two
// have width 0 and place nothing. A playerDigitLimit of 9 keeps a numbered name within int:
// 999999999 is below 2147483647, and boxFormat shows it as "PLAYER 999999999". deadlineDate joins
// an ordinal such as "31st", a month name from entries 79..90 and the year.
const Edition editionEnglish = {
    .language = "English",
    .codePage = 1252,
    .playerDigitLimit = 9,
    .extraLetters = false,
    .textTable = {
        /*  0 */ "ZOVAZ",
        /*  1 */ "FRAME",
        /*  2 */ "The goal of the game\n"
                 "is to move the\n"
                 "MASTER TOLM to the\n"
                 "position marked by the\n"
                 "DESTINATION SQUARES.",
        /*  3 */ "To move a tolm click\n"
                 "on it, hold the button\n"
                 "and drag the tolm to\n"
                 "the new position.\n"
                 "You may move it as\n"
                 "much as you want and it\n"
                 "counts as one move.",
        /*  4 */ "When the blue BARRIER is touched by the MASTER TOLM\n"
                 "it changes its color to lightblue. Now you can remove\n"
                 "the BARRIER by clicking on it.\n"
                 "NOTE: you can remove the BARRIER only if it's\n"
                 "completely lightblue.",
        /*  5 */ "MAGNETS will stick\n"
                 "together when they\n"
                 "touch, and continue\n"
                 "to move as one tolm.",
        /*  6 */ "MAGIC ZOVAZ are\n"
                 "always a group of\n"
                 "four tolms which\n"
                 "are linked together.\n"
                 "You can move the\n"
                 "group only if there\n"
                 "is space for all\n"
                 "four tolms.\n"
                 "Some levels have more\n"
                 "than one group of\n"
                 "MAGIC ZOVAZ.",
        /*  7 */ "Yellow BLOCKADE ZOVAZ\n"
                 "cannot be moved.\n"
                 "You can change these\n"
                 "into standard zovaz\n"
                 "if you move the\n"
                 "KEYSTONE to the\n"
                 "ANKH symbol.\n"
                 "Then the KEYSTONE\n"
                 "disappears and the\n"
                 "BLOCKADE ZOVAZ\n"
                 "will change.",
        /*  8 */ "GREEN SQUARES are\n"
                 "traps. You may move a\n"
                 "tolm on top of a trap\n"
                 "but when the tolm is\n"
                 "removed a frame tolm\n"
                 "will appear which\n"
                 "blocks movement.",
        /*  9 */ "Lightblue tolms are\n"
                 "ELIMINATORS.\n"
                 "If two or more of\n"
                 "these tolms are in\n"
                 "contact they will\n"
                 "disappear!",
        /* 10 */ "BLACK SQUARES are\n"
                 "holes. If you put\n"
                 "a tolm on top of\n"
                 "these squares it\n"
                 "will disappear.\n"
                 "This happens only\n"
                 "if there are black\n"
                 "squares under the\n"
                 "whole tolm.",
        /* 11 */ "Zovaz with yellow\n"
                 "lines are SLIDERS.\n"
                 "VERTICAL SLIDERS can\n"
                 "only be moved up and\n"
                 "down while\n"
                 "HORIZONTAL SLIDERS\n"
                 "are movable to the\n"
                 "left and the right.",
        /* 12 */ "ANTI-MAGNETS behave\n"
                 "like MAGNETS. MAGNETS\n"
                 "and ANTI-MAGNETS can\n"
                 "not touch each other.",
        /* 13 */ "You can not put a\n"
                 "tolm on top of a\n"
                 "WATER SQUARE, but\n"
                 "with an ELIMINATOR\n"
                 "you can remove it.",
        /* 14 */ "HOVER BLOCKS are\n"
                 "floating frictionless\n"
                 "above the ground.\n"
                 "You can push HOVER\n"
                 "BLOCKS around with\n"
                 "other blocks as long\n"
                 "as there is space.\n"
                 "Since the blocks do\n"
                 "not touch the ground\n"
                 "they will not fall\n"
                 "into HOLES. They also\n"
                 "do not trigger off\n"
                 "TRAPS or BLOCKADE\n"
                 "SWITCHES. HOVER BLOCKS\n"
                 "are the only blocks\n"
                 "that can be moved over\n"
                 "WATER SQUARES.",
        /* 15 */ "BLOCKADE SWITCHES will change all BLOCKADE ZOVAZ into\n"
                 "BLOCKADE SWITCHES and vice versa when any block is\n"
                 "removed from such a square. BLOCKADE SWITCHES will not\n"
                 "change when the KEYSTONE is moved to the ANKH and will\n"
                 "stay active.",
        /* 16 */ "Sometimes you have\n"
                 "to put MAGNETS\n"
                 "together to form the\n"
                 "MASTER TOLM.",
        /* 17 */ "HOLE COVER ZOVAZ\n"
                 "can be used to close\n"
                 "holes. Then you can\n"
                 "move any tolm over\n"
                 "the BLACK SQUARES.",
        /* 18 */ "WHITE SQUARES are\n"
                 "ice. If there is ice\n"
                 "or a hole under the\n"
                 "whole tolm it will\n"
                 "continue sliding\n"
                 "in the previous\n"
                 "direction until it\n"
                 "is stopped by the\n"
                 "frame, a tolm,\n"
                 "a barrier, or until\n"
                 "it leaves the ice.",
        /* 19 */ "Zovaz with yellow\n"
                 "lines are SLIDERS.\n"
                 "VERTICAL SLIDERS can\n"
                 "only be moved up and\n"
                 "down.",
        /* 20 */ "The goal of the game\n"
                 "is to move the\n"
                 "MAGNETS to the\n"
                 "position marked by the\n"
                 "DESTINATION SQUARES.\n"
                 "The MAGNETS will stick\n"
                 "together when they\n"
                 "touch, and continue\n"
                 "to move as one tolm.",
        /* 21 */ "ORANGE SQUARES are glue.\n"
                 "If you put a tolm on a\n"
                 "glue square, it will\n"
                 "become permanently stuck.",
        /* 22 */ "Game idea and levels by Ilka Varnholt",
        /* 23 */ "Windows program by Teodor Brisk",
        /* 24 */ "ZOVAZ recreates the classic DOS puzzle, which grew out\n"
                 "of 'Murvel', a wooden block game from Poland.",
        /* 25 */ "If you like ZOVAZ, look for a 'Murvel' box of wood:\n"
                 "it plays by the same rules.",
        /* 26 */ "Thanks to Nela Ostrik, Bram Quillet and Odo Fenwright!",
        /* 27 */ "Use the 'HELP' button for instructions and don't\n"
                 "forget to send in your scores (see 'INFO')",
        /* 28 */ "ZOVAZ CLASSIC: the 48 levels where it all began.",
        /* 29 */ "ZOVAZ GOLD: 48 levels for players who want more.",
        /* 30 */ "ZOVAZ EXTREME: 48 levels for true masters of the tolms.",
        /* 31 */ "One level has an undocumented mystery element!",
        /* 32 */ "Special thanks to all level designers:",
        /* 33 */ "Ilka Varnholt, Sem Taverly, Rune Maddox",
        /* 34 */ "www.zovaz.example",
        /* 35 */ "Pia Korhold, Jaro Lindqvast, Mirela Fosk",
        /* 36 */ "The levels in this game have been designed by Zovaz\n"
                 "players.",
        /* 37 */ "Level editor by Teodor Brisk",
        /* 38 */ "Levels checked with the solver of Sem Taverly",
        /* 39 */ "ZOVAZ SPRING COMPETITION",
        /* 40 */ "ZOVAZ SUMMER COMPETITION",
        /* 41 */ "ZOVAZ AUTUMN COMPETITION",
        /* 42 */ "ZOVAZ WINTER COMPETITION",
        /* 43 */ "The prizes are kindly donated by Quill & Pebble Games.",
        /* 44 */ "DEADLINE: %s",
        /* 45 */ "Held during November & December 2002",
        /* 46 */ "Please visit:",
        /* 47 */ "for details on past and future competitions.",
        /* 48 */ "for competition details!",
        /* 49 */ "ZOVAZ %i COMPETITION",
        /* 50 */ "Visit www.zovaz.example for new level packs, the worldwide hall of fame\n"
                 "and the other games of Varnholt & Brisk Puzzleworks.",
        /* 51 */ "In addition there are prize competitions where you have to solve one level.\n"
                 "The current competition puzzle is available on the web site - as well as all\n"
                 "old competition puzzles and their best known solutions.",
        /* 52 */ "%s\n"
                 "Please send your score file %s%s.tlm to scores@zovaz.example.\n"
                 "You find it in the folder of the game.",
        /* 53 */ "Questions, ideas or new levels? Write to mail@zovaz.example.\n"
                 "To join the ranking send your score file %s%s.tlm to scores@zovaz.example.",
        /* 54 */ "ZOVAZ is free. Copyright Varnholt & Brisk Puzzleworks,\n"
                 "Lantern Row 12, 4471 Eastholm, Valdoria.",
        /* 55 */ "%s\n"
                 "The level pack '%s' keeps statistics of your play in the file %s.\n"
                 "Please send it in together with your score file.",
        /* 56 */ "ZOVAZ '%s' is considered to be a timed competition.\n"
                 "You can compare your number of moves\n"
                 "with players from other countries.",
        /* 57 */ "ZOVAZ is considered to be a worldwide competition.\n"
                 "You can compare your total score and your number of moves\n"
                 "with players from other countries.",
        /* 58 */ "www.zovaz.example/competition",
        /* 59 */ "Send your result file %s%s.tlm to contest@zovaz.example.",
        /* 60 */ "Deadline for sending in: %s.",
        /* 61 */ "CLOCKWORK: 12 levels from the autumn competition.",
        /* 62 */ "ICE PALACE: 12 slippery winter competition levels.",
        /* 63 */ "You solved all levels!\n"
                 "Try ZOVAZ GOLD for 48 harder puzzles.",
        /* 64 */ "You solved all levels!\n"
                 "ZOVAZ EXTREME is waiting for you.",
        /* 65 */ "Well done! Every level is solved.\n"
                 "The next challenge: ZOVAZ GOLD.",
        /* 66 */ "All levels solved!\n"
                 "Looking for more? Try ZOVAZ CLASSIC.",
        /* 67 */ "You solved all levels!\n"
                 "Now prove yourself in ZOVAZ EXTREME.",
        /* 68 */ "You solved all levels!",
        /* 69 */ "Every puzzle is solved!\n"
                 "ZOVAZ GOLD has 48 new ones for you.",
        /* 70 */ "40000 points reached!\n"
                 "Mail your score file to\n"
                 "scores@zovaz.example\n"
                 "and win ZOVAZ EXTREME!",
        /* 71 */ "36000 points reached!\n"
                 "Mail your score file to\n"
                 "scores@zovaz.example\n"
                 "and win ZOVAZ GOLD!",
        /* 72 */ "30000 points reached!\n"
                 "Mail your score file to\n"
                 "scores@zovaz.example\n"
                 "for a ZOVAZ GOLD discount.",
        /* 73 */ "You solved the competition\n"
                 "level! Mail the file\n"
                 "%s%s.tlm to\n"
                 "contest@zovaz.example",
        /* 74 */ "27500 points reached!\n"
                 "Mail your score file to\n"
                 "scores@zovaz.example\n"
                 "and win ZOVAZ CLASSIC!",
        /* 75 */ "All levels solved - congratulations!\n"
                 "More puzzles await in ZOVAZ CLASSIC.",
        /* 76 */ "Please do not zip .tlm files or send more than one\n"
                 "per email.  Include the game name - %s -\n"
                 "in the Subject and include your name and country.",
        /* 77 */ "You solved all levels!\n"
                 "Your next stop: ZOVAZ GOLD.",
        /* 78 */ "25000 points reached!\n"
                 "Mail your score file to\n"
                 "scores@zovaz.example\n"
                 "to enter the hall of fame.",
        /* 79 */ "January",
        /* 80 */ "February",
        /* 81 */ "March",
        /* 82 */ "April",
        /* 83 */ "May",
        /* 84 */ "June",
        /* 85 */ "July",
        /* 86 */ "August",
        /* 87 */ "September",
        /* 88 */ "October",
        /* 89 */ "November",
        /* 90 */ "December",
    },
    .deadlineOrdinals = {"1st", "29th", "30th", "31st"},
    .deadlineDate = "%s %s %i",
    .buttonCaptions = {
        "<<", "<", "LEVEL", ">", ">>",                                   // 0..4
        "RESET BOARD", "SAVE BOARD", "LOAD BOARD", "UNDO LAST STEP",       // 5..8
        "UNDO LAST MOVE", "REPLAY CURRENT", "REPLAY BEST", "SCOREBOARD",  // 9..12
        "SET UP", "HELP", "INFO", "EXIT",                                 // 13..16
        "", "YES", "NO",                                                  // 17..19 prompt
        "prev", "quit\n\nhelp", "next",                                   // 20..22 help
        "", "<", ">", "<-", "->", "0", ">>", "AUTO", "GO", "QUIT",        // 23..32 replay
        "+", "+", "+", "-", "-", "-", "+", "-",                           // 33..40 counter
        "MOVES", "RECORDS", "ABS. DIFF.", "% DIFF.", "OVERVIEW", "QUIT",  // 41..46 scoreboard
        "\x7F",                                                           // 47 the smiling face
        "Congrats!", "OK", "O", "CONGRATULATIONS!",                       // 48..51
    },
    .messages = {
        .errorTitle = "Error",
        .allocationFailed = "Memory allocation failed\n"
                            "Press yes to retry or no to quit and lose data.",
        .tooManySteps = "I really think you need to\n"
                        "go back and try to do\n"
                        "this puzzle with less steps!",
        .recordsSaveFailed = "Failed to save changes to records!",
        .solutionWriteFailed = "An error occured writing your\n"
                               "solution to the scorefile!",
        .scoreFileWriteError = "Error writing to score file",
        .scoreFileReadError = "Error reading solution from scorefile",
        .legacyLimit = "You exceeded the %i byte limit\n"
                       "from DOS tolms, I can't write your\n"
                       "solution to the score file, but you\n"
                       "can save it with SAVE BOARD",
        .invalidMove = "Invalid move detected in %s",
        .sourceBestSolution = "best solution",
        .sourceSavedBoard = "saved board",
        .sourceClipboard = "clipboard",
        .teleporterInactive = "The teleporter is not active!",
        .savedBoardLoadError = "Error loading saved board",
        .savedBoardSaveError = "Error saving board",
        .noGames = "No game Dlls found!",
        .gameLoadFailed = "Unable to load game dll",
        .invalidPlayerName = "Invalid player name.",
        .playerNameTooLong = "Player name is too long.",
        .playerNameInvalidChars = "Player contains invalid characters.",
        .playerExists = "Player already exists!",
    },
    .dialogs = {
        .changeGame = "Change Game",
        .editRecords = "Edit Records",
        .about = "About...",
        .ok = "OK",
        .cancel = "Cancel",
        .yes = "&Yes",
        .no = "&No",
        .newPlayerTitle = "Enter player name",
        .newPlayerLabel = "Enter a name for the current player:",
        .nextNumber = "Just use the next Number!",
        .setupTitle = "Setup",
        .setupLabels = {"View hidden squares", "Moves per tolm display", "Show steps",
                        "Sound effects", "Black background", "Draw controls", "Current player",
                        "Master color", "Quit confirm", "Replay delay (ms)", "Fast forward speed",
                        "Mouse speed", "Normal tolm color"},
        .masterColorNames = {"Red", "Gray", "Blue", "Pink"},
        .normalColorNames = {"Brown", "Beige", "Dark yellow"},
        .quitConfirmNames = {"Never", "Always", "Sometimes"},
        .aboutTitle = "About Zovaz",
        .aboutText = "Zovaz for Windows v1.5.3\n"
                     "by Teodor Brisk, mail@zovaz.example\n"
                     "2016-10-01\n"
                     "\n"
                     "A recreation of Zovaz for DOS\n"
                     "by Ilka Varnholt, www.zovaz.example,\n"
                     "which follows 'Tilvar Blocks',\n"
                     "based on the Polish 'Murvel' wooden block game.",
        .restoreWindow = "&Restore",
        .minimizeWindow = "Mi&nimize",
        .maximizeWindow = "Ma&ximize",
        .closeWindow = "&Close",
    },
    .player = {
        .placeholder = "New Player",
        .boxFormat = "PLAYER %i",
        .listFormat = "Player %i",
        .summaryName = "%s: ",
        .summaryLevels = "%i Levels solved / Total score: %i",
        .summaryOneLevel = "solved in %i moves and %i steps",
        .summaryUnsolved = "unsolved",
    },
    .prompts = {
        .reallyQuit = "Really quit?",
        .deleteSavedBoard = "Delete SAVED BOARD",
        .deleteBestSolution = "Delete BEST SOLUTION",
        .forLevelFromDisk = "for level %i from disk?",
        .deleteAllSavedBoards = "Delete ALL SAVED BOARDS for\n\n%s from disk?",
        .noteOneFile = "(Note: 1 file to delete)",
        .noteFiles = "(Note: %i files to delete)",
    },
    .status = {
        .moves = "MOVES: %i",
        .steps = "STEPS: %i",
        .best = "Best: %i moves",
        .notSolved = "not solved",
        .level = "LEVEL: %i",
        .replayTitle = "REPLAY",
        .autoReplayStop = "STOP",
        .pressLeftButton = "Press left button",
    },
    .scoreboard = {
        .ratingNames = {"BEGINNER", "SKILLED", "GIFTED", "ADVANCED", "EXPERIENCED", "MASTER",
                        "EXPERT", "GENIUS", "SUPER GENIUS"},
        .yourRating = "YOUR RATING: %s",
        .totalScore = "TOTAL SCORE: %i",
        .perfectScore = "PERFECT SCORE: %i",
        .scoreDifference = "SCORE DIFFERENCE: %6i",
        .difference = "DIFFERENCE: %7.3f%%",
        .differenceUnknown = "DIFFERENCE:     ---",
        .totalScoreDiff = "TOTAL SCORE: %i (%i)",
        .moveCount = "%i moves",
        .oneMove = "1 move",
        .notSolved = "not solved",
    },
    .help = {
        .tutorialNote = "\nPlease refer to the\nonline tutorial at\n\n\nfor animated help\n"
                        "sequences and hints!",
        .webSite = "www.zovaz.example",
        .pageTitles = {"MAIN MENU I", "MAIN MENU II", "REPLAY CONTROLS", "KEY CONTROLS I",
                       "KEY CONTROLS II", "KEY CONTROLS III"},
        .mainMenu1 = {
            "Use the arrows to select the levels or press\nthe blue button for an overview.",
            "The name of the current level is displayed here.",
            "The current player. Press set up to change.",
            "Press this button to start over\nif you are stuck.",
            "This saves the board of the current level. Each\n"
            "player can have one saved board for each level.",
            "Pressing this button will load the saved\n"
            "board of the selected level (if available).",
            "Takes back one step. A step is defined as one\nshift of a tolm.",
            "Takes back one move. A move usually comprises\nseveral steps or shifts.",
        },
        .mainMenu2 = {
            "The replay button can be used to display\nall moves of the current puzzle.",
            "Pressing this button will load and display\nyour best solution for the current level.",
            "The scoreboard shows the number of moves you\nneeded for each level and your total score.",
            "Use the set up to change the mouse sensitivity.\n"
            "the replay speed or to switch to another player.",
            "This will display the help screens.",
            "Check the internet page with the scores of the\n"
            "best ZOVAZ players and send in your results!",
            "One chance to leave the ZOVAZ game. Usually\n"
            "you will press this button after 3 hours or so ..",
        },
        .replayHelp = {
            "This menu will pop up if you press one of the two\nreplay buttons.",
            "one step forward",
            "one move forward",
            "fast forward",
            "automatic replay\npress again to stop",
            "go to displayed move",
            "When you press QUIT, the game will continue from that\nboard position.",
            "one step back",
            "one move back",
            "reset",
            "move selection",
        },
        .shiftKey = "SHIFT",
        .keyControlNames = {"Clear Best Solution", "Delete Saved Board", "Delete All Saved Boards",
                            "Reveal Hidden Squares", "Expert Mode", "Sound on/off",
                            "Number Display", "Change Background"},
        .keyControlTexts = {
            "This can be used to delete the best solution of the currently\n"
            "selected level from the score file to repair corrupted files.\n"
            "The level will be marked as unsolved.",
            "This will delete the saved board of the currently\nselected level from disk.",
            "This will delete all saved boards of the current player\n"
            "from disk. The score file is unaffected.",
            "This will toggle whether an indicator will appear when\n"
            "a tolm is on top of something else, such as a\n"
            "trap, hole, or destination square.",
            "This will toggle whether the steps are shown below the moves\n"
            "as you play, and on the scoreboard summary.",
            "This will turn sound effects on/off.",
            "This will toggle whether the number of moves\nof each tolm will be displayed or not.",
            "Switch between dark gray and black background.",
        },
        .keyControlsNote = "All key commands are only valid on the main level. They will\n"
                           "not work on the scoreboard, help, info and set up screens.\n"
                           "Use the space bar to hide/show the key controls on the main\n"
                           "screen.",
    },
    .teleporter = {
        .title = "Assemble the teleporter !",
        .story = "Teleporter ?! What the heck is the teleporter? Well, take a\n"
                 "look at level 48 and you will see that it is currently\n"
                 "unsolvable. For solving this level you need to find the\n"
                 "parts of the teleporter which are missing at the lower right\n"
                 "corner of level 48. The parts of the teleporter have been\n"
                 "hidden in several levels. Whenever you solve one of these\n"
                 "levels you will get a part and a new clue (listed below)\n"
                 "where to find the next part. After collecting all parts the\n"
                 "teleporter will start working and you can solve level 48.",
        .goodLuck = "GOOD LUCK!",
        .yourClues = "Your clues:",
        .clues = {
            "Easy, still easy, monkshood, ...",
            "Chinese people say that life sometimes tastes bitter as these.",
            "The treasure has been stolen and hidden by pirates!",
            "The twin of the death will let you sleep well.",
            "Ormel likes bicycling, I like running, anyone want to swim?",
            "That rings a bell - at the House of Parliament.",
            "Do you like Murvel? Say it in Polish!",
            "Listen to Japanese engineers talking about the power of cubes.",
            "If you can't believe it - it must be this!",
            "Ask Hyperion's son - the god of the sun - for help.",
            "Visit the hot aura.",
            "Lifting the letter is harder than lifting a ton.",
        },
        .partsToFind = ">>> There are 12 parts to find <<<",
        .partFound = "You found a part of the teleporter!",
        .closeHint = "Press left mouse button to close window",
    },
    .layout = {
        .quitPromptTop = 37,
        .mainMenu1Steps = {
            {60, 45, 25, 30, 29, 29, 29, 29},  // bar top
            {94, 32, 25, 34, 29, 29, 29, 29},  // bar bottom
            {68, 43, 25, 26, 29, 29, 29, 29},  // caption y
            {77, 38, 25, 32, 29, 29, 29, 29},  // leader start
            {14, 31, 25, 32, 29, 29, 29, 29},  // leader end
        },
        .mainMenu2ExtraLines = {0, 0, 0, 0, 0, 0, 0},
        .mainMenu2Lift = 0,
        .mainMenuBarRight = 451,
        .gridLabelWordWidth = 44,
        .gridLabelGap = 10,
        .gridLabelStacks = false,
        .buttonPlacements = {
            {20, 160, 61, 0}, {21, 230, 41, 0}, {22, 280, 61, 0}, {41, 25, 61, 1},
            {42, 95, 71, 1},  {43, 175, 86, 1}, {44, 270, 66, 1}, {45, 345, 76, 0},
            {46, 430, 46, 0}, {48, 130, 241, 2},
        },
    },
};
