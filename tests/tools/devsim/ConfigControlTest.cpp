// The simulator's configuration controls through the SDK: refusals set and lifted, the log of
// set commands, disk formats, mail tests and backups ending each way, device kinds from the profile and
// capability documents of a device's own.
#include "platform/Dudizavu/Dudizavu.h"
#include "platform/Dudizavu/DudizavuBackup.h"
#include "platform/Dudizavu/DudizavuLog.h"
#include "platform/Dudizavu/DudizavuMailTest.h"
#include "support/DevSimTestSuite.h"
#include "support/WaitFor.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Dizid::Test
{
namespace
{
using Bytes = std::vector<uint8_t>;

constexpr unsigned kMaxRecord = 256 * 1024;

// A record as the device answers it; empty with the error in error when refused.
Bytes Read(int user, unsigned command, int channel, unsigned& error)
{
    Bytes record(kMaxRecord);
    unsigned returned = 0;
    error = 0;
    if (!DEZ_GetDVRConfig(user, command, channel, record.data(), kMaxRecord, &returned))
    {
        error = DEZ_GetLastError();
        return {};
    }
    record.resize(returned);
    return record;
}

// 0 or the error of writing the record.
unsigned Write(int user, unsigned command, int channel, const Bytes& record)
{
    return DEZ_SetDVRConfig(user, command, channel, record.data(), static_cast<unsigned>(record.size()))
               ? 0
               : DEZ_GetLastError();
}

// The document an ability answers; empty with the error in error when refused.
std::string Document(int user, unsigned ability, unsigned& error)
{
    std::string text(kMaxRecord, '\0');
    error = 0;
    if (!DEZ_GetDeviceAbility(user, ability, nullptr, 0, text.data(), kMaxRecord))
    {
        error = DEZ_GetLastError();
        return {};
    }
    return text.c_str();
}

struct tagFormatEnd
{
    bool answered = false; // false: the progress query failed
    int state = 0;
    int percent = 0;
    unsigned error = 0;
};

// Polls a format until it is no longer running or its query fails.
tagFormatEnd FollowFormat(int handle)
{
    tagFormatEnd end;
    int lastPercent = 0;
    const bool ended = DizidTest::WaitFor(
        [&]
        {
            int disk = -1;
            end.answered = DEZ_GetFormatProgress(handle, &disk, &end.percent, &end.state) == DEZ_TRUE;
            if (!end.answered)
            {
                end.error = DEZ_GetLastError();
                return true;
            }
            EXPECT_GE(end.percent, lastPercent) << "progress never goes back";
            lastPercent = end.percent;
            return end.state != DEZ_FORMAT_RUNNING;
        });
    EXPECT_TRUE(ended) << "the format never ended";
    return end;
}
} // namespace

class CConfigControlTest : public CDevSimLoginSuite<tagCapabilitySite>
{
protected:
    static std::string Command(const std::string& line) { return Sim().Command(line); }
};

TEST_F(CConfigControlTest, DenyRefusesUntilTurnedOff)
{
    const int user = LoggedIn("nvr202");
    unsigned error = 0;
    const Bytes network = Read(user, DEZ_GET_NETCFG_V30, 0, error);
    ASSERT_EQ(error, 0u);
    const Bytes picture = Read(user, DEZ_GET_PICCFG_V30, 33, error);
    ASSERT_EQ(error, 0u);
    const std::string setNetwork = std::to_string(DEZ_SET_NETCFG_V30);
    const std::string setPicture = std::to_string(DEZ_SET_PICCFG_V30);

    ASSERT_EQ(Command("deny nvr202 0" + setNetwork + " 2"), "ok")
        << "a number with a leading zero is the same";
    ASSERT_EQ(Command("deny nvr202 " + setPicture + " 34 13"), "ok");
    ASSERT_EQ(Command("deny nvr202 reboot 13"), "ok");
    EXPECT_EQ(Write(user, DEZ_SET_NETCFG_V30, 0, network), 2u);
    EXPECT_EQ(Read(user, DEZ_GET_NETCFG_V30, 0, error), network)
        << "the get of the same record is not refused";
    EXPECT_EQ(Write(user, DEZ_SET_PICCFG_V30, 34, picture), 13u);
    EXPECT_EQ(Write(user, DEZ_SET_PICCFG_V30, 33, picture), 0u) << "another channel is not refused";
    EXPECT_FALSE(DEZ_RebootDVR(user));
    EXPECT_EQ(DEZ_GetLastError(), 13u);

    ASSERT_EQ(Command("deny nvr202 " + setNetwork + " off"), "ok");
    EXPECT_EQ(Write(user, DEZ_SET_NETCFG_V30, 0, network), 0u);
    EXPECT_EQ(Write(user, DEZ_SET_PICCFG_V30, 34, picture), 13u) << "a refusal on one channel holds";

    ASSERT_EQ(Command("deny nvr202 all 23"), "ok");
    Read(user, DEZ_GET_NETCFG_V30, 0, error);
    EXPECT_EQ(error, 23u);
    ASSERT_EQ(Command("deny nvr202 all off"), "ok");
    EXPECT_EQ(Read(user, DEZ_GET_NETCFG_V30, 0, error), network);
    EXPECT_EQ(Write(user, DEZ_SET_PICCFG_V30, 34, picture), 0u) << "all off lifts every refusal";

    for (const char* wrong : {"deny nvr202 1001", "deny nvr202 toast 2", "deny nvr202 1001 0",
                              "deny nvr202 1001 1001", "deny nvr202 1001 x 2"})
    {
        EXPECT_EQ(Command(wrong).rfind("error", 0), 0u) << wrong;
    }
}

TEST_F(CConfigControlTest, DenyRefusesActionsByWordOrNumber)
{
    const int user = LoggedIn("ipc31");
    DEZ_FILECOND condition{};
    condition.channel = 1;
    condition.fileType = DEZ_RECTYPE_ALL;
    condition.lockCondition = DEZ_LOCK_ALL;
    condition.start = DEZ_TIME{2020, 1, 1, 0, 0, 0};
    condition.stop = DEZ_TIME{2037, 1, 1, 0, 0, 0};
    const struct
    {
        std::string target;
        std::function<bool()> call; // true: done
    } actions[] = {
        {"findfile",
         [&]
         {
             const int handle = DEZ_FindFile_V30(user, &condition);
             return handle >= 0 && DEZ_FindClose_V30(handle);
         }},
        {"reset", [&] { return DEZ_RestoreConfig(user) == DEZ_TRUE; }},
        {std::to_string(DEZ_UPDATE_PIN),
         [&] { return DEZ_RemoteControl(user, DEZ_UPDATE_PIN, nullptr, 0) == DEZ_TRUE; }},
    };
    for (const auto& action : actions)
    {
        SCOPED_TRACE(action.target);
        ASSERT_EQ(Command("deny ipc31 " + action.target + " 13"), "ok");
        EXPECT_FALSE(action.call());
        EXPECT_EQ(DEZ_GetLastError(), 13u);
        ASSERT_EQ(Command("deny ipc31 " + action.target + " off"), "ok");
        EXPECT_TRUE(action.call()) << DEZ_GetLastError();
    }
}

TEST_F(CConfigControlTest, CfgwritesListsTheSetsReceivedSinceTheLastCall)
{
    const int user = LoggedIn("dvr194");
    unsigned error = 0;
    const Bytes network = Read(user, DEZ_GET_NETCFG_V30, 0, error);
    const Bytes picture = Read(user, DEZ_GET_PICCFG_V30, 2, error);
    ASSERT_EQ(Command("cfgwrites dvr194 reset"), "ok");
    EXPECT_EQ(Command("cfgwrites dvr194"), "ok 0");

    ASSERT_EQ(Write(user, DEZ_SET_NETCFG_V30, 0, network), 0u);
    ASSERT_EQ(Command("deny dvr194 " + std::to_string(DEZ_SET_PICCFG_V30) + " 2"), "ok");
    EXPECT_EQ(Write(user, DEZ_SET_PICCFG_V30, 2, picture), 2u);
    ASSERT_EQ(Command("deny dvr194 all off"), "ok");
    ASSERT_EQ(Write(user, DEZ_SET_PICCFG_V30, 1, picture), 0u);
    Read(user, DEZ_GET_NETCFG_V30, 0, error);

    const std::string expected = std::to_string(DEZ_SET_NETCFG_V30) + " 0\n" +
                                 std::to_string(DEZ_SET_PICCFG_V30) + " 2\n" +
                                 std::to_string(DEZ_SET_PICCFG_V30) + " 1\nok 3";
    EXPECT_EQ(Command("cfgwrites dvr194"), expected) << "gets are not listed; a refused set is";
    EXPECT_EQ(Command("cfgwrites dvr194"), "ok 0") << "each call starts afresh";

    ASSERT_EQ(Write(user, DEZ_SET_NETCFG_V30, 0, network), 0u);
    ASSERT_EQ(Command("cfgwrites dvr194 reset"), "ok");
    EXPECT_EQ(Command("cfgwrites dvr194"), "ok 0");
}

TEST_F(CConfigControlTest, AFormatEndsEachWayTheControlPortSays)
{
    const int user = LoggedIn("nvr199");
    ASSERT_EQ(Command("longop nvr199 time 400"), "ok");
    const struct
    {
        const char* mode;
        bool answered;
        int state;
    } cases[] = {
        {"normal", true, DEZ_FORMAT_DONE},
        {"abnormal", true, DEZ_FORMAT_ABNORMAL},
        {"fail", true, 3},
        {"silent", false, 0},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.mode);
        ASSERT_EQ(Command(std::string("format nvr199 ") + c.mode), "ok");
        const int handle = DEZ_FormatDisk(user, 2);
        ASSERT_GE(handle, 0) << DEZ_GetLastError();
        const tagFormatEnd end = FollowFormat(handle);
        EXPECT_EQ(end.answered, c.answered);
        if (c.answered)
        {
            EXPECT_EQ(end.state, c.state);
            EXPECT_EQ(end.percent, c.state == DEZ_FORMAT_DONE ? 100 : 50);
        }
        else
        {
            EXPECT_EQ(end.error, static_cast<unsigned>(DEZ_ERR_RECEIVE));
        }
        EXPECT_TRUE(DEZ_CloseFormatHandle(handle));
        EXPECT_FALSE(DEZ_CloseFormatHandle(handle)) << "a handle closes once";
    }
    EXPECT_EQ(Command("longop nvr199 open"), "ok 0 4") << "every format the device ran was closed";

    ASSERT_EQ(Command("format nvr199 normal"), "ok");
    EXPECT_EQ(DEZ_FormatDisk(user, 8), -1) << "nvr199 has eight disks";
    EXPECT_EQ(DEZ_GetLastError(), static_cast<unsigned>(DEZ_ERR_PARAMETER));
    ASSERT_EQ(Command("deny nvr199 format 13"), "ok");
    EXPECT_EQ(DEZ_FormatDisk(user, 0), -1);
    EXPECT_EQ(DEZ_GetLastError(), 13u);
    ASSERT_EQ(Command("deny nvr199 format off"), "ok");
    EXPECT_EQ(Command("longop nvr199 open"), "ok 0 4") << "a refused format never started";
}

