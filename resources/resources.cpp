#include "resources/resources.h"

#include "resources/resource_table.h"

ResourceBytes FindResourceBytes(int id)
{
    for (int i = 0; i < resourceTableCount; ++i) {
        if (resourceTable[i].id == id)
            return {resourceTable[i].data, resourceTable[i].size};
    }
    return {nullptr, 0};
}
