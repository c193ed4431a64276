#include "ImportFixture.h"

#include "ui/models/CoreFixture.h"

#include "module/InfoMgr/DeviceMgr/ChannelPicture/ChanelPicture.h"
#include "module/InfoMgr/DeviceMgr/Device/Channel.h"
#include "module/InfoMgr/DeviceMgr/Device/Device.h"
#include "module/InfoMgr/DeviceMgr/Device/DeviceMgr.h"
#include "module/InfoMgr/EmapMgr/Emap/EmapMgr.h"
#include "module/InfoMgr/GroupMgr/Group/GroupMgr.h"
#include "module/InfoMgr/LocalLogMgr/LocalLogMgr/LocalLogMgr.h"
#include "module/InfoMgr/NVRMgr/NVR/NVRMgr.h"
#include "module/InfoMgr/SMSMgr/SMS/SMSMgr.h"
#include "module/InfoMgr/SystemCfgMgr/SystemCfg/SystemCfgMgr.h"
#include "module/InfoMgr/UserMgr/User/UserMgr.h"
#include "module/Public/Singleton.h"
#include "platform/Dudizavu/Dudizavu.h"
#include "ui/models/ModelManager.h"
#include "ui/shell/services/BusinessInterfaceMgr.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <stdexcept>

namespace ImportTest
{
namespace
{
Dizid::CGroupMgr& Groups()
{
    return *Dizid::CSingleton<Dizid::CGroupMgr>::Instance();
}

Dizid::CDeviceMgr& Devices()
{
    return *Dizid::CSingleton<Dizid::CDeviceMgr>::Instance();
}
} // namespace

Dizid::Test::CDevSimProcess& Sim()
{
    static Dizid::Test::CDevSimProcess sim(DIZID_IMPORT_PROFILE);
    if (!sim.IsRunning())
    {
        std::string error;
        if (!sim.Start(&error))
            throw std::runtime_error("simulator: " + error);
    }
    return sim;
}

CImportWorld::CImportWorld(bool sim) : m_database(std::make_unique<DizidTest::CTestDatabase>()), m_bSim(sim)
{
    m_path = m_database->Path();
    Dizid::CChanelPicture::SetPictureDir(m_database->Dir() + "ChannelPicture/");
    if (sim)
    {
        Sim();
        DEZ_Init();
        DEZ_SetConnectTime(3000, 0);
    }
    Dizid::CSingleton<Dizid::CSystemCfgMgr>::Instance()->InitSystemMgr();
    auto& users = *Dizid::CSingleton<Dizid::CUserMgr>::Instance();
    users.InitUserMgr();
    users.RegisterSuperAdmin("root", "rootpw"); // and logged in
    Dizid::CSingleton<Dizid::CLocalLogMgr>::Instance()->InitLocalLogMgr();
    m_notices = std::make_unique<CBusinessInterfaceMgr>();
    m_notices->SetEventSink([this](const QString& text, const QDateTime&) { m_rows << text; });
    QObject::connect(m_notices.get(), &CBusinessInterfaceMgr::SignalShowInformationAtScreenRightBottom,
                     m_notices.get(),
                     [this](const QString& text, QPointer<QWidget>, bool) { m_toasts << text; });
    RebuildModels();
}

CImportWorld::~CImportWorld()
{
    Dizid::CSingleton<CModelManager>::Instance()->Clear();
    m_notices.reset();
    Dizid::CSingleton<Dizid::CLocalLogMgr>::Instance()->UninitLocalLogMgr();
    Dizid::CSingleton<Dizid::CUserMgr>::Instance()->UninitUserMgr();
    Dizid::CSingleton<Dizid::CSystemCfgMgr>::Instance()->UninitSystemMgr();
    Dizid::CSingleton<Dizid::CEmapMgr>::Instance()->ClearWithoutDB();
    Groups().ClearWithoutDB();
    Dizid::CSingleton<Dizid::CSMSMgr>::Instance()->ClearWithoutDB();
    Devices().ClearWithoutDB();
    Dizid::CSingleton<Dizid::CNVRMgr>::Instance()->ClearWithoutDB();
    if (m_bSim)
        DEZ_Cleanup();
    Dizid::CChanelPicture::SetPictureDir(std::string());
}

void CImportWorld::RebuildModels()
{
    auto& models = *Dizid::CSingleton<CModelManager>::Instance();
    models.Clear();
    models.Init();
}

DeviceHandle CImportWorld::AddOfflineDevice(const std::string& name, int analog)
{
    // Addresses nobody serves: a log-in attempt is refused at once.
    const std::string address = "127.0.0." + std::to_string(200 + m_nDevices++);
    DeviceHandle device = Devices().CreateDeviceByIP(name, address, 8000, "admin", "pw", "");
    if (device.Empty() || !device->SetOfflineChannels(analog, 0))
        return device;
    // Channels entered by hand count as enabled, as a device's own would after a log-in.
    std::vector<ChannelHandle> channels;
    device->GetAllChannels(channels);
    for (const auto& channel : channels)
        channel->Enable();
    return device;
}

DeviceHandle CImportWorld::AddSimDevice(const std::string& name, const std::string& nickName)
{
    const auto& endpoint = Sim().Device(name);
    return Devices().CreateDeviceByIP(nickName.empty() ? name : nickName, endpoint.address, endpoint.port,
                                      "admin", name + "-admin", "");
}

std::vector<ChannelHandle> CImportWorld::Channels(const DeviceHandle& device)
{
    std::vector<ChannelHandle> channels;
    device->GetEnableChannels(channels);
    return channels;
}

GroupHandle CImportWorld::AddGroup(const std::string& name, const std::vector<ChannelHandle>& channels)
{
    return ModelsTest::CCoreFixture::AddGroup(name, channels);
}

std::vector<StreamHandle> CImportWorld::Streams(const GroupHandle& group)
{
    return ModelsTest::CCoreFixture::Streams(group);
}

QStringList CImportWorld::StreamNames(const GroupHandle& group)
{
    return ModelsTest::CCoreFixture::CoreCameraNames(group);
}

QStringList CImportWorld::GroupNames()
{
    return ModelsTest::CCoreFixture::CoreGroupNames();
}

void CImportWorld::ReloadGroups()
{
    Dizid::CSingleton<CModelManager>::Instance()->Clear();
    Groups().ClearWithoutDB();
    Groups().InitGroupMgr();
    RebuildModels();
}

std::vector<std::vector<std::string>> CImportWorld::OperationRows()
{
    auto& log = *Dizid::CSingleton<Dizid::CLocalLogMgr>::Instance();
    log.UninitLocalLogMgr();
    log.InitLocalLogMgr();
    std::vector<std::vector<std::string>> rows;
    const auto types = DizidTest::QueryColumn(m_path, "SELECT LogType FROM TLog_Operation ORDER BY LSH");
    const auto groups = DizidTest::QueryColumn(m_path, "SELECT GroupLSH FROM TLog_Operation ORDER BY LSH");
    const auto streams = DizidTest::QueryColumn(m_path, "SELECT StreamLSH FROM TLog_Operation ORDER BY LSH");
    for (std::size_t i = 0; i < types.size(); ++i)
        rows.push_back({types[i], groups[i], streams[i]});
    return rows;
}

DizidTest::CDialogAnswer AnswerNextModal(const std::function<void(QDialog*)>& answer)
{
    return DizidTest::OnDialog<QDialog>(answer);
}

DizidTest::CDialogAnswer AnswerQuestion(bool confirm)
{
    return AnswerNextModal([confirm](QDialog* dialog) { confirm ? dialog->accept() : dialog->reject(); });
}

DizidTest::CDialogAnswer AnswerName(const QString& name)
{
    return AnswerNextModal(
        [name](QDialog* dialog)
        {
            auto* edit = dialog->findChild<QLineEdit*>();
            edit->setFocus();
            edit->selectAll();
            QTest::keyClicks(edit, name);
            QTest::keyClick(dialog, Qt::Key_Return);
        });
}
} // namespace ImportTest