TEST_F(CConfigControlTest, TheDeviceLogHoldsItsOwnEntriesAndTheRemoteActions)
{
    ASSERT_EQ(Command("devlog nvrtwocards 120"), "ok");
    EXPECT_EQ(Command("devlog nvrtwocards"), "ok 120 1") << "one SMART entry for its one disk";
    const int user = LoggedIn("nvrtwocards");
    unsigned error = 0;
    const Bytes network = Read(user, DEZ_GET_NETCFG_V30, 0, error);
    ASSERT_EQ(Write(user, DEZ_SET_NETCFG_V30, 0, network), 0u);
    EXPECT_EQ(Command("devlog nvrtwocards"), "ok 121 1");

    ASSERT_EQ(Command("deny nvrtwocards " + std::to_string(DEZ_SET_NETCFG_V30) + " 2"), "ok");
    EXPECT_EQ(Write(user, DEZ_SET_NETCFG_V30, 0, network), 2u);
    ASSERT_EQ(Command("deny nvrtwocards all off"), "ok");
    EXPECT_EQ(Command("devlog nvrtwocards"), "ok 121 1") << "a refused write leaves no entry";

    const int handle = DEZ_FormatDisk(user, 0);
    ASSERT_GE(handle, 0);
    EXPECT_TRUE(DEZ_CloseFormatHandle(handle));
    EXPECT_EQ(Command("devlog nvrtwocards"), "ok 122 1");
    ASSERT_EQ(Command("devlog nvrtwocards 0"), "ok");
    EXPECT_EQ(Command("devlog nvrtwocards"), "ok 0 1");
}

