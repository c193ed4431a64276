#include "module/Public/Error.h"
#include "module/Public/BaseErrorCode.h"
#include "module/Public/ErrorImpl.h"
#include "module/Public/ErrorImplMgr.h"
#include "module/Public/ErrorMgr.h"
#include "module/Public/SimpleErrorCode.h"

#include <gtest/gtest.h>

#include <functional>
#include <future>
#include <stdexcept>
#include <string>
#include <vector>

using namespace Dizid;

namespace
{
struct CodeCase
{
    CErrorMgr::ErrorMgrMainModule main;
    CErrorMgr::ErrorMgrSubModule sub;
    uint32_t number;
    uint32_t upper;
};

// The catalogue of the user interface splits codes by these exact bit positions.
TEST(ErrorCode, MainSubAndNumberTakeTheirOwnBits)
{
    const CodeCase cases[] = {
        {CErrorMgr::MainInfoModel, CErrorMgr::SubDeviceSdk, 7u, 131073u},
        {CErrorMgr::MainDatabaseFiles, CErrorMgr::SubOwn, 0u, 65536u},
        {CErrorMgr::MainVoiceTalk, CErrorMgr::SubRecordStore, 0xFFFFFFFFu, (10u << 16) + 8u},
        {CErrorMgr::MainPlayback, CErrorMgr::SubSqlite, 0x80000000u, (3u << 16) + 4u},
    };
    for (const CodeCase& c : cases)
    {
        SCOPED_TRACE(c.number);
        const uint64_t code = CErrorMgr::CreateErrorCode(c.main, c.sub, c.number);
        EXPECT_EQ(static_cast<uint32_t>(code >> 32), c.upper);
        EXPECT_EQ(static_cast<uint32_t>(code), c.number);
        EXPECT_EQ(code >> 48, static_cast<uint64_t>(c.main));
        EXPECT_EQ((code >> 32) & 0xFFFFu, static_cast<uint64_t>(c.sub));
        EXPECT_EQ(static_cast<uint32_t>(code >> 32), CErrorMgr::CreateModuleCode(c.main, c.sub));
    }
    EXPECT_EQ(CErrorMgr::CreateModuleCode(CErrorMgr::MainEmail, CErrorMgr::SubOwn), 393216u);
}

class DeviceLike : public CBaseErrorCode
{
public:
    void Fail(uint64_t code) { SetLastErrorCode(code); }
};

class StreamLike : public CSimpleErrorCode
{
};

TEST(ErrorHolders, StartAtZeroAndKeepTheLastStoredError)
{
    DeviceLike device;
    EXPECT_EQ(device.GetLastErrorCode(), 0u);
    device.Fail(CErrorMgr::CreateErrorCode(CErrorMgr::MainInfoModel, CErrorMgr::SubDeviceSdk, 7));
    DeviceLike copy;
    copy = device; // engines pass errors on by plain assignment
    EXPECT_EQ(copy.GetLastErrorCode(), (131073ull << 32) | 7u);

    const StreamLike stream;
    EXPECT_EQ(stream.GetSubModule(), CErrorMgr::SubOwn);
    EXPECT_EQ(stream.GetErrorNo(), 0u);
    stream.SetLastErrorCode(CErrorMgr::SubPlayer, 25);
    EXPECT_EQ(stream.GetSubModule(), CErrorMgr::SubPlayer);
    EXPECT_EQ(stream.GetErrorNo(), 25u);
}

// Readers rely on the fields, not on what(), which is std::exception's own.
TEST(Error, CopiedAndRethrownKeepsBothCodesAndTheMessage)
{
    try
    {
        try
        {
            throw CError(CError::DatabaseFailed, "database is locked", 10);
        }
        catch (const CError& first)
        {
            CError copy = first;
            throw copy;
        }
    }
    catch (const CError& error)
    {
        EXPECT_EQ(error.GetErrorLevel1(), 3);
        EXPECT_EQ(error.GetErrorLevel2(), 10);
        EXPECT_EQ(error.GetErrorMsg(), "database is locked");
        EXPECT_STRNE(error.what(), "database is locked");
        return;
    }
    FAIL() << "nothing was thrown";
}

class RecordingSink : public CErrorImpl
{
public:
    RecordingSink(std::string name, bool take, std::vector<std::string>& calls)
        : m_name(std::move(name)), m_take(take), m_calls(calls)
    {
    }
    bool Receive(const CError* error) override
    {
        m_calls.push_back(m_name);
        m_lastLevel1 = error->GetErrorLevel1();
        if (m_onReceive)
            m_onReceive();
        return m_take;
    }

