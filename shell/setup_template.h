#pragma once
// The Setup dialog's own template as plain data: its ids, English measures and tab order. Kept
// apart from the dialog's behaviour so that the dialog layer's tests run this, the fullest of the
// program's dialogs, as the program has it.

#include "platform/window/dialog.h"

namespace setup {

enum SetupItem : int {
    IdOk = 1,
    IdCancel = 2,
    IdPlayerList = 1004,
    IdMasterColor = 1005,
    IdReplayDelay = 1006,
    IdFastForward = 1007,
    IdMouseSpeed = 1008,
    IdFirstLabel = 1009,  // the six check boxes 1009..1014, then the labels 1015..1021
    IdNormalColor = 1023,
    IdQuitConfirm = 1022,
};

// The English measures, 258 x 165 units. OK comes first: it takes the focus when the dialog opens.
// An edition with longer captions widens the label column, the colour lists and the check boxes
// and moves what lies right of them along (SetupTemplate).
inline constexpr DlgControl setupControls[] = {
    {IdOk, DlgDefaultButton, 73, 144, 50, 14, 0, nullptr},
    {IdCancel, DlgButton, 133, 144, 50, 14, 0, nullptr},
    {1015, DlgStatic, 7, 9, 44, 8, DlgAlignRight, nullptr},
    {IdPlayerList, DlgDropDown, 55, 7, 196, 98, 0, nullptr},
    {1016, DlgStatic, 7, 28, 60, 8, DlgAlignRight, nullptr},
    {IdMasterColor, DlgDropDown, 71, 26, 52, 53, 0, nullptr},
    {1021, DlgStatic, 7, 47, 60, 8, DlgAlignRight, nullptr},
    {IdNormalColor, DlgDropDown, 71, 45, 52, 53, 0, nullptr},
    {1017, DlgStatic, 7, 66, 60, 8, DlgAlignRight, nullptr},
    {IdQuitConfirm, DlgDropDown, 71, 64, 52, 53, 0, nullptr},
    {1018, DlgStatic, 7, 85, 60, 8, DlgAlignRight, nullptr},
    {IdReplayDelay, DlgEdit, 71, 83, 21, 12, DlgDigitsOnly, nullptr},
    {1019, DlgStatic, 7, 104, 60, 8, DlgAlignRight, nullptr},
    {IdFastForward, DlgEdit, 71, 102, 21, 12, DlgDigitsOnly, nullptr},
    {1020, DlgStatic, 7, 123, 60, 8, DlgAlignRight, nullptr},
    {IdMouseSpeed, DlgEdit, 71, 121, 21, 12, DlgDigitsOnly, nullptr},
    {1009, DlgCheckBox, 135, 26, 81, 10, 0, nullptr},
    {1010, DlgCheckBox, 135, 40, 90, 10, 0, nullptr},
    {1011, DlgCheckBox, 135, 54, 53, 10, 0, nullptr},
    {1012, DlgCheckBox, 135, 68, 60, 10, 0, nullptr},
    {1013, DlgCheckBox, 135, 82, 74, 10, 0, nullptr},
    {1014, DlgCheckBox, 135, 96, 59, 10, 0, nullptr},
};

}  // namespace setup
