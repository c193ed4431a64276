// A consumer's handle on whichever shared live connection it currently takes from.
#pragma once

#include "module/PreviewEx/Private/ObservableCRealStream.h"
#include "module/PreviewEx/Private/RealStreamImpl.h"
#include "module/PreviewEx/Private/RealStreamParam.h"
#include "module/Public/Observer.h"
#include "platform/DOD/DOD.h"

#include <atomic>

namespace Dizid
{
class CRealStream;

// Joins and leaves connections through CRealStreamMgr and forwards the connection's states
// RealStreamOpen and RealStreamFailed (payload, sub module, number) to its own observers, on the
// connection's watchdog thread.
// Threads: every operation but Update() runs under the wrapper's mutex; Update() takes none of
// the wrapper's locks.  Lifetime: the owner stops taking before destroying the wrapper.
class CRealStreamWrapper : public CObservableCRealStream, public CObserver
{
public:
    CRealStreamWrapper() = default;
    ~CRealStreamWrapper() override;

    // added: the taker was newly counted in.  A refused taker (limit, unknown mode) leaves the
    // wrapper with no connection when the registry deleted it; the reason is GetSubModule() and
    // GetLastErrorCode().  Returns added.
    bool StartTakeStream(bool& added, CRealStreamImpl* taker, const RealStreamParam& param);
    void StopTakeStream(CRealStreamImpl* taker);
    // Leaves header untouched without a connection; all zero when the connection holds none.
    void GetHeader(unsigned char (&header)[40]) const;
    int GetStreamHandle() const;
    CErrorMgr::ErrorMgrSubModule GetSubModule() const;
    uint32_t GetLastErrorCode() const;
    bool MakeKeyFrame() const;
    bool GetVideoEffect(int& brightness, int& contrast, int& saturation, int& hue);
    bool SetVideoEffect(int brightness, int contrast, int saturation, int hue);
    CRealStream* GetRealStream() const;

    void Update() override;

private:
    std::atomic<CRealStream*> m_pRealStream{nullptr};
    // Set during a failed start so that GetSubModule/GetLastErrorCode can tell why after the
    // connection was given back.
    CErrorMgr::ErrorMgrSubModule m_failedSubModule = CErrorMgr::SubOwn;
    uint32_t m_failedNumber = 1;
    mutable DOD_Mutex m_mutex;
};
} // namespace Dizid
