// The asynchronous access-camera write: the record travels as an ordinary write of a dedicated
// record on a thread of its own, which reports its progress through the caller's callback.
#include "SdkError.h"
#include "SdkRequest.h"

#include "platform/DevWire/DevWire.h"
#include "platform/Dudizavu/CallerCheck.h"
#include "platform/Dudizavu/Dudizavu.h"
#include "platform/Dudizavu/DudizavuAccessCamera.h"

#include <map>
#include <memory>
#include <mutex>
#include <thread>

using namespace Dudizavu;

namespace
{
// One write; its lock is held while its callback runs, so closing waits for a running callback
// and no callback starts after it.  Recursive: the callback may close its own handle.
struct tagLongCfgWrite
{
    std::recursive_mutex lock;
    bool closed = false;
};

class CLongCfgHandles
{
public:
    long Add(const std::shared_ptr<tagLongCfgWrite>& write)
    {
        std::lock_guard<std::mutex> guard(m_lock);
        const long handle = m_next++;
        m_writes[handle] = write;
        return handle;
    }

    std::shared_ptr<tagLongCfgWrite> Take(long handle)
    {
        std::lock_guard<std::mutex> guard(m_lock);
        const auto found = m_writes.find(handle);
        if (found == m_writes.end())
            return nullptr;
        std::shared_ptr<tagLongCfgWrite> write = found->second;
        m_writes.erase(found);
        return write;
    }

private:
    std::mutex m_lock;
    std::map<long, std::shared_ptr<tagLongCfgWrite>> m_writes;
    long m_next = 0;
};

CLongCfgHandles& LongCfgHandles()
{
    static CLongCfgHandles handles;
    return handles;
}

void ReportLongCfg(tagLongCfgWrite& write, long handle, long state, DEZ_LONGCFG_CALLBACK callback, void* user)
{
    std::lock_guard<std::recursive_mutex> guard(write.lock);
    if (!write.closed)
        callback(handle, state, user);
}
} // namespace

extern "C"
{
    long DEZ_SetAccessCameraInfo(int userID, int channel, const tagDEZ_ACCESS_CAMERA_INFO* info,
                                 DEZ_LONGCFG_CALLBACK callback, void* user)
    {
        const CEntryName entry(__func__);
        if (info == nullptr || callback == nullptr || channel < 0)
            return FailHandle(DEZ_ERR_PARAMETER);
        const auto write = std::make_shared<tagLongCfgWrite>();
        const long handle = LongCfgHandles().Add(write);
        const tagDEZ_ACCESS_CAMERA_INFO record = *info;
        std::thread(
            [write, handle, userID, channel, record, callback, user]
            {
                ReportLongCfg(*write, handle, DEZ_LONGCFG_PROCESSING, callback, user);
                DevWire::CWriter request;
                request.U32(DevWire::kRecordAccessCamera).I32(channel).Blob(&record, sizeof record);
                std::vector<uint8_t> body;
                const bool written = Request(userID, DevWire::kSetConfig, request, body);
                ReportLongCfg(*write, handle, written ? DEZ_LONGCFG_SUCCEEDED : DEZ_LONGCFG_FAILED, callback,
                              user);
            })
            .detach();
        Succeed();
        return handle;
    }

    DEZ_BOOL DEZ_CloseLongCfgHandle(long handle)
    {
        const CEntryName entry(__func__);
        const std::shared_ptr<tagLongCfgWrite> write = LongCfgHandles().Take(handle);
        if (write == nullptr)
            return Result(Fail(DEZ_ERR_USER_ID));
        std::lock_guard<std::recursive_mutex> guard(write->lock);
        write->closed = true;
        return Result(Succeed());
    }
}