TEST_F(CConfigControlTest, DevicesAnswerAsTheirProfilesKind)
{
    tagDEZ_ATM_FRAMEFORMAT_V30 atm{};
    EXPECT_TRUE(DEZ_GetAtmFrameFormat_V30(LoggedIn("atm87"), 0, &atm)) << "type 87 of kind DVR";
    auto disks = std::make_unique<tagDEZ_PHY_DISK_LIST>();
    EXPECT_TRUE(DEZ_GetPDList(LoggedIn("nvr199"), disks.get())) << "type 199 of kind NVR";
    EXPECT_FALSE(DEZ_GetPDList(LoggedIn("atm87"), disks.get()));
    EXPECT_EQ(DEZ_GetLastError(), static_cast<unsigned>(DEZ_ERR_UNSUPPORTED));
    // The recorders with several network cards are of a type that reports network status.
    for (const char* device : {"nvrbond", "nvrtwocards"})
    {
        DEZ_DEVICEINFO_V30 info{};
        tagDEZ_NETWORK_BONDING bonding{};
        const int user = LoggedIn(device, &info);
        EXPECT_EQ(info.deviceType, 196) << device;
        unsigned returned = 0;
        EXPECT_TRUE(DEZ_GetDVRConfig(user, DEZ_GET_NETWORK_BONDING, 0, &bonding, sizeof bonding, &returned))
            << device << " answers as an NVR";
    }

    const struct
    {
        const char* device;
        int channel;
        unsigned error;
    } channelRecords[] = {
        {"dvr2301", 1, 0},
        {"nvr200", 33, 0},
        {"dvrhybrid", 33, 0},
        {"dvrhybrid", 9, DEZ_ERR_CHANNEL},
        {"dec130", 1, DEZ_ERR_UNSUPPORTED},
    };
    for (const auto& c : channelRecords)
    {
        unsigned error = 0;
        Read(LoggedIn(c.device), DEZ_GET_RECORDCFG_V30, c.channel, error);
        EXPECT_EQ(error, c.error) << c.device << " channel " << c.channel;
    }
}

