// Device records written through the SDK reach the simulator's state folder byte for
// byte; account passwords never do, and no password is answered back.
#include "support/RecordRoundTrip.h"
#include "platform/Dudizavu/Dudizavu.h"
#include "platform/Dudizavu/DudizavuLog.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace Dizid::Test
{
namespace
{
// Every account's password field.
std::vector<tagByteRange> UserPasswords()
{
    return RepeatedField(offsetof(DEZ_USER_V30, users) + offsetof(DEZ_USER_INFO_V30, password),
                         sizeof(DEZ_USER_INFO_V30), DEZ_MAX_USERS, sizeof(DEZ_USER_INFO_V30::password));
}

// Every DDNS type's password field.
std::vector<tagByteRange> DdnsPasswords()
{
    return RepeatedField(offsetof(DEZ_DDNSPARA_V30, ddnsEntries) + offsetof(DEZ_DDNS_ENTRY, ddnsPassword),
                         sizeof(DEZ_DDNS_ENTRY), DEZ_DDNS_TYPES, sizeof(DEZ_DDNS_ENTRY::ddnsPassword));
}

const tagRoundTripRow kRows[] = {
    {"DEZ_NETCFG_V30",
     "nvr202",
     DEZ_SET_NETCFG_V30,
     DEZ_GET_NETCFG_V30,
     -1,
     0,
     sizeof(DEZ_NETCFG_V30),
     true,
     {{offsetof(DEZ_NETCFG_V30, netPppoePassword), sizeof(DEZ_NETCFG_V30::netPppoePassword)}},
     nullptr,
     true},
    {"DEZ_DDNSPARA_V30", "nvr202", DEZ_SET_DDNSCFG_V30, DEZ_GET_DDNSCFG_V30, -1, 0, sizeof(DEZ_DDNSPARA_V30),
     false, DdnsPasswords(), nullptr, true},
    {"DEZ_EXCEPTION_V30", "nvr202", DEZ_SET_EXCEPTIONCFG_V30, DEZ_GET_EXCEPTIONCFG_V30, -1, 0,
     sizeof(DEZ_EXCEPTION_V30)},
    {"tagDEZ_VIDEO_INPUT_EFFECT", "ipc31", DEZ_SET_VIDEO_INPUT_EFFECT, DEZ_GET_VIDEO_INPUT_EFFECT, 1, 1,
     sizeof(tagDEZ_VIDEO_INPUT_EFFECT)},
    {"DEZ_COMPRESSIONCFG_V30", "dvr194", DEZ_SET_COMPRESSCFG_V30, DEZ_GET_COMPRESSCFG_V30, 2, 2,
     sizeof(DEZ_COMPRESSIONCFG_V30)},
    {"DEZ_RECORD_V30", "dvr194", DEZ_SET_RECORDCFG_V30, DEZ_GET_RECORDCFG_V30, 1, 1, sizeof(DEZ_RECORD_V30)},
    {"tagDEZ_HOLIDAY_RECORD", "dvr194", DEZ_SET_HOLIDAY_RECORD, DEZ_GET_HOLIDAY_RECORD, 1, 1,
     sizeof(tagDEZ_HOLIDAY_RECORD)},
    {"tagDEZ_SCHED_CAPTURECFG", "dvr194", DEZ_SET_SCHED_CAPTURECFG, DEZ_GET_SCHED_CAPTURECFG, 1, 1,
     sizeof(tagDEZ_SCHED_CAPTURECFG)},
    {"tagDEZ_JPEG_CAPTURE_CFG", "ipc31", DEZ_SET_JPEG_CAPTURE_CFG, DEZ_GET_JPEG_CAPTURE_CFG, 1, 1,
     sizeof(tagDEZ_JPEG_CAPTURE_CFG)},
    {"tagDEZ_STREAM_CABAC", "dvr194", DEZ_SET_STREAM_CABAC, DEZ_GET_STREAM_CABAC, 2, 2,
     sizeof(tagDEZ_STREAM_CABAC)},
    {"DEZ_HDCFG", "nvr202", DEZ_SET_HDCFG, DEZ_GET_HDCFG, -1, 0, sizeof(DEZ_HDCFG)},
    {"DEZ_DEVICECFG_V40", "dvr194", DEZ_SET_DEVICECFG_V40, DEZ_GET_DEVICECFG_V40, 0, 0,
     sizeof(DEZ_DEVICECFG_V40)},
    {"DEZ_DEVICECFG", "nvr202", DEZ_SET_DEVICECFG, DEZ_GET_DEVICECFG, 0, 0, sizeof(DEZ_DEVICECFG)},
    {"DEZ_VIDEOOUT_V30", "nvr202", DEZ_SET_VIDEOOUTCFG_V30, DEZ_GET_VIDEOOUTCFG_V30, 0, 0,
     sizeof(DEZ_VIDEOOUT_V30)},
    {"DEZ_PICCFG_V30", "dvr194", DEZ_SET_PICCFG_V30, DEZ_GET_PICCFG_V30, 2, 2, sizeof(DEZ_PICCFG_V30)},
    {"tagDEZ_HOLIDAY_HANDLE", "dvr194", DEZ_SET_MOTION_HOLIDAY_HANDLE, DEZ_GET_MOTION_HOLIDAY_HANDLE, 2, 2,
     sizeof(tagDEZ_HOLIDAY_HANDLE)},
    {"DEZ_USER_V30", "nvr202", DEZ_SET_USERCFG_V30, DEZ_GET_USERCFG_V30, -1, 0, sizeof(DEZ_USER_V30), true,
     UserPasswords()},
};
} // namespace

class CDeviceRecordRoundTrip : public CRecordRoundTripTest
{
};

TEST_P(CDeviceRecordRoundTrip, WrittenBytesReachTheStateFolder)
{
    ExpectRoundTrip(GetParam());
}

TEST_P(CDeviceRecordRoundTrip, WrongSizeIsRefused)
{
    ExpectWrongSizeRefused(GetParam());
}

INSTANTIATE_TEST_SUITE_P(Device, CDeviceRecordRoundTrip, ::testing::ValuesIn(kRows), RoundTripRowName);
} // namespace Dizid::Test

