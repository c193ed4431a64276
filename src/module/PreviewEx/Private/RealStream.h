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
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <thread>
#include <vector>

namespace Dizid
{
// Threads: takers' threads join, leave and ask for key frames; the watchdog thread connects, asks
// the device for the key frames asked for, disconnects and notifies (RealStreamOpen and
// RealStreamFailed, payload = its thread id) after m_mtxConnect is released; the libraries'
// callback threads deliver data.  Lock order: m_mtxTake,
// then m_mtxData, then m_mtxDelivery; m_mtxConnect, then the push wait list.
// Calls out (the device SDK, takers, observers) are made with none of these locks held: a taker or
// an observer may call this object back or wait for another thread that does.  A delivery copies
// the takers under m_mtxData and calls them unlocked; StopTakeStream therefore waits for the
// deliveries that began before the taker left (except one running on the caller's own thread), so
// a taker must not wait, from InputData, for a thread that stops it.
// Errors: the last error is a sub module and a number (CSimpleErrorCode): (0, 1) taker limit,
// unknown mode, key frame without takers, picture adjustment refused; (0, 25) setting picture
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

    // Lists the taker; the first one starts the watchdog, which connects at once; for later ones
    // it asks for a key frame on its next pass.  added: the taker was newly listed.  False: limit
    // of 65 reached or unknown mode (nothing stays listed).  A taker listed already returns true
    // with added false.
    bool StartTakeStream(bool& added, CRealStreamImpl* taker);
    // The taker leaves; the last one ends the watchdog and closes the link.  A taker that is not
    // listed changes nothing.  At return no delivery to the taker is running on another thread.
    void StopTakeStream(CRealStreamImpl* taker);
    bool IsTackStream(CRealStreamImpl* taker) const;
    // Has the watchdog ask the device for a key frame on its next pass (a refusal then sets the
    // last error); false without takers.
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
    // A pushed stream answering a push request: given to the connection of that log-in, channel
    // and stream kind that waits for one; -1 (the SDK stops the stream) when none waits.  Runs on
    // an SDK thread; a connection that leaves the wait list (Disconnect, destruction) waits for a
    // call in progress, so the call never reaches a connection being deleted.
    static int PreviewResponseCallBack(int userID, int handle, tagDEZ_PREVIEWCALLBACKPARAM* param, void*);
    // Tests only: runs on the callback's thread once the answer has found its connection and
    // before the connection is touched (null: none).
    static void SetPushRouteHook(void (*hook)(CRealStream* found));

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
    // Tells the stream media server (by the set's LSH) what its link found (a CSMS::LinkState).
    void TellServer(int state) const;
    tagAttempt ConnectPush();
    // A link opened with that handle (stamps the last-data time).
    tagAttempt Opened(int handle);
    bool RequestKeyFrame() const;
    // StartTakeStream under m_mtxTake; joined: a taker joined a running link.
    bool ListTaker(bool& added, bool& joined, CRealStreamImpl* taker);
    bool HoldsHeader() const { return m_byHeader[0] != 0; }
    void CloseLink();
    // Takes an answered push handle unless the connection holds one already.
    bool AdoptPushed(int handle);
    // With m_mtxData held: a delivery begins; its number.
    uint64_t BeginDelivery();
    void EndDelivery(uint64_t number);
    // Waits until no delivery numbered below end runs on another thread.
    void WaitForDeliveriesBefore(uint64_t end);

    const RealStreamParam m_struParam;
    std::atomic<int> m_iStreamHandle{-1};
    std::atomic<int64_t> m_tLastDataTime{0};
    // Attempts that do not stamp the last-data time (no log-in, push request, unknown mode) wait
    // until m_tRetryAt; the wait doubles from 1 s to 20 s and starts again after a success.
    int64_t m_tRetryAt = 0;
    int64_t m_nBackoff = 1;
    unsigned char m_byHeader[kHeaderSize] = {};
    std::atomic<int> m_iTakerCount{0};
    // A taker joined or a recording began: the watchdog asks for a key frame.
    mutable std::atomic<bool> m_bKeyFrameWanted{false};
    std::vector<CRealStreamImpl*> m_vecTakers;
    std::vector<CRealStreamImpl*> m_vecNewTakers;
    mutable DOD_Mutex m_mtxTake;
    mutable DOD_Mutex m_mtxConnect;
    mutable DOD_Mutex m_mtxData;
    struct tagDelivery
    {
        uint64_t number;
        std::thread::id thread;
    };
    std::vector<tagDelivery> m_vecDeliveries; // running, under m_mtxDelivery
    uint64_t m_nNextDelivery = 0;
    std::mutex m_mtxDelivery;
    std::condition_variable m_cvDelivery;
};
} // namespace Dizid