TEST_F(CConfigControlTest, ADeviceMayAnswerCapabilityDocumentsOfItsOwn)
{
    unsigned error = 0;
    EXPECT_NE(Document(LoggedIn("atm87"), DEZ_ABILITY_DOC_BASIC, error).find("<ATMSupport>1</ATMSupport>"),
              std::string::npos);
    EXPECT_NE(Document(LoggedIn("dvr194"), DEZ_ABILITY_DOC_BASIC, error).find("<ATMSupport>0</ATMSupport>"),
              std::string::npos)
        << "the model's own document is untouched";
    EXPECT_FALSE(Document(LoggedIn("atm87"), DEZ_ABILITY_DOC_RAID, error).empty())
        << "the documents it does not replace are the model's";

    const struct
    {
        const char* device;
        const char* cards;
    } networks[] = {
        {"nvrbond", "<NetworkCardNumber>2</NetworkCardNumber><BondingSupport>1</BondingSupport>"},
        {"nvrtwocards", "<NetworkCardNumber>2</NetworkCardNumber><BondingSupport>1</BondingSupport>"},
        {"dvronecard", "<NetworkCardNumber>1</NetworkCardNumber><BondingSupport>0</BondingSupport>"}};
    for (const auto& n : networks)
    {
        EXPECT_NE(Document(LoggedIn(n.device), DEZ_ABILITY_DOC_BASIC, error).find(n.cards), std::string::npos)
            << n.device;
    }

    EXPECT_TRUE(Document(LoggedIn("dvrnodoc"), DEZ_ABILITY_DOC_BASIC, error).empty());
    EXPECT_EQ(error, static_cast<unsigned>(DEZ_ERR_UNSUPPORTED));
}
TEST_F(CConfigControlTest, AMailTestEndsEachWayTheControlPortSays)
{
    const int user = LoggedIn("dvr194");
    ASSERT_EQ(Command("longop dvr194 time 300"), "ok");
    const struct
    {
        const char* end;
        bool answered;
        unsigned state;
    } cases[] = {
        {"done", true, DEZ_EMAIL_TEST_SUCCESS},
        {"odd", true, DEZ_EMAIL_TEST_NETWORK_EXCEPTION},
        {"failed", true, DEZ_EMAIL_TEST_FAILED},
        {"neterror", false, 0},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.end);
        ASSERT_EQ(Command(std::string("longop dvr194 mailtest ") + c.end), "ok");
        const int handle = DEZ_StartEmailTest(user);
        ASSERT_GE(handle, 0) << DEZ_GetLastError();
        bool answered = true;
        unsigned state = DEZ_EMAIL_TEST_RUNNING;
        EXPECT_TRUE(DizidTest::WaitFor(
            [&]
            {
                answered = DEZ_GetEmailTestProgress(handle, &state) == DEZ_TRUE;
                return !answered || state != DEZ_EMAIL_TEST_RUNNING;
            }));
        EXPECT_EQ(answered, c.answered);
        if (c.answered)
        {
            EXPECT_EQ(state, c.state);
        }
        EXPECT_TRUE(DEZ_StopEmailTest(handle));
        EXPECT_FALSE(DEZ_GetEmailTestProgress(handle, &state)) << "a stopped test's handle is gone";
    }
    EXPECT_EQ(Command("longop dvr194 open"), "ok 0 0") << "every test the device ran was stopped";
    ASSERT_EQ(Command("deny dvr194 mailtest 13"), "ok");
    EXPECT_EQ(DEZ_StartEmailTest(user), -1);
    EXPECT_EQ(DEZ_GetLastError(), 13u);
    ASSERT_EQ(Command("deny dvr194 mailtest off"), "ok");
}

