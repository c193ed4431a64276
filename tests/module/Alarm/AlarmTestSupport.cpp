#include "AlarmTestSupport.h"

#include "module/Log/logmodule/LogModule.h"
#include "module/Log/logmodule/LogService.h"
#include "module/Log/logmodule/LogText.h"
#include "module/Public/GeneralHandleException.h"
#include "platform/DOD/DOD.h"

#include <algorithm>
#include <cstring>

namespace AlarmTest
{
namespace
{
std::mutex g_logMutex;
std::vector<std::string> g_logLines;

void TakeLogLine(const char* line)
{
    std::lock_guard<std::mutex> lock(g_logMutex);
    g_logLines.emplace_back(line);
}
} // namespace

CRecordingListener::CRecordingListener(uint32_t deviceFilter, uint32_t channelFilter,
                                       std::set<int> ignoredKinds)
    : CAlarmListener(deviceFilter, channelFilter), m_Ignored(std::move(ignoredKinds))
{
}

CRecordingListener::~CRecordingListener()
{
    UnregisterFromCenter();
}

void CRecordingListener::Receive(const CAlarmInfo* info)
{
    Record(*info, false);
}

void CRecordingListener::ReceiveFinishAlarm(const CAlarmInfo* info)
{
    Record(*info, true);
}

void CRecordingListener::Record(const CAlarmInfo& info, bool finished)
{
    tagHeard heard;
    heard.finished = finished;
    heard.kind = info.GetAlarmType();
    heard.source = info.GetSource();
    heard.device = info.GetDeviceLSH();
    heard.channel = info.GetChannelLSH();
    heard.details = info.GetDetails();
    heard.content = info.GetContent();
    heard.time = info.GetAlarmTime();
    {
        std::lock_guard<std::mutex> lock(m_Mutex);
        m_Heard.push_back(heard);
    }
    m_Changed.notify_all();
}

std::vector<tagHeard> CRecordingListener::Heard() const
{
    std::lock_guard<std::mutex> lock(m_Mutex);
    return m_Heard;
}

std::vector<tagHeard> CRecordingListener::Received() const
{
    std::vector<tagHeard> received;
    for (const tagHeard& heard : Heard())
    {
        if (!heard.finished)
        {
            received.push_back(heard);
        }
    }
    return received;
}

size_t CRecordingListener::ReceivedCount() const
{
    return Received().size();
}

size_t CRecordingListener::FinishedCount() const
{
    return Heard().size() - ReceivedCount();
}

bool CRecordingListener::WaitReceived(size_t count, std::chrono::milliseconds timeout) const
{
    std::unique_lock<std::mutex> lock(m_Mutex);
    return m_Changed.wait_for(lock, timeout,
                              [&]
                              {
                                  return static_cast<size_t>(std::count_if(
                                             m_Heard.begin(), m_Heard.end(),
                                             [](const tagHeard& heard) { return !heard.finished; })) >= count;
                              });
}

CAlarmCameraLookup::Result CFakeCameraLookup::FindChannelCamera(uint32_t deviceLSH, uint32_t channelLSH) const
{
    std::lock_guard<std::mutex> lock(m_Mutex);
    const auto found = m_Results.find({deviceLSH, channelLSH});
    return found != m_Results.end() ? found->second : m_Default.load();
}

void CFakeCameraLookup::Set(uint32_t deviceLSH, uint32_t channelLSH, Result result)
{
    std::lock_guard<std::mutex> lock(m_Mutex);
    m_Results[{deviceLSH, channelLSH}] = result;
}

bool CFakeDirectory::FindSenderByLogin(int loginId, tagAlarmSender& sender) const
{
    if (m_Throw)
    {
        throw CGeneralHandleException<CFakeDirectory>("empty Handle cannot be dereferenced");
    }
    std::lock_guard<std::mutex> lock(m_Mutex);
    const auto found = m_Senders.find(loginId);
    if (found == m_Senders.end())
    {
        return false;
    }
    sender = found->second;
    return true;
}

void CFakeDirectory::Put(int loginId, const tagAlarmSender& sender)
{
    std::lock_guard<std::mutex> lock(m_Mutex);
    m_Senders[loginId] = sender;
}

void CFakeDirectory::Remove(int loginId)
{
    std::lock_guard<std::mutex> lock(m_Mutex);
    m_Senders.erase(loginId);
}

void CFakeTarget::LogIn(int loginId)
{
    m_LoginId = loginId;
    Notify(Event::LoggedIn);
}

void CFakeTarget::LogOut()
{
    Notify(Event::LoggingOut);
    m_LoginId = -1;
}

void CFakeTarget::Notify(Event event)
{
    m_Event = event;
    NotifyObservers();
    m_Event = Event::Other;
}

int CFakeAlarmChannels::SetupAlarmChan(int loginId)
{
    std::lock_guard<std::mutex> lock(m_Mutex);
    m_Setups.push_back(loginId);
    return m_Error != 0 ? -1 : m_NextHandle++;
}

bool CFakeAlarmChannels::CloseAlarmChan(int alarmHandle)
{
    std::lock_guard<std::mutex> lock(m_Mutex);
    m_Closes.push_back(alarmHandle);
    return true;
}

std::vector<int> CFakeAlarmChannels::Setups() const
{
    std::lock_guard<std::mutex> lock(m_Mutex);
    return m_Setups;
}

std::vector<int> CFakeAlarmChannels::Closes() const
{
    std::lock_guard<std::mutex> lock(m_Mutex);
    return m_Closes;
}

CLogCapture::CLogCapture()
{
    Clear();
    StartLogService();
    AdjustLogLevel(LOG_LEVEL_INF);
    DOD_SetDebugSink(&TakeLogLine);
    EnableTarget(LOG_TARGET_DEBUG, nullptr, 0, 0);
}

CLogCapture::~CLogCapture()
{
    GetLogService().WaitWritten(5000);
    DisableTarget(LOG_TARGET_DEBUG);
    GetLogService().WaitWritten(5000);
    DOD_SetDebugSink(nullptr);
}

std::vector<std::string> CLogCapture::Lines() const
{
    GetLogService().WaitWritten(5000);
    std::lock_guard<std::mutex> lock(g_logMutex);
    return g_logLines;
}

int CLogCapture::Count(const std::string& part) const
{
    // The log holds UTF-8; the tests name the core's texts in the device codec.
    const std::string logged = LogTextAsUtf8(part.data(), part.size());
    int count = 0;
    for (const std::string& line : Lines())
    {
        count += line.find(logged) != std::string::npos ? 1 : 0;
    }
    return count;
}

void CLogCapture::Clear()
{
    GetLogService().WaitWritten(5000);
    std::lock_guard<std::mutex> lock(g_logMutex);
    g_logLines.clear();
}

std::string UndefinedTypeLine(int type)
{
    return "[qa]"
           "SDK\xce\xb4\xb6\xa8\xd2\xe5\xb5\xc4\xb1\xa8\xbe\xaf\xc0\xe0\xd0\xcd\xa3\xac\xbf\xc9\xc4\xdc\xc0"
           "\xb4\xd4\xb4\xd3\xda\xb6\xa8\xd6\xc6\xb5\xc4\xc9\xe8\xb1\xb8\xa3\xac[" +
           std::to_string(type) + "]";
}

std::string VoidAlarmLinePrefix()
{
    return "[qa][CAlarmFactoryV30::Run]"
           "\xd3\xc9\xd3\xda\xc9\xe8\xb1\xb8\xbb\xf2\xd5\xdf\xc1\xf7\xd2\xd1\xbe\xad\xb1\xbb\xc9\xbe\xb3\xfd"
           "\xa3\xac\xb8\xc3\xcc\xf5\xb1\xa8\xbe\xaf\xce\xde\xd0\xa7\xa3\xac[";
}

tagAlarmSender MakeDevice(uint32_t lsh, const std::string& name, const std::string& serial, uint32_t startNo,
                          uint32_t count, uint32_t channelBase)
{
    tagAlarmSender device;
    device.kind = tagAlarmSender::Device;
    device.LSH = lsh;
    device.Name = name;
    device.Serial = serial;
    device.LoggedIn = true;
    device.ChannelStartNo = startNo;
    for (uint32_t i = 0; i < count; ++i)
    {
        device.EnabledChannels.push_back(
            {channelBase + i, "Camera " + std::to_string(i + 1), 0, startNo + i});
    }
    return device;
}

tagAlarmSender MakeNVR(uint32_t lsh, const std::string& name, const std::string& serial)
{
    tagAlarmSender nvr;
    nvr.kind = tagAlarmSender::NVR;
    nvr.LSH = lsh;
    nvr.Name = name;
    nvr.Serial = serial;
    nvr.LoggedIn = true;
    return nvr;
}

DEZ_ALARMER MakeAlarmer(int loginId, const std::string& serial)
{
    DEZ_ALARMER alarmer;
    std::memset(&alarmer, 0, sizeof alarmer);
    alarmer.userID = loginId;
    alarmer.userIDValid = 1;
    alarmer.serialValid = 1;
    std::memcpy(alarmer.sDeviceSerial, serial.data(), std::min(serial.size(), sizeof alarmer.sDeviceSerial));
    return alarmer;
}

DEZ_ALARMINFO_V30 MakeV30(uint32_t type)
{
    DEZ_ALARMINFO_V30 info;
    std::memset(&info, 0, sizeof info);
    info.dwType = type;
    return info;
}

DEZ_ALARMINFO MakeBasic(uint32_t type)
{
    DEZ_ALARMINFO info;
    std::memset(&info, 0, sizeof info);
    info.dwType = type;
    return info;
}

} // namespace AlarmTest
