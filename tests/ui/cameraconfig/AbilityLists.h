// Compression ability answers for the tests: one list of a type with its items appended.
#pragma once

#include "platform/Dudizavu/Dudizavu.h"

#include <cstring>
#include <initializer_list>
#include <utility>

inline void AddAbilityList(tagDEZ_COMPRESSIONCFG_ABILITY& ability, uint32_t type,
                           std::initializer_list<std::pair<const char*, int>> items)
{
    DEZ_ABILITY_LIST& list = ability.lists[ability.listCount++];
    list.type = type;
    for (const auto& item : items)
    {
        DEZ_ABILITY_ITEM& entry = list.items[list.itemCount++];
        entry.value = item.second;
        std::strncpy(entry.description, item.first, sizeof(entry.description) - 1);
    }
}