// A backup's progress rises while it runs and it ends the way the control port says; each kind of
// request starts the same device backup, and the device's refusal comes back as the last error.
// A recorder lists its two backup disks, a camera none; a backup onto a disk not listed is
// refused with the error of its kind, and an account without the playback right gets 2.
TEST_F(CConfigControlTest, BackupDisksAndTheStartsTheyRefuse)
{
    const int recorder = LoggedIn("nvr199");
    auto list = std::make_unique<tagDEZ_BACKUP_DISK_LIST>();
    ASSERT_TRUE(DEZ_GetDiskList(recorder, list.get()));
    ASSERT_EQ(list->nodeCount, 2u);
    EXPECT_STREQ(list->nodeList[0].nodeDescription, "USB1-1");
    EXPECT_GT(list->nodeList[0].freeSpaceMB, list->nodeList[1].freeSpaceMB);
    ASSERT_TRUE(DEZ_GetDiskList(LoggedIn("ipc31"), list.get()));
    EXPECT_EQ(list->nodeCount, 0u);

    tagDEZ_BACKUP_PICTURE_PARAM pictures{};
    std::strcpy(pictures.diskDescription, "USB9-9");
    EXPECT_LT(DEZ_BackupPicture(recorder, &pictures), 0);
    EXPECT_EQ(DEZ_GetLastError(), static_cast<unsigned>(DEZ_ERR_NO_BACKUP_DISK));
    tagDEZ_BACKUP_LOG_PARAM log{};
    EXPECT_LT(DEZ_Backup(recorder, DEZ_BACKUP_TYPE_LOG, &log, sizeof log), 0);
    EXPECT_EQ(DEZ_GetLastError(), static_cast<unsigned>(DEZ_ERR_LOG_NO_DISK));

    const tagSimEndpoint& endpoint = Sim().Device("dvr194");
    const int viewer =
        DEZ_Login_V30(endpoint.address.c_str(), endpoint.port, "viewer", "dvr194-viewer", nullptr);
    ASSERT_GE(viewer, 0);
    std::strcpy(log.diskDescription, "USB1-1");
    EXPECT_LT(DEZ_Backup(viewer, DEZ_BACKUP_TYPE_LOG, &log, sizeof log), 0);
    EXPECT_EQ(DEZ_GetLastError(), static_cast<unsigned>(DEZ_ERR_NO_PRIVILEGE));
    DEZ_Logout_V30(viewer);
}

