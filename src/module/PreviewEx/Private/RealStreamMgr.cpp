#include "module/PreviewEx/Private/RealStreamMgr.h"

#include <algorithm>

namespace Dizid
{
CRealStreamMgr::~CRealStreamMgr()
{
    for (CRealStream* stream : m_vecStreams)
        delete stream;
}

CRealStream* CRealStreamMgr::CreateRealStream(const RealStreamParam& param)
{
    DOD_MutexGuard guard(m_mutex);
    for (size_t i = 0; i < m_vecParams.size(); ++i)
    {
        if (m_vecParams[i] == param)
        {
            ++m_vecUseCounts[i];
            return m_vecStreams[i];
        }
    }
    m_vecParams.push_back(param);
    m_vecStreams.push_back(new CRealStream(param));
    m_vecUseCounts.push_back(1);
    return m_vecStreams.back();
}

bool CRealStreamMgr::DestroyRealStream(CRealStream*& stream)
{
    CRealStream* unused = nullptr;
    {
        DOD_MutexGuard guard(m_mutex);
        const auto found = std::find(m_vecStreams.begin(), m_vecStreams.end(), stream);
        if (found == m_vecStreams.end())
            return false;
        const auto i = found - m_vecStreams.begin();
        if (--m_vecUseCounts[static_cast<size_t>(i)] > 0)
            return true;
        m_vecParams.erase(m_vecParams.begin() + i);
        m_vecStreams.erase(found);
        m_vecUseCounts.erase(m_vecUseCounts.begin() + i);
        unused = stream;
    }
    // Deleted unlocked: the deletion waits for the connection's watchdog, whose observers may
    // use the registry meanwhile.
    delete unused;
    stream = nullptr;
    return true;
}

bool CRealStreamMgr::IsSMSWork(uint32_t lsh) const
{
    std::vector<RealStreamParam> params;
    {
        DOD_MutexGuard guard(m_mutex);
        params = m_vecParams;
    }
    for (const RealStreamParam& param : params)
    {
        if (param.struSMS.LSH == lsh)
            return true;
    }
    return false;
}

int CRealStreamMgr::GetUseCount(const CRealStream* stream) const
{
    DOD_MutexGuard guard(m_mutex);
    for (size_t i = 0; i < m_vecStreams.size(); ++i)
    {
        if (m_vecStreams[i] == stream)
            return m_vecUseCounts[i];
    }
    return 0;
}
} // namespace Dizid
