// One shared live connection: opens its link through the device SDK or a stream media server,
// keeps the stream header for late takers, hands every packet to every taker and reopens the
// link by itself after 20 seconds without data.
#pragma once

#include "module/PreviewEx/Private/ObservableCRealStream.h"
#include "module/PreviewEx/Private/RealStreamImpl.h"
#include "module/PreviewEx/Private/RealStreamParam.h"
#include "module/Public/BaseThread.h"
#include "module/Public/Noncopyable.h"
#include "module/Public/SimpleErrorCode.h"
#include "platform/DOD/DOD.h"
#include "platform/Dudizavu/Dudizavu.h"

#include <atomic>
#include <cstdint>
#include <vector>

namespace Dizid
{
// Threads: takers' threads join, leave and ask for key frames; the watchdog thread connects,
// disconnects and notifies (RealStreamOpen and RealStreamFailed, payload = its thread id) after m_mtxConnect
// is released; the libraries' callback threads deliver data under m_mtxData.  Lock order: m_mtxTake, then
// m_mtxData; m_mtxConnect alone. Errors: the last error is a sub module and a number (CSimpleErrorCode): (0,
// 1) taker limit, unknown mode, key frame without takers, picture adjustment refused; (0, 25) setting picture
// values without a link; (1, SDK error) refused key frame or picture adjustment.  Link failures
// are notified with RealStreamFailed: (1, SDK error) refused play or push request, (1, 0) not logged in or
// unknown mode, (3, 50) the URL could not be opened, (3, 0) the stream would not play.
class CRealStream : public CObservableCRealStream,
                    public CBaseThread,
                    public CSimpleErrorCode,
                    private CNoncopyable
{
public:
    static constexpr int kMaxTakers = 65;
    static constexpr int64_t kSilenceSeconds = 20;
    static constexpr int64_t kMaxBackoffSeconds = 20;
    static constexpr unsigned int kHeaderSize = 40;

    explicit CRealStream(const RealStreamParam& param);
    // Ends the watchdog (waits for it) and closes the link.
    ~CRealStream() override;

    // Lists the taker; the first one starts the watchdog, which connects at once; later ones ask
    // for a key frame.  added: the taker was newly listed.  False: limit of 65 reached or unknown
    // mode (nothing stays listed).  A taker listed already returns true with added false.
    bool StartTakeStream(bool& added, CRealStreamImpl* taker);
    // The taker leaves; the last one ends the watchdog and closes the link.  A taker that is not
    // listed changes nothing.
    void StopTakeStream(CRealStreamImpl* taker);
    bool IsTackStream(CRealStreamImpl* taker) const;
    bool MakeKeyFrame() const;
    bool GetVideoEffect(int& brightness, int& contrast, int& saturation, int& hue);
    bool SetVideoEffect(int brightness, int contrast, int saturation, int hue);
    // Copies the held header (all zero when none) under the data mutex.
    void GetHeader(unsigned char (&header)[kHeaderSize]) const;
    int GetStreamHandle() const { return m_iStreamHandle.load(); }
    int GetTakerCount() const { return m_iTakerCount.load(); }
    const RealStreamParam& GetParam() const { return m_struParam; }

    bool Connect(void* payload);
    void Disconnect();
    void InputData(int, unsigned int type, const unsigned char* data, unsigned int length, void*);

    static void NetSDKRSCallBack(int handle, unsigned int type, unsigned char* data, unsigned int length,
                                 void* user);
    static void NetSDKRSCallBackForPush(int handle, unsigned int type, unsigned char* data,
                                        unsigned int length, void* user);
    static int SMSRSCallBack(int handle, void* user, int type, char* data, int length);
    static int SMSMsgCallBack(int, int, int, int);
    static int PreviewResponseCallBack(int userID, int handle, tagDEZ_PREVIEWCALLBACKPARAM*, void*);

protected:
    bool InitInstance() override { return true; }
    void ExitInstance() override {}
    bool Run() override;

private:
    struct tagAttempt
    {
        bool ok = false;
        CErrorMgr::ErrorMgrSubModule subModule = CErrorMgr::SubOwn;
        int number = 0;
        bool stamped = false; // the attempt set the last-data time
    };
    tagAttempt ConnectDevice();
    tagAttempt ConnectServer();
    tagAttempt ConnectPush();
    // A link opened with that handle (stamps the last-data time).
    tagAttempt Opened(int handle);
    bool RequestKeyFrame() const;
    bool HoldsHeader() const { return m_byHeader[0] != 0; }
    void CloseLink();

    const RealStreamParam m_struParam;
    std::atomic<int> m_iStreamHandle{-1};
    std::atomic<int64_t> m_tLastDataTime{0};
    // Attempts that do not stamp the last-data time (no log-in, push request, unknown mode) wait
    // until m_tRetryAt; the wait doubles from 1 s to 20 s and starts again after a success.
    int64_t m_tRetryAt = 0;
    int64_t m_nBackoff = 1;
    unsigned char m_byHeader[kHeaderSize] = {};
    std::atomic<int> m_iTakerCount{0};
    std::vector<CRealStreamImpl*> m_vecTakers;
    std::vector<CRealStreamImpl*> m_vecNewTakers;
    mutable DOD_Mutex m_mtxTake;
    mutable DOD_Mutex m_mtxConnect;
    mutable DOD_Mutex m_mtxData;
};
} // namespace Dizid
