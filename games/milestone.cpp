/*
 * Formats, shows and closes the milestone box. The threshold text is either an edition text-table
 * entry, which takes the file prefix and the player name, or a plug-in string, which takes the
 * name only. A small formatter fills it in and knows only "%s" and "%%". Showing enables the box
 * and its OK button, plays the record sound and draws the text at a design-area point scaled by
 * the display scale. Closing hides both buttons and redraws the board area.
 */
#include "games/milestone.h"

#include <cstring>

#include "engine/sound.h"
#include "engine/upcalls.h"
#include "games/game_load.h"
#include "games/player.h"
#include "games/player_files_hooks.h"
#include "games/shell_hooks.h"
#include "texts/texts.h"

namespace {

// These are multiplied by the display scale and offset by the design origin. At scale 2 the text
// centre is 502 pixels right of the origin and 392 below it.
constexpr int kTextX = 251;  // design units of the centred design area
constexpr int kTextY = 196;
constexpr int kTextSize = 1;
constexpr int kTextColor = 8;

// Copies `format` into `text` with each "%s" taking the next of `arguments` (empty once they run
// out) and "%%" giving "%"; everything else is copied as it stands.
void FormatWithStrings(char* text, size_t size, const char* format, const char* const* arguments,
                       int argumentCount)
{
    size_t length = 0;
    auto put = [&](char c) {
        // Keeps one byte back for the terminator, so an overlong text is cut. The caller must pass
        // a nonzero size, which FormatMilestoneText checks.
        if (length + 1 < size)
            text[length++] = c;
    };
    int next = 0;
    for (const char* f = format; *f != '\0'; ++f) {
        if (f[0] == '%' && f[1] == 's') {
            // Surplus "%s" pairs take an empty string, so a format with more pairs than arguments
            // never reads past the array.
            const char* argument = next < argumentCount ? arguments[next] : "";
            ++next;
            for (const char* a = argument; *a != '\0'; ++a)
                put(*a);
            // Skips the 's' of the pair. A lone '%' at the very end is copied, since f[1] is then
            // the NUL.
            ++f;
        } else if (f[0] == '%' && f[1] == '%') {
            put('%');
            ++f;
        } else {
            put(*f);
        }
    }
    text[length] = '\0';
}

}  // namespace

void FormatMilestoneText(char* text, size_t size)
{
    if (size == 0)
        return;
    TextRef ref = gameData->thresholdText;
    if (IsTextNumber(ref)) {
        // A text number beyond the table gives an empty text instead of indexing past it.
        const char* format = ref < TextRef(textTableSize) ? edition->textTable[ref] : nullptr;
        const char* arguments[] = {gameData->filePrefix.get(), playerName};
        FormatWithStrings(text, size, format ? format : "", arguments, 2);
    } else {
        const char* arguments[] = {playerName};
        FormatWithStrings(text, size, GetTextRefString(ref), arguments, 1);
    }
}

void ShowMilestoneMessage()
{
    UpSetButtonState(ButtonMilestone, ButtonEnabled);
    UpSetButtonState(ButtonMilestoneOk, ButtonEnabled);
    PlaySoundNumber(SoundRecord);
    char text[kMilestoneTextSize];
    FormatMilestoneText(text, sizeof text);
    int s = UpDisplayScale();
    PlayerFilesDrawTextCentered(PlayerFilesDesignOriginX() + kTextX * s, PlayerFilesDesignOriginY() + kTextY * s, text,
                         kTextSize, kTextColor, false);
}

void CloseMilestoneMessage()
{
    UpSetButtonState(ButtonMilestone, ButtonHidden);
    UpSetButtonState(ButtonMilestoneOk, ButtonHidden);
    UpRedrawBoardArea(0);
}
