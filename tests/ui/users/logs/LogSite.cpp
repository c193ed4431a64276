#include "LogSite.h"

#include <QPointer>

#include <stdexcept>

#include "module/InfoMgr/DeviceMgr/ChannelPicture/ChanelPicture.h"
#include "module/InfoMgr/DeviceMgr/Device/Channel.h"
#include "module/InfoMgr/DeviceMgr/Device/DeviceMgr.h"
#include "module/InfoMgr/GroupMgr/Group/GroupMgr.h"
#include "module/InfoMgr/LocalLogMgr/LocalLogMgr/LocalLogMgr.h"
#include "module/InfoMgr/SystemCfgMgr/SystemCfg/SystemCfgMgr.h"
#include "module/InfoMgr/UserMgr/User/UserMgr.h"
#include "module/Public/Singleton.h"
#include "ui/shell/services/BusinessInterfaceMgr.h"

using namespace Dizid;

namespace DizidTest
{
namespace
{
template <class T>
T& Manager()
{
    return *CSingleton<T>::Instance();
}

void Require(bool condition, const char* what)
{
    if (!condition)
        throw std::runtime_error(what);
}

std::string Key(uint32_t key)
{
    return key == kNone ? "-1" : std::to_string(key);
}

std::string Numbers(int count)
{
    return "WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < " +
           std::to_string(count - 1) + ") ";
}

std::string Time(long start, int step)
{
    return "datetime(" + std::to_string(start) + " + i * " + std::to_string(step) + ", 'unixepoch')";
}

std::string Content(const std::string& prefix)
{
    return "'" + prefix + " ' || (i + 1)";
}
} // namespace

CLogSite::CLogSite()
{
    CChanelPicture::SetPictureDir(m_database.Dir() + "ChannelPicture/");
    Manager<CSystemCfgMgr>().InitSystemMgr();
    CUserMgr& users = Manager<CUserMgr>();
    users.InitUserMgr();
    Require(users.RegisterSuperAdmin("root", "rootpw12") != nullptr, "root");
    Require(users.RegisterUser("admin", "adminpw12", tagUserData::Administrator) != nullptr, "admin");
    Require(users.RegisterUser("op", "oppw1234", tagUserData::Operator) != nullptr, "op");
    m_device = Manager<CDeviceMgr>().CreateDeviceByIP("dvr-east", "127.0.0.10", 8000, "admin", "pw", "");
    Require(!m_device.Empty() && m_device->SetOfflineChannels(4, 0), "device");
    std::vector<CHandle<CChannel>> channels;
    m_device->GetAllChannels(channels);
    m_lobby = Manager<CGroupMgr>().CreateGroup("Lobby");
    m_yard = Manager<CGroupMgr>().CreateGroup("Yard");
    m_door = m_lobby->CreateStream(channels.at(0), 100);
    m_desk = m_lobby->CreateStream(channels.at(1), 100);
    m_gate = m_yard->CreateStream(channels.at(2), 100);
    Require(m_door->SetName("Door") && m_desk->SetName("Desk") && m_gate->SetName("Gate"), "cameras");
    Manager<CLocalLogMgr>().SetAlarmLogScope(&Manager<CGroupMgr>());
    m_notices = std::make_unique<CBusinessInterfaceMgr>();
    m_notices->SetEventSink([this](const QString& text, const QDateTime&) { m_rows << text; });
    QObject::connect(m_notices.get(), &CBusinessInterfaceMgr::SignalShowInformationAtScreenRightBottom,
                     m_notices.get(),
                     [this](const QString& text, QPointer<QWidget>, bool) { m_toasts << text; });
}

CLogSite::~CLogSite()
{
    m_notices.reset();
    Manager<CLocalLogMgr>().SetAlarmLogScope(nullptr);
    m_door = m_desk = m_gate = CHandle<CStream>();
    m_lobby = m_yard = CHandle<CGroup>();
    m_device = CHandle<CDevice>();
    Manager<CGroupMgr>().ClearWithoutDB();
    Manager<CDeviceMgr>().ClearWithoutDB();
    Manager<CUserMgr>().UninitUserMgr();
    Manager<CSystemCfgMgr>().UninitSystemMgr();
    CChanelPicture::SetPictureDir(std::string());
}

uint32_t CLogSite::User(const std::string& name) const
{
    CUser* user = Manager<CUserMgr>().FindUserByName(name);
    return user ? user->GetLSH() : kNone;
}

void CLogSite::SeedSystem(int count, long start, int step, int type, uint32_t user, const std::string& prefix)
{
    RunSql(Path(), Numbers(count) +
                       "INSERT INTO TLog_System (HappenTime, LogType, Content, CurrentUserLSH) SELECT " +
                       Time(start, step) + ", " + std::to_string(type) + ", " + Content(prefix) + ", " +
                       Key(user) + " FROM n;");
}

void CLogSite::SeedOperation(int count, long start, int step, int code, uint32_t user, uint32_t group,
                             uint32_t camera, const std::string& prefix)
{
    RunSql(Path(),
           Numbers(count) +
               "INSERT INTO TLog_Operation (DeviceLSH, GroupLSH, StreamLSH, HappenTime, LogType, Content, "
               "CurrentUserLSH, IsSnapshot, SnapShotFileLSH, IsClip, ClipFileLSH) SELECT -1, " +
               Key(group) + ", " + Key(camera) + ", " + Time(start, step) + ", " + std::to_string(code) +
               ", " + Content(prefix) + ", " + Key(user) + ", 0, -1, 0, -1 FROM n;");
}

void CLogSite::SeedAlarm(int count, long start, int step, int type, uint32_t device, uint32_t channel,
                         uint32_t user, const std::string& prefix)
{
    RunSql(Path(),
           Numbers(count) +
               "INSERT INTO TLog_Alarm (DeviceLSH, ChannelLSH, NVRLSH, DecoderLSH, HappenTime, LogType, "
               "Content, Details, CurrentUserLSH, Comment) SELECT " +
               Key(device) + ", " + Key(channel) + ", -1, -1, " + Time(start, step) + ", " +
               std::to_string(type) + ", " + Content(prefix) + ", 'detail ' || (i + 1), " + Key(user) +
               ", 'note ' || (i + 1) FROM n;");
}

void CLogSite::AddOperation(long time, int code, uint32_t user, const std::string& content, uint32_t camera,
                            int64_t clip, int64_t snapshot)
{
    const uint32_t group = camera == kNone ? kNone : m_lobby->GetLSH();
    RunSql(Path(),
           "INSERT INTO TLog_Operation (DeviceLSH, GroupLSH, StreamLSH, HappenTime, LogType, Content, "
           "CurrentUserLSH, IsSnapshot, SnapShotFileLSH, IsClip, ClipFileLSH) VALUES (" +
               Key(camera == kNone ? kNone : m_device->GetLSH()) + ", " + Key(group) + ", " + Key(camera) +
               ", datetime(" + std::to_string(time) + ", 'unixepoch'), " + std::to_string(code) + ", '" +
               content + "', " + Key(user) + ", " + (snapshot >= 0 ? "1" : "0") + ", " +
               std::to_string(snapshot) + ", " + (clip >= 0 ? "1" : "0") + ", " + std::to_string(clip) +
               ");");
}

uint32_t CLogSite::AddClip(const std::string& path)
{
    RunSql(Path(),
           "INSERT INTO TInfo_ClipFile (ChannelLSH, StreamLSH, FileType, CreateTime, FileName, Picture, "
           "FilePath) VALUES (1, 1, 0, '2024-06-01 10:00:00', 'clip.mp4', '', '" +
               path + "');");
    return uint32_t(std::stoul(QueryColumn(Path(), "SELECT MAX(LSH) FROM TInfo_ClipFile").at(0)));
}

uint32_t CLogSite::AddSnapshot(const std::string& path)
{
    RunSql(Path(), "INSERT INTO TInfo_SnapshotFile (ChannelLSH, StreamLSH, CreateTime, FileName, FilePath) "
                   "VALUES (1, 1, '2024-06-01 10:00:00', 'shot.jpg', '" +
                       path + "');");
    return uint32_t(std::stoul(QueryColumn(Path(), "SELECT MAX(LSH) FROM TInfo_SnapshotFile").at(0)));
}

} // namespace DizidTest
