#include "module/InfoMgr/GroupMgr/Group/Group.h"

#include "module/InfoMgr/DeviceMgr/Device/DeviceMgr.h"
#include "module/InfoMgr/RecordChange.h"
#include "module/Log/logmodule/LogModule.h"
#include "module/Public/Error.h"
#include "module/Public/HandleException.h"
#include "module/Public/Singleton.h"

#include <algorithm>

namespace Dizid
{

void CObserableGroup::NotifyStreamsAdded(const std::vector<CHandle<CStream>>& streams)
{
    NotifyState(
        GroupStreamAdded, [&] { m_addedStreams = &streams; }, [&] { m_addedStreams = nullptr; });
}

CGroup::CGroup(const tagGroupData& data) : m_data(data)
{
    try
    {
        InitStreamsFromDB();
    }
    catch (...)
    {
        // Nothing of a half-loaded group may stay registered with channels and devices.
        UnregisterWithAll();
        ClearWithoutDB();
        throw;
    }
}

CGroup::~CGroup()
{
    UnregisterWithAll();
    try
    {
        ClearWithoutDB();
    }
    catch (const CError& error)
    {
        DIZID_LOG_ERR("[qa][CGroup::~CGroup]An observer failed: %s", error.GetErrorMsg().c_str());
    }
}

tagGroupData CGroup::GetData() const
{
    std::lock_guard<std::mutex> guard(m_dataMutex);
    return m_data;
}

uint32_t CGroup::GetLSH() const
{
    std::lock_guard<std::mutex> guard(m_dataMutex);
    return m_data.LSH;
}

std::string CGroup::GetName() const
{
    std::lock_guard<std::mutex> guard(m_dataMutex);
    return GetText(m_data.Name);
}

// Rows whose channel or device is gone, and second rows of one channel, are skipped: the rows a
// database left behind must never stop a start.
void CGroup::InitStreamsFromDB()
{
    std::vector<tagStreamData> rows;
    CStreamDataProcess::SelectByGroupLSH(rows, GetLSH());
    const CDeviceMgr* devices = CSingleton<CDeviceMgr>::Instance();
    for (const tagStreamData& row : rows)
    {
        CHandle<CDevice> device;
        CHandle<CChannel> channel;
        devices->FindDeviceAndChannel(device, channel, row.ChannelLSH);
        if (device.Empty() || channel.Empty())
        {
            DIZID_LOG_ERR(
                "[qa][CGroup::InitStreamsFromDB]Camera LSH %u of group LSH %u shows channel LSH %u, "
                "which does not exist; skipped",
                row.LSH, row.GroupLSH, row.ChannelLSH);
            continue;
        }
        if (!FindStreamByChannelLSH(row.ChannelLSH).Empty())
        {
            DIZID_LOG_ERR(
                "[qa][CGroup::InitStreamsFromDB]Camera LSH %u of group LSH %u shows channel LSH %u a "
                "second time; skipped",
                row.LSH, row.GroupLSH, row.ChannelLSH);
            continue;
        }
        std::lock_guard<std::mutex> observe(m_observeMutex);
        ObserveDevice(device);
        StreamHandle stream(new CStream(row, channel, this), true);
        std::unique_lock<std::shared_mutex> lock(m_lock);
        Append(device, stream);
    }
}

// ---- device links --------------------------------------------------------------------------------

void CGroup::ObserveDevice(const CHandle<CDevice>& device)
{
    if (m_observedDevices.count(device) != 0)
        return;
    RegisterWith(device.GetLink());
    m_observedDevices.insert(device);
}

void CGroup::StopObservingUnused(const CHandle<CDevice>& device)
{
    std::lock_guard<std::mutex> observe(m_observeMutex);
    {
        std::shared_lock<std::shared_mutex> lock(m_lock);
        if (m_deviceStreams.count(device) != 0)
            return;
    }
    if (m_observedDevices.count(device) == 0)
        return;
    UnregisterWith(device.GetLink());
    m_observedDevices.erase(device);
}

// ---- adding and ordering -------------------------------------------------------------------------

CHandle<CStream> CGroup::CreateStream(const CHandle<CChannel>& channel, unsigned long position)
{
    if (channel.Empty())
        return CHandle<CStream>();
    const CHandle<CDevice> device = CSingleton<CDeviceMgr>::Instance()->FindDevice(channel);
    if (device.Empty())
        return CHandle<CStream>();
    CHandle<CStream> created;
    {
        // Held through the insertion: streams are added only under it, so the channel check
        // stays true, and a concurrent deletion of the device's last stream cannot unregister
        // the group between the registration and the new entry.
        std::lock_guard<std::mutex> observe(m_observeMutex);
        ObserveDevice(device);
        created = InsertStream(device, channel, position);
    }
    if (!created.Empty())
        NotifyStreamsAdded(std::vector<CHandle<CStream>>{created});
    return created;
}

CHandle<CStream> CGroup::CreateStream(uint32_t channelLSH, unsigned long position)
{
    CHandle<CDevice> device;
    CHandle<CChannel> channel;
    if (!CSingleton<CDeviceMgr>::Instance()->FindDeviceAndChannel(device, channel, channelLSH))
        return CHandle<CStream>();
    return CreateStream(channel, position);
}

// The stream is made with the lists free (it registers with its channel, which may be notifying
// on another thread) and only listed under the exclusive lock.
CHandle<CStream> CGroup::InsertStream(const CHandle<CDevice>& device, const CHandle<CChannel>& channel,
                                      unsigned long position)
{
    try
    {
        const uint32_t channelLSH = channel->GetLSH();
        if (!FindStreamByChannelLSH(channelLSH).Empty())
            return CHandle<CStream>();
        tagStreamData record;
        SetText(record.Name, device->GetName() + "_" + channel->GetName());
        record.GroupLSH = GetLSH();
        record.ChannelLSH = channelLSH;
        if (!CStreamDataProcess::InsertInto(record))
            return CHandle<CStream>();
        StreamHandle stream(new CStream(record, channel, this), true);
        std::unique_lock<std::shared_mutex> lock(m_lock);
        if (position < m_streams.size())
            m_streams.insert(m_streams.begin() + static_cast<std::ptrdiff_t>(position), stream);
        else
            m_streams.push_back(stream);
        m_deviceStreams[device].push_back(stream);
        return stream;
    }
    catch (const CHandleException&)
    {
        // The device or the channel was deleted meanwhile.
        return CHandle<CStream>();
    }
}

void CGroup::Append(const CHandle<CDevice>& device, const StreamHandle& stream)
{
    m_streams.push_back(stream);
    m_deviceStreams[device].push_back(stream);
}

bool CGroup::ChangeOrder(const CHandle<CStream>& stream, unsigned long position)
{
    {
        std::unique_lock<std::shared_mutex> lock(m_lock);
        auto found = std::find(m_streams.begin(), m_streams.end(), stream);
        if (found == m_streams.end())
            return false;
        if (static_cast<unsigned long>(found - m_streams.begin()) == position)
            return true;
        const StreamHandle moved = *found;
        m_streams.erase(found);
        if (position < m_streams.size())
            m_streams.insert(m_streams.begin() + static_cast<std::ptrdiff_t>(position), moved);
        else
            m_streams.push_back(moved);
    }
    NotifyObservers(GroupOrderChanged);
    return true;
}

// ---- deleting ------------------------------------------------------------------------------------

void CGroup::Delete(unsigned long position)
{
    CHandle<CStream> stream = GetStream(position);
    if (!stream.Empty())
        RemoveStreams({stream}, true, false);
}

void CGroup::Delete(const CHandle<CStream>& stream)
{
    RemoveStreams({stream}, true, false);
}

void CGroup::DeleteDevice(const CHandle<CDevice>& device)
{
    std::vector<CHandle<CStream>> streams;
    {
        std::shared_lock<std::shared_mutex> lock(m_lock);
        auto entry = m_deviceStreams.find(device);
        if (entry == m_deviceStreams.end())
            return;
        streams = entry->second;
    }
    RemoveStreams(streams, true, false);
}

void CGroup::DeleteAll()
{
    ClearWithoutDB();
    std::vector<CHandle<CDevice>> observed;
    {
        std::lock_guard<std::mutex> observe(m_observeMutex);
        observed.assign(m_observedDevices.begin(), m_observedDevices.end());
    }
    for (const auto& device : observed)
        StopObservingUnused(device);
}

bool CGroup::TakeOut(const CHandle<CStream>& stream, StreamHandle& taken, CHandle<CDevice>& emptiedDevice,
                     bool& emptied)
{
    emptied = false;
    auto found = std::find(m_streams.begin(), m_streams.end(), stream);
    if (found == m_streams.end())
        return false;
    taken = *found;
    m_streams.erase(found);
    for (auto entry = m_deviceStreams.begin(); entry != m_deviceStreams.end(); ++entry)
    {
        auto& streams = entry->second;
        auto listed = std::find(streams.begin(), streams.end(), stream);
        if (listed == streams.end())
            continue;
        streams.erase(listed);
        if (streams.empty())
        {
            emptiedDevice = entry->first;
            emptied = true;
            m_deviceStreams.erase(entry);
        }
        break;
    }
    return true;
}

void CGroup::RemoveStreams(const std::vector<CHandle<CStream>>& streams, bool deleteRows,
                           bool fromNotification)
{
    std::vector<CHandle<CStream>> present;
    {
        std::shared_lock<std::shared_mutex> lock(m_lock);
        for (const auto& stream : streams)
        {
            if (std::find(m_streams.begin(), m_streams.end(), stream) != m_streams.end())
                present.push_back(stream);
        }
    }
    if (present.empty())
        return;
    for (const auto& stream : present)
    {
        try
        {
            stream->PreDelete();
        }
        catch (const CHandleException&)
        {
        }
    }
    std::vector<StreamHandle> taken;
    std::vector<CHandle<CDevice>> emptied;
    {
        std::unique_lock<std::shared_mutex> lock(m_lock);
        for (const auto& stream : present)
        {
            StreamHandle handle;
            CHandle<CDevice> device;
            bool emptiedEntry = false;
            if (!TakeOut(stream, handle, device, emptiedEntry))
                continue; // another thread took it first
            if (deleteRows)
                CStreamDataProcess::DeleteByLSH(handle->GetLSH());
            taken.push_back(handle);
            if (emptiedEntry)
                emptied.push_back(device);
        }
    }
    for (auto& handle : taken)
    {
        CStream* object = handle.CurrentLink();
        handle.Unlink();
        delete object;
    }
    if (!fromNotification)
    {
        for (const auto& device : emptied)
            StopObservingUnused(device);
    }
    if (!taken.empty())
        NotifyObservers(GroupStreamsRemoved);
}

void CGroup::ClearWithoutDB()
{
    std::vector<CHandle<CStream>> all;
    {
        std::shared_lock<std::shared_mutex> lock(m_lock);
        all.assign(m_streams.begin(), m_streams.end());
    }
    for (const auto& stream : all)
    {
        try
        {
            stream->PreDelete();
        }
        catch (const CHandleException&)
        {
        }
    }
    std::vector<StreamHandle> taken;
    {
        std::unique_lock<std::shared_mutex> lock(m_lock);
        taken.swap(m_streams);
        m_deviceStreams.clear();
    }
    for (auto& handle : taken)
    {
        CStream* object = handle.CurrentLink();
        handle.Unlink();
        delete object;
    }
    if (!taken.empty())
        NotifyObservers(GroupStreamsRemoved);
}

// ---- reading -------------------------------------------------------------------------------------

CHandle<CStream> CGroup::GetStream(unsigned long position) const
{
    std::shared_lock<std::shared_mutex> lock(m_lock);
    return position < m_streams.size() ? CHandle<CStream>(m_streams[position]) : CHandle<CStream>();
}

void CGroup::GetAllStreams(std::vector<CHandle<CStream>>& streams) const
{
    std::shared_lock<std::shared_mutex> lock(m_lock);
    streams.assign(m_streams.begin(), m_streams.end());
}

// A listed stream is alive: streams leave the list under the exclusive lock before they are
// destroyed.
std::vector<uint32_t> CGroup::GetAllStreamLSHs() const
{
    std::vector<uint32_t> keys;
    std::shared_lock<std::shared_mutex> lock(m_lock);
    keys.reserve(m_streams.size());
    for (const auto& stream : m_streams)
        keys.push_back(stream->GetLSH());
    return keys;
}

int CGroup::FindStreamIndex(const CHandle<CStream>& stream) const
{
    std::shared_lock<std::shared_mutex> lock(m_lock);
    auto found = std::find(m_streams.begin(), m_streams.end(), stream);
    return found == m_streams.end() ? -1 : static_cast<int>(found - m_streams.begin());
}

CHandle<CStream> CGroup::FindStream(uint32_t streamLSH) const
{
    std::shared_lock<std::shared_mutex> lock(m_lock);
    for (const auto& stream : m_streams)
    {
        if (stream->GetLSH() == streamLSH)
            return stream;
    }
    return CHandle<CStream>();
}

CHandle<CStream> CGroup::FindStreamByChannelLSH(uint32_t channelLSH) const
{
    std::shared_lock<std::shared_mutex> lock(m_lock);
    for (const auto& stream : m_streams)
    {
        if (stream->GetChannelLSH() == channelLSH)
            return stream;
    }
    return CHandle<CStream>();
}

bool CGroup::IsDeviceIn(uint32_t deviceLSH) const
{
    std::shared_lock<std::shared_mutex> lock(m_lock);
    for (const auto& entry : m_deviceStreams)
    {
        try
        {
            if (entry.first->GetLSH() == deviceLSH)
                return true;
        }
        catch (const CHandleException&)
        {
        }
    }
    return false;
}

void CGroup::GetDevicesAndChannels(
    std::map<unsigned int, std::vector<unsigned int>>& devicesAndChannels) const
{
    devicesAndChannels.clear();
    std::shared_lock<std::shared_mutex> lock(m_lock);
    for (const auto& entry : m_deviceStreams)
    {
        try
        {
            std::vector<unsigned int>& channels = devicesAndChannels[entry.first->GetLSH()];
            for (const auto& stream : entry.second)
                channels.push_back(stream->GetChannelLSH());
        }
        catch (const CHandleException&)
        {
            // A device being deleted: its cameras are leaving too.
        }
    }
}

// ---- record --------------------------------------------------------------------------------------

bool CGroup::SetGroupName(const std::string& name)
{
    if (name.empty())
        return false;
    if (ChangeRecord(
            m_dataMutex, m_data, [&](tagGroupData& data) { return ReplaceText(data.Name, name); },
            CGroupDataProcess::Update))
        NotifyObservers(GroupRenamed);
    return true;
}

bool CGroup::SetGroupIndex(const std::string& index)
{
    if (index.empty())
        return false;
    const std::string wanted = index.substr(0, 64);
    if (GetText(GetData().GroupIndex) == wanted)
        return true;
    if (CGroupDataProcess::IsGroupIndexExist(wanted))
        return false;
    ChangeRecord(
        m_dataMutex, m_data, [&](tagGroupData& data) { return ReplaceText(data.GroupIndex, wanted); },
        CGroupDataProcess::Update);
    return true;
}

void CGroup::OrderIntoDB() const
{
    const std::vector<uint32_t> keys = GetAllStreamLSHs();
    if (!keys.empty())
        CStreamDataProcess::UpdateSequences(keys);
}

// ---- following devices ---------------------------------------------------------------------------

void CGroup::Update()
{
    std::vector<CHandle<CStream>> ofRemovedChannels;
    std::vector<CHandle<CStream>> ofDeletedDevices;
    {
        std::shared_lock<std::shared_mutex> lock(m_lock);
        for (const auto& entry : m_deviceStreams)
        {
            DeviceNotice::StateType state = DeviceNotice::DeviceNoState;
            try
            {
                state = entry.first->GetState();
            }
            catch (const CHandleException&)
            {
                // The device was deleted; the database took its cameras' rows with it.
                ofDeletedDevices.insert(ofDeletedDevices.end(), entry.second.begin(), entry.second.end());
                continue;
            }
            if (state != DeviceNotice::DeviceChannelsRemoved)
                continue;
            for (const auto& stream : entry.second)
            {
                if (stream->GetChannel().Empty())
                    ofRemovedChannels.push_back(stream);
            }
        }
    }
    RemoveStreams(ofRemovedChannels, true, true);
    RemoveStreams(ofDeletedDevices, false, true);
}

} // namespace Dizid
