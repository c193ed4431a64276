// The device pages over the real core against the simulator (tests/fixtures/devices/
// infomodel-site.xml): a fresh database, a logged-in super administrator, the shared models built
// anew for each test, every notice and field tip recorded and every question answered.
#pragma once

#include "module/Alarm/Core/Arming/AlarmMgr.h"
#include "module/Alarm/Core/Neighbours/InfoModelAlarmSources.h"
#include "module/InfoMgr/DeviceMgr/SimInfoModelTest.h"
#include "module/InfoMgr/LocalLogMgr/LocalLogMgr/LocalLogMgr.h"
#include "module/InfoMgr/SMSMgr/SMS/SMSMgr.h"
#include "module/InfoMgr/SystemCfgMgr/SystemCfg/SystemCfgMgr.h"
#include "module/InfoMgr/UserMgr/User/UserMgr.h"
#include "module/Public/Singleton.h"
#include "support/Pump.h"
#include "support/QtPrint.h"
#include "support/UiThreadWatch.h"
#include "ui/devices/DeviceNotices.h"
#include "ui/devices/KeptDeviceLogin.h"
#include "ui/models/ModelManager.h"
#include "ui/models/lists/DeviceModel.h"
#include "ui/models/lists/NVRModel.h"

#include <QCoreApplication>
#include <QStringList>

namespace DevicesTest
{
using DizidTest::PumpUntil;

class CDevicesSimTest : public DizidTest::CSimInfoModelTest
{
protected:
    void SetUp() override
    {
        CSimInfoModelTest::SetUp();
        Dizid::CSingleton<Dizid::CSystemCfgMgr>::Instance()->InitSystemMgr();
        Dizid::CSingleton<Dizid::CUserMgr>::Instance()->InitUserMgr();
        ASSERT_NE(Dizid::CSingleton<Dizid::CUserMgr>::Instance()->RegisterSuperAdmin("root", "rootpw"),
                  nullptr);
        Alarms().InitAlarmMgr(Dizid::InfoModelAlarmSources(), Dizid::InfoModelAlarmSources());
        Registry().Clear();
        Registry().Init();
        qDizid::CDeviceNotices::Observer = [this](const QString& text, bool) { m_notices.append(text); };
        qDizid::CDeviceNotices::TipObserver = [this](QWidget*, const QString& text) { m_tips.append(text); };
        qDizid::CDeviceNotices::TellHook = [this](const QString& text) { m_told.append(text); };
        qDizid::CDeviceNotices::AskHook = [this](const QString&, const QString& text)
        {
            m_questions.append(text);
            return m_answer;
        };
    }
    void TearDown() override
    {
        CKeptDeviceLogin::Instance().StopAll();
        qDizid::CDeviceNotices::Observer = nullptr;
        qDizid::CDeviceNotices::TipObserver = nullptr;
        qDizid::CDeviceNotices::TellHook = nullptr;
        qDizid::CDeviceNotices::AskHook = nullptr;
        QCoreApplication::processEvents();
        Registry().Clear();
        Alarms().UninitAlarmMgr();
        Dizid::CSingleton<Dizid::CSMSMgr>::Instance()->ClearWithoutDB();
        Dizid::CSingleton<Dizid::CLocalLogMgr>::Instance()->UninitLocalLogMgr();
        Dizid::CSingleton<Dizid::CUserMgr>::Instance()->UninitUserMgr();
        Dizid::CSingleton<Dizid::CSystemCfgMgr>::Instance()->UninitSystemMgr();
        // The managers log their devices out: the program does that off the UI thread too.
        DizidTest::OffUiThread([this] { CSimInfoModelTest::TearDown(); });
    }
    static Dizid::CAlarmMgr& Alarms() { return *Dizid::CSingleton<Dizid::CAlarmMgr>::Instance(); }
    static CModelManager& Registry() { return *Dizid::CSingleton<CModelManager>::Instance(); }
    static DeviceModel& DeviceList()
    {
        return *Registry().GetModelAs<DeviceModel>(CModelManager::DeviceModelId);
    }
    static NVRModel& NVRList() { return *Registry().GetModelAs<NVRModel>(CModelManager::NVRModelId); }
    static size_t StoredDevices()
    {
        std::vector<Dizid::CHandle<Dizid::CDevice>> devices;
        DizidTest::Devices().GetAllDevices(devices);
        return devices.size();
    }
    static size_t StoredNVRs()
    {
        std::vector<Dizid::CHandle<Dizid::CNVR>> nvrs;
        DizidTest::NVRs().GetAllNVRs(nvrs);
        return nvrs.size();
    }
    bool Noticed(const QString& part) const
    {
        for (const QString& text : m_notices)
        {
            if (text.contains(part))
                return true;
        }
        return false;
    }

    QStringList m_notices;
    QStringList m_tips;
    QStringList m_told; // message boxes the user had to see
    QStringList m_questions;
    int m_answer = 1;
};
} // namespace DevicesTest