TEST_F(CConfigControlTest, ABackupEndsEachWayTheControlPortSays)
{
    const int user = LoggedIn("nvr199");
    ASSERT_EQ(Command("longop nvr199 time 400"), "ok");
    // Onto the recorder's first backup disk: a backup onto a disk it lacks is refused.
    tagDEZ_BACKUP_NAME_PARAM files{};
    std::strcpy(files.diskDescription, "USB1-1");
    tagDEZ_BACKUP_LOG_PARAM log{};
    std::strcpy(log.diskDescription, "USB1-1");
    const struct
    {
        const char* end;
        std::function<int()> start;
        bool answered;
        unsigned state;
    } cases[] = {
        {"done", [&] { return DEZ_BackupByName(user, &files); }, true, DEZ_BACKUP_DONE},
        {"failed", [&] { return DEZ_Backup(user, DEZ_BACKUP_TYPE_LOG, &log, sizeof log); }, true,
         DEZ_BACKUP_EXCEPTION},
        {"odd", [&] { return DEZ_BackupByName(user, &files); }, true, DEZ_BACKUP_FAILED},
        {"neterror", [&] { return DEZ_BackupByName(user, &files); }, false, 0},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.end);
        ASSERT_EQ(Command(std::string("longop nvr199 backup ") + c.end), "ok");
        const int handle = c.start();
        ASSERT_GE(handle, 0) << DEZ_GetLastError();
        bool answered = true;
        unsigned state = 0;
        unsigned lastState = 0;
        EXPECT_TRUE(DizidTest::WaitFor(
            [&]
            {
                answered = DEZ_GetBackupProgress(handle, &state) == DEZ_TRUE;
                if (answered && state < DEZ_BACKUP_DONE)
                {
                    EXPECT_GE(state, lastState) << "progress never goes back";
                    lastState = state;
                }
                return !answered || state >= DEZ_BACKUP_DONE;
            }));
        EXPECT_EQ(answered, c.answered);
        if (c.answered)
        {
            EXPECT_EQ(state, c.state);
        }
        else
        {
            EXPECT_EQ(DEZ_GetLastError(), static_cast<unsigned>(DEZ_ERR_RECEIVE));
        }
        EXPECT_TRUE(DEZ_StopBackup(handle));
        EXPECT_FALSE(DEZ_GetBackupProgress(handle, &state)) << "a stopped backup's handle is gone";
    }
    // The second count is the formats started, which the suite's earlier tests ran on this device.
    EXPECT_EQ(Command("longop nvr199 open").rfind("ok 0 ", 0), 0u)
        << "every backup the device ran was stopped";

    EXPECT_EQ(DEZ_Backup(user, DEZ_BACKUP_TYPE_LOG, &log, sizeof log - 1), -1);
    EXPECT_EQ(DEZ_GetLastError(), static_cast<unsigned>(DEZ_ERR_PARAMETER));
    EXPECT_EQ(DEZ_BackupPicture(user, nullptr), -1);
    EXPECT_EQ(DEZ_GetLastError(), static_cast<unsigned>(DEZ_ERR_PARAMETER));
    ASSERT_EQ(Command("deny nvr199 backup 90"), "ok");
    EXPECT_EQ(DEZ_BackupByName(user, &files), -1);
    EXPECT_EQ(DEZ_GetLastError(), 90u);
    ASSERT_EQ(Command("deny nvr199 backup off"), "ok");
}

} // namespace Dizid::Test

