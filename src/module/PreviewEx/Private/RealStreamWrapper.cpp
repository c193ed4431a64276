#include "module/PreviewEx/Private/RealStreamWrapper.h"

#include "module/PreviewEx/Private/RealStream.h"
#include "module/PreviewEx/Private/RealStreamMgr.h"

namespace Dizid
{
CRealStreamWrapper::~CRealStreamWrapper()
{
    UnregisterWithAll();
}

bool CRealStreamWrapper::StartTakeStream(bool& added, CRealStreamImpl* taker, const RealStreamParam& param)
{
    DOD_MutexGuard guard(m_mutex);
    added = false;
    CRealStreamMgr* registry = CSingleton<CRealStreamMgr>::Instance();
    CRealStream* stream = registry->CreateRealStream(param);
    if (m_pRealStream != stream)
        RegisterWith(stream);
    else
        registry->DestroyRealStream(stream); // already held: keep a single use count
    m_pRealStream = stream;
    stream->StartTakeStream(added, taker);
    if (added)
        return true;
    m_failedSubModule = stream->GetSubModule();
    m_failedNumber = stream->GetErrorNo();
    if (stream->IsTackStream(taker))
        return false; // taken already through this wrapper: keep it
    // Stop observing before the give-back, so a deleted connection stays registered nowhere.
    UnregisterWith(stream);
    CRealStream* given = stream;
    registry->DestroyRealStream(given);
    m_pRealStream = nullptr;
    return false;
}

void CRealStreamWrapper::StopTakeStream(CRealStreamImpl* taker)
{
    DOD_MutexGuard guard(m_mutex);
    if (m_pRealStream == nullptr)
        return;
    CRealStream* stream = m_pRealStream;
    stream->StopTakeStream(taker);
    UnregisterWith(stream);
    m_pRealStream = nullptr;
    CSingleton<CRealStreamMgr>::Instance()->DestroyRealStream(stream);
}

void CRealStreamWrapper::GetHeader(unsigned char (&header)[40]) const
{
    DOD_MutexGuard guard(m_mutex);
    if (CRealStream* stream = m_pRealStream)
        stream->GetHeader(header);
}

int CRealStreamWrapper::GetStreamHandle() const
{
    DOD_MutexGuard guard(m_mutex);
    return m_pRealStream != nullptr ? m_pRealStream.load()->GetStreamHandle() : -1;
}

CErrorMgr::ErrorMgrSubModule CRealStreamWrapper::GetSubModule() const
{
    DOD_MutexGuard guard(m_mutex);
    return m_pRealStream != nullptr ? m_pRealStream.load()->GetSubModule() : m_failedSubModule;
}

uint32_t CRealStreamWrapper::GetLastErrorCode() const
{
    DOD_MutexGuard guard(m_mutex);
    return m_pRealStream != nullptr ? m_pRealStream.load()->GetErrorNo() : m_failedNumber;
}

bool CRealStreamWrapper::MakeKeyFrame() const
{
    DOD_MutexGuard guard(m_mutex);
    return m_pRealStream != nullptr && m_pRealStream.load()->MakeKeyFrame();
}

bool CRealStreamWrapper::GetVideoEffect(int& brightness, int& contrast, int& saturation, int& hue)
{
    DOD_MutexGuard guard(m_mutex);
    return m_pRealStream != nullptr &&
           m_pRealStream.load()->GetVideoEffect(brightness, contrast, saturation, hue);
}

bool CRealStreamWrapper::SetVideoEffect(int brightness, int contrast, int saturation, int hue)
{
    DOD_MutexGuard guard(m_mutex);
    return m_pRealStream != nullptr &&
           m_pRealStream.load()->SetVideoEffect(brightness, contrast, saturation, hue);
}

CRealStream* CRealStreamWrapper::GetRealStream() const
{
    DOD_MutexGuard guard(m_mutex);
    return m_pRealStream;
}

void CRealStreamWrapper::Update()
{
    // Runs on the connection's watchdog thread during its notification; the connection is the
    // only observable this wrapper registers with.
    const CRealStream* stream = m_pRealStream;
    if (stream == nullptr)
        return;
    switch (stream->GetState())
    {
    case RealStreamFailed:
        NotifyObservers(RealStreamFailed, stream->GetPayload(), stream->GetNotifySubModule(),
                        stream->GetNotifyNumber());
        break;
    case RealStreamOpen:
        NotifyObservers(RealStreamOpen, stream->GetPayload(), CErrorMgr::SubOwn, 0);
        break;
    default:
        break;
    }
}
} // namespace Dizid
