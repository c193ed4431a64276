#include "module/PreviewEx/Private/RealStream.h"

#include "module/InfoMgr/SMSMgr/SMS/SMSMgr.h"
#include "module/Log/logmodule/LogModule.h"
#include "module/PreviewEx/Private/RealStreamCalls.h"
#include "module/Public/Singleton.h"

#include <algorithm>
#include <cstring>
#include <exception>
#include <mutex>

namespace Dizid
{
namespace
{
template <typename T>
void RemoveFirst(std::vector<T*>& list, T* entry)
{
    const auto found = std::find(list.begin(), list.end(), entry);
    if (found != list.end())
        list.erase(found);
}

// Push connections waiting for the device's answer, by log-in, channel and stream kind.  An
// answer is routed with the list's mutex held and a connection leaves the list under it too, so
// once Leave returns no answer can reach that connection any more.
class CPushWaitList
{
public:
    void Join(CRealStream* stream)
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        if (std::find(m_streams.begin(), m_streams.end(), stream) == m_streams.end())
            m_streams.push_back(stream);
    }
    void Leave(CRealStream* stream)
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        RemoveFirst(m_streams, stream);
    }
    // Offers the answer to each waiting connection of that key until one takes it.
    template <typename Take>
    bool Route(int userID, int channel, bool sub, Take take)
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        for (CRealStream* stream : m_streams)
        {
            const RealStreamParam& param = stream->GetParam();
            if (param.iUserID == userID && param.iChannel == channel && (param.iStreamType != 0) == sub &&
                take(stream))
                return true;
        }
        return false;
    }

private:
    std::mutex m_mutex;
    std::vector<CRealStream*> m_streams;
};

CPushWaitList& PushWaitList()
{
    static CPushWaitList s_list;
    return s_list;
}

std::atomic<void (*)(CRealStream*)> g_pushRouteHook{nullptr};

const tagRealStreamCalls& Calls()
{
    return RealStreamCalls().Get();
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
}

bool CRealStream::StartTakeStream(bool& added, CRealStreamImpl* taker)
{
    bool joined = false;
    {
        DOD_MutexGuard take(m_mtxTake);
        if (!ListTaker(added, joined, taker))
            return false;
    }
    // The newcomer's decoder can start without waiting for the device's next key frame; the
    // watchdog asks for it, as the device's answer may take long and the caller may be the UI.
    if (joined)
        m_bKeyFrameWanted = true;
    return true;
}

bool CRealStream::ListTaker(bool& added, bool& joined, CRealStreamImpl* taker)
{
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
        ++m_iTakerCount;
        joined = true;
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
    uint64_t deliveriesEnd = 0;
    {
        DOD_MutexGuard take(m_mtxTake);
        DOD_MutexGuard data(m_mtxData);
        const auto found = std::find(m_vecTakers.begin(), m_vecTakers.end(), taker);
        if (found == m_vecTakers.end())
            return; // a stray stop must not close a link that others still take from
        m_vecTakers.erase(found);
        RemoveFirst(m_vecNewTakers, taker);
        std::lock_guard<std::mutex> delivery(m_mtxDelivery);
        deliveriesEnd = m_nNextDelivery;
    }
    // A delivery that copied the takers before the removal may still be calling this one; waited
    // for without m_mtxTake, so that a taker may start or stop takers from its InputData.
    WaitForDeliveriesBefore(deliveriesEnd);
    DOD_MutexGuard take(m_mtxTake);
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
    // A recording may start from the UI thread, which never waits on the device's answer.
    m_bKeyFrameWanted = true;
    return true;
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
    const tagSMSData& server = m_struParam.struSMS;
    const std::string pin = GetText(server.CertFingerprint);
    const std::string shown = SmsUrlForLog(m_struParam);
    if (pin.empty() && server.PlainRtsp == 0)
    {
        // The address carries the device password: over plain RTSP only where the installer allowed it.
        DIZID_LOG_ERR("[qa][CRealStream::Connect]Refused plain RTSP, the password would travel in clear: %s",
                      shown.c_str());
        TellServer(CSMS::LinkNotPinned);
        attempt.number = VTLS_ERR_PLAIN_ONLY;
        return attempt;
    }
    const tagRealStreamCalls& calls = Calls();
    const int player = calls.createPlayer(nullptr, 0, &SMSRSCallBack, &SMSMsgCallBack, 0);
    // The URL carries the password: it is built here and written nowhere.
    const std::string url = BuildSmsUrl(m_struParam);
    if (player <= 0 || calls.openURL(player, url.c_str(), pin.empty() ? nullptr : pin.c_str(), this) == -1)
    {
        const int reason = player > 0 ? calls.playerLastError() : VTLS_ERR_STATE;
        if (player > 0)
            calls.destroy(player);
        if (reason == VTLS_ERR_CERTIFICATE)
        {
            DIZID_LOG_ERR("[qa][CRealStream::Connect]Refused the stream media server: its certificate is not "
                          "the registered one, url: %s",
                          shown.c_str());
            TellServer(CSMS::LinkCertificateChanged);
            attempt.number = VTLS_ERR_CERTIFICATE;
            return attempt;
        }
        DOD_OutputDebug("[qa][CRealStream::Connect]Failed to VTLS_CreatePlayerEx error: %d, url: %s", 50,
                        shown.c_str());
        WriteLog(LOG_LEVEL_ERR, __FILE__, __LINE__,
                 "[qa][CRealStream::Connect]Failed to VTLS_CreatePlayerEx error: %d, url: %s", 50,
                 shown.c_str());
        attempt.number = 50;
        return attempt;
    }
    if (calls.play(player) == -1)
    {
        calls.stop(player);
        return attempt;
    }
    if (!pin.empty())
        TellServer(CSMS::LinkTls);
    return Opened(player);
}

