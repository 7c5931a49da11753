/*
 * Gathers every text of an edition into one list through VisitEditionTexts, and turns a code-page
 * text into UTF-8 for failure messages.
 */
#include "tests/texts/edition_texts.h"

#include <algorithm>

#include "platform/files/codepage.h"

std::vector<const char*> AllTexts(const Edition& e)
{
    std::vector<const char*> texts;
    VisitEditionTexts(e, [](const char* text, void* context) {
        static_cast<std::vector<const char*>*>(context)->push_back(text);
    }, &texts);
    return texts;
}

std::string ReadableText(const Edition& e, const std::string& text)
{
    // Allows four UTF-8 bytes per input byte plus one spare, then trims to the length the
    // conversion returns.
    std::string out(4 * text.size() + 1, '\0');
    out.resize(CodePageToUtf8(e.codePage, text.data(), text.size(), out.data(), out.size()));
    std::replace(out.begin(), out.end(), '\n', '|');
    return out;
}
