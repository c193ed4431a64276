// Item data roles and row kinds shared by the group, live-view, e-map, device, NVR and combo-box
// models and the views over them.
#pragma once

#include <Qt>

namespace qDizid
{

// Kind of a tree row, stored as an int under RoleItemType.
enum ItemType
{
    ItemGroup = 0,
    ItemCamera = 1,
    ItemLocalClips = 2,
    ItemSnapShots = 3,
    ItemEmap = 4,
};

enum ModelRole
{
    // Check state of a tree row: 0 unchecked, 1 partially checked, 2 checked.
    RoleCheckState = Qt::CheckStateRole,
    // Combo-box lists: the LSH of the group, camera or NVR; -1 in the "all" row.  Map rows: the
    // map's LSH.
    RoleLSH = Qt::UserRole,
    // Device and NVR lists, column 0: a flag flipped so that views see a change of the row.
    RoleChangeMarker = Qt::UserRole,
    RoleItemType = 132,
    // Live-view camera rows: running previews and recordings.
    RolePreviewCount = 148,
    RoleRecordCount = 149,
    // Device and NVR lists, column 1: the address as it sorts (IPv4 parts zero-padded).
    RoleAddressSortKey = 234,
};

} // namespace qDizid
