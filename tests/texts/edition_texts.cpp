#include "tests/texts/edition_texts.h"

std::vector<const char*> AllTexts(const Edition& e)
{
    std::vector<const char*> texts;
    VisitEditionTexts(e, [](const char* text, void* context) {
        static_cast<std::vector<const char*>*>(context)->push_back(text);
    }, &texts);
    return texts;
}
