#include "games/dialog_widths.h"

#include <algorithm>
#include <cstring>

int DialogTextWidth(const char* text)
{
    int widest = 0;
    while (text) {
        const char* end = std::strchr(text, '\n');
        int length = end ? int(end - text) : int(std::strlen(text));
        widest = std::max(widest, length);
        text = end ? end + 1 : nullptr;
    }
    return widest * 7 / 2;
}

int CaptionWidth(int width, const char* english, const char* text, int extra, int limit)
{
    const int overshoot = std::max(0, DialogTextWidth(english) + extra - width);
    return std::max(width, std::min(limit, DialogTextWidth(text) + extra - overshoot));
}
