#pragma once
// Every text of an edition as one list, for checks over whole editions.

#include <string>
#include <vector>

#include "texts/texts.h"

// The texts of `e` in the order VisitEditionTexts gives them; a missing one is null.
std::vector<const char*> AllTexts(const Edition& e);

// `text` (in the code page of `e`) as the reader of a test's failure sees it: UTF-8, its line ends
// shown as "|".
std::string ReadableText(const Edition& e, const std::string& text);
