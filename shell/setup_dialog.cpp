#include "shell/setup_dialog.h"

#include <algorithm>
#include <cstdio>
#include <iterator>

#include "engine/error_box.h"
#include "games/dialog_widths.h"
#include "games/player_list.h"
#include "games/settings.h"
#include "render/back_buffer.h"
#include "render/buttons.h"
#include "render/main_view.h"
#include "render/palette.h"
#include "render/view_areas.h"
#include "shell/level_overview.h"
#include "shell/screens.h"
#include "shell/setup_template.h"
#include "texts/texts.h"

namespace {

using namespace setup;

constexpr int kLabelCount = 13;

// Positions in setupControls.
enum SetupSlot : int {
    SlotOk,
    SlotCancel,
    SlotPlayerLabel,
    SlotPlayerList,
    SlotFirstRow,  // then label and field in turn, six rows; the first three fields are lists
    SlotFirstCheckBox = SlotFirstRow + 12,
};
constexpr int kRows = 6, kListRows = 3, kCheckBoxes = 6;
constexpr int kDialogWidth = 258, kDialogHeight = 165;
constexpr int kMaxDialogWidth = 306;
constexpr int kMargin = 7;
constexpr int kLabelGap = 4;        // from a label to its control
constexpr int kColumnGap = 12;      // from the colour lists to the check boxes

constexpr uint8_t masterColorChoices[] = {4, 9, 13, 14};
constexpr uint32_t normalColorChoices[] = {0x0050A0, 0x607F90, 0x007F7F};
constexpr int kQuitConfirmChoices = 3;

// The check boxes 1009..1014 in id order.
uint8_t* const switches[] = {&viewHidden, &numberDisplay, &expertMode,
                             &soundOn,    &blackBackground, &drawControls};

// The mouse field offers 0 (slowest, the widest drag box) to 9 (fastest).
constexpr int kMouseFieldMax = 9;
constexpr int kMouseSensBase = 10;

template <size_t N>
void AddListItems(Dialog* dialog, int id, const char* const (&names)[N])
{
    for (const char* name : names) DlgAddListItem(dialog, id, name);
}

void SetUnsignedField(Dialog* dialog, int id, uint32_t value)
{
    char text[12];
    std::snprintf(text, sizeof text, "%u", unsigned(value));
    DlgSetItemText(dialog, id, text);
}

// The first of the first three choices that matches; anything else shows as the last one.
int MasterColorIndex()
{
    for (int i = 0; i < 3; ++i)
        if (masterColorChoices[i] == masterColor) return i;
    return 3;
}

int NormalColorIndex()
{
    for (int i = 0; i < int(std::size(normalColorChoices)); ++i)
        if (normalColorChoices[i] == normalColor) return i;
    return -1;
}

void InitSetup(Dialog* dialog)
{
    const DialogTexts& texts = edition->dialogs;
    DlgSetTitle(dialog, texts.setupTitle);
    for (int i = 0; i < kLabelCount; ++i) DlgSetItemText(dialog, IdFirstLabel + i, texts.setupLabels[i]);
    AddListItems(dialog, IdMasterColor, texts.masterColorNames);
    DlgSelectListItem(dialog, IdMasterColor, MasterColorIndex());
    AddListItems(dialog, IdNormalColor, texts.normalColorNames);
    DlgSelectListItem(dialog, IdNormalColor, NormalColorIndex());
    AddListItems(dialog, IdQuitConfirm, texts.quitConfirmNames);
    DlgSelectListItem(dialog, IdQuitConfirm, quitConfirm < kQuitConfirmChoices ? quitConfirm : -1);
    for (size_t i = 0; i < std::size(switches); ++i)
        DlgSetCheck(dialog, IdFirstLabel + int(i), *switches[i] != 0);
    SetUnsignedField(dialog, IdReplayDelay, replayDelay);
    SetUnsignedField(dialog, IdFastForward, fastForward);
    SetUnsignedField(dialog, IdMouseSpeed, uint32_t(kMouseSensBase - mouseSens));
    FillPlayerList(dialog, IdPlayerList);
    CenterDialog(dialog);
    DlgSetItemText(dialog, IdOk, texts.ok);
    DlgSetItemText(dialog, IdCancel, texts.cancel);
    DlgFocusItem(dialog, IdOk);
}

uint32_t ReadUnsignedField(Dialog* dialog, int id)
{
    bool valid = false;
    return DlgGetItemUnsigned(dialog, id, &valid);
}

// Only the board screens show the board; the dialog opens elsewhere only from the overview.
void RedrawAfterSetup()
{
    if (screen == ScreenMain || screen == ScreenReplay)
        RedrawBoardArea(0);
    else if (screen == ScreenLevelGrid || screen == ScreenLevelGridSecond)
        DrawLevelGrid();
    else
        RedrawCurrentScreen();
    InvalidateClientRect(boardArea);
}

void AcceptSetup(Dialog* dialog)
{
    int master = DlgGetListSelection(dialog, IdMasterColor);
    if (master >= 0 && master < int(std::size(masterColorChoices))) masterColor = masterColorChoices[master];
    int normal = DlgGetListSelection(dialog, IdNormalColor);
    if (normal >= 0 && normal < int(std::size(normalColorChoices))) normalColor = normalColorChoices[normal];
    RecreateNormalPieceBrush();
    for (size_t i = 0; i < std::size(switches); ++i)
        *switches[i] = DlgGetCheck(dialog, IdFirstLabel + int(i)) ? 1 : 0;
    // No selection is stored as the list answers it, -1, which the quit rule takes as "always".
    quitConfirm = uint8_t(DlgGetListSelection(dialog, IdQuitConfirm));
    replayDelay = ReadUnsignedField(dialog, IdReplayDelay);
    fastForward = ReadUnsignedField(dialog, IdFastForward);
    uint8_t mouse = uint8_t(ReadUnsignedField(dialog, IdMouseSpeed));  // the setting is one byte
    mouseSens = mouse >= kMouseFieldMax ? 1 : uint8_t(kMouseSensBase - mouse);
    ClampReplaySettings();
    SelectPlayer(DlgGetListSelection(dialog, IdPlayerList));
    DrawMoveStatus();
    RedrawAfterSetup();
    DlgEnd(dialog, 1);
}

}  // namespace

