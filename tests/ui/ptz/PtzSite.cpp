#include "PtzSite.h"

#include "module/InfoMgr/DeviceMgr/ChannelPicture/ChanelPicture.h"
#include "module/InfoMgr/DeviceMgr/Device/Channel.h"
#include "module/InfoMgr/DeviceMgr/Device/DeviceMgr.h"
#include "module/InfoMgr/EmapMgr/Emap/EmapMgr.h"
#include "module/InfoMgr/GroupMgr/Group/GroupMgr.h"
#include "module/InfoMgr/LocalLogMgr/LocalLogMgr/LocalLogMgr.h"
#include "module/InfoMgr/NVRMgr/NVR/NVR.h"
#include "module/InfoMgr/NVRMgr/NVR/NVRMgr.h"
#include "module/InfoMgr/SMSMgr/SMS/SMSMgr.h"
#include "module/InfoMgr/SystemCfgMgr/SystemCfg/SystemCfgMgr.h"
#include "module/InfoMgr/UserMgr/User/UserMgr.h"
#include "platform/Dudizavu/Dudizavu.h"
#include "support/DevSimProcess.h"
#include "support/TestDatabase.h"
#include "support/UiThreadWatch.h"
#include "ui/BusinessRelated/CameraLookups.h"
#include "ui/models/ModelManager.h"
#include "ui/shell/services/BusinessInterfaceMgr.h"

#include <QObject>

#include <cstdio>