void CRealStream::TellServer(int state) const
{
    const CHandle<CSMS> server = CSingleton<CSMSMgr>::Instance()->FindSMS(m_struParam.struSMS.LSH);
    try
    {
        if (!server.Empty())
            server->SetLinkState(static_cast<CSMS::LinkState>(state));
    }
    catch (const CHandleException&)
    {
    }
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
    PushWaitList().Join(this);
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
    // First, so that no answer adopts a handle behind this close (waits for one in progress).
    if (m_struParam.iLinkMode == 2)
        PushWaitList().Leave(this);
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
    std::vector<CRealStreamImpl*> takers;
    std::vector<CRealStreamImpl*> newTakers;
    unsigned char header[kHeaderSize];
    uint64_t delivery = 0;
    {
        DOD_MutexGuard guard(m_mtxData);
        if (HoldsHeader())
        {
            newTakers.swap(m_vecNewTakers);
            std::memcpy(header, m_byHeader, kHeaderSize);
        }
        m_vecNewTakers.clear();
        // A header shorter than a whole one is passed on but not kept: it is never read past its end.
        if (type == 1 && data != nullptr && length >= kHeaderSize &&
            std::memcmp(m_byHeader, data, kHeaderSize) != 0)
            std::memcpy(m_byHeader, data, kHeaderSize);
        takers = m_vecTakers;
        delivery = BeginDelivery();
    }
    for (CRealStreamImpl* taker : newTakers)
        taker->InputData(header, kHeaderSize, 1);
    for (CRealStreamImpl* taker : takers)
        taker->InputData(data, length, static_cast<int>(type));
    EndDelivery(delivery);
    m_tLastDataTime = Calls().now();
}

uint64_t CRealStream::BeginDelivery()
{
    std::lock_guard<std::mutex> lock(m_mtxDelivery);
    const uint64_t number = m_nNextDelivery++;
    m_vecDeliveries.push_back({number, std::this_thread::get_id()});
    return number;
}

void CRealStream::EndDelivery(uint64_t number)
{
    {
        std::lock_guard<std::mutex> lock(m_mtxDelivery);
        m_vecDeliveries.erase(std::remove_if(m_vecDeliveries.begin(), m_vecDeliveries.end(),
                                             [number](const tagDelivery& running)
                                             { return running.number == number; }),
                              m_vecDeliveries.end());
    }
    m_cvDelivery.notify_all();
}

void CRealStream::WaitForDeliveriesBefore(uint64_t end)
{
    const std::thread::id self = std::this_thread::get_id();
    std::unique_lock<std::mutex> lock(m_mtxDelivery);
    m_cvDelivery.wait(lock,
                      [&]
                      {
                          return std::none_of(m_vecDeliveries.begin(), m_vecDeliveries.end(),
                                              [&](const tagDelivery& running)
                                              { return running.number < end && running.thread != self; });
                      });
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
    if (m_bKeyFrameWanted.exchange(false))
        RequestKeyFrame();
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

int CRealStream::PreviewResponseCallBack(int userID, int handle, tagDEZ_PREVIEWCALLBACKPARAM* param, void*)
{
    if (param == nullptr)
        return -1; // without its channel and kind an answer cannot be told apart
    const bool taken = PushWaitList().Route(userID, param->channel, param->streamType != 0,
                                            [handle](CRealStream* stream)
                                            {
                                                if (auto hook = g_pushRouteHook.load())
                                                    hook(stream);
                                                return stream->AdoptPushed(handle);
                                            });
    return taken ? 0 : -1;
}

bool CRealStream::AdoptPushed(int handle)
{
    int none = -1;
    if (!m_iStreamHandle.compare_exchange_strong(none, handle))
        return false;
    Calls().setRealDataCallBack(handle, &NetSDKRSCallBackForPush, this);
    return true;
}

void CRealStream::SetPushRouteHook(void (*hook)(CRealStream* found))
{
    g_pushRouteHook = hook;
}
} // namespace Dizid
