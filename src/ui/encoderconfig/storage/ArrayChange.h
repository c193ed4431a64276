// What the migration and rebuild dialogs offer and send, without widgets: the levels a
// migration may reach and the request that adds disks to an existing array.  Pure.
#pragma once

#include "platform/Dudizavu/Dudizavu.h"

#include <cstdint>
#include <vector>

class CArrayChange
{
public:
    // The target levels the capability allows for the array's level, each once; without such
    // a list the array keeps its own level and only grows.
    static std::vector<int> MigrateLevels(const std::vector<int>& allowed, int ownLevel);
    // A request on the array: the level sent, the disks to add (at most 16, in order), the
    // array's number and its 16 name bytes unchanged; the initialisation type stays 0.
    static tagDEZ_OPER_ARRAY_INFO Request(const tagDEZ_ARRAY_INFO& array, int level,
                                          const std::vector<uint16_t>& disks);
};
