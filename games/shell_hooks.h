#pragma once
// What the games side asks of the screens, the buttons and the window that the shell builds on
// top of it. The shell fills the table at start-up; an empty slot does nothing, so the game list,
// loading and the files run headless in tests. Button states that are drawn go through the
// engine's SetButtonState slot (UpSetButtonState).

struct GamesShellHooks {
    // Makes `screen` (a ScreenType) the screen on show; it is drawn by the caller.
    void (*setScreen)(int screen);
    // Writes a button's state (0 enabled, 1 disabled, 2 hidden) without drawing it.
    void (*storeButtonState)(int button, int state);
    // Moves a button's top edge to `designY` design units (screen y = designY × display scale),
    // keeping its x; not drawn.
    void (*setButtonDesignY)(int button, int designY);
    // DrawTitleScreen: the current game's title screen into the back buffer.
    void (*drawTitleScreen)();
    // ComputeLevelGridLayout: the level overview's cells for the current gridSize.
    void (*computeLevelGridLayout)();
    // Draws scoreboard view `view` (screen type 8..12) again through the scoreboard view table.
    void (*drawScoreboardView)(int view);
    // ShowPrompt: the in-window yes/no prompt with `text` at text size `textSize`, its first line
    // at `textTop` design units; `yes` runs on YES, `reshow` when a redraw shows it again.
    void (*showPrompt)(const char* text, int textSize, int textTop, void (*yes)(), void (*reshow)());
};

// The table; zero-initialised.
extern GamesShellHooks gamesHooks;

// Screen types and buttons the games side names.
constexpr int ScreenTitle = 2;
constexpr int ScreenFirstScoreboard = 8;
constexpr int ScreenLastScoreboard = 12;

constexpr int ButtonEnabled = 0;
constexpr int ButtonDisabled = 1;
constexpr int ButtonHidden = 2;

constexpr int ButtonLevelBack10 = 0;
constexpr int ButtonLevelBack1 = 1;
constexpr int ButtonLevel = 2;
constexpr int ButtonLevelForward1 = 3;
constexpr int ButtonLevelForward10 = 4;
constexpr int ButtonAllSolved = 47;
constexpr int ButtonTeleporter = 50;
constexpr int ButtonTableSize = 52;

// Calls into the table that do nothing when a slot is empty.
void ShellSetScreen(int screen);
void ShellStoreButtonState(int button, int state);
void ShellSetButtonDesignY(int button, int designY);
void ShellDrawTitleScreen();
void ShellComputeLevelGridLayout();
void ShellDrawScoreboardView(int view);
void ShellShowPrompt(const char* text, int textSize, int textTop, void (*yes)(), void (*reshow)());
