// Disk formats: a handle stands for an operation the device runs, reached through the
// log-in that started it.
#include "OperationRequests.h"
#include "SdkError.h"
#include "SdkRequest.h"

#include "platform/Dudizavu/Dudizavu.h"

#include <map>
#include <mutex>

using namespace Dudizavu;

namespace
{
struct tagFormat
{
    int userID;
    int32_t operation; // the device's id of the format
};

class CFormatHandles
{
public:
    static CFormatHandles& Instance()
    {
        static CFormatHandles handles;
        return handles;
    }

    int Add(int userID, int32_t operation)
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        const int handle = m_next++;
        m_formats.emplace(handle, tagFormat{userID, operation});
        return handle;
    }

    bool Find(int handle, tagFormat& format) const
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        const auto found = m_formats.find(handle);
        if (found == m_formats.end())
        {
            return false;
        }
        format = found->second;
        return true;
    }

    bool Remove(int handle, tagFormat& format)
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        const auto found = m_formats.find(handle);
        if (found == m_formats.end())
        {
            return false;
        }
        format = found->second;
        m_formats.erase(found);
        return true;
    }

private:
    mutable std::mutex m_mutex;
    std::map<int, tagFormat> m_formats;
    int m_next = 0;
};
} // namespace

extern "C"
{
    int DEZ_FormatDisk(int userID, int disk)
    {
        if (disk < 0)
        {
            return FailHandle(DEZ_ERR_PARAMETER);
        }
        int32_t operation = 0;
        if (!StartOperation(userID, DevWire::kOperationFormat, static_cast<uint32_t>(disk), operation))
        {
            return -1;
        }
        const int handle = CFormatHandles::Instance().Add(userID, operation);
        Succeed();
        return handle;
    }

    DEZ_BOOL DEZ_GetFormatProgress(int handle, int* disk, int* percent, int* state)
    {
        if (disk == nullptr || percent == nullptr || state == nullptr)
        {
            return Result(Fail(DEZ_ERR_PARAMETER));
        }
        tagFormat format{};
        if (!CFormatHandles::Instance().Find(handle, format))
        {
            return Result(Fail(DEZ_ERR_USER_ID));
        }
        uint32_t values[3] = {};
        if (!OperationProgress(format.userID, format.operation, values))
        {
            return DEZ_FALSE;
        }
        *disk = static_cast<int>(values[0]);
        *percent = static_cast<int>(values[1]);
        *state = static_cast<int>(values[2]);
        return Result(Succeed());
    }

    DEZ_BOOL DEZ_CloseFormatHandle(int handle)
    {
        tagFormat format{};
        if (!CFormatHandles::Instance().Remove(handle, format))
        {
            return Result(Fail(DEZ_ERR_USER_ID));
        }
        // The handle is gone either way; a device that cannot be told forgets the format itself.
        CloseOperation(format.userID, format.operation);
        return Result(Succeed());
    }
} // extern "C"
