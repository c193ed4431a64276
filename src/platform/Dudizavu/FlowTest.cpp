// The network flow tests: one thread per test that asks the device for the interface's
// rates on the log-in's link and hands each reading to the callback.

#include "CallerCheck.h"
#include "SdkError.h"
#include "SdkRequest.h"
#include "platform/DOD/DOD.h"

#include "platform/Dudizavu/Dudizavu.h"

#include <chrono>
#include <condition_variable>
#include <cstring>
#include <map>
#include <memory>
#include <mutex>
#include <thread>

namespace Dudizavu
{
namespace
{
// One reading of the interface from the device; false with the last error set.
bool ReadFlow(int userID, int32_t cardIndex, tagDEZ_FLOW_INFO& info)
{
    DevWire::CWriter request;
    request.U32(DevWire::kRecordNetworkFlow).I32(cardIndex);
    std::vector<uint8_t> body;
    std::memset(&info, 0, sizeof info);
    return Request(userID, DevWire::kGetConfig, request, body) &&
           TakeRecord(body, &info, sizeof info, nullptr);
}

class CFlowTest
{
public:
    CFlowTest(int handle, int userID, const tagDEZ_FLOW_TEST_PARAM& param, DEZ_FLOW_TEST_CALLBACK callback,
              void* user)
        : m_handle(handle), m_userID(userID), m_cardIndex(param.cardIndex),
          m_interval(std::chrono::milliseconds(100) * (param.interval == 0 ? 10 : param.interval)),
          m_callback(callback), m_user(user)
    {
    }

    void Start()
    {
        m_thread = std::thread([this] { Run(); });
    }

    bool IsOwnThread() const { return std::this_thread::get_id() == m_thread.get_id(); }

    // Returns after the thread has ended (no callback runs any more).
    void Stop()
    {
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            m_stopping = true;
        }
        m_wake.notify_all();
        if (m_thread.joinable())
        {
            DOD_JoinThread(m_thread);
        }
    }

private:
    void Run()
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        while (!m_stopping)
        {
            lock.unlock();
            tagDEZ_FLOW_INFO info;
            // A reading that failed (a link gone for a moment) is skipped, the test goes on.
            if (ReadFlow(m_userID, m_cardIndex, info))
            {
                m_callback(m_handle, &info, m_user);
            }
            lock.lock();
            m_wake.wait_for(lock, m_interval, [this] { return m_stopping; });
        }
    }

    const int m_handle;
    const int m_userID;
    const int32_t m_cardIndex;
    const std::chrono::milliseconds m_interval;
    const DEZ_FLOW_TEST_CALLBACK m_callback;
    void* const m_user;
    std::mutex m_mutex;
    std::condition_variable m_wake;
    bool m_stopping = false;
    std::thread m_thread;
};

// The running tests by handle; the process's last stop waits for every thread.
class CFlowTests
{
public:
    static CFlowTests& Instance()
    {
        static CFlowTests tests;
        return tests;
    }

    ~CFlowTests()
    {
        for (auto& entry : m_tests)
        {
            entry.second->Stop();
        }
    }

    int Add(int userID, const tagDEZ_FLOW_TEST_PARAM& param, DEZ_FLOW_TEST_CALLBACK callback, void* user)
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        const int handle = m_next++;
        auto test = std::make_unique<CFlowTest>(handle, userID, param, callback, user);
        test->Start();
        m_tests.emplace(handle, std::move(test));
        return handle;
    }

    // 0 stopped, else the error.
    unsigned int Stop(int handle)
    {
        std::unique_ptr<CFlowTest> test;
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            const auto found = m_tests.find(handle);
            if (found == m_tests.end())
            {
                return DEZ_ERR_USER_ID;
            }
            if (found->second->IsOwnThread())
            {
                return DEZ_ERR_ORDER;
            }
            test = std::move(found->second);
            m_tests.erase(found);
        }
        test->Stop();
        return DEZ_ERR_NONE;
    }

private:
    std::mutex m_mutex;
    std::map<int, std::unique_ptr<CFlowTest>> m_tests;
    int m_next = 0;
};
} // namespace
} // namespace Dudizavu

using namespace Dudizavu;

extern "C"
{
    int DEZ_StartNetworkFlowTest(int userID, const tagDEZ_FLOW_TEST_PARAM* param,
                                 DEZ_FLOW_TEST_CALLBACK callback, void* user)
    {
        const Dudizavu::CEntryName entry(__func__);
        if (param == nullptr || callback == nullptr)
        {
            return FailHandle(DEZ_ERR_PARAMETER);
        }
        // The first reading proves the device and the card before a thread starts.
        tagDEZ_FLOW_INFO first;
        if (!ReadFlow(userID, param->cardIndex, first))
        {
            return -1;
        }
        Succeed();
        return CFlowTests::Instance().Add(userID, *param, callback, user);
    }

    DEZ_BOOL DEZ_StopNetworkFlowTest(int handle)
    {
        const Dudizavu::CEntryName entry(__func__);
        const unsigned int error = CFlowTests::Instance().Stop(handle);
        return Result(error == DEZ_ERR_NONE ? Succeed() : Fail(error));
    }
}
