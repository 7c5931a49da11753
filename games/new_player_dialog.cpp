/*
 * Runs the new-player dialog. NewPlayerTemplate builds the layout from the English measures,
 * widens the label and the next-number button to fit the edition's texts, and moves OK to follow
 * the button. NewPlayerDialogProc handles the events. On init it sets the texts, centres the
 * dialog and focuses the name field. OK takes the typed name if CheckTypedPlayerName lets it
 * through, or the next free number when the field is empty; the number button takes the next free
 * number. Each success sets playerName and playerNumber and ends the dialog with 1.
 */
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <iterator>

#include "engine/error_box.h"
#include "games/dialog_widths.h"
#include "games/player.h"
#include "games/players.h"
#include "texts/texts.h"

namespace {

constexpr int IdOk = 1;
constexpr int IdLabel = 2;  // so Escape and the close box, which send 2, do nothing
constexpr int IdNextNumber = 1002;
constexpr int IdName = 1003;

// The English measures; an edition with longer texts widens the label, the number button and the
// dialog and moves OK along (NewPlayerTemplate).
const DlgControl newPlayerControls[] = {
    {IdName, DlgEdit, 7, 18, 88, 12, DlgNoScroll, nullptr},
    {IdNextNumber, DlgButton, 7, 37, 87, 14, 0, nullptr},
    {IdOk, DlgDefaultButton, 100, 37, 50, 14, 0, nullptr},
    {IdLabel, DlgStatic, 7, 6, 143, 8, 0, nullptr},
};
// The narrowest dialog width. kMaxDialogWidth bounds how far the widened captions can push the
// layout.
constexpr int kDialogWidth = 157;
constexpr int kMaxDialogWidth = 306;
constexpr int kMargin = 7;
constexpr int kButtonGap = 6;

void InitNewPlayer(Dialog* dialog)
{
    const DialogTexts& texts = edition->dialogs;
    DlgSetTitle(dialog, texts.newPlayerTitle);
    DlgSetItemText(dialog, IdLabel, texts.newPlayerLabel);
    DlgSetItemText(dialog, IdNextNumber, texts.nextNumber);
    DlgSetItemText(dialog, IdOk, texts.ok);
    CenterDialog(dialog);
    DlgFocusItem(dialog, IdName);
}

void TakeNextNumber(Dialog* dialog)
{
    int32_t number = FindNextFreePlayerNumber();
    // A result of 0 changes nothing and leaves the dialog open.
    if (number == 0)
        return;
    playerNumber = number;
    std::snprintf(playerName, sizeof playerName, "%i", int(number));
    DlgEnd(dialog, 1);
}

void AcceptTypedName(Dialog* dialog)
{
    // One byte more than a name may have, so that a longer one is seen and refused.
    char name[kPlayerNameSize];
    DlgGetItemText(dialog, IdName, name, sizeof name);
    if (name[0] == '\0') {
        TakeNextNumber(dialog);
        return;
    }
    if (const char* refusal = CheckTypedPlayerName(name)) {
        ShowError(refusal);
        return;
    }
    // Both buffers are kPlayerNameSize bytes, so the whole name, terminator included, is copied.
    std::memcpy(playerName, name, sizeof playerName);
    playerNumber = ParsePlayerNumber(playerName);
    DlgEnd(dialog, 1);
}

}  // namespace

const DlgTemplate* NewPlayerTemplate()
{
    // These are static so the returned pointer outlives the call. Each call copies the English
    // table again before widening, so widths never add up across calls.
    static DlgControl controls[std::size(newPlayerControls)];
    static DlgTemplate dialog;
    std::copy(std::begin(newPlayerControls), std::end(newPlayerControls), controls);
    DlgControl& button = controls[1];
    DlgControl& ok = controls[2];
    DlgControl& label = controls[3];
    const DialogTexts& texts = edition->dialogs;
    const DialogTexts& english = editionEnglish.dialogs;
    label.width = CaptionWidth(DlgStatic, label.width, english.newPlayerLabel, texts.newPlayerLabel,
                               kMaxDialogWidth - 2 * kMargin);
    // The button may take the full width less both margins, the gap and OK's width, so OK still
    // fits: 306 - 14 - 6 - 50 leaves at most 236.
    button.width = CaptionWidth(DlgButton, button.width, english.nextNumber, texts.nextNumber,
                                kMaxDialogWidth - 2 * kMargin - kButtonGap - ok.width);
    ok.x = button.x + button.width + kButtonGap;
    // With the English widths, the label gives 7 + 143 + 7 = 157 and OK gives 100 + 50 + 7 = 157,
    // so the dialog keeps width 157.
    int width = std::max({kDialogWidth, label.x + label.width + kMargin, ok.x + ok.width + kMargin});
    dialog = {nullptr, width, 58, "MS Sans Serif", 8, controls, int(std::size(controls))};
    return &dialog;
}

void NewPlayerDialogProc(Dialog* dialog, DlgEvent event, int id)
{
    if (event == DlgInit) {
        InitNewPlayer(dialog);
        return;
    }
    // Any other id, such as 2 from Escape or the close box, is ignored, so the dialog can only be
    // left with a player chosen.
    if (id == IdOk)
        AcceptTypedName(dialog);
    else if (id == IdNextNumber)
        TakeNextNumber(dialog);
}
