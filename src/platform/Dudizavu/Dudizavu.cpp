// The C entry points of the SDK: argument checks, one exchange with the device,
// the answer into the caller's record.
#include "platform/Dudizavu/Dudizavu.h"
#include "CallerCheck.h"
#include "LocalFiles.h"

#include "AlarmChannels.h"
#include "AnswerParse.h"
#include "RealPlayTable.h"
#include "SdkCore.h"
#include "SdkError.h"
#include "SdkRequest.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

using namespace Dudizavu;

namespace
{
constexpr size_t kMaxUserName = 64;
constexpr size_t kMaxPassword = 64;
constexpr size_t kMaxPath = 4096;
constexpr unsigned int kMaxRecord = 1024 * 1024;

// Only as a regular file (LocalFiles.h): a link is not followed, a FIFO or device is refused at once.
bool WriteWholeFile(const char* path, const uint8_t* data, size_t size)
{
    const unsigned int error = WriteLocalFile(path, std::vector<uint8_t>(data, data + size), 0600);
    return error == DEZ_ERR_NONE ? Succeed() : Fail(error);
}

bool Resolve(const char* server, uint16_t serverPort, const char* name, uint16_t nameLength,
             const char* serial, uint16_t serialLength, char* address, unsigned int* port)
{
    if (!Started())
    {
        return false;
    }
    if (server == nullptr || address == nullptr || (nameLength == 0 && serialLength == 0) ||
        (nameLength != 0 && name == nullptr) || (serialLength != 0 && serial == nullptr))
    {
        return Fail(DEZ_ERR_PARAMETER);
    }
    const DevWire::Deadline deadline = Core().NewDeadline();
    DevWire::IoStatus status = DevWire::IoStatus::Ok;
    const int fd = DevWire::ConnectTcp(server, serverPort, deadline, status);
    if (fd < 0)
    {
        return Fail(ConnectError(status));
    }
    CDeviceLink link(fd, nullptr); // nothing secret travels: a redirect meets the device's pin
    DevWire::CWriter request;
    request.Blob(name, nameLength).Blob(serial, serialLength);
    std::vector<uint8_t> body;
    const int result = link.Exchange(DevWire::kResolve, request.Data(), body, deadline);
    if (result != DEZ_ERR_NONE)
    {
        return Fail(static_cast<unsigned>(result));
    }
    std::string found;
    uint32_t foundPort = 0;
    if (!ParseResolveAnswer(body, found, foundPort))
    {
        return Fail(DEZ_ERR_BAD_DATA);
    }
    std::memcpy(address, found.c_str(), found.size() + 1);
    if (port != nullptr)
    {
        *port = foundPort;
    }
    return Succeed();
}

void CopyFingerprint(const std::string& shown, char* fingerprint)
{
    if (fingerprint != nullptr)
    {
        const size_t size = std::min(shown.size(), static_cast<size_t>(DEZ_FINGERPRINT_BUFFER - 1));
        std::memcpy(fingerprint, shown.data(), size);
        fingerprint[size] = '\0';
    }
}

// The log-in: TLS to the device, its certificate against the pin before the password goes,
// then the user name and password inside TLS.
int LoginPinned(const char* address, uint16_t port, const char* userName, const char* password,
                const char* pinnedFingerprint, char* fingerprint, DEZ_DEVICEINFO_V30* deviceInfo)
{
    if (!Started())
    {
        return -1;
    }
    if (address == nullptr || userName == nullptr || password == nullptr ||
        std::strlen(userName) > kMaxUserName || std::strlen(password) > kMaxPassword)
    {
        return FailHandle(DEZ_ERR_PARAMETER);
    }
    const DevWire::Deadline deadline = Core().NewDeadline();
    auto link = Greet(address, port, deadline);
    if (!link)
    {
        Core().Log().Write(LogLevel::Error, "log-in at %s:%u as '%s' failed: %u", address, port, userName,
                           LastError());
        return -1;
    }
    CopyFingerprint(link->PeerFingerprint(), fingerprint);
    if (pinnedFingerprint != nullptr && pinnedFingerprint[0] != '\0' &&
        link->PeerFingerprint() != pinnedFingerprint)
    {
        link->Close();
        Fail(DEZ_ERR_CERTIFICATE_CHANGED);
        Core().Log().Write(LogLevel::Error,
                           "log-in at %s:%u as '%s': the device showed certificate %s, not %s", address, port,
                           userName, link->PeerFingerprint().c_str(), pinnedFingerprint);
        return -1;
    }
    DevWire::CWriter request;
    request.Text(userName).Text(password);
    std::vector<uint8_t> body;
    const int result = link->Exchange(DevWire::kLogin, request.Data(), body, deadline);
    tagLoginAnswer answer;
    if (result != DEZ_ERR_NONE || !ParseLoginAnswer(body, answer))
    {
        Fail(result != DEZ_ERR_NONE ? static_cast<unsigned>(result) : DEZ_ERR_BAD_DATA);
        Core().Log().Write(LogLevel::Error, "log-in at %s:%u as '%s' refused: %u", address, port, userName,
                           LastError());
        return -1;
    }
    auto session = std::make_shared<tagSession>();
    session->sessionId = answer.sessionId;
    session->linkToken = answer.linkToken;
    session->fingerprint = link->PeerFingerprint();
    session->address = address;
    session->port = port;
    session->link = std::move(link);
    const int userID = Core().AddSession(std::move(session));
    if (deviceInfo != nullptr)
    {
        *deviceInfo = answer.info;
    }
    Core().Log().Write(LogLevel::Info, "log-in %d at %s:%u as '%s'", userID, address, port, userName);
    Succeed();
    return userID;
}
} // namespace