namespace Dizid::Test
{
class CDeviceAccountTest : public CRecordRoundTripTest
{
};

// The user record lists each account with the rights of its profile; an account without
// the remote parameter right has every set refused with DEZ_ERR_NO_PRIVILEGE and its
// reboot with DEZ_ERR_NO_RIGHT, and nothing reaches the state folder.
TEST_F(CDeviceAccountTest, RightsComeFromTheProfileAndGateTheWrites)
{
    const int admin = LoginOf("dvr194");
    ASSERT_GE(admin, 0);
    auto users = std::make_unique<DEZ_USER_V30>();
    ASSERT_TRUE(DEZ_GetDVRConfig(admin, DEZ_GET_USERCFG_V30, -1, users.get(), sizeof *users, nullptr));
    EXPECT_EQ(users->recordLength, sizeof *users);
    const DEZ_USER_INFO_V30& administrator = users->users[0];
    const DEZ_USER_INFO_V30& operatorAccount = users->users[1];
    EXPECT_EQ(std::string(administrator.name, strnlen(administrator.name, sizeof administrator.name)),
              "admin");
    EXPECT_EQ(administrator.level, 2);
    EXPECT_EQ(operatorAccount.level, 1);
    for (int code = 0; code < 24; ++code)
    {
        const uint8_t granted =
            code < 10 ? administrator.localRights[code] : administrator.remoteRights[code - 10];
        const uint8_t held =
            code < 10 ? operatorAccount.localRights[code] : operatorAccount.remoteRights[code - 10];
        EXPECT_EQ(granted, 1) << "administrator, code " << code;
        EXPECT_EQ(held, code == 12 || code == 14 || code == 17 ? 1 : 0) << "operator, code " << code;
    }
    EXPECT_EQ(operatorAccount.remotePreviewChannels[63], 1);
    EXPECT_EQ(operatorAccount.remotePtzChannels[0], 0);
    EXPECT_EQ(operatorAccount.password[0], 0);

    const tagSimEndpoint& endpoint = Sim().Device("dvr194");
    const int reader =
        DEZ_Login_V30(endpoint.address.c_str(), endpoint.port, "operator", "dvr194-operator", nullptr);
    ASSERT_GE(reader, 0) << DEZ_GetErrorMsg(nullptr);
    m_logins.push_back(reader);
    DEZ_DEVICECFG_V40 device;
    ASSERT_TRUE(DEZ_GetDVRConfig(reader, DEZ_GET_DEVICECFG_V40, 0, &device, sizeof device, nullptr));
    EXPECT_EQ(device.devType, endpoint.typeCode);
    const std::vector<uint8_t> before = StateFile("dvr194", DEZ_GET_DEVICECFG_V40, 0);
    std::memcpy(device.devName, "renamed", 8);
    EXPECT_FALSE(DEZ_SetDVRConfig(reader, DEZ_SET_DEVICECFG_V40, 0, &device, sizeof device));
    EXPECT_EQ(DEZ_GetLastError(), static_cast<unsigned int>(DEZ_ERR_NO_PRIVILEGE));
    EXPECT_EQ(StateFile("dvr194", DEZ_GET_DEVICECFG_V40, 0), before);
    EXPECT_FALSE(DEZ_RebootDVR(reader));
    EXPECT_EQ(DEZ_GetLastError(), static_cast<unsigned int>(DEZ_ERR_NO_RIGHT));
}
// Searches and formatting ask for their own rights: the operator (playback, log, preview) may
// search files and the log but not format; an account with the preview alone may search
// neither.  Each refusal is DEZ_ERR_NO_PRIVILEGE and opens no search.
TEST_F(CDeviceAccountTest, SearchesAndFormattingNeedTheirRights)
{
    const tagSimEndpoint& endpoint = Sim().Device("dvr194");
    DEZ_FILECOND files{};
    files.channel = 1;
    files.fileType = DEZ_RECTYPE_ALL;
    files.lockCondition = DEZ_LOCK_ALL;
    files.start = {2020, 1, 1, 0, 0, 0};
    files.stop = {2020, 1, 2, 0, 0, 0};
    const DEZ_TIME start{2020, 1, 1, 0, 0, 0};
    const DEZ_TIME stop{2020, 1, 2, 0, 0, 0};
    struct tagAccount
    {
        const char* name;
        const char* password;
        bool searches;
    };
    for (const tagAccount& account :
         {tagAccount{"operator", "dvr194-operator", true}, tagAccount{"viewer", "dvr194-viewer", false}})
    {
        const int login =
            DEZ_Login_V30(endpoint.address.c_str(), endpoint.port, account.name, account.password, nullptr);
        ASSERT_GE(login, 0) << account.name << ": " << DEZ_GetErrorMsg(nullptr);
        m_logins.push_back(login);
        const int fileSearch = DEZ_FindFile_V30(login, &files);
        if (account.searches)
        {
            EXPECT_GE(fileSearch, 0) << account.name;
        }
        else
        {
            EXPECT_LT(fileSearch, 0) << account.name;
            EXPECT_EQ(DEZ_GetLastError(), static_cast<unsigned int>(DEZ_ERR_NO_PRIVILEGE));
        }
        DEZ_FindClose_V30(fileSearch);
        const int logSearch = DEZ_FindDVRLog_V30(login, 0, 0, 0, &start, &stop, 0);
        if (account.searches)
        {
            EXPECT_GE(logSearch, 0) << account.name;
        }
        else
        {
            EXPECT_LT(logSearch, 0) << account.name;
            EXPECT_EQ(DEZ_GetLastError(), static_cast<unsigned int>(DEZ_ERR_NO_PRIVILEGE));
        }
        if (logSearch >= 0)
        {
            DEZ_FindLogClose_V30(logSearch);
        }
        EXPECT_LT(DEZ_FormatDisk(login, 0), 0) << account.name;
        EXPECT_EQ(DEZ_GetLastError(), static_cast<unsigned int>(DEZ_ERR_NO_PRIVILEGE));
    }
}
} // namespace Dizid::Test
