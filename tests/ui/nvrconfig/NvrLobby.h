// A group of the client's list whose cameras an NVR may take as IP channels.
#pragma once

#include "module/InfoMgr/DeviceMgr/Device/Device.h"
#include "module/InfoMgr/DeviceMgr/Device/DeviceMgr.h"
#include "module/InfoMgr/GroupMgr/Group/Group.h"
#include "module/InfoMgr/GroupMgr/Group/GroupMgr.h"
#include "module/Public/Singleton.h"
#include "ui/models/GroupModel.h"
#include "ui/models/ModelManager.h"

#include <string>
#include <vector>

namespace NvrTest
{
// A group "Lobby<n>" showing the channels of one device "hall<n>" at 127.0.1.<n>:8000 whose log-in
// is user and password, never logged in (nothing listens there); the client's group and device
// lists are emptied when it ends (the database keeps its rows, so each test takes its own n).
struct tagLobby
{
    tagLobby(int n, int channels, const std::string& user = "admin", const std::string& password = "secret12")
    {
        device = Devices().CreateDeviceByIP("hall" + std::to_string(n), Address(n), 8000, user, password, "");
        std::vector<Dizid::CHandle<Dizid::CChannel>> all;
        if (!device.Empty() && device->SetOfflineChannels(channels, 0))
            device->GetAllChannels(all);
        group = Groups().CreateGroup("Lobby" + std::to_string(n));
        for (const auto& channel : all)
            group->CreateStream(channel, 1000);
        // The pages that make groups hand them to the shared model themselves.
        if (!group.Empty())
            Model()->addGroup(group);
    }
    ~tagLobby()
    {
        if (!group.Empty())
            Model()->DeleteGroup(group);
        Groups().ClearWithoutDB();
        Devices().ClearWithoutDB();
    }
    tagLobby(const tagLobby&) = delete;
    tagLobby& operator=(const tagLobby&) = delete;
    static std::string Address(int n) { return "127.0.1." + std::to_string(n); }
    static Dizid::CGroupMgr& Groups() { return *Dizid::CSingleton<Dizid::CGroupMgr>::Instance(); }
    static Dizid::CDeviceMgr& Devices() { return *Dizid::CSingleton<Dizid::CDeviceMgr>::Instance(); }
    static CGroupModel* Model() { return Dizid::CSingleton<CModelManager>::Instance()->GetGroupModel(); }
    // The camera rows the shared group model shows for the group, the only one.
    static int ShownCameras() { return Model()->GroupCount() == 1 ? Model()->GetStreamCount(0) : -1; }

    Dizid::CHandle<Dizid::CDevice> device;
    Dizid::CHandle<Dizid::CGroup> group;
};
} // namespace NvrTest