extern "C"
{

    DEZ_BOOL DEZ_Init(void)
    {
        const Dudizavu::CEntryName entry(__func__);
        return Result(Core().Init() && Succeed());
    }

    DEZ_BOOL DEZ_Cleanup(void)
    {
        const Dudizavu::CEntryName entry(__func__);
        // An alarm callback cannot clean up under itself: refused before anything stops.
        if (!CAlarmChannels::Instance().CloseAll())
        {
            return Result(Fail(DEZ_ERR_ORDER));
        }
        CRealPlayTable::Instance().CloseAll();
        return Result(Core().Cleanup() ? Succeed() : Fail(DEZ_ERR_ORDER));
    }

    DEZ_BOOL DEZ_SetLogToFile(int level, const char* directory, DEZ_BOOL autoDelete)
    {
        const Dudizavu::CEntryName entry(__func__);
        if (!Core().Log().Open(level, directory != nullptr ? directory : "", autoDelete != DEZ_FALSE))
        {
            return Result(Fail(DEZ_ERR_LOG_FILE));
        }
        Core().Log().Write(LogLevel::Info, "log opened at level %d", level);
        return Result(Succeed());
    }

    DEZ_BOOL DEZ_LoadAdditionalLib(int type, const char* path)
    {
        const Dudizavu::CEntryName entry(__func__);
        if (path == nullptr)
        {
            return Result(Fail(DEZ_ERR_PARAMETER));
        }
        Core().Log().Write(LogLevel::Info, "additional library %d named: %s (not needed)", type, path);
        return Result(Succeed());
    }

    DEZ_BOOL DEZ_SetConnectTime(unsigned int milliseconds, unsigned int /*tryTimes*/)
    {
        const Dudizavu::CEntryName entry(__func__);
        if (milliseconds == 0)
        {
            return Result(Fail(DEZ_ERR_PARAMETER));
        }
        Core().SetConnectTimeMs(milliseconds);
        return Result(Succeed());
    }

    DEZ_BOOL DEZ_SetExceptionCallBack_V30(unsigned int /*message*/, void* /*window*/,
                                          DEZ_EXCEPTION_CALLBACK callback, void* user)
    {
        const Dudizavu::CEntryName entry(__func__);
        Core().Exceptions().Set(callback, user);
        return Result(Succeed());
    }

    unsigned int DEZ_GetLastError(void)
    {
        const Dudizavu::CEntryName entry(__func__);
        return LastError();
    }

    const char* DEZ_GetErrorMsg(unsigned int* errorNumber)
    {
        const Dudizavu::CEntryName entry(__func__);
        const unsigned int error = LastError();
        if (errorNumber != nullptr)
        {
            *errorNumber = error;
        }
        return ErrorText(error);
    }

    const char* DEZ_GetErrorText(unsigned int errorNumber)
    {
        const Dudizavu::CEntryName entry(__func__);
        return ErrorText(errorNumber);
    }

    int DEZ_Login_V30(const char* address, uint16_t port, const char* userName, const char* password,
                      DEZ_DEVICEINFO_V30* deviceInfo)
    {
        const Dudizavu::CEntryName entry(__func__);
        return LoginPinned(address, port, userName, password, nullptr, nullptr, deviceInfo);
    }

    int DEZ_Login_Pinned(const char* address, uint16_t port, const char* userName, const char* password,
                         const char* pinnedFingerprint, char* fingerprint, DEZ_DEVICEINFO_V30* deviceInfo)
    {
        const Dudizavu::CEntryName entry(__func__);
        return LoginPinned(address, port, userName, password, pinnedFingerprint, fingerprint, deviceInfo);
    }

    DEZ_BOOL DEZ_Logout_V30(int userID)
    {
        const Dudizavu::CEntryName entry(__func__);
        if (!Started())
        {
            return DEZ_FALSE;
        }
        const auto session = Core().TakeSession(userID);
        if (!session)
        {
            return Result(Fail(DEZ_ERR_USER_ID));
        }
        CAlarmChannels::Instance().CloseForLogin(userID);
        // Telling the device is a courtesy: the log-out holds whether it hears it or not.
        std::vector<uint8_t> body;
        session->link->Exchange(DevWire::kLogout, {}, body, Core().NewDeadline());
        session->link->Close();
        Core().Log().Write(LogLevel::Info, "log-out %d", userID);
        return Result(Succeed());
    }

    DEZ_BOOL DEZ_GetDVRIPByResolveSvr_EX(const char* serverAddress, uint16_t serverPort, const char* name,
                                         uint16_t nameLength, const char* serial, uint16_t serialLength,
                                         char* address, unsigned int* port)
    {
        const Dudizavu::CEntryName entry(__func__);
        return Result(
            Resolve(serverAddress, serverPort, name, nameLength, serial, serialLength, address, port));
    }

    DEZ_BOOL DEZ_GetDVRIPByResolveSvr(const char* serverAddress, uint16_t serverPort, const char* name,
                                      uint16_t nameLength, const char* serial, uint16_t serialLength,
                                      char* address)
    {
        const Dudizavu::CEntryName entry(__func__);
        return Result(
            Resolve(serverAddress, serverPort, name, nameLength, serial, serialLength, address, nullptr));
    }

    DEZ_BOOL DEZ_GetDVRConfig(int userID, unsigned int command, int channel, void* buffer,
                              unsigned int bufferSize, unsigned int* bytesReturned)
    {
        const Dudizavu::CEntryName entry(__func__);
        if (buffer == nullptr || bufferSize == 0)
        {
            return Result(Fail(DEZ_ERR_PARAMETER));
        }
        DevWire::CWriter request;
        request.U32(command).I32(channel);
        std::vector<uint8_t> body;
        return Result(Request(userID, DevWire::kGetConfig, request, body) &&
                      TakeRecord(body, buffer, bufferSize, bytesReturned));
    }

    DEZ_BOOL DEZ_SetDVRConfig(int userID, unsigned int command, int channel, const void* buffer,
                              unsigned int bufferSize)
    {
        const Dudizavu::CEntryName entry(__func__);
        if (buffer == nullptr || bufferSize == 0 || bufferSize > kMaxRecord)
        {
            return Result(Fail(DEZ_ERR_PARAMETER));
        }
        DevWire::CWriter request;
        request.U32(command).I32(channel).Blob(buffer, bufferSize);
        std::vector<uint8_t> body;
        return Result(Request(userID, DevWire::kSetConfig, request, body));
    }

    DEZ_BOOL DEZ_GetDVRWorkState_V30(int userID, DEZ_WORKSTATE_V30* workState)
    {
        const Dudizavu::CEntryName entry(__func__);
        if (workState == nullptr)
        {
            return Result(Fail(DEZ_ERR_PARAMETER));
        }
        std::vector<uint8_t> body;
        unsigned int size = 0;
        DEZ_WORKSTATE_V30 answer;
        if (!Request(userID, DevWire::kGetWorkState, DevWire::CWriter(), body) ||
            !TakeRecord(body, &answer, sizeof answer, &size))
        {
            return DEZ_FALSE;
        }
        if (size != sizeof answer)
        {
            return Result(Fail(DEZ_ERR_BAD_DATA));
        }
        *workState = answer;
        return DEZ_TRUE;
    }

    DEZ_BOOL DEZ_GetDeviceAbility(int userID, unsigned int ability, const char* input, unsigned int inputSize,
                                  char* output, unsigned int outputSize)
    {
        const Dudizavu::CEntryName entry(__func__);
        if (output == nullptr || outputSize == 0 || (input == nullptr && inputSize != 0) ||
            inputSize > kMaxRecord)
        {
            return Result(Fail(DEZ_ERR_PARAMETER));
        }
        DevWire::CWriter request;
        request.U32(ability).Blob(input, inputSize);
        std::vector<uint8_t> body;
        return Result(Request(userID, DevWire::kGetAbility, request, body) &&
                      TakeRecord(body, output, outputSize, nullptr));
    }

    DEZ_BOOL DEZ_CaptureJPEGPicture(int userID, int channel, const DEZ_JPEGPARA* para, const char* fileName)
    {
        const Dudizavu::CEntryName entry(__func__);
        if (para == nullptr)
        {
            return Result(Fail(DEZ_ERR_PARAMETER));
        }
        if (fileName == nullptr || fileName[0] == '\0' || std::strlen(fileName) >= kMaxPath)
        {
            return Result(Fail(DEZ_ERR_PATH));
        }
        DevWire::CWriter request;
        request.I32(channel).U16(para->sizeCode).U16(para->quality);
        std::vector<uint8_t> body;
        if (!Request(userID, DevWire::kCaptureJpeg, request, body))
        {
            return DEZ_FALSE;
        }
        const uint8_t* jpeg = nullptr;
        size_t size = 0;
        if (!ParseBlobAnswer(body, DevWire::kMaxPayload, jpeg, size) || size == 0)
        {
            return Result(Fail(DEZ_ERR_BAD_DATA));
        }
        return Result(WriteWholeFile(fileName, jpeg, size));
    }

} // extern "C"
