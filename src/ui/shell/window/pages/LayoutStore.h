// The saved window layout that every window frame keeps up to date.
#pragma once

#include "module/Public/ClientCodes.h"
#include "ui/widgets/base/ClientRestoreMgr.h"
#include "ui/widgets/base/UiSingleton.h"

namespace qDizid
{

inline ClientRestoreMgr& LayoutStore()
{
    return *CUiSingleton<ClientRestoreMgr>::Instance();
}

inline struFrameTypeData::FrameType AsFrameType(int type)
{
    return static_cast<struFrameTypeData::FrameType>(type);
}

// The four live-view pages, in the order a "Main View" request tries them.
inline bool IsMainViewType(int type)
{
    return type == struFrameTypeData::MainView || type == struFrameTypeData::MainView2 ||
           type == struFrameTypeData::MainView3 || type == struFrameTypeData::MainView4;
}

} // namespace qDizid
