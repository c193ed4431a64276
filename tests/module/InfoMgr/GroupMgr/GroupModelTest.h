// Shared fixture of the group, e-map and stream media server tests: a fresh database per test,
// devices with channels made without a log-in, and every manager emptied around each test in the
// order of the core's shut-down.
#pragma once

#include "module/InfoMgr/DeviceMgr/InfoModelTestSupport.h"
#include "module/InfoMgr/EmapMgr/Emap/EmapMgr.h"
#include "module/InfoMgr/GroupMgr/Group/GroupMgr.h"
#include "module/InfoMgr/SMSMgr/SMS/SMSMgr.h"

#include <string>
#include <vector>

namespace DizidTest
{

inline Dizid::CGroupMgr& Groups()
{
    return *Dizid::CSingleton<Dizid::CGroupMgr>::Instance();
}

inline Dizid::CEmapMgr& Emaps()
{
    return *Dizid::CSingleton<Dizid::CEmapMgr>::Instance();
}

inline Dizid::CSMSMgr& Servers()
{
    return *Dizid::CSingleton<Dizid::CSMSMgr>::Instance();
}

class CGroupModelTest : public CInfoModelTest
{
protected:
    void TearDown() override
    {
        Emaps().ClearWithoutDB();
        Groups().ClearWithoutDB();
        Servers().ClearWithoutDB();
        CInfoModelTest::TearDown();
    }

    // A device that is not logged in, with analog and IP channels entered by hand.
    Dizid::CHandle<Dizid::CDevice> AddDevice(const std::string& name, int analog, int ip = 0)
    {
        const std::string address = "127.0.0." + std::to_string(10 + m_nDevices++);
        Dizid::CHandle<Dizid::CDevice> device =
            Devices().CreateDeviceByIP(name, address, 8000, "admin", "pw", "");
        EXPECT_FALSE(device.Empty());
        EXPECT_TRUE(device->SetOfflineChannels(analog, ip));
        return device;
    }

    static std::vector<Dizid::CHandle<Dizid::CChannel>>
    ChannelsOf(const Dizid::CHandle<Dizid::CDevice>& device)
    {
        std::vector<Dizid::CHandle<Dizid::CChannel>> channels;
        device->GetAllChannels(channels);
        return channels;
    }

    // A group showing the given channels, in that order.
    static Dizid::CHandle<Dizid::CGroup>
    AddGroup(const std::string& name, const std::vector<Dizid::CHandle<Dizid::CChannel>>& channels)
    {
        Dizid::CHandle<Dizid::CGroup> group = Groups().CreateGroup(name);
        EXPECT_FALSE(group.Empty());
        for (const auto& channel : channels)
            EXPECT_FALSE(group->CreateStream(channel, 1000).Empty());
        return group;
    }

    static std::vector<Dizid::CHandle<Dizid::CStream>> StreamsOf(const Dizid::CHandle<Dizid::CGroup>& group)
    {
        std::vector<Dizid::CHandle<Dizid::CStream>> streams;
        group->GetAllStreams(streams);
        return streams;
    }

    // The channel keys of a group's cameras, in display order.
    static std::vector<uint32_t> ChannelKeysOf(const Dizid::CHandle<Dizid::CGroup>& group)
    {
        std::vector<uint32_t> keys;
        for (const auto& stream : StreamsOf(group))
            keys.push_back(stream->GetChannelLSH());
        return keys;
    }

    static std::vector<uint32_t> KeysOf(const std::vector<Dizid::CHandle<Dizid::CChannel>>& channels)
    {
        std::vector<uint32_t> keys;
        for (const auto& channel : channels)
            keys.push_back(channel->GetLSH());
        return keys;
    }

    // Shut-down and start of the whole model in the core's order.  A clean stop writes the
    // display order; an unclean one (a crash) drops everything as it is.
    void RestartModel(bool clean)
    {
        Emaps().UninitEmapMgr();
        if (clean)
            Groups().UninitGroupMgr();
        else
            Groups().ClearWithoutDB();
        Servers().UninitSMSMgr();
        Restart();
        Servers().InitSMSMgr();
        Groups().InitGroupMgr();
        Emaps().InitEmapMgr();
    }

    int Count(const std::string& sql) { return std::stoi(Column(Database(), sql).at(0)); }

private:
    int m_nDevices = 0;
};

} // namespace DizidTest
