#include "shell/about_dialog.h"

#include <iterator>

#include "engine/error_box.h"
#include "texts/texts.h"

namespace {

constexpr int IdOk = 1;
constexpr int IdText = 1024;

const DlgControl aboutControls[] = {
    {IdText, DlgStatic, 7, 7, 165, 73, DlgAlignCenter, nullptr},
    {IdOk, DlgDefaultButton, 68, 81, 50, 14, 0, nullptr},
};

}  // namespace

const DlgTemplate aboutTemplate{nullptr, 186, 102, "MS Sans Serif", 8, aboutControls,
                                int(std::size(aboutControls))};

void ShowAboutDialog()
{
    DlgRun(&aboutTemplate, AboutDialogProc);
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
