// Shared helpers of the information-model tests: a database per test with the managers emptied
// around it, a recorder of notified states, a capture of the core's log lines and a table of host
// names that stands in for the resolver (no test asks a name server).
#pragma once

#include "module/InfoMgr/DeviceMgr/ChannelPicture/ChanelPicture.h"
#include "module/InfoMgr/DeviceMgr/Device/DeviceMgr.h"
#include "module/InfoMgr/NVRMgr/NVR/NVRMgr.h"
#include "module/Log/logmodule/LogModule.h"
#include "module/Public/HostResolver.h"
#include "module/Public/Observer.h"
#include "module/Public/Singleton.h"
#include "platform/DOD/DOD.h"
#include "support/LogCapture.h"
#include "support/TestDatabase.h"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace DizidTest
{

inline Dizid::CDeviceMgr& Devices()
{
    return *Dizid::CSingleton<Dizid::CDeviceMgr>::Instance();
}

inline Dizid::CNVRMgr& NVRs()
{
    return *Dizid::CSingleton<Dizid::CNVRMgr>::Instance();
}

// Records every state a handle's object notifies (through the handle's link); -1 marks the
// handle's unlink.
template <typename T>
class CStateRecorder : public Dizid::CObserver
{
public:
    explicit CStateRecorder(const Dizid::CHandle<T>& handle) : m_handle(handle)
    {
        RegisterWith(handle.GetLink());
    }
    ~CStateRecorder() override { UnregisterWithAll(); }

    void Update() override
    {
        int state = -1;
        try
        {
            state = static_cast<int>(m_handle->GetState());
        }
        catch (const Dizid::CHandleException&)
        {
        }
        std::lock_guard<std::mutex> guard(m_mutex);
        m_states.push_back(state);
    }

    std::vector<int> States() const
    {
        std::lock_guard<std::mutex> guard(m_mutex);
        return m_states;
    }
    void Clear()
    {
        std::lock_guard<std::mutex> guard(m_mutex);
        m_states.clear();
    }

private:
    Dizid::CHandle<T> m_handle;
    mutable std::mutex m_mutex;
    std::vector<int> m_states;
};

// Host names the tests use, answered from a table.
class CNameTable
{
public:
    CNameTable() { Dizid::SetHostResolver(&CNameTable::Resolve); }
    ~CNameTable()
    {
        Dizid::SetHostResolver(nullptr);
        std::lock_guard<std::mutex> guard(Mutex());
        Table().clear();
    }
    void Add(const std::string& name, const std::string& address)
    {
        std::lock_guard<std::mutex> guard(Mutex());
        Table()[name] = address;
    }
    static int Lookups() { return LookupCount(); }

private:
    static std::vector<std::string> Resolve(const std::string& host)
    {
        std::lock_guard<std::mutex> guard(Mutex());
        ++LookupCount();
        auto found = Table().find(host);
        return found == Table().end() ? std::vector<std::string>() : std::vector<std::string>{found->second};
    }
    static std::map<std::string, std::string>& Table()
    {
        static std::map<std::string, std::string> table;
        return table;
    }
    static int& LookupCount()
    {
        static int count = 0;
        return count;
    }
    static std::mutex& Mutex()
    {
        static std::mutex mutex;
        return mutex;
    }
};

// A fresh database per test; the device and NVR managers start and end empty.
class CInfoModelTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_database = std::make_unique<CTestDatabase>();
        Dizid::CChanelPicture::SetPictureDir(m_database->Dir() + "ChannelPicture/");
    }
    void TearDown() override
    {
        Devices().ClearWithoutDB();
        NVRs().ClearWithoutDB();
        Dizid::CChanelPicture::SetPictureDir(std::string());
        m_database.reset();
    }

    // Reloads both managers from the database, as a new start would.
    void Restart()
    {
        Devices().ClearWithoutDB();
        NVRs().ClearWithoutDB();
        NVRs().InitNVRMgr();
        Devices().InitDeviceMgr();
    }

    CTestDatabase& Database() { return *m_database; }

private:
    std::unique_ptr<CTestDatabase> m_database;
};

// Waits for a condition, checking every 10 ms; false when it did not come within the limit.
inline bool WaitFor(const std::function<bool()>& condition, std::chrono::milliseconds limit)
{
    const auto until = std::chrono::steady_clock::now() + limit;
    while (!condition())
    {
        if (std::chrono::steady_clock::now() > until)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return true;
}

inline std::vector<std::string> Column(CTestDatabase& database, const std::string& sql)
{
    return QueryColumn(database.Path(), sql);
}

} // namespace DizidTest

#include "module/InfoMgr/DataProcess/EmapDataProcess.h"
#include "module/InfoMgr/DataProcess/GroupDataProcess.h"
#include "module/InfoMgr/DataProcess/HotSpotDataProcess.h"
#include "module/InfoMgr/DataProcess/PresetDataProcess.h"
#include "module/InfoMgr/DataProcess/StreamDataProcess.h"

namespace DizidTest
{

// A camera of a new group showing the channel, on a map of that group, and one preset of the
// channel: the rows that hang on a channel.
inline void AddDependants(uint32_t channelLSH, const std::string& tag)
{
    Dizid::tagGroupData group;
    Dizid::SetText(group.Name, "group-" + tag);
    Dizid::SetText(group.GroupIndex, "index-" + tag);
    ASSERT_TRUE(Dizid::CGroupDataProcess::InsertInto(group));
    Dizid::tagStreamData stream;
    Dizid::SetText(stream.Name, "camera-" + tag);
    stream.GroupLSH = group.LSH;
    stream.ChannelLSH = channelLSH;
    Dizid::SetText(stream.StreamIndex, "stream-" + tag);
    ASSERT_TRUE(Dizid::CStreamDataProcess::InsertInto(stream));
    Dizid::tagEmapData map;
    Dizid::SetText(map.Name, "map-" + tag);
    map.GroupLSH = group.LSH;
    ASSERT_TRUE(Dizid::CEmapDataProcess::InsertInto(map));
    Dizid::tagHotSpotData spot;
    spot.EmapLSH = map.LSH;
    spot.StreamLSH = stream.LSH;
    ASSERT_TRUE(Dizid::CHotSpotDataProcess::InsertInto(spot));
    Dizid::tagPresetData preset;
    preset.ChannelLSH = channelLSH;
    preset.PresetNo = 1;
    ASSERT_TRUE(Dizid::CPresetDataProcess::InsertInto(preset));
}

// Rows that hang on a channel (its cameras and presets), and map spots of cameras that no longer
// exist.
inline int DependantRows(CTestDatabase& database, uint32_t channelLSH)
{
    const std::string lsh = std::to_string(channelLSH);
    return std::stoi(
        Column(database,
               "SELECT (SELECT COUNT(*) FROM TInfo_Stream WHERE ChannelLSH = " + lsh +
                   ") + (SELECT COUNT(*) FROM TInfo_Preset WHERE ChannelLSH = " + lsh +
                   ") + (SELECT COUNT(*) FROM TInfo_HotSpot WHERE StreamLSH NOT IN (SELECT LSH FROM "
                   "TInfo_Stream));")
            .at(0));
}

inline int HotSpotRows(CTestDatabase& database)
{
    return std::stoi(Column(database, "SELECT COUNT(*) FROM TInfo_HotSpot;").at(0));
}

} // namespace DizidTest
