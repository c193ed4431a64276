#include <gtest/gtest.h>

#include <sqlite3.h>

#include <cstdio>

#include <set>
#include <thread>

#include "module/InfoMgr/DataProcess/BaseProcess.h"
#include "module/InfoMgr/DataProcess/ChannelDataProcess.h"
#include "module/InfoMgr/DataProcess/DataField.h"
#include "module/InfoMgr/DataProcess/DeviceDataProcess.h"
#include "module/InfoMgr/DataProcess/GroupDataProcess.h"
#include "module/InfoMgr/DataProcess/UserDataProcess.h"
#include "module/Public/Error.h"
#include "support/TestDatabase.h"

using namespace Dizid;
using DizidTest::CRecordingSink;
using DizidTest::CTestDatabase;

namespace
{

// Channels named "bad" are refused by the database, to make a write fail part way.
void RefuseBadChannels(const CTestDatabase& db)
{
    DizidTest::RunSql(db.Path(), "CREATE TRIGGER TR_Test_Refuse BEFORE INSERT ON TInfo_Channel "
                                 "WHEN NEW.Name = 'bad' BEGIN SELECT RAISE(ABORT, 'refused'); END;");
}

std::vector<tagChannelData> Batch(const std::vector<std::string>& names)
{
    std::vector<tagChannelData> channels(names.size());
    for (size_t i = 0; i < names.size(); ++i)
    {
        SetText(channels[i].Name, names[i]);
        channels[i].DeviceLSH = 1;
        channels[i].ChannelNo = static_cast<uint32_t>(i + 1);
    }
    return channels;
}

long long CountRows(const char* table)
{
    long long count = -1;
    CBaseProcess::SelectCount(CSqlStatement(std::string("SELECT COUNT(*) FROM ") + table), count);
    return count;
}

} // namespace

// Before a sink is registered a refused statement throws CError(3, message, code);
// afterwards the sink takes it and the operation returns false.
TEST(BaseProcess, RefusedStatementThrowsUntilASinkTakesIt)
{
    CTestDatabase db;
    try
    {
        CBaseProcess::Execute("INSERT INTO NoSuchTable VALUES (1)");
        FAIL() << "no exception";
    }
    catch (const CError& error)
    {
        EXPECT_EQ(error.GetErrorLevel1(), 3);
        EXPECT_EQ(error.GetErrorLevel2(), SQLITE_ERROR);
        EXPECT_NE(error.GetErrorMsg().find("NoSuchTable"), std::string::npos);
    }
    CRecordingSink sink;
    EXPECT_FALSE(CBaseProcess::Execute(CSqlStatement("INSERT INTO NoSuchTable VALUES (?)").Int(1)));
    EXPECT_EQ(sink.m_nCount, 1);
    EXPECT_EQ(sink.m_nLastLevel1, 3);
    EXPECT_EQ(sink.m_nLastLevel2, SQLITE_ERROR);
}

// A missing database file is an error of the first access, never replaced by an
// empty file; later statements report false without opening again.
TEST(BaseProcess, MissingFileFailsFirstAccessOnly)
{
    CTestDatabase db;
    std::remove(db.Path().c_str());
    std::vector<tagUserData> users;
    try
    {
        CUserDataProcess::SelectAll(users);
        FAIL() << "no exception";
    }
    catch (const CError& error)
    {
        EXPECT_EQ(error.GetErrorLevel1(), 3);
        EXPECT_EQ(error.GetErrorLevel2() & 0xFF, SQLITE_CANTOPEN);
    }
    EXPECT_FALSE(DizidTest::PathExists(db.Path()));
    EXPECT_FALSE(CUserDataProcess::SelectAll(users));
    EXPECT_TRUE(users.empty());
    tagUserData user;
    EXPECT_FALSE(CUserDataProcess::InsertInto(user));
    EXPECT_EQ(user.LSH, INVALID_LSH);
    EXPECT_FALSE(CBaseProcess::IsConnectDB());
}

// A multi-row write whose statement fails leaves nothing behind and writes no keys,
// whether the error is thrown or taken by a sink.
TEST(BaseProcess, FailedMultiRowWriteLeavesNothing)
{
    CTestDatabase db;
    RefuseBadChannels(db);
    std::vector<tagChannelData> channels = Batch({"one", "two", "bad", "four"});
    EXPECT_THROW(CChannelDataProcess::InsertAll(channels), CError);
    EXPECT_EQ(CountRows("TInfo_Channel"), 0);
    {
        CRecordingSink sink;
        EXPECT_FALSE(CChannelDataProcess::InsertAll(channels));
        EXPECT_EQ(sink.m_nCount, 1);
    }
    EXPECT_EQ(CountRows("TInfo_Channel"), 0);
    for (const tagChannelData& channel : channels)
    {
        EXPECT_EQ(channel.LSH, INVALID_LSH);
    }
    // The connection is usable afterwards and a good batch gets its keys.
    channels = Batch({"one", "two"});
    ASSERT_TRUE(CChannelDataProcess::InsertAll(channels));
    EXPECT_NE(channels[0].LSH, channels[1].LSH);
    EXPECT_EQ(CountRows("TInfo_Channel"), 2);
}

