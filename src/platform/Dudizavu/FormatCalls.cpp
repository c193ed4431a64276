// Disk formats: a handle stands for an operation the device runs, reached through the
// log-in that started it.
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
        DevWire::CWriter request;
        request.U32(DevWire::kOperationFormat).U32(static_cast<uint32_t>(disk));
        std::vector<uint8_t> body;
        if (!Request(userID, DevWire::kOperationStart, request, body))
        {
            return -1;
        }
        DevWire::CReader answer(body);
        int32_t operation = 0;
        if (!answer.I32(operation) || !answer.AtEnd())
        {
            return FailHandle(DEZ_ERR_BAD_DATA);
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
        DevWire::CWriter request;
        request.I32(format.operation);
        std::vector<uint8_t> body;
        if (!Request(format.userID, DevWire::kOperationProgress, request, body))
        {
            return DEZ_FALSE;
        }
        DevWire::CReader answer(body);
        uint32_t values[3] = {};
        if (!answer.U32(values[0]) || !answer.U32(values[1]) || !answer.U32(values[2]) || !answer.AtEnd() ||
            values[1] > 100)
        {
            return Result(Fail(DEZ_ERR_BAD_DATA));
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
        DevWire::CWriter request;
        request.I32(format.operation);
        std::vector<uint8_t> body;
        Request(format.userID, DevWire::kOperationClose, request, body);
        return Result(Succeed());
    }
} // extern "C"