namespace DizidTest
{
namespace
{
template <typename T>
T& Manager()
{
    return *Dizid::CSingleton<T>::Instance();
}
} // namespace

struct CPtzSite::tagImpl
{
    Dizid::Test::CDevSimProcess sim{Dizid::Test::CDevSimProcess::SampleProfile()};
    std::unique_ptr<CTestDatabase> database;
    std::unique_ptr<CBusinessInterfaceMgr> notices;
    bool sdk = false;
};

CPtzSite::CPtzSite() : m_pImpl(std::make_unique<tagImpl>()) {}

CPtzSite::~CPtzSite()
{
    m_pImpl->notices.reset();
    Manager<Dizid::CLocalLogMgr>().UninitLocalLogMgr();
    Manager<Dizid::CUserMgr>().UninitUserMgr();
    Manager<Dizid::CSystemCfgMgr>().UninitSystemMgr();
    Manager<Dizid::CEmapMgr>().ClearWithoutDB();
    Manager<Dizid::CGroupMgr>().ClearWithoutDB();
    Manager<Dizid::CSMSMgr>().ClearWithoutDB();
    Manager<Dizid::CDeviceMgr>().ClearWithoutDB();
    Manager<Dizid::CNVRMgr>().ClearWithoutDB();
    Dizid::CChanelPicture::SetPictureDir(std::string());
    m_pImpl->database.reset();
    if (m_pImpl->sdk)
        DEZ_Cleanup();
}

Dizid::Test::CDevSimProcess& CPtzSite::Sim()
{
    return m_pImpl->sim;
}

bool CPtzSite::Start(std::string& error)
{
    if (!m_pImpl->sim.Start(&error))
        return false;
    m_pImpl->sdk = DEZ_Init() && DEZ_SetConnectTime(3000, 0);
    m_pImpl->database = std::make_unique<CTestDatabase>();
    Dizid::CChanelPicture::SetPictureDir(m_pImpl->database->Dir() + "ChannelPicture/");
    Manager<Dizid::CSystemCfgMgr>().InitSystemMgr();
    Manager<Dizid::CLocalLogMgr>().InitLocalLogMgr();
    Dizid::CUserMgr& users = Manager<Dizid::CUserMgr>();
    users.InitUserMgr();
    if (users.RegisterSuperAdmin("root", "rootpw") == nullptr ||
        users.RegisterUser("op", "oppw12", Dizid::tagUserData::Operator) == nullptr)
    {
        error = "users";
        return false;
    }
    auto login = [&](const char* name)
    {
        const auto& endpoint = m_pImpl->sim.Device(name);
        Dizid::CHandle<Dizid::CDevice> device = Manager<Dizid::CDeviceMgr>().CreateDeviceByIP(
            name, endpoint.address, endpoint.port, "admin", std::string(name) + "-admin", "");
        if (device.Empty() || !DizidTest::OffUiThread([&] { return device->Login(); }))
            error += std::string(name) + " did not log in; ";
        return device;
    };
    m_dvr1 = login("dvr1");
    m_dvr2 = login("dvr2");
    m_ipc1 = login("ipc1");
    const auto& nvr = m_pImpl->sim.Device("nvr1");
    m_nvr1 = Manager<Dizid::CNVRMgr>().CreateNVRByIPOrDomain("nvr1", nvr.address, nvr.port, "admin",
                                                             "nvr1-admin", true);
    if (m_nvr1.Empty() || !DizidTest::OffUiThread([this] { return m_nvr1->Login(); }))
        error += "nvr1 did not log in; ";
    if (!error.empty())
        return false;
    m_site = Manager<Dizid::CGroupMgr>().CreateGroup("Site");
    std::vector<Dizid::CHandle<Dizid::CChannel>> channels;
    m_dvr1->GetAllChannels(channels);
    for (const auto& channel : channels)
        m_site->CreateStream(channel, 1000);
    std::vector<Dizid::CHandle<Dizid::CStream>> cameras;
    m_site->GetAllStreams(cameras);
    for (const auto& camera : cameras)
    {
        if (StreamIsZeroChannel(camera))
            continue;
        if (m_camera.Empty())
            m_camera = camera;
        else if (m_other.Empty())
            m_other = camera;
    }
    if (m_other.Empty())
    {
        error = "dvr1 has fewer than two cameras";
        return false;
    }
    // The shared models exist before the notice service, so that the event rows come here rather
    // than to the shared event list.
    Dizid::CSingleton<CModelManager>::Instance();
    m_pImpl->notices = std::make_unique<CBusinessInterfaceMgr>();
    m_pImpl->notices->SetEventSink([this](const QString& text, const QDateTime&) { m_rows << text; });
    QObject::connect(m_pImpl->notices.get(), &CBusinessInterfaceMgr::SignalShowInformationAtScreenRightBottom,
                     m_pImpl->notices.get(),
                     [this](const QString& text, QPointer<QWidget>, bool) { m_toasts << text; });
    return LoginAs("root");
}

std::map<std::string, std::string> CPtzSite::Head(const Dizid::CHandle<Dizid::CStream>& camera)
{
    const std::string channel = std::to_string(camera->GetChannel()->GetChannelNo());
    return Dizid::Test::CDevSimProcess::AnswerFields(m_pImpl->sim.Command("ptz dvr1 " + channel));
}

int CPtzSite::HeadValue(const Dizid::CHandle<Dizid::CStream>& camera, const std::string& field)
{
    const auto fields = Head(camera);
    const auto found = fields.find(field);
    return found == fields.end() ? -1 : std::stoi(found->second);
}

bool CPtzSite::LoginAs(const std::string& name)
{
    Dizid::CUserMgr& users = Manager<Dizid::CUserMgr>();
    return users.Login(name, name == "root" ? "rootpw" : "oppw12");
}

bool CPtzSite::GrantOp(int code, const std::vector<uint32_t>& targets)
{
    Dizid::CUser* user = Manager<Dizid::CUserMgr>().FindUserByName("op");
    return user != nullptr && user->SetAssignedPermises(
                                  {{static_cast<Dizid::tagPermissionData::PermissionTypes>(code), targets}});
}

uint32_t CPtzSite::UserKey(const std::string& name)
{
    return Manager<Dizid::CUserMgr>().FindUserByName(name)->GetLSH();
}

std::vector<tagOperationRow> CPtzSite::OperationRows()
{
    Manager<Dizid::CLocalLogMgr>().UninitLocalLogMgr();
    const std::string path = m_pImpl->database->Path();
    const auto codes = QueryColumn(path, "SELECT LogType FROM TLog_Operation ORDER BY LSH");
    const auto contents = QueryColumn(path, "SELECT Content FROM TLog_Operation ORDER BY LSH");
    const auto devices = QueryColumn(path, "SELECT DeviceLSH FROM TLog_Operation ORDER BY LSH");
    const auto users = QueryColumn(path, "SELECT CurrentUserLSH FROM TLog_Operation ORDER BY LSH");
    std::vector<tagOperationRow> rows;
    for (size_t i = 0; i < codes.size(); ++i)
        rows.push_back({std::stoi(codes[i]), contents[i], static_cast<uint32_t>(std::stoll(devices[i])),
                        static_cast<uint32_t>(std::stoll(users[i]))});
    Manager<Dizid::CLocalLogMgr>().InitLocalLogMgr();
    return rows;
}

size_t CPtzSite::CountOperationRows(int code)
{
    size_t count = 0;
    for (const tagOperationRow& row : OperationRows())
        count += row.code == code ? 1 : 0;
    return count;
}

int CPtzSite::Run(const std::function<int(CPtzSite& site)>& tests)
{
    CPtzSite site;
    std::string error;
    if (!site.Start(error))
    {
        std::fprintf(stderr, "the sample site did not start: %s\n", error.c_str());
        return 1;
    }
    const int result = tests(site);
    // The shared models observe core singletons that exit would destroy first.
    Dizid::CSingleton<CModelManager>::Instance()->Clear();
    return result;
}

void CPtzSite::ClearNotices()
{
    m_toasts.clear();
    m_rows.clear();
}
} // namespace DizidTest
