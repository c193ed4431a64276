#include "platform/DOD/DOD.h"
#include "support/FileMode.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <string>
#include <thread>
#include <unistd.h>

namespace
{
std::string MakeTempDir()
{
    char pattern[] = "/tmp/dizid-dod-XXXXXX";
    const char* dir = ::mkdtemp(pattern);
    return dir ? std::string(dir) : std::string();
}

void* CountUp(void* param)
{
    static_cast<std::atomic<int>*>(param)->fetch_add(1);
    return nullptr;
}
} // namespace

// The core relies on a default-constructed runtime mutex being re-entrant.
TEST(DODMutex, DefaultMutexIsRecursive)
{
    DOD_Mutex mutex;
    mutex.Lock();
    EXPECT_TRUE(mutex.TryLock());
    mutex.Unlock();
    mutex.Unlock();

    std::atomic<bool> otherGotIt{false};
    std::thread other(
        [&]
        {
            otherGotIt = mutex.TryLock();
            if (otherGotIt)
                mutex.Unlock();
        });
    other.join();
    EXPECT_TRUE(otherGotIt);
}

TEST(DODMutex, PlainMutexRefusesSecondLockFromSameThread)
{
    DOD_Mutex mutex(DOD_Mutex::Plain);
    mutex.Lock();
    EXPECT_FALSE(mutex.TryLock());
    mutex.Unlock();
}

TEST(DODThread, CreateAndWaitRunsRoutineOnce)
{
    std::atomic<int> counter{0};
    DOD_HANDLE thread = DOD_Thread_Create(CountUp, &counter, 0);
    ASSERT_NE(thread, nullptr);
    EXPECT_EQ(DOD_Thread_Wait(thread), 0);
    EXPECT_EQ(counter.load(), 1);
}

TEST(DODThread, ThreadIdsAreDistinctAndStable)
{
    int mine = DOD_Thread_GetSelfId();
    EXPECT_EQ(mine, DOD_Thread_GetSelfId());
    int theirs = 0;
    std::thread([&] { theirs = DOD_Thread_GetSelfId(); }).join();
    EXPECT_NE(mine, theirs);
    EXPECT_GT(theirs, 0);
}

TEST(DODSemaphore, TimedWaitTimesOutThenTakesPost)
{
    DOD_SEM sem = nullptr;
    ASSERT_EQ(DOD_SemCreate(&sem, 0), 0);
    unsigned int before = DOD_GetTimeTick();
    EXPECT_EQ(DOD_SemTimedWait(&sem, 50), -1);
    EXPECT_GE(DOD_GetTimeTick() - before, 45u);

    std::thread poster([&] { DOD_SemPost(&sem); });
    EXPECT_EQ(DOD_SemTimedWait(&sem, 5000), 0);
    poster.join();
    EXPECT_EQ(DOD_SemDestroy(&sem), 0);
    EXPECT_EQ(sem, nullptr);
}

TEST(DODFile, WriteSeekReadStatRenameDelete)
{
    std::string dir = MakeTempDir();
    ASSERT_FALSE(dir.empty());
    std::string path = dir + "/a.bin";
    DOD_FILE file = DOD_OpenFile(path.c_str(), DOD_FILE_WRITE | DOD_FILE_CREATE | DOD_FILE_TRUNCATE, 8192);
    ASSERT_NE(file, DOD_INVALID_FILE);
    unsigned int written = 0;
    ASSERT_EQ(DOD_WriteFile(file, "hello world", 11, &written), 0);
    EXPECT_EQ(written, 11u);
    ASSERT_EQ(DOD_CloseFile(file), 0);

    file = DOD_OpenFile(path.c_str(), DOD_FILE_READ, 4096);
    ASSERT_NE(file, DOD_INVALID_FILE);
    uint64_t size = 0;
    EXPECT_EQ(DOD_FileStat(file, &size), 0);
    EXPECT_EQ(size, 11u);
    int64_t position = 0;
    EXPECT_EQ(DOD_FileSeek(file, 6, DOD_SEEK_SET, &position), 0);
    EXPECT_EQ(position, 6);
    char buffer[16] = {};
    unsigned int got = 0;
    EXPECT_EQ(DOD_ReadFile(file, buffer, sizeof buffer, &got), 0);
    EXPECT_EQ(std::string(buffer, got), "world");
    DOD_CloseFile(file);

    std::string renamed = dir + "/b.bin";
    EXPECT_EQ(DOD_RenameFile(path.c_str(), renamed.c_str()), 0);
    EXPECT_EQ(DOD_AccessFile(path.c_str(), 0), -1);
    EXPECT_EQ(DOD_AccessFile(renamed.c_str(), 4), 0);
    EXPECT_EQ(DOD_DeleteFile(renamed.c_str()), 0);
    EXPECT_EQ(DOD_DeleteFile(renamed.c_str()), -1);
    EXPECT_NE(DOD_GetLastError(), 0);
    EXPECT_EQ(DOD_RemoveDir(dir.c_str()), 0);
}

