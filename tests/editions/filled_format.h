#pragma once
// Whether a text shown is a printf format of the edition's with its conversions filled, for the
// checks that every text shown is the edition's own.

#include <cctype>
#include <cstring>
#include <vector>

// Whether `text` is `format` filled: %i and %d take a number (padded to a width given), %f a
// decimal, %s one of `fills` (the ones used are added to `used`) or, when `fills` is null, any
// text of at least one character; "%%" is a percent sign.
inline bool IsFilledFormat(const char* format, const char* text, const std::vector<const char*>* fills,
                           std::vector<const char*>* used)
{
    for (; *format; ++format, ++text) {
        if (*format != '%' || format[1] == '%') {
            if (*format == '%') ++format;
            if (*text != *format) return false;
            continue;
        }
        ++format;
        while (*format && std::strchr("-+ #0123456789.", *format)) ++format;
        const char conversion = *format++;
        if (conversion == 'i' || conversion == 'd' || conversion == 'f') {
            while (*text == ' ') ++text;
            const char* digits = text + (*text == '-' || *text == '+');
            const char* end = digits;
            while (std::isdigit(static_cast<unsigned char>(*end)) || (conversion == 'f' && *end == '.')) ++end;
            return end != digits && IsFilledFormat(format, end, fills, used);
        }
        if (conversion != 's') return false;
        if (!fills) {
            for (const char* end = text + std::strlen(text); end > text; --end)
                if (IsFilledFormat(format, end, fills, used)) return true;
            return false;
        }
        for (const char* fill : *fills) {
            const size_t length = std::strlen(fill);
            if (std::strncmp(text, fill, length) == 0 && IsFilledFormat(format, text + length, fills, used)) {
                if (used) used->push_back(fill);
                return true;
            }
        }
        return false;
    }
    return *text == '\0';
}

// Whether `text` has a conversion to fill ("%%" alone is none).
inline bool IsFormat(const char* text)
{
    for (const char* percent = std::strchr(text, '%'); percent; percent = std::strchr(percent + 2, '%'))
        if (percent[1] != '%') return true;
    return false;
}