    std::string m_name;
    bool m_take;
    std::vector<std::string>& m_calls;
    int m_lastLevel1 = 0;
    std::function<void()> m_onReceive;
};

class ErrorSinks : public ::testing::Test
{
protected:
    bool Send() { return m_registry.Send(&m_error); }

    CErrorImplMgr m_registry;
    CError m_error{CError::DataInconsistent, "stored data contradicts itself", 0};
    std::vector<std::string> m_calls;
};

TEST_F(ErrorSinks, WithoutSinksNobodyTakesTheError)
{
    EXPECT_FALSE(Send());
}

TEST_F(ErrorSinks, NullAndDuplicateAreRefusedAndOfferedOnce)
{
    RecordingSink sink("a", true, m_calls);
    EXPECT_FALSE(m_registry.AddErrorImpl(nullptr));
    EXPECT_TRUE(m_registry.AddErrorImpl(&sink));
    EXPECT_FALSE(m_registry.AddErrorImpl(&sink));
    EXPECT_TRUE(Send());
    EXPECT_EQ(m_calls, std::vector<std::string>{"a"});
    EXPECT_EQ(sink.m_lastLevel1, 4);
}

// The newest sink is asked first, and every sink is asked even after one took the error.
TEST_F(ErrorSinks, NewestFirstAndEveryoneAsked)
{
    struct Case
    {
        bool olderTakes, newerTakes, expected;
    };
    for (Case c : {Case{false, false, false}, Case{true, false, true}, Case{false, true, true},
                   Case{true, true, true}})
    {
        CErrorImplMgr registry;
        std::vector<std::string> calls;
        RecordingSink older("older", c.olderTakes, calls);
        RecordingSink newer("newer", c.newerTakes, calls);
        registry.AddErrorImpl(&older);
        registry.AddErrorImpl(&newer);
        EXPECT_EQ(registry.Send(&m_error), c.expected);
        EXPECT_EQ(calls, (std::vector<std::string>{"newer", "older"}));
    }
}

TEST_F(ErrorSinks, RemovedSinkIsNoLongerAsked)
{
    RecordingSink sink("a", true, m_calls);
    m_registry.AddErrorImpl(&sink);
    m_registry.DelErrorImpl(&sink);
    EXPECT_FALSE(Send());
    EXPECT_TRUE(m_calls.empty());
}

// A sink may ask from inside Receive for another one to go: the delivery in progress skips it and
// the next delivery no longer has it.
TEST_F(ErrorSinks, RemovalRequestedDuringDeliverySkipsTheOtherSink)
{
    RecordingSink later("later", false, m_calls);
    RecordingSink first("first", true, m_calls);
    m_registry.AddErrorImpl(&later);
    m_registry.AddErrorImpl(&first);
    first.m_onReceive = [&] { m_registry.DelErrorImplAsyn(&later); };

    EXPECT_TRUE(Send());
    first.m_onReceive = nullptr;
    EXPECT_TRUE(Send());
    EXPECT_EQ(m_calls, (std::vector<std::string>{"first", "first"}));
    EXPECT_TRUE(m_registry.AddErrorImpl(&later)); // it really left the registry
}

// A sink's exception passes through Send and leaves the registry usable from other threads.
TEST_F(ErrorSinks, SinkExceptionLeavesSendUnlocked)
{
    RecordingSink sink("a", true, m_calls);
    sink.m_onReceive = [] { throw std::runtime_error("sink broke"); };
    m_registry.AddErrorImpl(&sink);
    EXPECT_THROW(Send(), std::runtime_error);

    RecordingSink other("b", true, m_calls);
    auto added = std::async(std::launch::async, [&] { return m_registry.AddErrorImpl(&other); });
    ASSERT_EQ(added.wait_for(std::chrono::seconds(5)), std::future_status::ready);
    EXPECT_TRUE(added.get());
}
} // namespace
