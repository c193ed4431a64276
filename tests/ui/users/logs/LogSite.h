// A small site for the local log tests, on a fresh database in UTC: the users root (super user,
// logged in), admin and op; the device "dvr-east" with four channels; the groups "Lobby" (its
// channels 1 and 2 as the cameras Door and Desk) and "Yard" (channel 3 as Gate); the notice
// service with its toasts and event rows recorded; and helpers that seed log rows in bulk.
#pragma once

#include <QStringList>

#include <cstdint>
#include <memory>
#include <string>

#include "module/InfoMgr/DeviceMgr/Device/Device.h"
#include "module/InfoMgr/GroupMgr/Group/Group.h"
#include "module/InfoMgr/GroupMgr/Group/Stream.h"
#include "module/Public/Handle.h"
#include "support/TestDatabase.h"

class CBusinessInterfaceMgr;

namespace DizidTest
{

// 2024-06-01 00:00:00 UTC.
constexpr long kJune1 = 1717200000;
constexpr uint32_t kNone = 0xFFFFFFFFu;

class CLogSite
{
public:
    CLogSite();
    ~CLogSite();

    uint32_t User(const std::string& name) const;
    std::string Path() const { return m_database.Path(); }
    std::string File(const std::string& name) const { return m_database.File(name); }

    // count rows, the first at start, then one every step seconds; the content is
    // "<prefix> <n>" with n from 1.
    void SeedSystem(int count, long start, int step, int type, uint32_t user, const std::string& prefix);
    void SeedOperation(int count, long start, int step, int code, uint32_t user, uint32_t group,
                       uint32_t camera, const std::string& prefix);
    void SeedAlarm(int count, long start, int step, int type, uint32_t device, uint32_t channel,
                   uint32_t user, const std::string& prefix);
    // One operation row with its content as given (no number), optionally with clip/snapshot links.
    void AddOperation(long time, int code, uint32_t user, const std::string& content, uint32_t camera,
                      int64_t clip, int64_t snapshot);
    // A catalogue row for the file; returns its key.
    uint32_t AddClip(const std::string& path);
    uint32_t AddSnapshot(const std::string& path);

    Dizid::CHandle<Dizid::CDevice> m_device;
    Dizid::CHandle<Dizid::CGroup> m_lobby, m_yard;
    Dizid::CHandle<Dizid::CStream> m_door, m_desk, m_gate;
    QStringList m_toasts;
    QStringList m_rows;

private:
    CTestDatabase m_database;
    std::unique_ptr<CBusinessInterfaceMgr> m_notices;
};

} // namespace DizidTest
