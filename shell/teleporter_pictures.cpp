/*
 * Decodes each teleporter bitmap from its resource bytes into its slot of the shared table,
 * walking a list that pairs resources with slots. A slot that already holds a surface is skipped,
 * so a second call only tries again the slots still null.
 */
#include "shell/teleporter_pictures.h"

#include "platform/canvas/bmp.h"
#include "resources/resources.h"

CvSurface* teleporterBitmaps[teleporterBitmapCount];

namespace {

struct TeleporterPicture {
    int resourceId;
    int slot;  // index in teleporterBitmaps
};

// In the order they are loaded.
constexpr TeleporterPicture teleporterPictures[teleporterBitmapCount] = {
    {.resourceId = ResTeleporterBase, .slot = 4},
    {.resourceId = ResTeleporterGauge1, .slot = 2},
    {.resourceId = ResTeleporterGauge2, .slot = 3},
    {.resourceId = ResTeleporterLabel, .slot = 5},
    {.resourceId = ResTeleporterKeypad, .slot = 1},
    {.resourceId = ResTeleporterChipLabel, .slot = 0},
};

}  // namespace

void LoadTeleporterBitmaps()
{
    for (const TeleporterPicture& picture : teleporterPictures) {
        // A filled slot is never decoded again, so it keeps its first surface.
        if (teleporterBitmaps[picture.slot]) continue;
        ResourceBytes bytes = FindResourceBytes(picture.resourceId);
        teleporterBitmaps[picture.slot] = CvDecodeBmp(bytes.data, bytes.size);
    }
}
