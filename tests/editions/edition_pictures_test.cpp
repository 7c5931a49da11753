// Golden pictures of the screens whose texts every edition words differently and whose places are
// tight: the replay panel, the built-in help pages after the first (the first has its own picture
// in the edition screens test), the scoreboard with its rating box, the info screen and the level
// overview of a 48-level game, each with the longest values its texts are made for.
#include <gtest/gtest.h>

#include <string>

#include "render/back_buffer.h"
#include "tests/editions/edition_fixture.h"
#include "tests/render/golden.h"
#include "texts/texts.h"

namespace {

struct PictureCase {
    const char* screenCase;  // of the edition fixture
    const char* picture;     // edition_<code>_<picture>.png
};

constexpr PictureCase pictureCases[] = {
    {"replay four digits", "replay"},
    {"help page 2", "help_main_menu2"},
    {"help page 3", "help_replay_controls"},
    {"help page 4", "help_key_controls1"},
    {"help page 5", "help_key_controls2"},
    {"help page 6", "help_key_controls3"},
    {"scoreboard moves", "scoreboard_rating"},
    {"info player 0", "info"},
    {"level overview 1", "level_overview"},
};

TEST(EditionPictures, TightScreensOfEveryEditionAtScaleOne)
{
    for (int e = 0; e < editionProgramCount; ++e) {
        const std::string code = editionPrograms[e].code;
        StartEdition(editionPrograms[e].edition);
        for (const PictureCase& p : pictureCases) {
            const ScreenCase* c = FindScreenCase(p.screenCase);
            if (!c) continue;
            ShowScreenCase(*c);
            EXPECT_TRUE(MatchesGolden(backBuffer, "edition_" + code + "_" + p.picture));
        }
    }
    EndEditions();
}

}  // namespace
