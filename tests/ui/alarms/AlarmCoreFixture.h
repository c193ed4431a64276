// The core behind the alarm list tests: a fresh database with the system settings, the local log
// and the users loaded (root, super user; op, operator), the notice service recording its toasts, and the
// process-wide alarm centre fed directly (every channel counts as shown by a camera).  One per
// test program; UI thread.
#pragma once

#include "module/Alarm/Core/Neighbours/AlarmCameraLookup.h"
#include "module/Alarm/Core/Records/AlarmInfo.h"

#include <QStringList>

#include <memory>
#include <string>

class CBusinessInterfaceMgr;

namespace DizidTest
{
class CTestDatabase;

class CAlarmCoreFixture : public Dizid::CAlarmCameraLookup
{
public:
    CAlarmCoreFixture();
    ~CAlarmCoreFixture() override;

    Result FindChannelCamera(uint32_t, uint32_t) const override { return Result::Shown; }

    // One alarm of the kind into the centre (channel -1: a device-level record).
    static void Raise(int kind, uint32_t device, uint32_t channel, const std::string& details,
                      Dizid::CAlarmInfo::Source source = Dizid::CAlarmInfo::Device);
    // Ends every live alarm.
    static void ClearLive();
    static size_t LiveCount();
    // root (every right) or op (an operator without rights).
    bool LoginAs(const std::string& name);
    std::string DatabasePath() const;

    QStringList m_toasts;

private:
    std::unique_ptr<CTestDatabase> m_pDatabase;
    std::unique_ptr<CBusinessInterfaceMgr> m_pNotices;
};
} // namespace DizidTest
