#include "module/PreviewEx/Private/RealStream.h"

#include "module/Log/logmodule/LogModule.h"
#include "module/PreviewEx/Private/RealStreamCalls.h"
#include "module/Public/SafeMapPointer.h"

#include <algorithm>
#include <cstring>
#include <exception>
#include <mutex>

namespace Dizid
{
namespace
{
// Push connections waiting for the device's answer, by log-in handle.
CSafeMapPointer<CRealStream>& storageForUserID()
{
    static CSafeMapPointer<CRealStream> s_storage;
    return s_storage;
}

const tagRealStreamCalls& Calls()
{
    return RealStreamCalls().Get();
}

void RemoveFirst(std::vector<CRealStreamImpl*>& takers, CRealStreamImpl* taker)
{
    const auto found = std::find(takers.begin(), takers.end(), taker);
    if (found != takers.end())
        takers.erase(found);
}
} // namespace

CRealStream::CRealStream(const RealStreamParam& param) : m_struParam(param)
{
    static std::once_flag s_responseRegistered;
    std::call_once(s_responseRegistered, []
                   { Calls().setPreviewResponseCallBack(&CRealStream::PreviewResponseCallBack, nullptr); });
}

CRealStream::~CRealStream()
{
    EndThread();
    Disconnect();
    storageForUserID().Remove(m_struParam.iUserID);
}

bool CRealStream::StartTakeStream(bool& added, CRealStreamImpl* taker)
{
    DOD_MutexGuard take(m_mtxTake);
    added = false;
    if (m_iTakerCount >= kMaxTakers)
    {
        SetLastErrorCode(CErrorMgr::SubOwn, 1);
        return false;
    }
    {
        DOD_MutexGuard data(m_mtxData);
        if (std::find(m_vecTakers.begin(), m_vecTakers.end(), taker) != m_vecTakers.end())
            return true;
        if (m_iTakerCount == 0 && (m_struParam.iLinkMode < 0 || m_struParam.iLinkMode > 2))
        {
            // Refused before listing, so no taker stays behind that no count covers.
            SetLastErrorCode(CErrorMgr::SubOwn, 1);
            return false;
        }
        m_vecTakers.push_back(taker);
        added = true;
        if (HoldsHeader())
            m_vecNewTakers.push_back(taker);
    }
    if (m_iTakerCount > 0)
    {
        // The newcomer's decoder can start without waiting for the device's next key frame.
        RequestKeyFrame();
        ++m_iTakerCount;
        return true;
    }
    m_tLastDataTime = -kSilenceSeconds; // the watchdog's first pass connects at once
    m_tRetryAt = 0;
    m_nBackoff = 1;
    ++m_iTakerCount;
    BeginThread();
    return true;
}

void CRealStream::StopTakeStream(CRealStreamImpl* taker)
{
    DOD_MutexGuard take(m_mtxTake);
    {
        DOD_MutexGuard data(m_mtxData);
        const auto found = std::find(m_vecTakers.begin(), m_vecTakers.end(), taker);
        if (found == m_vecTakers.end())
            return; // a stray stop must not close a link that others still take from
        m_vecTakers.erase(found);
        RemoveFirst(m_vecNewTakers, taker);
    }
    if (--m_iTakerCount <= 0)
    {
        m_iTakerCount = 0;
        EndThread();
        Disconnect();
    }
}

bool CRealStream::IsTackStream(CRealStreamImpl* taker) const
{
    DOD_MutexGuard data(m_mtxData);
    return std::find(m_vecTakers.begin(), m_vecTakers.end(), taker) != m_vecTakers.end();
}

bool CRealStream::MakeKeyFrame() const
{
    if (m_iTakerCount == 0)
    {
        SetLastErrorCode(CErrorMgr::SubOwn, 1);
        return false;
    }
    DOD_MutexGuard data(m_mtxData);
    return RequestKeyFrame();
}

bool CRealStream::RequestKeyFrame() const
{
    const tagRealStreamCalls& calls = Calls();
    const char* name = "DEZ_MakeKeyFrame";
    DEZ_BOOL ok = 0;
    if (m_struParam.bZeroChannel)
    {
        name = "DEZ_ZeroMakeKeyFrame";
        ok = calls.zeroMakeKeyFrame(m_struParam.iUserID, m_struParam.iChannel);
    }
    else if (m_struParam.iStreamType != 0)
    {
        name = "DEZ_MakeKeyFrameSub";
        ok = calls.makeKeyFrameSub(m_struParam.iUserID, m_struParam.iChannel);
    }
    else
    {
        ok = calls.makeKeyFrame(m_struParam.iUserID, m_struParam.iChannel);
    }
    if (ok)
        return true;
    const int error = static_cast<int>(calls.getLastError());
    DOD_OutputDebug("CRealStream::StartTakeStream, %s failed, error code: %d.", name, error);
    SetLastErrorCode(CErrorMgr::SubDeviceSdk, static_cast<uint32_t>(error));
    return false;
}

void CRealStream::GetHeader(unsigned char (&header)[kHeaderSize]) const
{
    DOD_MutexGuard data(m_mtxData);
    std::memcpy(header, m_byHeader, kHeaderSize);
}

bool CRealStream::GetVideoEffect(int& brightness, int& contrast, int& saturation, int& hue)
{
    const int handle = m_iStreamHandle;
    if (handle == -1 || m_struParam.bZeroChannel || m_struParam.iLinkMode == 2)
    {
        SetLastErrorCode(CErrorMgr::SubOwn, 1);
        return false;
    }
    const tagRealStreamCalls& calls = Calls();
    if (m_struParam.iLinkMode == 1)
    {
        if (calls.getVideoParams(handle, &brightness, &contrast, &saturation, &hue) == 0)
            return true;
        SetLastErrorCode(CErrorMgr::SubOwn, 1);
        return false;
    }
    unsigned int values[4] = {};
    if (calls.clientGetVideoEffect(handle, &values[0], &values[1], &values[2], &values[3]))
    {
        brightness = static_cast<int>(values[0]);
        contrast = static_cast<int>(values[1]);
        saturation = static_cast<int>(values[2]);
        hue = static_cast<int>(values[3]);
        return true;
    }
    const int error = static_cast<int>(calls.getLastError());
    DOD_OutputDebug("[qa]CRealStream::GetVideoEffect, DEZ_ClientGetVideoEffect error: %d", error);
    SetLastErrorCode(CErrorMgr::SubDeviceSdk, static_cast<uint32_t>(error));
    return false;
}

bool CRealStream::SetVideoEffect(int brightness, int contrast, int saturation, int hue)
{
    const int handle = m_iStreamHandle;
    if (handle == -1)
    {
        SetLastErrorCode(CErrorMgr::SubOwn, 25);
        return false;
    }
    if (m_struParam.bZeroChannel || m_struParam.iLinkMode == 2)
    {
        SetLastErrorCode(CErrorMgr::SubOwn, 1);
        return false;
    }
    const tagRealStreamCalls& calls = Calls();
    if (m_struParam.iLinkMode == 1)
    {
        if (calls.setVideoParams(handle, brightness, contrast, saturation, hue) == 0)
            return true;
        SetLastErrorCode(CErrorMgr::SubOwn, 1);
        return false;
    }
    if (calls.clientSetVideoEffect(handle, static_cast<unsigned int>(brightness),
                                   static_cast<unsigned int>(contrast), static_cast<unsigned int>(saturation),
                                   static_cast<unsigned int>(hue)))
        return true;
    const int error = static_cast<int>(calls.getLastError());
    DOD_OutputDebug("[qa]CRealStream::SetVideoEffect, DEZ_ClientSetVideoEffect error: %d", error);
    SetLastErrorCode(CErrorMgr::SubDeviceSdk, static_cast<uint32_t>(error));
    return false;
}

bool CRealStream::Connect(void* payload)
{
    tagAttempt attempt;
    {
        DOD_MutexGuard connect(m_mtxConnect);
        if (m_iStreamHandle != -1)
        {
            WriteLog(LOG_LEVEL_INF, __FILE__, __LINE__,
                     "[qa][CRealStream::Connect]break connect, m_iStreamHandle != -1");
            return true;
        }
        switch (m_struParam.iLinkMode)
        {
        case 0:
            attempt = ConnectDevice();
            break;
        case 1:
            attempt = ConnectServer();
            break;
        case 2:
            attempt = ConnectPush();
            break;
        default:
            attempt.subModule = CErrorMgr::SubDeviceSdk;
            break;
        }
        const int64_t now = Calls().now();
        if (attempt.stamped)
        {
            m_tLastDataTime = now;
        }
        else if (!attempt.ok || m_struParam.iLinkMode == 2)
        {
            // An offline device (or an unanswered push request) is asked again after a growing
            // pause instead of at every pass.
            m_tRetryAt = now + m_nBackoff;
            m_nBackoff = std::min(m_nBackoff * 2, kMaxBackoffSeconds);
        }
        if (attempt.ok && attempt.stamped)
        {
            m_tRetryAt = 0;
            m_nBackoff = 1;
        }
    }
    if (!attempt.ok)
    {
        NotifyObservers(RealStreamFailed, payload, attempt.subModule, attempt.number);
        return false;
    }
    NotifyObservers(RealStreamOpen, payload, CErrorMgr::SubOwn, 0);
    return true;
}

CRealStream::tagAttempt CRealStream::ConnectDevice()
{
    tagAttempt attempt;
    attempt.subModule = CErrorMgr::SubDeviceSdk;
    if (m_struParam.iUserID == -1)
    {
        WriteLog(LOG_LEVEL_ERR, __FILE__, __LINE__,
                 "[qa][CRealStream::Connect]break connect, m_struParam.iUserID == -1");
        return attempt;
    }
    DEZ_CLIENTINFO info{};
    info.channel = m_struParam.iChannel;
    info.linkMode = (m_struParam.iStreamType != 0 ? DEZ_SUB_STREAM_FLAG : 0u) +
                    static_cast<uint32_t>(m_struParam.iProtocol);
    info.playWindow = nullptr;
    info.multicastAddress = "";
    const tagRealStreamCalls& calls = Calls();
    const int handle = m_struParam.bZeroChannel
                           ? calls.zeroStartPlay(m_struParam.iUserID, &info, &NetSDKRSCallBack, this, 1)
                           : calls.realPlay(m_struParam.iUserID, &info, &NetSDKRSCallBack, this, 1);
    attempt.stamped = true;
    if (handle == -1)
    {
        const int error = static_cast<int>(calls.getLastError());
        const char* name = m_struParam.bZeroChannel ? "DEZ_ZeroStartPlay" : "DEZ_RealPlay_V30";
        DOD_OutputDebug("[qa][CRealStream::Connect]Failed to %s error: %d, user id [%d]", name, error,
                        m_struParam.iUserID);
        WriteLog(LOG_LEVEL_ERR, __FILE__, __LINE__,
                 "[qa][CRealStream::Connect]Failed to %s error: %d, user id [%d]", name, error,
                 m_struParam.iUserID);
        attempt.number = error;
        return attempt;
    }
    return Opened(handle);
}

CRealStream::tagAttempt CRealStream::Opened(int handle)
{
    m_iStreamHandle = handle;
    tagAttempt attempt;
    attempt.ok = true;
    attempt.stamped = true;
    return attempt;
}

CRealStream::tagAttempt CRealStream::ConnectServer()
{
    tagAttempt attempt;
    attempt.stamped = true;
    attempt.subModule = CErrorMgr::SubStreamClient;
    const tagRealStreamCalls& calls = Calls();
    const int player = calls.createPlayer(nullptr, 0, &SMSRSCallBack, &SMSMsgCallBack, 0);
    // The URL carries the password: it is built here and written nowhere.
    const std::string url = BuildSmsUrl(m_struParam);
    if (player <= 0 || calls.openURL(player, url.c_str(), this) == -1)
    {
        DOD_OutputDebug("[qa][CRealStream::Connect]Failed to VTLS_CreatePlayerEx error: %d", 50);
        WriteLog(LOG_LEVEL_ERR, __FILE__, __LINE__,
                 "[qa][CRealStream::Connect]Failed to VTLS_CreatePlayerEx error: %d", 50);
        if (player > 0)
            calls.destroy(player);
        attempt.number = 50;
        return attempt;
    }
    if (calls.play(player) == -1)
    {
        calls.stop(player);
        return attempt;
    }
    return Opened(player);
}

CRealStream::tagAttempt CRealStream::ConnectPush()
{
    tagAttempt attempt;
    attempt.subModule = CErrorMgr::SubDeviceSdk;
    DEZ_PUSH_REQUEST request{};
    request.streamType = static_cast<uint8_t>(m_struParam.iStreamType);
    request.protocol = static_cast<uint8_t>(m_struParam.iProtocol);
    request.pushDataPort = 10001;
    request.pushControlPort = 10002;
    request.pushMode = 1;
    request.pushFlags = 0;
    storageForUserID().Insert(m_struParam.iUserID, this);
    const tagRealStreamCalls& calls = Calls();
    if (!calls.previewRequest(m_struParam.iUserID, m_struParam.iChannel, &request, 0))
    {
        const int error = static_cast<int>(calls.getLastError());
        DOD_OutputDebug("[qa][CRealStream::Connect]Failed to DEZ_PreviewRequest error: %d", error);
        WriteLog(LOG_LEVEL_ERR, __FILE__, __LINE__,
                 "[qa][CRealStream::Connect]Failed to DEZ_PreviewRequest error: %d", error);
        attempt.number = error;
        return attempt;
    }
    attempt.ok = true;
    attempt.subModule = CErrorMgr::SubOwn;
    return attempt;
}

void CRealStream::Disconnect()
{
    DOD_MutexGuard connect(m_mtxConnect);
    if (m_iStreamHandle == -1)
        return;
    CloseLink();
    {
        DOD_MutexGuard data(m_mtxData);
        std::memset(m_byHeader, 0, kHeaderSize);
    }
    m_iStreamHandle = -1;
}

void CRealStream::CloseLink()
{
    const tagRealStreamCalls& calls = Calls();
    const int handle = m_iStreamHandle;
    switch (m_struParam.iLinkMode)
    {
    case 2:
        calls.stopRealPlay(handle);
        if (storageForUserID().Find(m_struParam.iUserID) == this)
            storageForUserID().Remove(m_struParam.iUserID);
        break;
    case 1:
        if (calls.stop(handle) == -1)
            WriteLog(LOG_LEVEL_ERR, __FILE__, __LINE__, "[qa][CRealStream::Disconnect]failed to VTLS_Stop");
        break;
    default:
        if (m_struParam.bZeroChannel ? !calls.zeroStopPlay(handle) : !calls.stopRealPlay(handle))
            WriteLog(LOG_LEVEL_ERR, __FILE__, __LINE__,
                     "[qa][CRealStream::Disconnect]failed to %s, error: %d",
                     m_struParam.bZeroChannel ? "DEZ_ZeroStopPlay" : "DEZ_StopRealPlay",
                     static_cast<int>(calls.getLastError()));
        break;
    }
}

void CRealStream::InputData(int, unsigned int type, const unsigned char* data, unsigned int length, void*)
{
    DOD_MutexGuard guard(m_mtxData);
    if (HoldsHeader())
    {
        for (CRealStreamImpl* taker : m_vecNewTakers)
            taker->InputData(m_byHeader, kHeaderSize, 1);
    }
    m_vecNewTakers.clear();
    // A header shorter than a whole one is passed on but not kept: it is never read past its end.
    if (type == 1 && data != nullptr && length >= kHeaderSize &&
        std::memcmp(m_byHeader, data, kHeaderSize) != 0)
        std::memcpy(m_byHeader, data, kHeaderSize);
    for (CRealStreamImpl* taker : m_vecTakers)
        taker->InputData(data, length, static_cast<int>(type));
    m_tLastDataTime = Calls().now();
}

bool CRealStream::Run()
{
    const tagRealStreamCalls& calls = Calls();
    const int64_t now = calls.now();
    if (now - m_tLastDataTime >= kSilenceSeconds && now >= m_tRetryAt)
    {
        Disconnect();
        Connect(reinterpret_cast<void*>(static_cast<intptr_t>(GetThreadId())));
    }
    calls.sleepMs(40);
    return true;
}

void CRealStream::NetSDKRSCallBack(int handle, unsigned int type, unsigned char* data, unsigned int length,
                                   void* user)
{
    static_cast<CRealStream*>(user)->InputData(handle, type, data, length, nullptr);
}

void CRealStream::NetSDKRSCallBackForPush(int handle, unsigned int type, unsigned char* data,
                                          unsigned int length, void* user)
{
    static_cast<CRealStream*>(user)->InputData(handle, type, data, length, nullptr);
}

int CRealStream::SMSRSCallBack(int handle, void* user, int type, char* data, int length)
{
    try
    {
        static_cast<CRealStream*>(user)->InputData(
            handle, type == VTLS_DATA_HEADER ? 1u : 2u, reinterpret_cast<const unsigned char*>(data),
            length < 0 ? 0u : static_cast<unsigned int>(length), nullptr);
    }
    catch (...)
    {
        // The stream client's thread must not see a taker's failure.
    }
    return 0;
}

int CRealStream::SMSMsgCallBack(int, int, int, int)
{
    return 0;
}

int CRealStream::PreviewResponseCallBack(int userID, int handle, tagDEZ_PREVIEWCALLBACKPARAM*, void*)
{
    CRealStream* stream = storageForUserID().Find(userID);
    if (stream == nullptr || stream->m_iStreamHandle != -1)
        return -1;
    stream->m_iStreamHandle = handle;
    Calls().setRealDataCallBack(handle, &NetSDKRSCallBackForPush, stream);
    return 0;
}
} // namespace Dizid