namespace {

// The caption of a label or check box of setupControls in `texts`.
const char* SetupCaption(const DialogTexts& texts, int slot)
{
    return texts.setupLabels[setupControls[slot].id - IdFirstLabel];
}

struct ListNames {
    const char* const* names;
    int count;
};

// The entries of the list in row `row` (0..2) in `texts`.
ListNames ListEntries(const DialogTexts& texts, int row)
{
    const ListNames lists[kListRows] = {
        {texts.masterColorNames, int(std::size(texts.masterColorNames))},
        {texts.normalColorNames, int(std::size(texts.normalColorNames))},
        {texts.quitConfirmNames, int(std::size(texts.quitConfirmNames))},
    };
    return lists[row];
}

// The width of the label or check box in `slot` for the edition's caption.
int SlotWidth(int slot, int limit)
{
    return CaptionWidth(setupControls[slot].kind, setupControls[slot].width, SetupCaption(editionEnglish.dialogs, slot),
                        SetupCaption(edition->dialogs, slot), limit);
}

// The width of the list in row `row` for the edition's widest entry.
int ListWidth(int row, int limit)
{
    const ListNames english = ListEntries(editionEnglish.dialogs, row);
    const ListNames names = ListEntries(edition->dialogs, row);
    const int width = setupControls[SlotFirstRow + 2 * row + 1].width;
    int widest = width;
    for (int i = 0; i < names.count && i < english.count; ++i)
        widest = std::max(widest, CaptionWidth(DlgDropDown, width, english.names[i], names.names[i], limit));
    return widest;
}

}  // namespace

const DlgTemplate* SetupTemplate()
{
    static DlgControl controls[std::size(setupControls)];
    static DlgTemplate dialog;
    std::copy(std::begin(setupControls), std::end(setupControls), controls);
    // A third of the room for the labels and a quarter for the lists leaves the check boxes
    // enough within the widest dialog.
    constexpr int room = kMaxDialogWidth - 2 * kMargin;

    int labelWidth = 0, listWidth = 0;
    for (int row = 0; row < kRows; ++row)
        labelWidth = std::max(labelWidth, SlotWidth(SlotFirstRow + 2 * row, room / 3));
    for (int row = 0; row < kListRows; ++row) listWidth = std::max(listWidth, ListWidth(row, room / 4));
    const int fieldX = kMargin + labelWidth + kLabelGap;
    for (int row = 0; row < kRows; ++row) {
        controls[SlotFirstRow + 2 * row].width = labelWidth;
        DlgControl& field = controls[SlotFirstRow + 2 * row + 1];
        field.x = fieldX;
        if (row < kListRows) field.width = listWidth;
    }

    const int boxX = fieldX + listWidth + kColumnGap;
    int right = boxX;
    for (int i = 0; i < kCheckBoxes; ++i) {
        DlgControl& box = controls[SlotFirstCheckBox + i];
        box.x = boxX;
        box.width = SlotWidth(SlotFirstCheckBox + i, kMaxDialogWidth - kMargin - boxX);
        right = std::max(right, box.x + box.width);
    }
    const int width = std::min(kMaxDialogWidth, std::max(kDialogWidth, right + kMargin));

    DlgControl& playerLabel = controls[SlotPlayerLabel];
    playerLabel.width = SlotWidth(SlotPlayerLabel, room / 3);
    DlgControl& players = controls[SlotPlayerList];
    players.x = playerLabel.x + playerLabel.width + kLabelGap;
    players.width = width - kMargin - players.x;

    // OK and Cancel move by half the widening, so they stay where the English dialog centres them.
    controls[SlotOk].x += (width - kDialogWidth) / 2;
    controls[SlotCancel].x += (width - kDialogWidth) / 2;
    dialog = {nullptr, width, kDialogHeight, "MS Sans Serif", 8, controls, int(std::size(controls))};
    return &dialog;
}

void ShowSetupDialog()
{
    DlgRun(SetupTemplate(), SetupDialogProc);
}

void SetupDialogProc(Dialog* dialog, DlgEvent event, int id)
{
    if (event == DlgInit) {
        InitSetup(dialog);
        return;
    }
    if (id == IdOk)
        AcceptSetup(dialog);
    else if (id == IdCancel)
        DlgEnd(dialog, 0);
}

void ClampReplaySettings()
{
    replayDelay = std::clamp(replayDelay, kMinReplayDelay, kMaxReplayDelay);
    fastForward = std::max(fastForward, kMinFastForward);
    SetReplayRepeats(replayDelay, fastForward);
}

void RecreateNormalPieceBrush()
{
    CreateNormalPieceBrush(normalColor);
}
