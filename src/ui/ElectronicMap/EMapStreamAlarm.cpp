#include "ui/ElectronicMap/EMapStreamAlarm.h"

#include "module/InfoMgr/EmapMgr/Emap/EmapMgr.h"
#include "module/InfoMgr/GroupMgr/Group/GroupMgr.h"
#include "module/Public/Singleton.h"
#include "ui/BusinessRelated/CameraLookups.h"
#include "ui/ElectronicMap/CameraNode.h"
#include "ui/ElectronicMap/HotRegionNode.h"
#include "ui/widgets/base/Helper.h"

namespace
{
constexpr int kKeptTexts = 3;

bool Matches(const Dizid::CHandle<Dizid::CStream>& camera, const tagEmapAlarmInfo& info)
{
    int device = -1, channel = -1;
    Dizid::CHandle<Dizid::CStream> copy = camera;
    return GetDeviceInfoByHStream(device, channel, copy) && device == info.iDeviceLSH &&
           channel == info.iChannelLSH;
}

std::vector<Dizid::CHandle<Dizid::CGroup>> AllGroups()
{
    std::vector<Dizid::CHandle<Dizid::CGroup>> groups;
    Dizid::CSingleton<Dizid::CGroupMgr>::Instance()->GetAllGroups(groups);
    return groups;
}

Dizid::CHandle<Dizid::CEmap> MapOf(const Dizid::CHandle<Dizid::CGroup>& group)
{
    return Dizid::CSingleton<Dizid::CEmapMgr>::Instance()->FindEmap(group);
}
} // namespace

bool CEMapStreamAlarm::InsertToNotifyList(CCameraNode* item)
{
    if (item == nullptr)
        return false;
    m_lstNotifyItem.append(item);
    return true;
}

bool CEMapStreamAlarm::InsertHotRegionToList(CHotRegionNode* item)
{
    if (item == nullptr)
        return false;
    m_lstHotRegion.append(item);
    return true;
}

CEMapStreamAlarm::tagCameraTexts* CEMapStreamAlarm::Find(const Dizid::CHandle<Dizid::CStream>& camera)
{
    for (tagCameraTexts& entry : m_cameras)
    {
        if (entry.camera == camera)
            return &entry;
    }
    return nullptr;
}

const CEMapStreamAlarm::tagCameraTexts*
CEMapStreamAlarm::Find(const Dizid::CHandle<Dizid::CStream>& camera) const
{
    return const_cast<CEMapStreamAlarm*>(this)->Find(camera);
}

void CEMapStreamAlarm::GetAlarmInfo(const Dizid::CHandle<Dizid::CStream>& camera, QList<QString>& texts) const
{
    if (const tagCameraTexts* entry = Find(camera))
        texts = entry->texts;
}

void CEMapStreamAlarm::GetAlarmInfoHotRegion(unsigned int mapLSH, QMap<unsigned int, QString>& alarmed) const
{
    try
    {
        const Dizid::CHandle<Dizid::CEmap> map =
            Dizid::CSingleton<Dizid::CEmapMgr>::Instance()->FindEmap(mapLSH);
        if (map.Empty() || !map->GetData().IsLockScale)
            return;
        std::vector<Dizid::CHandle<Dizid::CHotSpot>> spots;
        map->GetAllHotSpots(spots);
        for (const auto& spot : spots)
        {
            const tagCameraTexts* entry = Find(spot->GetStream());
            if (entry != nullptr && !entry->texts.isEmpty())
            {
                const auto data = spot->GetData();
                alarmed.insert(data.LSH, qDizid::ConvertToUnicode(data.Name, false));
            }
        }
    }
    catch (...)
    {
    }
}

void CEMapStreamAlarm::ClearAlarm(const Dizid::CHandle<Dizid::CStream>& camera)
{
    if (tagCameraTexts* entry = Find(camera))
        entry->texts.clear();
}

void CEMapStreamAlarm::ClearAlarm(const Dizid::CHandle<Dizid::CGroup>& group)
{
    try
    {
        if (group.Empty())
            return;
        std::vector<Dizid::CHandle<Dizid::CStream>> cameras;
        group->GetAllStreams(cameras);
        for (const auto& camera : cameras)
            ClearAlarm(camera);
    }
    catch (...)
    {
    }
}

void CEMapStreamAlarm::ShowOnHotSpots(const tagCameraTexts& entry)
{
    for (CCameraNode* item : m_lstNotifyItem)
    {
        if (item->GetHStream() == entry.camera)
            item->SetAlarmInfo(entry.texts);
    }
}

void CEMapStreamAlarm::TellRegions(const Dizid::CHandle<Dizid::CGroup>& group, const tagEmapAlarmInfo& info,
                                   bool start)
{
    const Dizid::CHandle<Dizid::CEmap> map = MapOf(group);
    if (map.Empty())
        return;
    std::vector<Dizid::CHandle<Dizid::CHotSpot>> spots;
    map->GetAllHotSpots(spots);
    for (CHotRegionNode* region : m_lstHotRegion)
    {
        if (region->GetAssociatedEMapLSH() != map->GetLSH())
            continue;
        for (const auto& spot : spots)
        {
            if (!Matches(spot->GetStream(), info))
                continue;
            const auto data = spot->GetData();
            const QString name = qDizid::ConvertToUnicode(data.Name, false);
            if (start)
                region->SetAlarm(data.LSH, name);
            else
                region->StopAlarm(data.LSH, name);
            break;
        }
    }
}

void CEMapStreamAlarm::ProcessAlarm(tagEmapAlarmInfo info)
{
    // Cameras that went away leave the store.
    m_cameras.erase(std::remove_if(m_cameras.begin(), m_cameras.end(),
                                   [](const tagCameraTexts& entry) { return entry.camera.Empty(); }),
                    m_cameras.end());
    try
    {
        for (const auto& group : AllGroups())
        {
            if (MapOf(group).Empty())
                continue;
            std::vector<Dizid::CHandle<Dizid::CStream>> cameras;
            group->GetAllStreams(cameras);
            for (const auto& camera : cameras)
            {
                if (!Matches(camera, info))
                    continue;
                tagCameraTexts* entry = Find(camera);
                if (entry == nullptr)
                {
                    m_cameras.push_back({camera, {}});
                    entry = &m_cameras.back();
                }
                if (entry->texts.size() >= kKeptTexts)
                    entry->texts.removeFirst();
                entry->texts.append(info.strAlarmInfo);
                ShowOnHotSpots(*entry);
            }
            TellRegions(group, info, true);
        }
    }
    catch (...)
    {
    }
}

void CEMapStreamAlarm::OnCleanHotspotAlarm(tagEmapAlarmInfo info)
{
    try
    {
        for (const auto& group : AllGroups())
        {
            if (MapOf(group).Empty())
                continue;
            bool emptied = false;
            std::vector<Dizid::CHandle<Dizid::CStream>> cameras;
            group->GetAllStreams(cameras);
            for (const auto& camera : cameras)
            {
                tagCameraTexts* entry = Matches(camera, info) ? Find(camera) : nullptr;
                if (entry == nullptr)
                    continue;
                entry->texts.removeOne(info.strAlarmInfo);
                emptied = entry->texts.isEmpty();
                ShowOnHotSpots(*entry);
            }
            if (emptied)
                TellRegions(group, info, false);
        }
    }
    catch (...)
    {
    }
}
