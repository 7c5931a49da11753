#pragma once
// The screens of every edition drawn as its program draws them, with the longest values each text
// is made for: the sample game for the screens of one level, and a 48-level game of long level
// names for the lists; a working folder of its own holding the saved boards the prompts ask about.
// Shared by the inventory of drawn texts and the golden pictures of the editions' screens.

#include <string>
#include <vector>

struct Edition;

// Makes `e` current as its program starts it: its fonts, its buttons as the program starts with
// them, the upward tables, a window of the client size (640 x 480), the player placeholder.
void StartEdition(const Edition* e);

// The client size the cases are drawn at from the next StartEdition or case on; 640 x 480 until a
// test asks for another (1280 x 960 draws them at scale 2) and again after EndEditions.
void SetEditionClientSize(int width, int height);

// Puts the English edition back, at 640 x 480, and forgets the current game.
void EndEditions();

// One state of one screen: `show` brings the program there from anywhere and draws the screen
// whole. Variants of the same screen (longer values, other texts) are cases of their own.
struct ScreenCase {
    std::string name;
    void (*show)(int variant);
    int variant;
};

// Every case, in a fixed order: main and replay screens, the prompts and boxes over the board,
// the six built-in help pages and a game's own first page with the tutorial note, the title,
// info, all-solved and teleporter screens, the main view with every level solved (the smiling
// face, and the teleporter button in its game), the scoreboard's views and ratings, both pages of
// the level overview.
const std::vector<ScreenCase>& ScreenCases();

// Starts the case's player afresh in the current edition and shows the case.
void ShowScreenCase(const ScreenCase& c);

// The case of that name; fails the test when there is none.
const ScreenCase* FindScreenCase(const std::string& name);
