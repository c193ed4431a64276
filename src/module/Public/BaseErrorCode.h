// Last-error holder of model and engine classes.
#pragma once

#include <cstdint>

namespace Dizid
{

// Keeps an object's last error as one 64-bit code (CErrorMgr::CreateErrorCode), 0 until the
// first failure.  The code means something only after an operation reported failure.
// No lock: written and read by the thread that ran the failing operation, or under the owner's lock.
// Copied by plain assignment between engines.
class CBaseErrorCode
{
public:
    uint64_t GetLastErrorCode() const { return m_nLastErrorCode; }

protected:
    CBaseErrorCode() = default;
    ~CBaseErrorCode() = default;

    // Stored right before the failing operation reports its failure.
    void SetLastErrorCode(uint64_t code) { m_nLastErrorCode = code; }
    // For a step that answers with an error code (0: done): true when done, else keeps it.
    bool Completed(uint64_t errorCode)
    {
        if (errorCode != 0)
            m_nLastErrorCode = errorCode;
        return errorCode == 0;
    }

    uint64_t m_nLastErrorCode = 0;
};

} // namespace Dizid