// Files and folders are created private from the start: a mode argument that is a
// POSIX mode is kept, an attribute value gives 0600, copies 0600, folders 0700.
TEST(DODFile, CreatedFilesAndFoldersArePrivate)
{
    DizidTest::CUmaskGuard umask;
    DizidTest::CTempDir dir;
    const int create = DOD_FILE_WRITE | DOD_FILE_CREATE | DOD_FILE_TRUNCATE;
    const struct
    {
        const char* name;
        int permissions;
        int mode;
    } cases[] = {
        {"attribute", 8192, 0600}, {"other attribute", 4096, 0600}, {"none", 0, 0600}, {"asked", 0640, 0640}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        const std::string path = dir / c.name;
        const DOD_FILE file = DOD_OpenFile(path.c_str(), create, c.permissions);
        ASSERT_GE(file, 0);
        EXPECT_EQ(DOD_CloseFile(file), 0);
        EXPECT_EQ(DizidTest::PermissionsOf(path), c.mode);
    }
    ASSERT_EQ(DOD_CopyFile((dir / "asked").c_str(), (dir / "copy").c_str(), 1), 0);
    EXPECT_EQ(DizidTest::PermissionsOf(dir / "copy"), 0600);
    ASSERT_EQ(DOD_MakeDir((dir / "folder").c_str()), 0);
    EXPECT_EQ(DizidTest::PermissionsOf(dir / "folder"), 0700);
}

TEST(DODFolder, MakeDirAcceptsExistingAndListsEntries)
{
    std::string dir = MakeTempDir();
    ASSERT_FALSE(dir.empty());
    std::string sub = dir + "/sub";
    EXPECT_EQ(DOD_MakeDir(sub.c_str()), 0);
    EXPECT_EQ(DOD_MakeDir(sub.c_str()), 0);

    DOD_HANDLE handle = DOD_OpenDir(dir.c_str());
    ASSERT_NE(handle, nullptr);
    char name[256];
    int isDir = 0;
    ASSERT_EQ(DOD_FindFile(handle, name, sizeof name, &isDir), 0);
    EXPECT_STREQ(name, "sub");
    EXPECT_EQ(isDir, 1);
    EXPECT_EQ(DOD_FindFile(handle, name, sizeof name, &isDir), -1);
    DOD_CloseDir(handle);

    EXPECT_EQ(DOD_RemoveDir(sub.c_str()), 0);
    EXPECT_EQ(DOD_RemoveDir(dir.c_str()), 0);
    EXPECT_EQ(DOD_OpenDir(dir.c_str()), nullptr);
}

// Folder deletion must not follow a link out of the tree it deletes.
TEST(DODFolder, LinkToFolderIsReportedAsLinkNotFolder)
{
    std::string dir = MakeTempDir();
    ASSERT_FALSE(dir.empty());
    std::string target = dir + "/target";
    std::string link = dir + "/link";
    ASSERT_EQ(DOD_MakeDir(target.c_str()), 0);
    ASSERT_EQ(::symlink(target.c_str(), link.c_str()), 0);

    EXPECT_EQ(DOD_IsSymLink(link.c_str()), 1);
    EXPECT_EQ(DOD_IsSymLink(target.c_str()), 0);
    EXPECT_EQ(DOD_IsSymLink((dir + "/missing").c_str()), -1);

    DOD_HANDLE handle = DOD_OpenDir(dir.c_str());
    ASSERT_NE(handle, nullptr);
    char name[256];
    int isDir = -1;
    while (DOD_FindFile(handle, name, sizeof name, &isDir) == 0)
        EXPECT_EQ(isDir, std::string(name) == "target" ? 1 : 0) << name;
    DOD_CloseDir(handle);

    EXPECT_EQ(DOD_DeleteFile(link.c_str()), 0);
    EXPECT_EQ(DOD_RemoveDir(target.c_str()), 0);
    EXPECT_EQ(DOD_RemoveDir(dir.c_str()), 0);
}

TEST(DODProcess, ExecutablePathIsAbsolute)
{
    char path[260];
    ASSERT_EQ(DOD_GetCurExePath(path, sizeof path), 0);
    EXPECT_EQ(path[0], '/');
    EXPECT_NE(std::string(path).find("dizid_platform_dod_tests"), std::string::npos);
}

TEST(DODNetwork, ResolvesNumericLoopbackAndRefusesGarbage)
{
    DOD_ADDRINFO* list = nullptr;
    ASSERT_EQ(DOD_GetAddressInfo("127.0.0.1", nullptr, nullptr, &list), 0);
    ASSERT_NE(list, nullptr);
    EXPECT_STREQ(list->address, "127.0.0.1");
    DOD_FreeAddressInfo(list);

    unsigned char raw[16];
    EXPECT_EQ(DOD_InetPton(2 /* AF_INET */, "127.0.0.7", raw), 1);
    EXPECT_EQ(DOD_InetPton(2 /* AF_INET */, "not-an-address", raw), 0);
}

