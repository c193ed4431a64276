// The registry of shared live connections: one connection per distinct parameter set.
#pragma once

#include "module/PreviewEx/Private/RealStream.h"
#include "module/PreviewEx/Private/RealStreamParam.h"
#include "module/Public/BaseErrorCode.h"
#include "module/Public/Singleton.h"
#include "platform/DOD/DOD.h"

#include <cstdint>
#include <vector>

namespace Dizid
{
// Reached through CSingleton<CRealStreamMgr>::Instance().  Owns the connections.
// Threads: any; one mutex guards the lists.  A connection is deleted after it left the lists and
// the mutex is released (the deletion waits for its watchdog), so its observers may call the
// registry; an equal parameter set asked for meanwhile gets a new connection.
class CRealStreamMgr : public CBaseErrorCode
{
public:
    CRealStreamMgr() = default;
    ~CRealStreamMgr();
    CRealStreamMgr(const CRealStreamMgr&) = delete;
    CRealStreamMgr& operator=(const CRealStreamMgr&) = delete;

    // The connection of an equal set with its use count raised, or a new one with count 1.
    CRealStream* CreateRealStream(const RealStreamParam& param);
    // Lowers the use count; at 0 deletes the connection and nulls stream.  False when unknown.
    bool DestroyRealStream(CRealStream*& stream);
    // Some connection goes through the stream media server with that key.
    bool IsSMSWork(uint32_t lsh) const;
    // The use count of a connection, 0 when unknown.
    int GetUseCount(const CRealStream* stream) const;

private:
    std::vector<RealStreamParam> m_vecParams;
    std::vector<CRealStream*> m_vecStreams;
    std::vector<int32_t> m_vecUseCounts;
    mutable DOD_Mutex m_mutex;
};
} // namespace Dizid
