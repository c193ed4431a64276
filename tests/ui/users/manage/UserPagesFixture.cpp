#include "UserPagesFixture.h"

#include <QApplication>
#include <QDialog>
#include <QPointer>
#include <QTest>

#include "module/InfoMgr/DeviceMgr/ChannelPicture/ChanelPicture.h"
#include "module/InfoMgr/DeviceMgr/Device/DeviceMgr.h"
#include "module/InfoMgr/EmapMgr/Emap/EmapMgr.h"
#include "module/InfoMgr/GroupMgr/Group/GroupMgr.h"
#include "module/InfoMgr/LocalLogMgr/LocalLogMgr/LocalLogMgr.h"
#include "module/InfoMgr/NVRMgr/NVR/NVRMgr.h"
#include "module/InfoMgr/SMSMgr/SMS/SMSMgr.h"
#include "module/InfoMgr/SystemCfgMgr/SystemCfg/SystemCfgMgr.h"
#include "module/InfoMgr/UserMgr/User/UserMgr.h"
#include "module/InitModule/ModelPermissionTargets.h"
#include "module/Public/Singleton.h"
#include "support/TestDatabase.h"
#include "ui/shell/services/BusinessInterfaceMgr.h"
#include "ui/widgets/dialogs/message/WarningDlg.h"

using Dizid::CSingleton;

namespace UsersTest
{

namespace
{
Dizid::CUserMgr& Users()
{
    return *CSingleton<Dizid::CUserMgr>::Instance();
}

Dizid::CModelPermissionTargets s_targets;

void AddCameras(const std::string& groupName, Dizid::CHandle<Dizid::CDevice>& device, size_t count)
{
    Dizid::CHandle<Dizid::CGroup> group = CSingleton<Dizid::CGroupMgr>::Instance()->CreateGroup(groupName);
    std::vector<Dizid::CHandle<Dizid::CChannel>> channels;
    device->GetAllChannels(channels);
    for (size_t i = 0; i < count && i < channels.size(); ++i)
        group->CreateStream(channels[i], 1000)->SetName(groupName + " camera " + std::to_string(i + 1));
}
} // namespace

CUserSite::CUserSite() : m_pDb(std::make_unique<DizidTest::CTestDatabase>())
{
    Dizid::CChanelPicture::SetPictureDir(m_pDb->Dir() + "ChannelPicture/");
    CSingleton<Dizid::CSystemCfgMgr>::Instance()->InitSystemMgr();
    Users().InitUserMgr();
    Users().SetPermissionTargets(&s_targets);
    Users().RegisterSuperAdmin("root", Password("root"));
    auto& devices = *CSingleton<Dizid::CDeviceMgr>::Instance();
    Dizid::CHandle<Dizid::CDevice> entrance =
        devices.CreateDeviceByIP("Entrance DVR", "127.0.0.21", 8000, "admin", "pw", "");
    Dizid::CHandle<Dizid::CDevice> yard =
        devices.CreateDeviceByIP("Yard NVR", "127.0.0.22", 8000, "admin", "pw", "");
    entrance->SetOfflineChannels(3, 0);
    yard->SetOfflineChannels(2, 0);
    AddCameras("Lobby", entrance, 3);
    AddCameras("Car park", yard, 2);
    CSingleton<Dizid::CGroupMgr>::Instance()->CreateGroup("Spare");

    m_pNotices = std::make_unique<CBusinessInterfaceMgr>();
    m_pNotices->SetEventSink([this](const QString& text, const QDateTime&) { m_rows << text; });
    QObject::connect(m_pNotices.get(), &CBusinessInterfaceMgr::SignalShowInformationAtScreenRightBottom,
                     m_pNotices.get(),
                     [this](const QString& text, QPointer<QWidget>, bool) { m_toasts << text; });
}

CUserSite::~CUserSite()
{
    m_pNotices.reset();
    CSingleton<Dizid::CLocalLogMgr>::Instance()->UninitLocalLogMgr();
    Users().SetPermissionTargets(nullptr);
    Users().UninitUserMgr();
    CSingleton<Dizid::CSystemCfgMgr>::Instance()->UninitSystemMgr();
    CSingleton<Dizid::CEmapMgr>::Instance()->ClearWithoutDB();
    CSingleton<Dizid::CGroupMgr>::Instance()->ClearWithoutDB();
    CSingleton<Dizid::CSMSMgr>::Instance()->ClearWithoutDB();
    CSingleton<Dizid::CDeviceMgr>::Instance()->ClearWithoutDB();
    CSingleton<Dizid::CNVRMgr>::Instance()->ClearWithoutDB();
    Dizid::CChanelPicture::SetPictureDir(std::string());
    m_pDb.reset();
}

void CUserSite::AddUser(const std::string& name, Dizid::tagUserData::UserLevel level)
{
    if (Users().RegisterUser(name, Password(name), level) == nullptr)
        qFatal("cannot register %s", name.c_str());
}

void CUserSite::LoginAs(const std::string& name)
{
    if (!Users().Login(name, Password(name)))
        qFatal("cannot log in as %s", name.c_str());
}

uint32_t CUserSite::Key(const std::string& name) const
{
    Dizid::CUser* user = Users().FindUserByName(name);
    return user ? user->GetLSH() : 0xFFFFFFFFu;
}

std::vector<uint32_t> CUserSite::CameraKeys() const
{
    return s_targets.GetAllCameraKeys();
}

std::vector<uint32_t> CUserSite::DeviceKeys() const
{
    return s_targets.GetAllDeviceKeys();
}

std::string CUserSite::DatabasePath() const
{
    return m_pDb->Path();
}

std::vector<tagLogRow> CUserSite::OperationRows() const
{
    CSingleton<Dizid::CLocalLogMgr>::Instance()->ExecuteCmd();
    const auto types =
        DizidTest::QueryColumn(m_pDb->Path(), "SELECT LogType FROM TLog_Operation ORDER BY LSH");
    const auto contents =
        DizidTest::QueryColumn(m_pDb->Path(), "SELECT Content FROM TLog_Operation ORDER BY LSH");
    const auto users =
        DizidTest::QueryColumn(m_pDb->Path(), "SELECT CurrentUserLSH FROM TLog_Operation ORDER BY LSH");
    std::vector<tagLogRow> rows;
    for (size_t i = 0; i < types.size(); ++i)
        rows.push_back({std::stoi(types[i]), contents[i], static_cast<uint32_t>(std::stoll(users[i]))});
    return rows;
}

DizidTest::CDialogAnswer WhenModal(std::function<void(QWidget*)> act)
{
    return DizidTest::OnDialog<QWidget>(std::move(act));
}

} // namespace UsersTest
