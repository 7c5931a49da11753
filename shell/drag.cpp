/*
 * Holds the drag flag and screen box; EndDrag clears both effects.
 */
#include "shell/drag.h"

uint8_t dragging;
WinRect dragBox;

void EndDrag()
{
    dragging = 0;
    WinConfinePointer(nullptr);
}
