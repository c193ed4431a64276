// Request handlers of a simulated device.
#include "DeviceConnection.h"

#include "AbilityDocuments.h"
#include "BackupDisks.h"
#include "CommandTable.h"
#include "ConfigCommands.h"
#include "DeviceRequests.h"
#include "JpegMaker.h"
#include "PlaybackSource.h"
#include "RaidArrays.h"

#include <algorithm>
#include <arpa/inet.h>
#include <chrono>
#include <cstring>
#include <ctime>
#include <netinet/in.h>
#include <sys/socket.h>
#include <thread>

namespace DevSim
{
namespace
{
constexpr unsigned kAnswerTimeoutMs = 5000;
constexpr size_t kMaxUserName = 64;
constexpr size_t kMaxPassword = 64;
constexpr size_t kMaxRecord = 1024 * 1024;
constexpr unsigned kRebootDownMs = 300;

void AppendRecord(DevWire::CWriter& answer, const std::vector<uint8_t>& record)
{
    answer.Blob(record.data(), record.size());
}
} // namespace

const CDeviceConnection::tagHandler CDeviceConnection::kHandlers[] = {
    {DevWire::kHello, Stage::Fresh, &CDeviceConnection::OnHello},
    {DevWire::kLogin, Stage::Greeted, &CDeviceConnection::OnLogin},
    {DevWire::kTalkOpen, Stage::Greeted, &CDeviceConnection::OnTalkOpen},
    {DevWire::kAlarmOpen, Stage::Greeted, &CDeviceConnection::OnAlarmOpen},
    {DevWire::kLogout, Stage::LoggedIn, &CDeviceConnection::OnLogout},
    {DevWire::kKeepAlive, Stage::LoggedIn, &CDeviceConnection::OnKeepAlive},
    {DevWire::kKeepAlive, Stage::Talking, &CDeviceConnection::OnKeepAlive},
    {DevWire::kGetConfig, Stage::LoggedIn, &CDeviceConnection::OnGetConfig},
    {DevWire::kSetConfig, Stage::LoggedIn, &CDeviceConnection::OnSetConfig},
    {DevWire::kGetWorkState, Stage::LoggedIn, &CDeviceConnection::OnGetWorkState},
    {DevWire::kGetAbility, Stage::LoggedIn, &CDeviceConnection::OnGetAbility},
    {DevWire::kCaptureJpeg, Stage::LoggedIn, &CDeviceConnection::OnCaptureJpeg},
    {DevWire::kGetDeviceConfig, Stage::LoggedIn, &CDeviceConnection::OnGetDeviceConfig},
    {DevWire::kRemoteControl, Stage::LoggedIn, &CDeviceConnection::OnRemoteControl},
    {DevWire::kReboot, Stage::LoggedIn, &CDeviceConnection::OnReboot},
    {DevWire::kRestoreConfig, Stage::LoggedIn, &CDeviceConnection::OnRestoreConfig},
    {DevWire::kOperationStart, Stage::LoggedIn, &CDeviceConnection::OnOperationStart},
    {DevWire::kOperationProgress, Stage::LoggedIn, &CDeviceConnection::OnOperationProgress},
    {DevWire::kOperationClose, Stage::LoggedIn, &CDeviceConnection::OnOperationClose},
    {DevWire::kRaidOperation, Stage::LoggedIn, &CDeviceConnection::OnRaidOperation},
    {DevWire::kUploadFile, Stage::LoggedIn, &CDeviceConnection::OnUploadFile},
    {DevWire::kFirmwareUpgrade, Stage::LoggedIn, &CDeviceConnection::OnFirmwareUpgrade},
    {DevWire::kConfigFileGet, Stage::LoggedIn, &CDeviceConnection::OnConfigFileGet},
    {DevWire::kConfigFileSet, Stage::LoggedIn, &CDeviceConnection::OnConfigFileSet},
    {DevWire::kBackupDiskList, Stage::LoggedIn, &CDeviceConnection::OnBackupDiskList},
    {DevWire::kBackupStart, Stage::LoggedIn, &CDeviceConnection::OnBackupStart},
    {DevWire::kTalkAudio, Stage::Talking, &CDeviceConnection::OnTalkAudio},
    {DevWire::kBroadcastOpen, Stage::Greeted, &CDeviceConnection::OnBroadcastOpen},
    {DevWire::kBroadcastAudio, Stage::Broadcasting, &CDeviceConnection::OnBroadcastAudio},
    {DevWire::kKeepAlive, Stage::Broadcasting, &CDeviceConnection::OnKeepAlive},
    {DevWire::kPtzControl, Stage::LoggedIn, &CDeviceConnection::OnPtzControl},
    {DevWire::kPtzPreset, Stage::LoggedIn, &CDeviceConnection::OnPtzPreset},
    {DevWire::kPtzCruise, Stage::LoggedIn, &CDeviceConnection::OnPtzCruise},
    {DevWire::kPtzGetCruise, Stage::LoggedIn, &CDeviceConnection::OnPtzGetCruise},
    {DevWire::kPtzTrack, Stage::LoggedIn, &CDeviceConnection::OnPtzTrack},
    {DevWire::kPtzZoomBox, Stage::LoggedIn, &CDeviceConnection::OnPtzZoomBox},
    {DevWire::kPtzLens, Stage::LoggedIn, &CDeviceConnection::OnPtzLens},
    {DevWire::kStreamOpen, Stage::Greeted, &CDeviceConnection::OnStreamOpen},
    {DevWire::kPlaybackOpen, Stage::Greeted, &CDeviceConnection::OnPlaybackOpen},
    {DevWire::kMakeKeyFrame, Stage::LoggedIn, &CDeviceConnection::OnMakeKeyFrame},
    {DevWire::kPreviewRequest, Stage::LoggedIn, &CDeviceConnection::OnPreviewRequest},
};

CDeviceConnection::CDeviceConnection(CSimDevice& device, int fd, const std::atomic<bool>& stopping)
    : m_device(device), m_fd(fd), m_stopping(stopping)
{
    m_device.AddLink(m_fd);
}

CDeviceConnection::~CDeviceConnection()
{
    m_echo.reset();
    if (m_stage == Stage::Broadcasting)
    {
        --m_device.Voice().broadcastLinks;
    }
    if (m_stage == Stage::LoggedIn)
    {
        m_device.RemoveSession(m_token);
    }
    m_device.EndTalk(this);
    m_device.RemoveLink(m_fd);
}

void CDeviceConnection::Run()
{
    // The handshake first: nothing of the link travels outside TLS.
    const auto context = m_device.TlsContext();
    DevWire::IoStatus status = DevWire::IoStatus::Failed;
    m_tls = context ? DevWire::CLinkTls::Accept(m_fd, *context, DevWire::DeadlineIn(kAnswerTimeoutMs), status)
                    : nullptr;
    if (!m_tls)
    {
        return;
    }
    DevWire::tagFrame frame;
    while (!m_stopping.load())
    {
        // A device that went down answers nothing, also on a link that reached it just before.
        const DevWire::IoStatus received = DevWire::RecvFrame(m_fd, m_tls.get(), frame, DevWire::kNoDeadline);
        if (received == DevWire::IoStatus::Forged)
        {
            ++m_device.Faults().forgedFrames; // the library told the client with its alert
            break;
        }
        if (received != DevWire::IoStatus::Ok || m_device.IsDown() || !Serve(frame))
        {
            break;
        }
        if (m_stage == Stage::Alarming)
        {
            m_device.Alarms().ServeLink(m_fd, *m_tls, m_stopping);
            break;
        }
        if (m_stream)
        {
            RunStream();
            break;
        }
        if (m_playback)
        {
            RunPlayback();
            break;
        }
    }
}

void CDeviceConnection::Stall() const
{
    // The stall is read again while waiting, so "stall <device> 0" releases a held answer.
    const auto start = std::chrono::steady_clock::now();
    while (std::chrono::steady_clock::now() - start <
               std::chrono::milliseconds(m_device.Faults().stallMs.load()) &&
           !m_stopping.load() && !m_device.IsDown())
    {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
}

bool CDeviceConnection::Serve(const DevWire::tagFrame& frame)
{
    if (m_device.Faults().stallMs.load() > 0)
    {
        // Counted so that a test can wait until its request reached the stalled device.
        const bool counted = frame.header.code != DevWire::kKeepAlive;
        if (counted)
        {
            ++m_device.Faults().heldRequests;
        }
        Stall();
        if (counted)
        {
            --m_device.Faults().heldRequests;
        }
    }
    if (m_device.Faults().garbage.load())
    {
        const std::vector<uint8_t> noise(24, 0xA5);
        std::lock_guard<std::mutex> send(m_sendMutex);
        return DevWire::SendAll(m_fd, m_tls.get(), noise.data(), noise.size(),
                                DevWire::DeadlineIn(kAnswerTimeoutMs)) == DevWire::IoStatus::Ok;
    }
    int status = DEZ_ERR_ORDER;
    DevWire::CWriter body;
    DevWire::CReader request(frame.payload);
    bool known = false;
    for (const auto& entry : kHandlers)
    {
        if (entry.code != frame.header.code)
        {
            continue;
        }
        known = true;
        if (entry.stage == m_stage)
        {
            status = (this->*entry.handler)(request, body);
            break;
        }
    }
    if (!known)
    {
        const tagDeviceRequest* extra = FindDeviceRequest(frame.header.code);
        const int refused = frame.header.code == DevWire::kSearchOpen ? SearchRightRefusal(frame.payload) : 0;
        status = extra == nullptr             ? DEZ_ERR_UNSUPPORTED
                 : m_stage != Stage::LoggedIn ? DEZ_ERR_ORDER
                 : refused != 0               ? refused
                                              : extra->handle(m_device, request, body);
    }
    if (status == kNoAnswer)
    {
        return true;
    }
    if (status != DEZ_ERR_NONE)
    {
        body.Data().clear();
    }
    const DevWire::IoStatus sent = Answer(frame, status, body);
    if (m_restartAfterAnswer)
    {
        m_device.Restart(kRebootDownMs);
        return false;
    }
    return sent == DevWire::IoStatus::Ok && !m_closeAfterAnswer;
}

DevWire::IoStatus CDeviceConnection::Answer(const DevWire::tagFrame& request, int status,
                                            const DevWire::CWriter& body)
{
    std::lock_guard<std::mutex> send(m_sendMutex);
    return DevWire::SendFrame(m_fd, m_tls.get(), request.header.code | DevWire::kAnswerFlag,
                              request.header.sequence, DevWire::AnswerPayload(status, body.Data()),
                              DevWire::DeadlineIn(kAnswerTimeoutMs));
}

int CDeviceConnection::OnHello(DevWire::CReader& request, DevWire::CWriter& answer)
{
    uint16_t version = 0;
    if (!request.U16(version) || !request.AtEnd())
    {
        return DEZ_ERR_BAD_DATA;
    }
    if (version != DevWire::kProtocolVersion)
    {
        return DEZ_ERR_VERSION;
    }
    m_stage = Stage::Greeted;
    answer.U16(DevWire::kProtocolVersion);
    return DEZ_ERR_NONE;
}

int CDeviceConnection::RefuseLogin(int status)
{
    // Only a few guesses per connection.
    if (++m_loginFailures >= DevWire::kMaxLoginFailures)
    {
        m_closeAfterAnswer = true;
    }
    return status;
}

int CDeviceConnection::OnLogin(DevWire::CReader& request, DevWire::CWriter& answer)
{
    std::string user;
    std::string password;
    if (!request.Text(user, kMaxUserName) || !request.Text(password, kMaxPassword) || !request.AtEnd())
    {
        return DEZ_ERR_BAD_DATA;
    }
    ++m_device.Faults().loginRequests;
    if (const int refused = m_device.Faults().refuseError.load())
    {
        return refused;
    }
    const bool impostor = m_device.Faults().impostor.load();
    const auto& users = m_device.Profile().users;
    const auto account =
        std::find_if(users.begin(), users.end(), [&user](const auto& kept) { return kept.name == user; });
    const bool accepted =
        account != users.end() && account->password.size() == password.size() &&
        DevWire::SameSecret(reinterpret_cast<const uint8_t*>(account->password.data()),
                            reinterpret_cast<const uint8_t*>(password.data()), password.size());
    if (accepted)
    {
        m_account = *account;
    }
    if (!accepted && !impostor)
    {
        return RefuseLogin(DEZ_ERR_PASSWORD);
    }
    if (m_device.LinkCount() > m_device.Profile().maxLinks)
    {
        return DEZ_ERR_TOO_MANY_LINKS;
    }
    std::vector<uint8_t> linkToken(DevWire::kLinkTokenSize);
    if (!DevWire::RandomBytes(m_token.data(), m_token.size()) ||
        !DevWire::RandomBytes(linkToken.data(), linkToken.size()))
    {
        return DEZ_ERR_OPERATION;
    }
    m_device.AddSession(m_token, linkToken);
    m_stage = Stage::LoggedIn;
    m_userName = user;
    const DEZ_DEVICEINFO_V30 info = m_device.Info();
    answer.Raw(&info, sizeof info)
        .Raw(m_token.data(), m_token.size())
        .Raw(linkToken.data(), linkToken.size());
    return DEZ_ERR_NONE;
}

int CDeviceConnection::ProveLink(DevWire::CReader& request)
{
    SessionToken token{};
    uint8_t linkToken[DevWire::kLinkTokenSize];
    if (!request.Raw(token.data(), token.size()) || !request.Raw(linkToken, sizeof linkToken))
    {
        return DEZ_ERR_BAD_DATA;
    }
    const std::vector<uint8_t> expected = m_device.LinkToken(token);
    if (expected.empty())
    {
        return RefuseLogin(DEZ_ERR_USER_ID);
    }
    if (expected.size() != sizeof linkToken ||
        !DevWire::SameSecret(expected.data(), linkToken, sizeof linkToken))
    {
        return RefuseLogin(DEZ_ERR_PASSWORD);
    }
    return DEZ_ERR_NONE;
}

int CDeviceConnection::OnLogout(DevWire::CReader&, DevWire::CWriter&)
{
    m_closeAfterAnswer = true;
    return DEZ_ERR_NONE;
}

int CDeviceConnection::OnKeepAlive(DevWire::CReader&, DevWire::CWriter&)
{
    return DEZ_ERR_NONE;
}

int CDeviceConnection::OnGetConfig(DevWire::CReader& request, DevWire::CWriter& answer)
{
    uint32_t command = 0;
    int32_t channel = 0;
    if (!request.U32(command) || !request.I32(channel) || !request.AtEnd())
    {
        return DEZ_ERR_BAD_DATA;
    }
    std::vector<uint8_t> record;
    int status = m_device.Gate().Refusal(command, channel);
    if (status == DEZ_ERR_NONE)
    {
        status = ReadConfig(m_device, command, channel, record);
    }
    AppendRecord(answer, record);
    return status;
}

int CDeviceConnection::OnSetConfig(DevWire::CReader& request, DevWire::CWriter&)
{
    uint32_t command = 0;
    int32_t channel = 0;
    const uint8_t* data = nullptr;
    size_t size = 0;
    if (!request.U32(command) || !request.I32(channel) || !request.Blob(data, size, kMaxRecord) ||
        !request.AtEnd())
    {
        return DEZ_ERR_BAD_DATA;
    }
    m_device.Gate().NoteWrite(command, channel);
    if (const int refused = m_device.Gate().Refusal(command, channel))
    {
        return refused;
    }
    if (!m_account.Holds(kRemoteParameterSettings))
    {
        return DEZ_ERR_NO_PRIVILEGE;
    }
    const int status = WriteConfig(m_device, command, channel, std::vector<uint8_t>(data, data + size));
    if (status == DEZ_ERR_NONE)
    {
        NoteInLog(kLogSetParameters, channel > 0 ? static_cast<uint32_t>(channel) : 0,
                  "Parameters " + std::to_string(command) + " set");
    }
    return status;
}

int CDeviceConnection::OnGetWorkState(DevWire::CReader& request, DevWire::CWriter& answer)
{
    if (!request.AtEnd())
    {
        return DEZ_ERR_BAD_DATA;
    }
    DEZ_WORKSTATE_V30 state;
    m_device.FillWorkState(state);
    answer.Blob(&state, sizeof state);
    return DEZ_ERR_NONE;
}

int CDeviceConnection::OnGetAbility(DevWire::CReader& request, DevWire::CWriter& answer)
{
    uint32_t ability = 0;
    const uint8_t* input = nullptr;
    size_t inputSize = 0;
    if (!request.U32(ability) || !request.Blob(input, inputSize, kMaxRecord) || !request.AtEnd())
    {
        return DEZ_ERR_BAD_DATA;
    }
    if (const int refused = m_device.Gate().Refusal("ability" + std::to_string(ability)))
    {
        return refused;
    }
    if (ability != DEZ_PIC_CAPTURE_ABILITY)
    {
        std::vector<uint8_t> record;
        const int status =
            AnswerAbility(m_device, ability, std::vector<uint8_t>(input, input + inputSize), record);
        AppendRecord(answer, record);
        return status;
    }
    int32_t channel = 0;
    if (inputSize != sizeof channel)
    {
        return DEZ_ERR_PARAMETER;
    }
    std::memcpy(&channel, input, sizeof channel);
    if (!m_device.IsVideoChannel(channel))
    {
        return DEZ_ERR_CHANNEL;
    }
    auto record = std::make_unique<tagDEZ_COMPRESSIONCFG_ABILITY>();
    std::memset(record.get(), 0, sizeof *record);
    record->size = sizeof *record;
    record->listCount = 1;
    DEZ_ABILITY_LIST& list = record->lists[0];
    list.type = DEZ_ABILITY_JPEG_SIZES;
    for (uint16_t code : m_device.AbilitySizes())
    {
        uint32_t width = 0;
        uint32_t height = 0;
        CJpegMaker::SizeOf(code, width, height);
        DEZ_ABILITY_ITEM& item = list.items[list.itemCount++];
        item.value = code;
        item.pixels = width * height;
        std::snprintf(item.description, sizeof item.description, "%u*%u", width, height);
    }
    answer.Blob(record.get(), sizeof *record);
    return DEZ_ERR_NONE;
}

int CDeviceConnection::OnCaptureJpeg(DevWire::CReader& request, DevWire::CWriter& answer)
{
    int32_t channel = 0;
    uint16_t sizeCode = 0;
    uint16_t quality = 0;
    if (!request.I32(channel) || !request.U16(sizeCode) || !request.U16(quality) || !request.AtEnd())
    {
        return DEZ_ERR_BAD_DATA;
    }
    if (!m_device.IsVideoChannel(channel))
    {
        return DEZ_ERR_CHANNEL;
    }
    const auto& sizes = m_device.Profile().jpegSizes;
    if (std::find(sizes.begin(), sizes.end(), sizeCode) == sizes.end())
    {
        return DEZ_ERR_UNSUPPORTED;
    }
    const std::vector<uint8_t> jpeg =
        m_device.Profile().jpegFails ? std::vector<uint8_t>() : CJpegMaker::Make(sizeCode, channel, quality);
    if (jpeg.empty())
    {
        return DEZ_ERR_OPERATION;
    }
    AppendRecord(answer, jpeg);
    return DEZ_ERR_NONE;
}

int CDeviceConnection::OnGetDeviceConfig(DevWire::CReader& request, DevWire::CWriter& answer)
{
    uint32_t command = 0;
    uint32_t count = 0;
    const uint8_t* conditions = nullptr;
    size_t size = 0;
    if (!request.U32(command) || !request.U32(count) || !request.Blob(conditions, size, kMaxRecord) ||
        !request.AtEnd())
    {
        return DEZ_ERR_BAD_DATA;
    }
    std::vector<uint8_t> status;
    std::vector<uint8_t> answers;
    int result = m_device.Gate().Refusal(command, CConfigGate::kAnyChannel);
    if (result == DEZ_ERR_NONE)
    {
        result = QueryConfig(m_device, command, count, std::vector<uint8_t>(conditions, conditions + size),
                             status, answers);
    }
    answer.Blob(status.data(), status.size()).Blob(answers.data(), answers.size());
    return result;
}

int CDeviceConnection::OnRemoteControl(DevWire::CReader& request, DevWire::CWriter&)
{
    uint32_t command = 0;
    const uint8_t* input = nullptr;
    size_t size = 0;
    if (!request.U32(command) || !request.Blob(input, size, kMaxRecord) || !request.AtEnd())
    {
        return DEZ_ERR_BAD_DATA;
    }
    if (const int refused = m_device.Gate().Refusal(command, CConfigGate::kAnyChannel))
    {
        return refused;
    }
    return RemoteControl(m_device, command, std::vector<uint8_t>(input, input + size));
}

int CDeviceConnection::OnReboot(DevWire::CReader& request, DevWire::CWriter&)
{
    if (!request.AtEnd())
    {
        return DEZ_ERR_BAD_DATA;
    }
    if (const int refused = m_device.Gate().Refusal("reboot"))
    {
        return refused;
    }
    if (!m_account.Holds(kRemoteShutdownReboot))
    {
        return DEZ_ERR_NO_RIGHT;
    }
    NoteInLog(kLogRemoteReboot, 0, "Rebooted by a client");
    m_restartAfterAnswer = true;
    return DEZ_ERR_NONE;
}

int CDeviceConnection::OnRestoreConfig(DevWire::CReader& request, DevWire::CWriter&)
{
    if (!request.AtEnd())
    {
        return DEZ_ERR_BAD_DATA;
    }
    if (const int refused = m_device.Gate().Refusal("reset"))
    {
        return refused;
    }
    if (!m_account.Holds(kRemoteShutdownReboot))
    {
        return DEZ_ERR_NO_RIGHT;
    }
    return m_device.Store().Clear() ? DEZ_ERR_NONE : DEZ_ERR_OPERATION;
}

// A RAID change; the control port's "deny raid" refuses every one.
int CDeviceConnection::OnRaidOperation(DevWire::CReader& request, DevWire::CWriter& answer)
{
    uint32_t kind = 0;
    const uint8_t* input = nullptr;
    size_t size = 0;
    if (!request.U32(kind) || !request.Blob(input, size, kMaxRecord) || !request.AtEnd())
    {
        return DEZ_ERR_BAD_DATA;
    }
    if (const int refused = m_device.Gate().Refusal("raid"))
    {
        return refused;
    }
    return RaidOperation(m_device, kind, std::vector<uint8_t>(input, input + size), answer);
}

int CDeviceConnection::OnBackupDiskList(DevWire::CReader& request, DevWire::CWriter& answer)
{
    if (!request.AtEnd())
    {
        return DEZ_ERR_BAD_DATA;
    }
    const std::vector<uint8_t> list = BackupDiskList(m_device);
    answer.Blob(list.data(), list.size());
    return DEZ_ERR_NONE;
}

int CDeviceConnection::OnBackupStart(DevWire::CReader& request, DevWire::CWriter& answer)
{
    uint32_t kind = 0;
    const uint8_t* input = nullptr;
    size_t size = 0;
    if (!request.U32(kind) || !request.Blob(input, size, kMaxRecord) || !request.AtEnd())
    {
        return DEZ_ERR_BAD_DATA;
    }
    if (const int refused = m_device.Gate().Refusal(CLongOperations::KindName(LongOperation::Backup)))
    {
        return refused;
    }
    if (!m_account.Holds(kRemotePlayback))
    {
        return DEZ_ERR_NO_PRIVILEGE;
    }
    if (const int error = TakeBackupRequest(m_device, kind, std::vector<uint8_t>(input, input + size)))
    {
        return error;
    }
    answer.I32(m_device.Operations().Start(LongOperation::Backup, kind));
    return DEZ_ERR_NONE;
}

int CDeviceConnection::OnOperationStart(DevWire::CReader& request, DevWire::CWriter& answer)
{
    uint32_t code = 0;
    uint32_t target = 0;
    if (!request.U32(code) || !request.U32(target) || !request.AtEnd())
    {
        return DEZ_ERR_BAD_DATA;
    }
    if (code >= static_cast<uint32_t>(LongOperation::Count) || code == DevWire::kOperationRaidTask)
    {
        return DEZ_ERR_UNSUPPORTED;
    }
    const auto kind = static_cast<LongOperation>(code);
    if (const int refused = m_device.Gate().Refusal(CLongOperations::KindName(kind)))
    {
        return refused;
    }
    if (kind == LongOperation::Format && !m_account.Holds(kRemoteAdvancedManagement))
    {
        return DEZ_ERR_NO_PRIVILEGE;
    }
    if (kind == LongOperation::Format && target >= m_device.Info().diskCount)
    {
        return DEZ_ERR_PARAMETER;
    }
    // Only a device with a RAID adapter upgrades the adapter's firmware.
    std::vector<uint8_t> disks;
    if (kind == LongOperation::Upgrade && target == DevWire::kUpgradeRaidAdapter &&
        ReadConfig(m_device, DevWire::kRecordPhysicalDisks, 0, disks) != DEZ_ERR_NONE)
    {
        return DEZ_ERR_UNSUPPORTED;
    }
    answer.I32(kind == LongOperation::RaidRescan ? StartRaidScan(m_device, target)
                                                 : m_device.Operations().Start(kind, target));
    if (kind == LongOperation::Format)
    {
        NoteInLog(kLogRemoteFormat, 0, "HDD " + std::to_string(target + 1) + " formatted");
    }
    else if (kind == LongOperation::Upgrade)
    {
        NoteInLog(kLogRemoteUpgrade, 0, "Firmware upgrade started");
    }
    return DEZ_ERR_NONE;
}

int CDeviceConnection::SearchRightRefusal(const std::vector<uint8_t>& payload) const
{
    DevWire::CReader peek(payload);
    uint32_t kind = 0;
    if (!peek.U32(kind))
    {
        return 0;
    }
    const bool fileSearch = kind == DevWire::kSearchFiles || kind == DevWire::kSearchPcNvrFiles;
    if (fileSearch && !m_account.Holds(kRemotePlayback))
    {
        return DEZ_ERR_NO_PRIVILEGE;
    }
    if (kind == DevWire::kSearchLog && !m_account.Holds(kRemoteLogQuery))
    {
        return DEZ_ERR_NO_PRIVILEGE;
    }
    return 0;
}

void CDeviceConnection::NoteInLog(uint32_t minorType, uint32_t channel, const std::string& description)
{
    tagLogEntry entry;
    entry.time = static_cast<int64_t>(std::time(nullptr));
    entry.major = kLogOperation;
    entry.minor = minorType;
    entry.channel = channel;
    entry.remoteUser = m_userName;
    sockaddr_in peer{};
    socklen_t length = sizeof peer;
    char address[INET_ADDRSTRLEN] = {};
    if (getpeername(m_fd, reinterpret_cast<sockaddr*>(&peer), &length) == 0 && peer.sin_family == AF_INET &&
        inet_ntop(AF_INET, &peer.sin_addr, address, sizeof address) != nullptr)
    {
        entry.remoteHost = address;
    }
    entry.description = description;
    m_device.Log().Add(std::move(entry));
}

int CDeviceConnection::OnOperationProgress(DevWire::CReader& request, DevWire::CWriter& answer)
{
    int32_t id = 0;
    if (!request.I32(id) || !request.AtEnd())
    {
        return DEZ_ERR_BAD_DATA;
    }
    tagOperationProgress progress;
    if (const int status = m_device.Operations().Progress(id, progress))
    {
        return status;
    }
    if (progress.state == 1) // done
    {
        FinishRaidFastConfig(m_device, id);
    }
    answer.U32(progress.target).U32(progress.percent).U32(progress.state);
    return DEZ_ERR_NONE;
}

int CDeviceConnection::OnOperationClose(DevWire::CReader& request, DevWire::CWriter&)
{
    int32_t id = 0;
    if (!request.I32(id) || !request.AtEnd())
    {
        return DEZ_ERR_BAD_DATA;
    }
    return m_device.Operations().Close(id) ? DEZ_ERR_NONE : DEZ_ERR_USER_ID;
}

int CDeviceConnection::OnAlarmOpen(DevWire::CReader& request, DevWire::CWriter&)
{
    if (const int refused = ProveLink(request))
    {
        return refused;
    }
    if (!request.AtEnd())
    {
        return DEZ_ERR_BAD_DATA;
    }
    m_stage = Stage::Alarming;
    return DEZ_ERR_NONE;
}
} // namespace DevSim
