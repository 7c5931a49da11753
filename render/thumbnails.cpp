// Level thumbnails of the level overview.

#include "render/thumbnails.h"

#include <cstdio>

#include "plugin/game_data.h"
#include "render/back_buffer.h"
#include "render/bitmap_text.h"
#include "render/grid.h"
#include "render/palette.h"
#include "render/view_areas.h"

int FormatThumbnailCaption(const char* name, int levelIndex, int cellWidth,
                           char caption[thumbnailCaptionSize])
{
    const int s = windowScale;
    // Room for the name at 6 pixels per character, less two for the number and space. For example,
    // cell width 120 at s 2 gives 60 / 6 - 2 = 8 characters. Levels 10 and up give one more
    // character to the second digit.
    int nameLength = cellWidth / s / 6 - 2;
    if (levelIndex + 1 >= 10) {
        --nameLength;
    }
    // A narrow cell shows the number alone (a negative precision would print the whole name).
    if (nameLength < 0) {
        nameLength = 0;
    }
    const int length = std::snprintf(caption, thumbnailCaptionSize, "%i %.*s", levelIndex + 1,
                                     nameLength, name ? name : "");
    // If snprintf fails, the result is an empty caption of length 0.
    if (length < 0) {
        caption[0] = '\0';
        return 0;
    }
    // When output is cut, the returned length is what was stored, 63, not what snprintf wanted to
    // write.
    return length < thumbnailCaptionSize ? length : thumbnailCaptionSize - 1;
}

void DrawLevelThumbnail(const GameLevel& level, int levelIndex, const CvRect& cell)
{
    const int s = windowScale;
    // The clip keeps the grid inside the cell; the grid starts 3s in from the cell's left edge.
    CvIntersectClipRect(backBuffer, cell.left, cell.top, cell.right, cell.bottom);
    DrawCellGrid(level.map.get(), level.pieces.get(), nullptr, cell.left + 3 * s, cell.top,
                 level.width, level.height, 0);
    CvResetClip(backBuffer);
    const int stripTop = cell.bottom - 10 * s;
    CvFillRect(backBuffer, {cell.left, stripTop, cell.right, cell.bottom}, brushes[PalDarkBlue]);
    char caption[thumbnailCaptionSize];
    const int length =
        FormatThumbnailCaption(level.name.get(), levelIndex, cell.right - cell.left, caption);
    // Centring assumes 6s pixels per character, so the text starts 3 * length * s left of the
    // cell's middle. For example, length 10 at s 1 starts 30 pixels left.
    DrawBitmapText(caption, (cell.left + cell.right) / 2 - 3 * length * s, stripTop,
                   palette[PalWhite], 0, 0);
}