// Deleting the newest row never hands its key out again.
TEST(BaseProcess, KeysAreNeverReused)
{
    CTestDatabase db;
    std::vector<uint32_t> keys;
    for (int i = 0; i < 3; ++i)
    {
        tagGroupData group;
        SetText(group.Name, "g" + std::to_string(i));
        ASSERT_TRUE(CGroupDataProcess::InsertInto(group));
        keys.push_back(group.LSH);
    }
    ASSERT_TRUE(CGroupDataProcess::DeleteByLSH(keys.back()));
    tagGroupData next;
    ASSERT_TRUE(CGroupDataProcess::InsertInto(next));
    EXPECT_GT(next.LSH, keys.back());

    tagUserData user;
    ASSERT_TRUE(CUserDataProcess::InsertInto(user));
    uint32_t first = user.LSH;
    ASSERT_TRUE(CUserDataProcess::DeleteByLSH(first));
    ASSERT_TRUE(CUserDataProcess::InsertInto(user));
    EXPECT_GT(user.LSH, first);
}

// Threads inserting into the same and different tables each get the key of their
// own row, and a transaction of one thread never takes another thread's rows with
// it when it rolls back.
TEST(BaseProcess, ConcurrentInsertsGetTheirOwnKeys)
{
    CTestDatabase db;
    RefuseBadChannels(db);
    CRecordingSink sink;
    const int perThread = 40;
    std::vector<std::vector<std::pair<uint32_t, std::string>>> made(4);
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t)
    {
        threads.emplace_back(
            [t, &made]
            {
                for (int i = 0; i < perThread; ++i)
                {
                    std::string name = "t" + std::to_string(t) + "-" + std::to_string(i);
                    if (t % 2 == 0)
                    {
                        tagDeviceData device;
                        SetText(device.Name, name);
                        if (CDeviceDataProcess::InsertInto(device))
                            made[t].emplace_back(device.LSH, name);
                    }
                    else
                    {
                        tagGroupData group;
                        SetText(group.Name, name);
                        if (CGroupDataProcess::InsertInto(group))
                            made[t].emplace_back(group.LSH, name);
                    }
                }
            });
    }
    threads.emplace_back(
        []
        {
            for (int i = 0; i < 20; ++i)
            {
                std::vector<tagChannelData> channels = Batch({"a", "b", "c", "bad"});
                CChannelDataProcess::InsertAll(channels);
            }
        });
    for (std::thread& thread : threads)
    {
        thread.join();
    }
    std::set<uint32_t> deviceKeys;
    std::set<uint32_t> groupKeys;
    for (int t = 0; t < 4; ++t)
    {
        ASSERT_EQ(made[t].size(), static_cast<size_t>(perThread));
        for (const auto& entry : made[t])
        {
            if (t % 2 == 0)
            {
                EXPECT_TRUE(deviceKeys.insert(entry.first).second);
                tagDeviceData device;
                ASSERT_TRUE(CDeviceDataProcess::SelectByLSH(device, entry.first));
                EXPECT_EQ(GetText(device.Name), entry.second);
            }
            else
            {
                EXPECT_TRUE(groupKeys.insert(entry.first).second);
                tagGroupData group;
                ASSERT_TRUE(CGroupDataProcess::SelectByLSH(group, entry.first));
                EXPECT_EQ(GetText(group.Name), entry.second);
            }
        }
    }
    EXPECT_EQ(CountRows("TInfo_Device"), 2 * perThread);
    EXPECT_EQ(CountRows("TInfo_Group"), 2 * perThread);
    EXPECT_EQ(CountRows("TInfo_Channel"), 0);
    EXPECT_EQ(sink.m_nCount, 20);
}

// A text longer than its field is cut before the character the limit would split: the field
// holds whole UTF-8 characters; bytes of another encoding are cut at the limit.
TEST(DataField, TextsAreCutBetweenCharacters)
{
    const struct
    {
        std::string text;
        size_t kept;
    } cases[] = {
        {std::string(300, 'a'), 255},
        {std::string(253, 'a') + "\xC3\xA9", 255},               // e-acute ends at the limit: whole
        {std::string(254, 'a') + "\xC3\xA9", 254},               // it would be split: left out
        {std::string(253, 'a') + "\xE6\x9D\xB1" + "a", 253},     // a three-byte character
        {std::string(252, 'a') + "\xF0\x9F\x93\xB7" + "a", 252}, // a four-byte character
        {std::string(300, '\xFF'), 255},                         // no UTF-8: at the limit
    };
    for (const auto& c : cases)
    {
        char field[256];
        SetText(field, c.text);
        EXPECT_EQ(GetText(field), c.text.substr(0, c.kept)) << c.kept;
    }
}
