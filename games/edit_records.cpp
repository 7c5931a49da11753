/*
 * Runs the dialog that edits each level's record move count. The template holds a single name and
 * count pair; at start the dialog copies that pair for every further level into columns of 16 rows
 * and fills the names and counts from the game record. On OK, valid changed numbers are written
 * into gameData's recordMoves and recordsDirty is set. When the flag is set, the perfect score is
 * computed again and a scoreboard that is on screen is redrawn.
 */
#include <cstdio>
#include <iterator>

#include "engine/error_box.h"
#include "engine/upcalls.h"
#include "games/game_load.h"
#include "games/records.h"
#include "games/shell_hooks.h"
#include "texts/texts.h"

// Set whenever an OK stores a changed count; nothing in these functions clears it.
uint8_t recordsDirty;

namespace {

constexpr int IdOk = 1;
constexpr int IdCancel = 2;
constexpr int IdFirstName = 1000;  // level i's name is 1000 + 2i, its edit field 1001 + 2i
constexpr int IdFirstCount = 1001;

constexpr int kLevelsPerColumn = 16;
constexpr int kColumnWidth = 133;  // in eighths of the system's horizontal dialog base unit
constexpr int kRowHeight = 20;     // in sixteenths of its vertical one

// A record move count is 16 bits; a larger typed number is held at the largest.
constexpr unsigned kLargestRecord = 65535;

const DlgControl editRecordsControls[] = {
    {IdOk, DlgDefaultButton, 83, 216, 50, 14, 0, nullptr},
    {IdCancel, DlgButton, 143, 216, 50, 14, 0, nullptr},
    {IdFirstName, DlgStatic, 7, 8, 64, 8, DlgAlignRight, nullptr},
    {IdFirstCount, DlgEdit, 74, 6, 20, 12, DlgDigitsOnly, nullptr},
};

void FormatCount(uint16_t count, char* text, size_t size)
{
    std::snprintf(text, size, "%i", int(count));
}

void FillLevelPairs(Dialog* dialog)
{
    const uint16_t* records = gameData->recordMoves.get();
    char text[12];
    DlgSetItemText(dialog, IdFirstName, levelTable[0].name.get());
    FormatCount(records[0], text, sizeof text);
    DlgSetItemText(dialog, IdFirstCount, text);

    int baseX = 0;
    int baseY = 0;
    DlgGetSystemBaseUnits(&baseX, &baseY);
    for (int32_t i = 1; i < gameData->levelCount; ++i) {
        // Level i goes to column i / 16 and row i % 16, offset from level 0's controls, with the
        // units scaled by the system base units. Level 17 with base units 8 and 16 gives dx = 1 *
        // 133 * 8 / 8 = 133 and dy = 1 * 20 * 16 / 16 = 20.
        int dx = (i / kLevelsPerColumn) * kColumnWidth * baseX / 8;
        int dy = (i % kLevelsPerColumn) * kRowHeight * baseY / 16;
        FormatCount(records[i], text, sizeof text);
        // The copies take ids 1000 + 2i and 1001 + 2i, which is how StoreEditedRecords finds the
        // fields again.
        DlgCopyControl(dialog, IdFirstName, IdFirstName + 2 * i, dx, dy, levelTable[i].name.get());
        DlgCopyControl(dialog, IdFirstCount, IdFirstCount + 2 * i, dx, dy, text);
    }
}

void InitEditRecords(Dialog* dialog)
{
    DlgSetTitle(dialog, edition->dialogs.editRecords);
    DlgSetItemText(dialog, IdOk, edition->dialogs.ok);
    DlgSetItemText(dialog, IdCancel, edition->dialogs.cancel);
    FillLevelPairs(dialog);
    CenterDialog(dialog);
    DlgFocusItem(dialog, IdFirstCount);
}

// Stores every field that holds a number of at least 1 other than the level's record; an empty
// field, 0 or anything else leaves the record as it was.
void StoreEditedRecords(Dialog* dialog)
{
    uint16_t* records = gameData->recordMoves.get();
    for (int32_t i = 0; i < gameData->levelCount; ++i) {
        bool valid = false;
        unsigned typed = DlgGetItemUnsigned(dialog, IdFirstCount + 2 * i, &valid);
        if (!valid || typed == 0) continue;
        // A typed number is clamped to 16 bits, so 70000 is stored as 65535.
        uint16_t count = uint16_t(typed > kLargestRecord ? kLargestRecord : typed);
        // An unchanged value does not set the flag.
        if (count == records[i]) continue;
        records[i] = count;
        recordsDirty = 1;
    }
}

void AcceptEditRecords(Dialog* dialog)
{
    StoreEditedRecords(dialog);
    // The flag is not cleared here, so once any OK has changed a count, every later OK also
    // recomputes and redraws.
    if (recordsDirty) {
        ComputePerfectScore();
        int screen = UpScreen();
        // The redraw happens only while one of the scoreboard screens is up.
        if (screen >= ScreenFirstScoreboard && screen <= ScreenLastScoreboard)
            ShellDrawScoreboardView(screen);
    }
    // The dialog ends with 1 whether or not anything changed.
    DlgEnd(dialog, 1);
}

}  // namespace

const DlgTemplate editRecordsTemplate{nullptr, 277, 237, "MS Sans Serif", 8, editRecordsControls,
                                      int(std::size(editRecordsControls))};

void EditRecordsDialogProc(Dialog* dialog, DlgEvent event, int id)
{
    if (event == DlgInit) {
        InitEditRecords(dialog);
    } else if (id == IdOk) {
        AcceptEditRecords(dialog);
    } else if (id == IdCancel) {
        DlgEnd(dialog, 0);
    }
}

void ShowEditRecordsDialog()
{
    // Without a loaded game there are no records to edit.
    if (gameData == nullptr) return;
    DlgRun(&editRecordsTemplate, EditRecordsDialogProc);
}
