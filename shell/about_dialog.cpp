/*
 * Builds the About dialog's template, grown to fit the edition's text, and runs it modally.
 * AboutDialogProc fills the title and texts on init, and ends the dialog on every other event.
 */
#include "shell/about_dialog.h"

#include <algorithm>
#include <cstring>
#include <iterator>

#include "engine/error_box.h"
#include "games/dialog_widths.h"
#include "texts/texts.h"

namespace {

constexpr int IdOk = 1;
constexpr int IdText = 1024;

// The English measures, for eight lines of text. An edition's longer lines widen the text and the
// dialog, a translator's line makes both taller, and OK stays centred below (AboutTemplate).
const DlgControl aboutControls[] = {
    {IdText, DlgStatic, 7, 7, 165, 73, DlgAlignCenter, nullptr},
    {IdOk, DlgDefaultButton, 68, 81, 50, 14, 0, nullptr},
};
constexpr int kDialogWidth = 186, kDialogHeight = 102;
constexpr int kMaxDialogWidth = 208, kMaxDialogHeight = 114;
constexpr int kLineHeight = 8;

int LineCount(const char* text)
{
    // Counts newline characters plus one, so an empty text counts as one line.
    return 1 + int(std::count(text, text + std::strlen(text), '\n'));
}

}  // namespace

const DlgTemplate* AboutTemplate()
{
    // The static copies are reset from the constant on each call, so repeated calls never add up
    // their widening.
    static DlgControl controls[std::size(aboutControls)];
    static DlgTemplate dialog;
    std::copy(std::begin(aboutControls), std::end(aboutControls), controls);
    DlgControl& text = controls[0];
    DlgControl& ok = controls[1];
    const char* english = editionEnglish.dialogs.aboutText;
    const char* about = edition->dialogs.aboutText;
    // The width allowed is text.width plus the 22 units by which the dialog may grow, that is 187.
    // The result less 165 is the widening.
    const int widening = CaptionWidth(DlgStatic, text.width, english, about,
                                      text.width + kMaxDialogWidth - kDialogWidth) - text.width;
    // Each line beyond the English count adds 8 units, capped at 12. For example, two extra lines
    // give 16, which is cut to 12.
    const int extraLines = std::max(0, LineCount(about) - LineCount(english));
    const int deepening = std::min(extraLines * kLineHeight, kMaxDialogHeight - kDialogHeight);
    text.width += widening;
    text.height += deepening;
    // OK moves by half the widening so it stays centred under the wider text, and down by the
    // added depth.
    ok.x += widening / 2;
    ok.y += deepening;
    dialog = {nullptr, kDialogWidth + widening, kDialogHeight + deepening, "MS Sans Serif", 8, controls,
              int(std::size(controls))};
    return &dialog;
}

void ShowAboutDialog()
{
    DlgRun(AboutTemplate(), AboutDialogProc);
}

void AboutDialogProc(Dialog* dialog, DlgEvent event, int id)
{
    if (event == DlgInit) {
        const DialogTexts& texts = edition->dialogs;
        DlgSetTitle(dialog, texts.aboutTitle);
        DlgSetItemText(dialog, IdText, texts.aboutText);
        DlgSetItemText(dialog, IdOk, texts.ok);
        CenterDialog(dialog);
        return;
    }
    DlgEnd(dialog, 0);
}
