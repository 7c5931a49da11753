#include "games/dialog_widths.h"

#include <algorithm>
#include <cstring>

int CaptionWidth(DlgControlKind kind, int width, const char* english, const char* text, int limit)
{
    if (std::strcmp(english, text) == 0)
        return width;
    // Every dialog of the program is set in the templates' one font.
    return std::max(width, std::min(limit, DlgTextUnits("MS Sans Serif", 8, kind, text)));
}
