// Base of the remote playback controller's tests against the simulator's sample site: dvr1
// logged in through the device manager with a camera on its channel 1, nvr1 logged in and linked
// to that channel, and nvr1's first IP channel set to take dvr1's channel 1.
#pragma once

#include "module/InfoMgr/DeviceMgr/SimInfoModelTest.h"
#include "module/InfoMgr/GroupMgr/Group/Stream.h"
#include "module/InfoMgr/NVRMgr/NVR/NVR.h"
#include "module/Playback/PlaybackRemote.h"
#include "module/Public/RelinkableHandle.h"
#include "support/DevSimProcess.h"

#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace DizidTest
{

// Every state a controller notifies, and whether each came with the notifying thread's id.
class CRemoteStates : public Dizid::CObserver
{
public:
    explicit CRemoteStates(Dizid::CPlaybackRemote& remote) : m_remote(remote) { RegisterWith(&remote); }
    ~CRemoteStates() override { UnregisterWithAll(); }
    void Update() override
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_states.push_back(m_remote.GetState());
        m_values.push_back(m_remote.GetValue());
        if (m_remote.GetData() != Dizid::CObservablePlaybackRemote::ThreadIdAsData())
            m_bForeignData = true;
    }
    std::vector<int> States() const
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_states;
    }
    bool Has(int state) const
    {
        for (int s : States())
            if (s == state)
                return true;
        return false;
    }
    uint32_t ValueOf(int state) const
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        for (size_t i = 0; i < m_states.size(); ++i)
            if (m_states[i] == state)
                return m_values[i];
        return 0;
    }
    std::atomic<bool> m_bForeignData{false};

private:
    Dizid::CPlaybackRemote& m_remote;
    mutable std::mutex m_mutex;
    std::vector<int> m_states;
    std::vector<uint32_t> m_values;
};

class CPlaybackRemoteSimTest : public CSimInfoModelTest
{
protected:
    static void SetUpTestSuite()
    {
        s_sim = std::make_unique<Dizid::Test::CDevSimProcess>(Dizid::Test::CDevSimProcess::SampleProfile());
        std::string error;
        ASSERT_TRUE(s_sim->Start(&error)) << error;
    }

    void SetUp() override
    {
        CSimInfoModelTest::SetUp();
        m_device = AddDevice("dvr1");
        ASSERT_TRUE(m_device->Login());
        m_nvr = AddNVR("nvr1");
        ASSERT_TRUE(m_nvr->Login());
        ASSERT_NO_FATAL_FAILURE(PointNvrAtDevice("dvr1", 1));
        m_camera = MakeCamera(1, 1);
        m_camera2 = MakeCamera(2, 2);
        Channel(1)->SetNVR(m_nvr);
    }
    void TearDown() override
    {
        DeleteCamera(m_camera);
        DeleteCamera(m_camera2);
        CSimInfoModelTest::TearDown();
    }

    Dizid::CHandle<Dizid::CChannel> Channel(uint32_t channelNo) const
    {
        return m_device->GetChannelByChanNo(channelNo);
    }
    Dizid::CRelinkableHandle<Dizid::CStream> MakeCamera(uint32_t lsh, uint32_t channelNo)
    {
        const Dizid::CHandle<Dizid::CChannel> channel = Channel(channelNo);
        Dizid::tagStreamData data;
        data.LSH = lsh;
        data.ChannelLSH = channel->GetLSH();
        Dizid::SetText(data.Name, "cam" + std::to_string(lsh));
        return Dizid::CRelinkableHandle<Dizid::CStream>(new Dizid::CStream(data, channel, nullptr), true);
    }
    static void DeleteCamera(Dizid::CRelinkableHandle<Dizid::CStream>& camera)
    {
        if (camera.Empty())
            return;
        Dizid::CStream* stream = camera.CurrentLink();
        camera.Unlink();
        delete stream;
    }

    // nvr1's first IP channel takes channel of the named device (through the NVR's own table).
    static void PointNvrAtDevice(const std::string& device, uint8_t channel)
    {
        const int id = OwnLogin("nvr1");
        ASSERT_GE(id, 0);
        auto table = std::make_unique<tagDEZ_IPPARACFG_V40>();
        unsigned int returned = 0;
        ASSERT_TRUE(DEZ_GetDVRConfig(id, DEZ_GET_IPPARACFG_V40, 0, table.get(), sizeof *table, &returned));
        ASSERT_GT(table->ipChannelCount, 0u);
        const auto& endpoint = Endpoint(device);
        std::snprintf(table->ipDevices[0].ipDevAddress.ipv4, sizeof table->ipDevices[0].ipDevAddress.ipv4,
                      "%s", endpoint.address.c_str());
        table->ipDevices[0].ipDevPort = endpoint.port;
        table->ipDevices[0].ipDevEnable = 1;
        table->ipChanSources[0].srcKind = 0;
        table->ipChanSources[0].direct.srcDevIndex = 1;
        table->ipChanSources[0].direct.srcDevChannel = channel;
        ASSERT_TRUE(DEZ_SetDVRConfig(id, DEZ_SET_IPPARACFG_V40, 0, table.get(), sizeof *table));
        DEZ_Logout_V30(id);
    }
    // The NVR channel number of nvr1's first IP channel.
    static unsigned int FirstNvrChannel()
    {
        const int id = OwnLogin("nvr1");
        auto table = std::make_unique<tagDEZ_IPPARACFG_V40>();
        unsigned int returned = 0;
        DEZ_GetDVRConfig(id, DEZ_GET_IPPARACFG_V40, 0, table.get(), sizeof *table, &returned);
        DEZ_Logout_V30(id);
        return table->ipChanStart;
    }

    Dizid::CHandle<Dizid::CDevice> m_device;
    Dizid::CHandle<Dizid::CNVR> m_nvr;
    Dizid::CRelinkableHandle<Dizid::CStream> m_camera;  // dvr1 channel 1, recorded by nvr1
    Dizid::CRelinkableHandle<Dizid::CStream> m_camera2; // dvr1 channel 2, no NVR
};

} // namespace DizidTest
