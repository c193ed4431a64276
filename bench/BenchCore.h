// The core as the widget benchmarks set it up against the simulator: the managers on a fresh test
// database with the super user root logged in, and recorders of the simulator shown as cameras.
#pragma once

#include "support/DevSimProcess.h"
#include "support/TestDatabase.h"

#include "module/InfoMgr/DeviceMgr/ChannelPicture/ChanelPicture.h"
#include "module/InfoMgr/DeviceMgr/Device/Device.h"
#include "module/InfoMgr/DeviceMgr/Device/DeviceMgr.h"
#include "module/InfoMgr/GroupMgr/Group/Group.h"
#include "module/InfoMgr/SystemCfgMgr/SystemCfg/SystemCfgMgr.h"
#include "module/InfoMgr/UserMgr/User/UserMgr.h"
#include "module/Public/Singleton.h"

#include <functional>
#include <string>
#include <vector>

namespace DizidBench
{
// Channel pictures in the database's folder, the system settings and the users loaded, root
// registered as the super user and logged in.
inline void StartCoreAsRoot(const DizidTest::CTestDatabase& database)
{
    Dizid::CChanelPicture::SetPictureDir(database.Dir() + "ChannelPicture/");
    Dizid::CSingleton<Dizid::CSystemCfgMgr>::Instance()->InitSystemMgr();
    auto* users = Dizid::CSingleton<Dizid::CUserMgr>::Instance();
    users->InitUserMgr();
    users->RegisterSuperAdmin("root", "rootpw");
    users->Login("root", "rootpw");
}

// The simulator's recorder name added as admin with password and logged in, each of its channels
// added to group as a camera; made sees each camera as it is made.  Nothing when the recorder
// does not log in.
inline void AddRecorderCameras(const Dizid::Test::CDevSimProcess& sim, const std::string& name,
                               const std::string& password, const Dizid::CHandle<Dizid::CGroup>& group,
                               const std::function<void(Dizid::CHandle<Dizid::CStream>&)>& made = {})
{
    const auto& endpoint = sim.Device(name);
    Dizid::CHandle<Dizid::CDevice> recorder =
        Dizid::CSingleton<Dizid::CDeviceMgr>::Instance()->CreateDeviceByIP(
            name, endpoint.address, endpoint.port, "admin", password, "");
    if (recorder.Empty() || !recorder->Login())
        return;
    std::vector<Dizid::CHandle<Dizid::CChannel>> channels;
    recorder->GetAllChannels(channels);
    for (const auto& channel : channels)
    {
        Dizid::CHandle<Dizid::CStream> camera = group->CreateStream(channel, 1000);
        if (!camera.Empty() && made)
            made(camera);
    }
}
} // namespace DizidBench
