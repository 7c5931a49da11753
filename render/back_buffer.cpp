/*
 * Keeps the single back-buffer surface: creating and resizing fall back on each other depending on
 * whether it exists yet, and the surface goes to the window only when it is first made.
 * Invalidation passes straight to the engine's upcalls, and board clipping to the canvas.
 */
#include "render/back_buffer.h"

#include "engine/upcalls.h"
#include "platform/window/window.h"
#include "render/view_areas.h"

CvSurface* backBuffer;

bool CreateBackBuffer(int clientWidth, int clientHeight)
{
    // Each of the two functions calls the other only in the branch where that one will not call
    // back, so they never loop.
    if (backBuffer)
        return ResizeBackBuffer(clientWidth, clientHeight);
    backBuffer = CvCreateSurface(clientWidth, clientHeight);
    if (!backBuffer)
        return false;
    WinSetBackBuffer(backBuffer);
    return true;
}

bool ResizeBackBuffer(int clientWidth, int clientHeight)
{
    if (!backBuffer)
        return CreateBackBuffer(clientWidth, clientHeight);
    // An unchanged size returns true without touching the surface, so the picture survives.
    if (CvWidth(backBuffer) == clientWidth && CvHeight(backBuffer) == clientHeight)
        return true;
    return CvResize(backBuffer, clientWidth, clientHeight);
}

void InvalidateWholeClient()
{
    UpInvalidateWindow();
}

void InvalidateClientRect(int left, int top, int right, int bottom)
{
    UpInvalidateRect(left, top, right, bottom);
}

void InvalidateClientRect(const CvRect& rect)
{
    UpInvalidateRect(rect.left, rect.top, rect.right, rect.bottom);
}

void ClipToBoardArea()
{
    CvSelectClipRects(backBuffer, &boardArea, 1);
}
