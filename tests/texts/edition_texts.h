#pragma once
// Every text of an edition as one list, for checks over whole editions.

#include <vector>

#include "texts/texts.h"

// The texts of `e` in the order VisitEditionTexts gives them; a missing one is null.
std::vector<const char*> AllTexts(const Edition& e);
