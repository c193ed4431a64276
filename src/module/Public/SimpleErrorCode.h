// Last-error holder of engines that do not know the module they work for.
#pragma once

#include "module/Public/ErrorMgr.h"

#include <cstdint>

namespace Dizid
{

// Keeps the source (sub module) and detail number of the last failure, both 0 at first; the user
// of the engine composes the full code with its own main module.
// No lock: written and read by the thread that ran the failing operation, or under the owner's lock.
class CSimpleErrorCode
{
public:
    // const so that read-only operations may record their failure.
    void SetLastErrorCode(CErrorMgr::ErrorMgrSubModule subModule, uint32_t errorNo) const
    {
        m_subModule = subModule;
        m_nErrorNo = errorNo;
    }
    CErrorMgr::ErrorMgrSubModule GetSubModule() const { return m_subModule; }
    uint32_t GetErrorNo() const { return m_nErrorNo; }

protected:
    CSimpleErrorCode() = default;
    ~CSimpleErrorCode() = default;

    mutable CErrorMgr::ErrorMgrSubModule m_subModule = CErrorMgr::SubOwn;
    mutable uint32_t m_nErrorNo = 0;
};

} // namespace Dizid
