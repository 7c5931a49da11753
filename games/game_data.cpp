#include "games/game_data.h"

bool IsValidGameData(const GameData* record)
{
    return record != nullptr && record->magic == kGameDataMagic &&
           record->version >= kFirstGameDataVersion && record->version <= kLastGameDataVersion;
}

const char* GetLegacyLevels(const GameData* record)
{
    if (record == nullptr || record->version != kLegacyLevelsVersion) return nullptr;
    // The common fields are the first member of a version-5 record, so the two addresses agree.
    return reinterpret_cast<const GameDataV5*>(record)->legacyLevels.get();
}