namespace
{
std::string g_lastDebugLine;
void CaptureDebug(const char* line)
{
    g_lastDebugLine = line;
}
} // namespace

TEST(DODDebug, OutputGoesToInstalledSink)
{
    DOD_SetDebugSink(CaptureDebug);
    DOD_OutputDebug("value=[%d] text=[%s]", 42, "x");
    DOD_SetDebugSink(nullptr);
    EXPECT_EQ(g_lastDebugLine, "value=[42] text=[x]");
}

namespace
{
// Runs with a time zone of the test's choosing, restoring the previous one after.
class CZoneScope
{
public:
    explicit CZoneScope(const char* zone)
    {
        const char* previous = std::getenv("TZ");
        m_hadZone = previous != nullptr;
        m_previous = m_hadZone ? previous : "";
        ::setenv("TZ", zone, 1);
        ::tzset();
    }
    ~CZoneScope()
    {
        if (m_hadZone)
            ::setenv("TZ", m_previous.c_str(), 1);
        else
            ::unsetenv("TZ");
        ::tzset();
    }

private:
    bool m_hadZone = false;
    std::string m_previous;
};

struct tagCalendarCase
{
    int year, month, day, hour, minute, second;
    bool accepted;
    int64_t seconds; // when accepted, in UTC
};
} // namespace

// Calendar fields are converted or refused by one rule: nothing is carried over.
TEST(DODTime, LocalFieldsConvertOrAreRefused)
{
    CZoneScope utc("UTC0");
    const tagCalendarCase cases[] = {
        {1970, 1, 1, 0, 0, 0, true, 0},
        {2024, 2, 29, 12, 0, 0, true, 1709208000},
        {2038, 1, 19, 3, 14, 8, true, 2147483648LL},
        {2100, 12, 31, 23, 59, 59, true, 4133980799LL},
        {1969, 12, 31, 23, 59, 59, false, 0},
        {2101, 1, 1, 0, 0, 0, false, 0},
        {2024, 0, 10, 0, 0, 0, false, 0},
        {2024, 13, 10, 0, 0, 0, false, 0},
        {2024, 1, 32, 0, 0, 0, false, 0},
        {2024, 1, 0, 0, 0, 0, false, 0},
        {2023, 2, 29, 0, 0, 0, false, 0},
        {2100, 2, 29, 0, 0, 0, false, 0},
        {2024, 4, 31, 0, 0, 0, false, 0},
        {2024, 5, 5, 24, 0, 0, false, 0},
        {2024, 5, 5, 23, 60, 0, false, 0},
        {2024, 5, 5, 23, 59, 60, false, 0},
        {2024, 5, 5, -1, 0, 0, false, 0},
    };
    for (const tagCalendarCase& c : cases)
    {
        SCOPED_TRACE(std::to_string(c.year) + "-" + std::to_string(c.month) + "-" + std::to_string(c.day) +
                     " " + std::to_string(c.hour) + ":" + std::to_string(c.minute) + ":" +
                     std::to_string(c.second));
        int64_t seconds = 12345;
        const int result =
            DOD_LocalTimeToSeconds(c.year, c.month, c.day, c.hour, c.minute, c.second, &seconds);
        EXPECT_EQ(result == 0, c.accepted);
        EXPECT_EQ(seconds, c.accepted ? c.seconds : 12345);
    }
    EXPECT_NE(DOD_LocalTimeToSeconds(2024, 1, 1, 0, 0, 0, nullptr), 0);
}

// Local time follows the zone's daylight saving; a reading inside the spring-forward
// gap is the clock reading before the change.
TEST(DODTime, DaylightSavingDecidedByTheZone)
{
    CZoneScope central("CET-1CEST,M3.5.0,M10.5.0/3");
    int64_t seconds = 0;
    ASSERT_EQ(DOD_LocalTimeToSeconds(2021, 1, 15, 12, 0, 0, &seconds), 0);
    EXPECT_EQ(seconds, 1610708400); // 11:00 UTC in winter
    ASSERT_EQ(DOD_LocalTimeToSeconds(2021, 7, 15, 12, 0, 0, &seconds), 0);
    EXPECT_EQ(seconds, 1626343200); // 10:00 UTC in summer
    ASSERT_EQ(DOD_LocalTimeToSeconds(2021, 3, 28, 2, 30, 0, &seconds), 0);
    EXPECT_EQ(seconds, 1616895000); // 02:30 winter time, 01:30 UTC
    ASSERT_EQ(DOD_LocalTimeToSeconds(2021, 3, 28, 3, 30, 0, &seconds), 0);
    EXPECT_EQ(seconds, 1616895000); // the same moment in summer time
}
