/*
 * Looks up embedded pictures by number with a linear scan of the table. FindResourceBytes tries
 * the edition's language code, then "cp" plus its code page, then the shared "" variant, and
 * returns the first match.
 */
#include "resources/resources.h"

#include <cstdio>
#include <cstring>
#include <initializer_list>

#include "resources/resource_table.h"
#include "texts/texts.h"

ResourceBytes FindResourceVariant(int id, const char* variant)
{
    for (int i = 0; i < resourceTableCount; ++i) {
        if (resourceTable[i].id == id && std::strcmp(resourceTable[i].variant, variant) == 0)
            return {resourceTable[i].data, resourceTable[i].size};
    }
    return {nullptr, 0};
}

ResourceBytes FindResourceBytes(int id)
{
    char codePage[16];
    // For example, code page 1250 gives "cp1250".
    std::snprintf(codePage, sizeof codePage, "cp%d", edition->codePage);
    for (const char* variant : {EditionCode(*edition), static_cast<const char*>(codePage), ""}) {
        ResourceBytes bytes = FindResourceVariant(id, variant);
        if (bytes.data)
            return bytes;
    }
    return {nullptr, 0};
}
