// Search handles, results in batches and picture fetching of the SDK, against the simulator.
#include "DudizavuTestBase.h"

#include <chrono>
#include <cstring>
#include <ctime>
#include <vector>

namespace Dizid::Test
{
namespace
{
class CSearchTest : public CDudizavuTest
{
protected:
    // Channel 1's recordings of the last days (more than one batch of answers).
    static DEZ_FILECOND LastDays(int days)
    {
        DEZ_FILECOND condition;
        std::memset(&condition, 0, sizeof condition);
        condition.channel = 1;
        condition.fileType = DEZ_RECTYPE_ALL;
        condition.lockCondition = DEZ_LOCK_ALL;
        const std::time_t now = std::time(nullptr);
        condition.start = LocalDezTime(now - days * 86400);
        condition.stop = LocalDezTime(now);
        return condition;
    }

    // Answers until the end: the results, or -1 on a failure.
    template <typename Record, typename Next>
    static int CountResults(int handle, Next next)
    {
        Record record;
        int found = 0;
        for (int asks = 0; asks < 100000; ++asks)
        {
            const int status = next(handle, &record);
            if (status == DEZ_FIND_FOUND)
                ++found;
            else if (status == DEZ_FIND_END)
                return found;
            else if (status != DEZ_FIND_BUSY)
                return -1;
        }
        return -1;
    }
};
} // namespace

// A search hands out every result, beyond one batch, then ends; after its close the handle is gone.
// A close of another kind leaves it open.
TEST_F(CSearchTest, HandlesAndBatches)
{
    const int userID = Login("dvr1");
    ASSERT_GE(userID, 0);
    const DEZ_FILECOND condition = LastDays(29);
    const int handle = DEZ_FindFile_V30(userID, &condition);
    ASSERT_GE(handle, 0) << DEZ_GetLastError();
    DEZ_FINDDATA_V30 file;
    EXPECT_EQ(DEZ_FindNextFile_V30(handle, &file), DEZ_FIND_BUSY) << "the device is still searching";
    tagDEZ_SEARCH_EVENT_RET event;
    EXPECT_EQ(DEZ_FindNextEvent(handle, &event), DEZ_FIND_FAILED);
    EXPECT_EQ(DEZ_GetLastError(), static_cast<unsigned>(DEZ_ERR_USER_ID));
    EXPECT_FALSE(DEZ_StopFindLabel(handle));
    EXPECT_EQ(DEZ_GetLastError(), static_cast<unsigned>(DEZ_ERR_PARAMETER));

    const int found = CountResults<DEZ_FINDDATA_V30>(handle, &DEZ_FindNextFile_V30);
    EXPECT_GT(found, 1000) << "more than one batch";
    EXPECT_LE(found, DEZ_MAX_RESULTS_PER_SEARCH);
    EXPECT_EQ(DEZ_FindNextFile_V30(handle, &file), DEZ_FIND_END);
    EXPECT_TRUE(DEZ_FindClose_V30(handle));
    EXPECT_EQ(DEZ_FindNextFile_V30(handle, &file), DEZ_FIND_FAILED);
    EXPECT_FALSE(DEZ_FindClose_V30(handle));
    EXPECT_EQ(DEZ_GetLastError(), static_cast<unsigned>(DEZ_ERR_USER_ID));
}

// A device that never ends a search is cut at the per-search limit; one that stays
// busy for ever fails the search with a time-out once ten connect time-outs passed.
TEST_F(CSearchTest, HostileSearchesEnd)
{
    const int userID = Login("dvr1");
    ASSERT_GE(userID, 0);
    const DEZ_FILECOND condition = LastDays(1);
    // The device measures its recordings' sizes at its first search: done before the short time-outs.
    int handle = DEZ_FindFile_V30(userID, &condition);
    ASSERT_GE(handle, 0);
    EXPECT_GT(CountResults<DEZ_FINDDATA_V30>(handle, &DEZ_FindNextFile_V30), 0);
    EXPECT_TRUE(DEZ_FindClose_V30(handle));
    ASSERT_TRUE(DEZ_SetConnectTime(500, 0));
    ASSERT_EQ(Sim().Command("search dvr1 endless"), "ok");
    handle = DEZ_FindFile_V30(userID, &condition);
    ASSERT_GE(handle, 0);
    EXPECT_EQ(CountResults<DEZ_FINDDATA_V30>(handle, &DEZ_FindNextFile_V30), DEZ_MAX_RESULTS_PER_SEARCH);
    EXPECT_TRUE(DEZ_FindClose_V30(handle));

    ASSERT_EQ(Sim().Command("search dvr1 busy"), "ok");
    handle = DEZ_FindFile_V30(userID, &condition);
    ASSERT_GE(handle, 0);
    const auto start = std::chrono::steady_clock::now();
    DEZ_FINDDATA_V30 file;
    int status = DEZ_FIND_BUSY;
    while (status == DEZ_FIND_BUSY && std::chrono::steady_clock::now() - start < std::chrono::seconds(30))
        status = DEZ_FindNextFile_V30(handle, &file);
    ASSERT_EQ(Sim().Command("search dvr1 normal"), "ok");
    EXPECT_EQ(status, DEZ_FIND_FAILED);
    EXPECT_EQ(DEZ_GetLastError(), static_cast<unsigned>(DEZ_ERR_TIMEOUT));
    EXPECT_GE(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(4500));
    EXPECT_TRUE(DEZ_FindClose_V30(handle));
}

// After a log-out the search fails with the lost log-in, and its close still releases it.
TEST_F(CSearchTest, SearchOutlivingItsLogin)
{
    const int userID = Login("dvr1");
    const DEZ_FILECOND condition = LastDays(1);
    const int handle = DEZ_FindFile_V30(userID, &condition);
    ASSERT_GE(handle, 0);
    ASSERT_TRUE(DEZ_Logout_V30(userID));
    DEZ_FINDDATA_V30 file;
    EXPECT_EQ(DEZ_FindNextFile_V30(handle, &file), DEZ_FIND_FAILED);
    EXPECT_EQ(DEZ_GetLastError(), static_cast<unsigned>(DEZ_ERR_USER_ID));
    EXPECT_TRUE(DEZ_FindClose_V30(handle));
    EXPECT_EQ(DEZ_FindFile_V30(userID, &condition), -1);
}

// A picture larger than the buffer fails with the size it needs; an unknown name is refused.
TEST_F(CSearchTest, PictureFetch)
{
    const int userID = Login("dvr1");
    tagDEZ_FIND_PICTURE_PARAM condition;
    std::memset(&condition, 0, sizeof condition);
    condition.size = sizeof condition;
    condition.channel = 1;
    condition.pictureType = DEZ_PICTYPE_ALL;
    const std::time_t now = std::time(nullptr);
    condition.start = LocalDezTime(now - 86400);
    condition.stop = LocalDezTime(now);
    const int handle = DEZ_FindPicture(userID, &condition);
    ASSERT_GE(handle, 0);
    tagDEZ_FIND_PICTURE picture;
    int status = DEZ_FIND_BUSY;
    while (status == DEZ_FIND_BUSY)
        status = DEZ_FindNextPicture(handle, &picture);
    ASSERT_EQ(status, DEZ_FIND_FOUND);
    EXPECT_TRUE(DEZ_CloseFindPicture(handle));

    std::vector<char> small(100);
    unsigned int returned = 0;
    EXPECT_FALSE(DEZ_GetPicture_V30(userID, picture.fileName, small.data(), small.size(), &returned));
    EXPECT_EQ(DEZ_GetLastError(), static_cast<unsigned>(DEZ_ERR_BUFFER_TOO_SMALL));
    EXPECT_EQ(returned, picture.fileSize);
    std::vector<char> buffer(picture.fileSize);
    ASSERT_TRUE(DEZ_GetPicture_V30(userID, picture.fileName, buffer.data(), buffer.size(), &returned));
    EXPECT_EQ(returned, picture.fileSize);
    EXPECT_EQ(static_cast<unsigned char>(buffer[0]), 0xFF);
    EXPECT_EQ(static_cast<unsigned char>(buffer[1]), 0xD8);
    EXPECT_FALSE(DEZ_GetPicture_V30(userID, "P001_1_C", buffer.data(), buffer.size(), &returned));
    EXPECT_EQ(DEZ_GetLastError(), static_cast<unsigned>(DEZ_ERR_PARAMETER));
}
} // namespace Dizid::Test
