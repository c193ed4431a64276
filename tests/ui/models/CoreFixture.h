// A real core over a fresh database for the model tests: devices with channels entered by hand
// (no log-in), groups with cameras, and every manager emptied at the end in the core's shut-down
// order.  Also the row readers the tests compare with the core.
#pragma once

#include "module/InfoMgr/DeviceMgr/ChannelPicture/ChanelPicture.h"
#include "module/InfoMgr/DeviceMgr/Device/DeviceMgr.h"
#include "module/InfoMgr/EmapMgr/Emap/EmapMgr.h"
#include "module/InfoMgr/GroupMgr/Group/GroupMgr.h"
#include "module/InfoMgr/NVRMgr/NVR/NVRMgr.h"
#include "module/InfoMgr/SMSMgr/SMS/SMSMgr.h"
#include "module/Public/Singleton.h"
#include "support/TestDatabase.h"
#include "ui/models/ItemRoles.h"

#include <QAbstractItemModel>
#include <QStringList>

#include <memory>
#include <string>
#include <vector>

namespace ModelsTest
{

using GroupHandle = Dizid::CHandle<Dizid::CGroup>;
using StreamHandle = Dizid::CHandle<Dizid::CStream>;
using ChannelHandle = Dizid::CHandle<Dizid::CChannel>;

inline Dizid::CGroupMgr& Groups()
{
    return *Dizid::CSingleton<Dizid::CGroupMgr>::Instance();
}

inline Dizid::CDeviceMgr& Devices()
{
    return *Dizid::CSingleton<Dizid::CDeviceMgr>::Instance();
}

inline Dizid::CEmapMgr& Emaps()
{
    return *Dizid::CSingleton<Dizid::CEmapMgr>::Instance();
}

class CCoreFixture
{
public:
    CCoreFixture() : m_database(std::make_unique<DizidTest::CTestDatabase>())
    {
        Dizid::CChanelPicture::SetPictureDir(m_database->Dir() + "ChannelPicture/");
    }
    ~CCoreFixture()
    {
        Emaps().ClearWithoutDB();
        Groups().ClearWithoutDB();
        Dizid::CSingleton<Dizid::CSMSMgr>::Instance()->ClearWithoutDB();
        Devices().ClearWithoutDB();
        Dizid::CSingleton<Dizid::CNVRMgr>::Instance()->ClearWithoutDB();
        Dizid::CChanelPicture::SetPictureDir(std::string());
    }
    CCoreFixture(const CCoreFixture&) = delete;
    CCoreFixture& operator=(const CCoreFixture&) = delete;

    // A device that is not logged in, with analog channels entered by hand; empty on failure.
    std::vector<ChannelHandle> AddDevice(const std::string& name, int analog)
    {
        const std::string address = "127.0.0." + std::to_string(10 + m_nDevices++);
        Dizid::CHandle<Dizid::CDevice> device =
            Devices().CreateDeviceByIP(name, address, 8000, "admin", "pw", "");
        std::vector<ChannelHandle> channels;
        if (device.Empty() || !device->SetOfflineChannels(analog, 0))
            return channels;
        device->GetAllChannels(channels);
        return channels;
    }

    // A group showing the channels, in that order; empty on failure.
    static GroupHandle AddGroup(const std::string& name, const std::vector<ChannelHandle>& channels)
    {
        GroupHandle group = Groups().CreateGroup(name);
        if (group.Empty())
            return group;
        for (const auto& channel : channels)
            group->CreateStream(channel, 1000);
        return group;
    }

    static std::vector<StreamHandle> Streams(const GroupHandle& group)
    {
        std::vector<StreamHandle> streams;
        group->GetAllStreams(streams);
        return streams;
    }

    // The names of the group's cameras in the core's order.
    static QStringList CoreCameraNames(const GroupHandle& group)
    {
        QStringList names;
        for (const auto& stream : Streams(group))
            names << QString::fromStdString(stream->GetName());
        return names;
    }

    static QStringList CoreGroupNames()
    {
        std::vector<GroupHandle> groups;
        Groups().GetAllGroups(groups);
        QStringList names;
        for (const auto& group : groups)
            names << QString::fromStdString(group->GetName());
        return names;
    }

    // The display texts of the camera rows (kind 1) under a top-level row.
    static QStringList RowCameraNames(const QAbstractItemModel& model, int groupRow)
    {
        QStringList names;
        const QModelIndex group = model.index(groupRow, 0);
        for (int row = 0; row < model.rowCount(group); ++row)
        {
            const QModelIndex child = model.index(row, 0, group);
            if (child.data(qDizid::RoleItemType).toInt() == qDizid::ItemCamera)
                names << child.data().toString();
        }
        return names;
    }

    static QStringList RowGroupNames(const QAbstractItemModel& model)
    {
        QStringList names;
        for (int row = 0; row < model.rowCount(); ++row)
            names << model.index(row, 0).data().toString();
        return names;
    }

    // The row of the group of that name in the model, -1 when absent.
    static int GroupRow(const QAbstractItemModel& model, const QString& name)
    {
        return RowGroupNames(model).indexOf(name);
    }

private:
    std::unique_ptr<DizidTest::CTestDatabase> m_database;
    int m_nDevices = 0;
};

} // namespace ModelsTest
