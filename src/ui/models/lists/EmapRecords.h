// What the e-map page reads of a map, its hot spots (cameras placed on it) and its hot regions
// (areas leading to other maps).  Names and paths are the core's 8-bit texts, NUL-terminated, as
// wide as the core keeps them.
#pragma once

#include "module/InfoMgr/EmapMgr/Emap/HotSpot.h"
#include "module/InfoMgr/EmapMgr/Emap/HotZone.h"
#include "module/InfoMgr/GroupMgr/Group/Stream.h"
#include "module/Public/Handle.h"

struct tagEmapInfo
{
    char name[65] = {};
    char path[257] = {};
    int viewX = 0;
    int viewY = 0;
    bool lockScale = false;
    double scale = 1.0;
};

struct tagHotSpotInfo
{
    char name[65] = {};
    int x = 0;
    int y = 0;
    // The camera's row under its group in the e-map tree (the map row counts).
    int row = -1;
    unsigned int color = 0xFFFFFFFFu;
    int picIndex = 0;
    Dizid::CHandle<Dizid::CStream> stream;
    Dizid::CHandle<Dizid::CHotSpot> hotSpot;
};

struct tagHotRegionInfo
{
    char name[65] = {};
    int x = 0;
    int y = 0;
    unsigned int color = 0xFFFFFFFFu;
    int picIndex = 0;
    // The linked map's key is read from the zone.
    Dizid::CHandle<Dizid::CHotZone> hotZone;
};
