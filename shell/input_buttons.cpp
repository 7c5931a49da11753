#include "shell/input_buttons.h"

#include <algorithm>

#include "engine/upcalls.h"
#include "platform/files/ticks.h"
#include "platform/window/window.h"
#include "render/buttons.h"
#include "render/cell_geometry.h"
#include "shell/screens.h"
#include "shell/wait_pump.h"

namespace {

bool IsButtonUnder(const ButtonRecord& button, int x, int y)
{
    return button.state == Enabled && button.onClick && x >= button.x &&
           x < button.x + button.width && y >= button.y && y < button.y + button.height;
}

ButtonRecord* FindButtonAt(int x, int y)
{
    for (ButtonRecord& button : buttons)
        if (IsButtonUnder(button, x, y)) return &button;
    return nullptr;
}

// The buttons of the board and its replays leave the level overview for the board.
bool LeavesLevelGrid(int index)
{
    return index >= BtnLoadBoard && index <= BtnReplayBest;
}

bool IsPointerOutside(const ButtonRecord& button)
{
    return button.flags & ButtonPointerOutside;
}

// Acts, then every repeatInterval from the first deadline while the button stays held; the
// action is skipped while the pointer is off the button, the rhythm kept. The state is checked
// again after every wait: a key handled during the wait (Escape) may have left the button's
// screen, and acting then would draw over the screen that replaced it.
void RepeatWhileHeld(ButtonRecord& button)
{
    do {
        if (!IsPointerOutside(button)) button.onClick();
        if (repeatInterval == 0) {
            if (!IsPointerOutside(button)) return;
            repeatInterval = button.repeatMs;
        }
        if (button.state != Enabled) return;
        if (WaitWithMessages(&button, WaitTestCapture)) return;
        deadlineTick += repeatInterval;
    } while (button.state == Enabled);
}

}  // namespace

void PressButtonAt(int x, int y)
{
    ButtonRecord* button = FindButtonAt(x, y);
    if (!button) return;
    if (LeavesLevelGrid(int(button - buttons)) &&
        (screen == ScreenLevelGrid || screen == ScreenLevelGridSecond)) {
        screen = ScreenMain;
        ComputeCellSize();
    }
    repeatInterval = button->repeatMs;
    pressedButton = button;
    button->flags &= uint8_t(~ButtonPointerOutside);
    WinSetCapture();
    deadlineTick = TickCount() + std::max<uint32_t>(repeatInterval, kFirstRepeatMinMs);
    RepeatWhileHeld(*button);
    WinReleaseCapture();
    pressedButton = nullptr;
}