namespace Dizid::Test
{
namespace
{
// The entries a log search finds: -1 when it could not be opened.
int CountLogEntries(int user, int mode, int major, int minor, int smartOnly)
{
    const DEZ_TIME start{2000, 1, 1, 0, 0, 0};
    const DEZ_TIME stop{2100, 1, 1, 0, 0, 0};
    const int handle = DEZ_FindDVRLog_V30(user, mode, major, minor, &start, &stop, smartOnly);
    if (handle < 0)
    {
        return -1;
    }
    auto entry = std::make_unique<DEZ_LOG_V30>();
    int found = 0;
    for (int result = DEZ_FindNextLog_V30(handle, entry.get());
         result == DEZ_FIND_FOUND || result == DEZ_FIND_BUSY;
         result = DEZ_FindNextLog_V30(handle, entry.get()))
    {
        found += result == DEZ_FIND_FOUND ? 1 : 0;
    }
    EXPECT_TRUE(DEZ_FindLogClose_V30(handle));
    return found;
}
} // namespace

TEST_F(CConfigControlTest, TheDeviceLogIsSearchedByKind)
{
    ASSERT_EQ(Command("devlog nvrtwocards 120"), "ok");
    const int user = LoggedIn("nvrtwocards");
    EXPECT_EQ(CountLogEntries(user, DEZ_LOG_QUERY_ALL, 0, 0, 0), 120) << "more than one exchange of entries";
    EXPECT_EQ(CountLogEntries(user, DEZ_LOG_QUERY_ALL, 0, 0, 1), 1) << "the SMART entry of its one disk";
    EXPECT_EQ(CountLogEntries(user, DEZ_LOG_QUERY_BY_TYPE, DEZ_LOG_MAJOR_OPERATION, 0, 0), 30);
    ASSERT_EQ(Command("deny nvrtwocards findlog 2"), "ok");
    EXPECT_EQ(CountLogEntries(user, DEZ_LOG_QUERY_ALL, 0, 0, 0), -1);
    EXPECT_EQ(DEZ_GetLastError(), 2u);
    ASSERT_EQ(Command("deny nvrtwocards all off"), "ok");
    ASSERT_EQ(Command("devlog nvrtwocards 0"), "ok");
}

TEST_F(CConfigControlTest, AWrittenPasswordIsKeptAsAHashAndAZeroOneKeepsIt)
{
    const int user = LoggedIn("nvrtwocards");
    EXPECT_EQ(Command("userpass nvrtwocards admin nvrtwocards-admin"), "ok match");
    EXPECT_EQ(Command("userpass nvrtwocards admin other"), "ok differs");
    unsigned error = 0;
    Bytes record = Read(user, DEZ_GET_USERCFG_V30, 0, error);
    ASSERT_EQ(record.size(), sizeof(DEZ_USER_V30));
    auto* users = reinterpret_cast<DEZ_USER_V30*>(record.data());
    std::strcpy(users->users[0].password, "changed-1");
    ASSERT_EQ(Write(user, DEZ_SET_USERCFG_V30, 0, record), 0u);
    EXPECT_EQ(Command("userpass nvrtwocards admin changed-1"), "ok match");
    EXPECT_EQ(Command("userpass nvrtwocards admin nvrtwocards-admin"), "ok differs");
    std::memset(users->users[0].password, 0, sizeof users->users[0].password);
    ASSERT_EQ(Write(user, DEZ_SET_USERCFG_V30, 0, record), 0u);
    EXPECT_EQ(Command("userpass nvrtwocards admin changed-1"), "ok match");
    const Bytes again = Read(user, DEZ_GET_USERCFG_V30, 0, error);
    ASSERT_EQ(again.size(), sizeof(DEZ_USER_V30));
    EXPECT_EQ(reinterpret_cast<const DEZ_USER_V30*>(again.data())->users[0].password[0], '\0');
    EXPECT_EQ(Command("userpass nvrtwocards nobody x").rfind("error", 0), 0u);
}
} // namespace Dizid::Test
