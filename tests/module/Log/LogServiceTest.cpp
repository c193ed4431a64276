#include "module/Log/logmodule/LogService.h"
#include "module/Log/logmodule/LogModule.h"
#include "platform/DOD/DOD.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <cctype>
#include <chrono>
#include <condition_variable>
#include <dirent.h>
#include <mutex>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

using DizidTest::CTempDir;
using DizidTest::PathExists;
using DizidTest::ReadWholeFile;

namespace
{
// "[YYYY-MM-DD hh:mm:ss.mmm][ERR] ": the prefix of every line with a three-letter level.
constexpr unsigned kPrefixLength = 31;
// The longest line in a file: 10237 characters and CR LF.
constexpr unsigned kLongestLine = 10239;

// Captures what reaches the runtime's debug output; can hold the writer thread back
// (one line per permit) to fill the ring while nothing is written.
class DebugCapture
{
public:
    static DebugCapture& Get()
    {
        static DebugCapture capture;
        return capture;
    }
    static void Sink(const char* line) { Get().Take(line); }

    void Install()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_lines.clear();
        m_permits = -1;
        DOD_SetDebugSink(&DebugCapture::Sink);
    }
    void Uninstall()
    {
        Release(-1);
        DOD_SetDebugSink(nullptr);
    }
    // permits < 0: let every line through from now on.
    void Release(int permits)
    {
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            m_permits = permits < 0 ? -1 : (m_permits < 0 ? 0 : m_permits) + permits;
        }
        m_cv.notify_all();
    }
    void Hold()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_permits = 0;
    }
    std::vector<std::string> Lines()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_lines;
    }
    int CountContaining(const std::string& part)
    {
        int count = 0;
        for (const std::string& line : Lines())
            count += line.find(part) != std::string::npos ? 1 : 0;
        return count;
    }

private:
    void Take(const char* line)
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        m_cv.wait(lock, [this] { return m_permits != 0; });
        if (m_permits > 0)
            --m_permits;
        m_lines.emplace_back(line);
    }

    std::mutex m_mutex;
    std::condition_variable m_cv;
    int m_permits = -1;
    std::vector<std::string> m_lines;
};

int CountThreads()
{
    int count = 0;
    if (DIR* dir = ::opendir("/proc/self/task"))
    {
        while (struct dirent* entry = ::readdir(dir))
            count += entry->d_name[0] != '.' ? 1 : 0;
        ::closedir(dir);
    }
    return count;
}

// The thread count once it is `expected`, or what it is after five seconds: a joined thread's
// task leaves /proc a moment after the join returns, later still on a loaded machine.
int ThreadsOnceThey(int expected)
{
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    int count = CountThreads();
    while (count != expected && std::chrono::steady_clock::now() < deadline)
    {
        std::this_thread::yield();
        count = CountThreads();
    }
    return count;
}

std::vector<std::string> SplitLines(const std::string& content)
{
    std::vector<std::string> lines;
    std::size_t start = 0;
    for (std::size_t end; (end = content.find("\r\n", start)) != std::string::npos; start = end + 2)
        lines.push_back(content.substr(start, end - start));
    EXPECT_EQ(start, content.size()) << "content does not end in CR LF";
    return lines;
}

// Whether line starts with "[YYYY-MM-DD hh:mm:ss.mmm][" ('#' stands for a digit).
bool HasTimeStamp(const std::string& line)
{
    const std::string shape = "[####-##-## ##:##:##.###][";
    if (line.size() < shape.size())
        return false;
    for (std::size_t i = 0; i < shape.size(); ++i)
        if (shape[i] == '#' ? !std::isdigit(static_cast<unsigned char>(line[i])) : line[i] != shape[i])
            return false;
    return true;
}

std::string TextOf(const std::string& line)
{
    return line.size() >= kPrefixLength ? line.substr(kPrefixLength) : std::string();
}

// A line whose text is the number (5 digits) padded with 'x' to textLength characters.
std::string NumberedText(int number, std::size_t textLength)
{
    char head[16];
    std::snprintf(head, sizeof head, "%05d", number);
    return std::string(head) + std::string(textLength - 5, 'x');
}

// Writes a line, retrying while the ring is full (the test wants every line on disk).
int WriteUntilQueued(const std::string& text)
{
    int result;
    while ((result = WriteLog(LOG_LEVEL_ERR, __FILE__, __LINE__, "%s", text.c_str())) == -4)
        DOD_Sleep(1);
    return result;
}

bool WaitForFreeBytes(unsigned expected)
{
    for (int i = 0; i < 5000; ++i)
    {
        if (GetLogService().FreeBytes() == expected)
            return true;
        DOD_Sleep(1);
    }
    return false;
}

class LogServiceTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_FALSE(m_dir.Path().empty());
        DebugCapture::Get().Install();
        ResetService();
    }
    void TearDown() override
    {
        DebugCapture::Get().Release(-1);
        ResetService();
        DebugCapture::Get().Uninstall();
    }
    static void ResetService()
    {
        DisableTarget(LOG_TARGET_STDOUT);
        DisableTarget(LOG_TARGET_DEBUG);
        DisableTarget(LOG_TARGET_FILE);
        StopLogService(true);
        StartLogService();
        AdjustLogLevel(LOG_LEVEL_INF);
    }
    // The number the next log file of the service gets.
    static unsigned NextNumber() { return GetLogService().FileIndex() + 1; }
    // The number of the file that follows file number (numbers are the index plus 1).
    static unsigned NumberAfter(unsigned number, bool wrap) { return wrap ? number % 100 + 1 : number + 1; }
    std::string LogFile(const std::string& folder, unsigned number, bool working) const
    {
        return folder + "/ClientLog_" + std::to_string(number) + (working ? "_W.log" : ".log");
    }

    CTempDir m_dir;
};

TEST_F(LogServiceTest, WithoutTargetRefusesLineAndStartsNoThread)
{
    const int threads = CountThreads();
    EXPECT_EQ(WriteLog(LOG_LEVEL_ERR, __FILE__, __LINE__, "nobody listens %d", 1), -5);
    EXPECT_FALSE(GetLogService().IsStarted());
    EXPECT_EQ(CountThreads(), threads);
}

TEST_F(LogServiceTest, RefusesBadArgumentsAndQueuesNothing)
{
    ASSERT_EQ(EnableTarget(LOG_TARGET_DEBUG, nullptr, 0, 0), 0);
    const char* noFormat = nullptr;
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wformat"
#pragma GCC diagnostic ignored "-Wformat-security"
    EXPECT_EQ(WriteLog(LOG_LEVEL_ERR, __FILE__, __LINE__, noFormat), -6);
#pragma GCC diagnostic pop
    EXPECT_EQ(WriteLog(LOG_LEVEL_ERR, nullptr, __LINE__, "no file"), -6);
    EXPECT_EQ(WriteLog(static_cast<log_level>(7), __FILE__, __LINE__, "bad level"), -6);
    EXPECT_EQ(EnableTarget(static_cast<log_services>(3), nullptr, 0, 0), -6);
    EXPECT_EQ(DisableTarget(static_cast<log_services>(-1)), -6);
    EXPECT_TRUE(GetLogService().WaitWritten(5000));
    EXPECT_TRUE(DebugCapture::Get().Lines().empty());
}

// The line shows the time stamp and the level's name; the threshold holds lines back.
TEST_F(LogServiceTest, LinesCarryTimeAndLevelNameAndThresholdFilters)
{
    ASSERT_EQ(EnableTarget(LOG_TARGET_DEBUG, nullptr, 0, 0), 0);
    const struct
    {
        log_level level;
        const char* name;
    } levels[] = {{LOG_LEVEL_ERR, "ERR"}, {LOG_LEVEL_DBG, "DBG"}, {LOG_LEVEL_INF, "INF"}};
    for (const auto& entry : levels)
        EXPECT_EQ(WriteLog(entry.level, __FILE__, __LINE__, "value %d", entry.level), 0);

    ASSERT_EQ(AdjustLogLevel(LOG_LEVEL_ERR), 0);
    EXPECT_EQ(WriteLog(LOG_LEVEL_DBG, __FILE__, __LINE__, "held back"), -3);
    EXPECT_EQ(WriteLog(LOG_LEVEL_INF, __FILE__, __LINE__, "held back"), -3);
    EXPECT_EQ(WriteLog(LOG_LEVEL_ERR, __FILE__, __LINE__, "value %d", 1), 0);
    ASSERT_TRUE(GetLogService().WaitWritten(5000));

    const std::vector<std::string> lines = DebugCapture::Get().Lines();
    ASSERT_EQ(lines.size(), 4u);
    const char* expected[] = {"][ERR] value 1", "][DBG] value 2", "][INF] value 3", "][ERR] value 1"};
    for (std::size_t i = 0; i < lines.size(); ++i)
    {
        EXPECT_TRUE(HasTimeStamp(lines[i])) << lines[i];
        EXPECT_EQ(lines[i].substr(24), expected[i]);
    }

    char prefix[64];
    EXPECT_EQ(FormatTimeAndName(prefix, sizeof prefix, LOG_LEVEL_DBG, __FILE__, 0),
              static_cast<int>(kPrefixLength));
    EXPECT_TRUE(HasTimeStamp(prefix)) << prefix;
    EXPECT_STREQ(prefix + 24, "][DBG] ");
}

TEST_F(LogServiceTest, EveryTargetGetsTheLine)
{
    ASSERT_EQ(EnableTarget(LOG_TARGET_STDOUT, nullptr, 0, 0), 0);
    ASSERT_EQ(EnableTarget(LOG_TARGET_DEBUG, nullptr, 0, 0), 0);
    ASSERT_EQ(EnableTarget(LOG_TARGET_FILE, m_dir.Path().c_str(), 0, 1), 0);
    const unsigned number = NextNumber();
    ::testing::internal::CaptureStdout();
    EXPECT_EQ(WriteLog(LOG_LEVEL_INF, __FILE__, __LINE__, "to all %s", "targets"), 0);
    ASSERT_TRUE(GetLogService().WaitWritten(5000));
    const std::string out = ::testing::internal::GetCapturedStdout();

    EXPECT_EQ(TextOf(out), "to all targets\r\n");
    ASSERT_EQ(DebugCapture::Get().Lines().size(), 1u);
    EXPECT_EQ(TextOf(DebugCapture::Get().Lines()[0]), "to all targets");
    DisableTarget(LOG_TARGET_FILE);
    EXPECT_EQ(ReadWholeFile(LogFile(m_dir.Path(), number, true)), out);
}

// A reader of the log file takes it as UTF-8: a device name and the program's own texts arrive as
// GBK bytes and are written as the characters they stand for; a byte neither reading takes is
// written as an escape, and a cut line never ends inside a character.
TEST_F(LogServiceTest, LinesAreWrittenAsUtf8WhateverTheBytesTheyHold)
{
    ASSERT_EQ(EnableTarget(LOG_TARGET_DEBUG, nullptr, 0, 0), 0);
    const struct
    {
        const char* name;
        const char* written;
    } cases[] = {
        {"\xc9\xe8\xb1\xb8", "\xe8\xae\xbe\xe5\xa4\x87"}, // GBK "device" as UTF-8
        {"\xd7\xa5\xcd\xbc\xca\xa7\xb0\xdc",
         "\xe6\x8a\x93\xe5\x9b\xbe\xe5\xa4\xb1\xe8\xb4\xa5"}, // UTF-8 in its first bytes
        {"Caf\xc3\xa9", "Caf\xc3\xa9"},                       // UTF-8 kept
        {"a\xff", "a\\xFF"},                                  // neither: escaped
        // Hidden characters are escaped: a line break, a terminal escape, a C1 control, a
        // right-to-left override, a line separator and a tag character.
        {"a\r\nb\x1b[2J", "a\\x0D\\x0Ab\\x1B[2J"},
        {"c\xc2\x85"
         "d\xe2\x80\xae"
         "e\xe2\x80\xa8"
         "f\xf3\xa0\x81\x81",
         "c\\u0085d\\u202Ee\\u2028f\\U000E0041"},
    };
    for (const auto& entry : cases)
        EXPECT_EQ(WriteLog(LOG_LEVEL_ERR, __FILE__, __LINE__, "device name: '%s', error message: '%s'",
                           entry.name, "The device did not answer."),
                  0);
    const std::string gbkChars(8000, '\xb1'); // 4000 GBK characters, 12000 bytes in UTF-8
    EXPECT_EQ(WriteLog(LOG_LEVEL_ERR, __FILE__, __LINE__, "x%s", gbkChars.c_str()), 0);
    ASSERT_TRUE(GetLogService().WaitWritten(5000));

    const std::vector<std::string> lines = DebugCapture::Get().Lines();
    ASSERT_EQ(lines.size(), std::size(cases) + 1);
    for (std::size_t i = 0; i < std::size(cases); ++i)
        EXPECT_EQ(TextOf(lines[i]), std::string("device name: '") + cases[i].written +
                                        "', error message: 'The device did not answer.'");
    const std::string cut = TextOf(lines.back());
    EXPECT_LE(cut.size() + kPrefixLength, kLongestLine - 2);
    EXPECT_GT(cut.size() + kPrefixLength, kLongestLine - 5);
    EXPECT_EQ((cut.size() - 1) % 3, 0u) << "a character cut in two";
    EXPECT_EQ(cut.substr(0, 4), "x\xe5\x8c\x97");
}

// One writer thread serves every producer; it starts with the first line and ends with the service.
TEST_F(LogServiceTest, OneWriterThreadWritesEveryLineOfManyProducers)
{
    const int threadsBefore = CountThreads();
    ASSERT_EQ(EnableTarget(LOG_TARGET_FILE, m_dir.Path().c_str(), 0, 1), 0);
    EXPECT_EQ(CountThreads(), threadsBefore);
    const unsigned number = NextNumber();

    constexpr int kProducers = 8;
    constexpr int kLinesEach = 200;
    std::vector<std::thread> producers;
    for (int p = 0; p < kProducers; ++p)
        producers.emplace_back(
            [p]
            {
                for (int i = 0; i < kLinesEach; ++i)
                    WriteUntilQueued("producer " + std::to_string(p) + " line " + std::to_string(i));
            });
    for (std::thread& producer : producers)
        producer.join();
    EXPECT_EQ(CountThreads(), threadsBefore + 1);

    ASSERT_EQ(DisableTarget(LOG_TARGET_FILE), 0);
    EXPECT_FALSE(GetLogService().IsStarted());
    EXPECT_EQ(ThreadsOnceThey(threadsBefore), threadsBefore);

    // Each producer's lines arrive complete and in its own order.
    std::vector<int> nextOf(kProducers, 0);
    const std::vector<std::string> lines = SplitLines(ReadWholeFile(LogFile(m_dir.Path(), number, true)));
    ASSERT_EQ(lines.size(), static_cast<std::size_t>(kProducers * kLinesEach));
    for (const std::string& line : lines)
    {
        int producer = -1;
        int index = -1;
        ASSERT_EQ(std::sscanf(TextOf(line).c_str(), "producer %d line %d", &producer, &index), 2) << line;
        ASSERT_TRUE(producer >= 0 && producer < kProducers);
        EXPECT_EQ(index, nextOf[producer]++);
    }
}

// At 2 MB the file is finished under its final name and the line that would pass the
// limit opens the next one; no line is lost or split.  Long lines are cut to 10237 characters.
TEST_F(LogServiceTest, FileIsRenamedAtTwoMegabytesAndNextLineOpensNextFile)
{
    ASSERT_EQ(EnableTarget(LOG_TARGET_FILE, m_dir.Path().c_str(), 0, 1), 0);
    const unsigned first = NextNumber();
    const unsigned fitting = 2097152 / kLongestLine; // 204 full lines fit in 2 MB
    const int total = static_cast<int>(fitting) + 6;
    for (int i = 0; i < total; ++i)
        ASSERT_EQ(WriteUntilQueued(NumberedText(i, 12000)), 0);
    ASSERT_EQ(DisableTarget(LOG_TARGET_FILE), 0);

    const std::string finished = ReadWholeFile(LogFile(m_dir.Path(), first, false));
    EXPECT_EQ(finished.size(), fitting * kLongestLine);
    EXPECT_FALSE(PathExists(LogFile(m_dir.Path(), first, true)));
    const std::string working = ReadWholeFile(LogFile(m_dir.Path(), NumberAfter(first, true), true));

    std::vector<std::string> lines = SplitLines(finished);
    const std::vector<std::string> next = SplitLines(working);
    ASSERT_EQ(lines.size(), fitting);
    ASSERT_EQ(next.size(), 6u);
    lines.insert(lines.end(), next.begin(), next.end());
    for (int i = 0; i < total; ++i)
    {
        EXPECT_EQ(lines[i].size(), kLongestLine - 2);
        EXPECT_EQ(TextOf(lines[i]), NumberedText(i, kLongestLine - 2 - kPrefixLength)) << "line " << i;
    }
}

// Numbering: modulo 100 with wrapping (the new number 1 deletes an old ClientLog_1.log),
// growing without it.  A maximum of 1 byte gives every line a file of its own.
TEST_F(LogServiceTest, FileNumbersWrapAfterHundredOrKeepGrowing)
{
    for (const bool wrap : {true, false})
    {
        SCOPED_TRACE(wrap ? "wrap" : "no wrap");
        const std::string folder = m_dir / (wrap ? "wrap" : "grow");
        ASSERT_EQ(EnableTarget(LOG_TARGET_FILE, folder.c_str(), 1, wrap ? 1 : 0), 0);
        ASSERT_TRUE(DizidTest::WriteWholeFile(LogFile(folder, 1, false), "earlier run\r\n"));
        unsigned index = GetLogService().FileIndex();
        const unsigned firstNumber = index + 1;
        int lines = 0;
        // Up to and including the first line that lands in number 1 again (or 101 lines).
        for (bool done = false; !done; ++lines)
        {
            ASSERT_EQ(WriteUntilQueued("line " + std::to_string(lines)), 0);
            if (lines > 0)
                index = wrap ? (index + 1) % 100 : index + 1;
            done = wrap ? (lines > 0 && index == 0) : lines == 100;
        }
        ASSERT_EQ(DisableTarget(LOG_TARGET_FILE), 0);

        const std::string last = ReadWholeFile(LogFile(folder, index + 1, true));
        EXPECT_EQ(TextOf(last), "line " + std::to_string(lines - 1) + "\r\n");
        if (wrap)
        {
            EXPECT_FALSE(PathExists(LogFile(folder, 1, false)));
            EXPECT_TRUE(PathExists(LogFile(folder, 100, false)));
        }
        else
        {
            EXPECT_EQ(index + 1, firstNumber + 100);
            EXPECT_TRUE(PathExists(LogFile(folder, firstNumber + 99, false)));
        }
    }
}

TEST_F(LogServiceTest, FolderGetsSlashesAndTooLongFolderLeavesTargetOff)
{
    ASSERT_EQ(EnableTarget(LOG_TARGET_FILE, (m_dir.Path() + "\\logs").c_str(), 0, 1), 0);
    const unsigned number = NextNumber();
    EXPECT_EQ(WriteLog(LOG_LEVEL_INF, __FILE__, __LINE__, "in logs"), 0);
    ASSERT_EQ(DisableTarget(LOG_TARGET_FILE), 0);
    EXPECT_EQ(TextOf(ReadWholeFile(LogFile(m_dir / "logs", number, true))), "in logs\r\n");

    const std::string tooLong = m_dir / std::string(256 - m_dir.Path().size(), 'd');
    ASSERT_EQ(tooLong.size(), 257u);
    EXPECT_EQ(EnableTarget(LOG_TARGET_FILE, tooLong.c_str(), 0, 1), 0);
    EXPECT_EQ(WriteLog(LOG_LEVEL_INF, __FILE__, __LINE__, "nowhere"), -5);
    EXPECT_FALSE(PathExists(tooLong));
}

// A log folder that cannot be made: the program goes on, the debug output says so
// once (not per line), and lines reach the folder as soon as it exists.
TEST_F(LogServiceTest, MissingFolderIsReportedOnceAndLoggingRecovers)
{
    ASSERT_TRUE(DizidTest::WriteWholeFile(m_dir / "blocker", "a file where a folder should be"));
    const std::string folder = m_dir / "blocker/Log";
    ASSERT_EQ(EnableTarget(LOG_TARGET_FILE, folder.c_str(), 0, 1), 0);
    const unsigned number = NextNumber();
    for (int i = 0; i < 20; ++i)
        EXPECT_EQ(WriteLog(LOG_LEVEL_ERR, __FILE__, __LINE__, "lost %d", i), 0);
    ASSERT_TRUE(GetLogService().WaitWritten(5000));
    EXPECT_EQ(DebugCapture::Get().CountContaining("LogService"), 1);
    EXPECT_TRUE(GetLogService().IsStarted());

    ASSERT_EQ(::unlink((m_dir / "blocker").c_str()), 0);
    ASSERT_EQ(DOD_MakeDir((m_dir / "blocker").c_str()), 0);
    ASSERT_EQ(DOD_MakeDir(folder.c_str()), 0);
    EXPECT_EQ(WriteLog(LOG_LEVEL_ERR, __FILE__, __LINE__, "kept"), 0);
    ASSERT_EQ(DisableTarget(LOG_TARGET_FILE), 0);
    EXPECT_EQ(TextOf(ReadWholeFile(LogFile(folder, number, true))), "kept\r\n");
    EXPECT_EQ(DebugCapture::Get().CountContaining("LogService"), 1);
}

// Disabling the file target first writes what was queued, and leaves the "_W" name.
TEST_F(LogServiceTest, DisablingFileTargetWritesQueuedLinesAndKeepsWorkingName)
{
    ASSERT_EQ(EnableTarget(LOG_TARGET_FILE, m_dir.Path().c_str(), 0, 1), 0);
    const unsigned number = NextNumber();
    for (int i = 0; i < 2000; ++i)
        ASSERT_EQ(WriteUntilQueued("queued " + std::to_string(i)), 0);
    ASSERT_EQ(DisableTarget(LOG_TARGET_FILE), 0);

    EXPECT_FALSE(PathExists(LogFile(m_dir.Path(), number, false)));
    const std::vector<std::string> lines = SplitLines(ReadWholeFile(LogFile(m_dir.Path(), number, true)));
    ASSERT_EQ(lines.size(), 2000u);
    EXPECT_EQ(TextOf(lines.back()), "queued 1999");
}

TEST_F(LogServiceTest, StopForGoodRefusesLinesUntilStartedAgain)
{
    ASSERT_EQ(EnableTarget(LOG_TARGET_DEBUG, nullptr, 0, 0), 0);
    EXPECT_EQ(WriteLog(LOG_LEVEL_INF, __FILE__, __LINE__, "before"), 0);
    ASSERT_EQ(StopLogService(true), 0);
    EXPECT_FALSE(GetLogService().IsStarted());
    EXPECT_EQ(WriteLog(LOG_LEVEL_INF, __FILE__, __LINE__, "while stopped"), -2);

    ASSERT_EQ(StartLogService(), 0);
    EXPECT_EQ(WriteLog(LOG_LEVEL_INF, __FILE__, __LINE__, "after"), 0);
    EXPECT_TRUE(GetLogService().IsStarted());
    ASSERT_TRUE(GetLogService().WaitWritten(5000));
    const std::vector<std::string> lines = DebugCapture::Get().Lines();
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(TextOf(lines[0]), "before");
    EXPECT_EQ(TextOf(lines[1]), "after");
}

// With the writer held back the ring fills; a line that does not fit in the ring's
// tail goes to its start only when the bytes there are free, counting the skipped tail
// as used.  Every accepted line comes out intact and in order.
TEST_F(LogServiceTest, FullRingDropsLinesButNeverOverwritesUnwrittenOnes)
{
    constexpr unsigned kLine = 8000; // bytes in the ring: prefix, text, CR LF and zero
    constexpr unsigned kText = kLine - kPrefixLength - 3;
    constexpr unsigned kFitting = LogService::kRingSize / kLine; // 262
    constexpr unsigned kTail = LogService::kRingSize - kFitting * kLine;
    DebugCapture& capture = DebugCapture::Get();
    ASSERT_EQ(EnableTarget(LOG_TARGET_DEBUG, nullptr, 0, 0), 0);
    capture.Hold();

    std::vector<std::string> accepted;
    int result = 0;
    for (int i = 0; result == 0; ++i)
    {
        const std::string text = NumberedText(i, kText);
        result = WriteLog(LOG_LEVEL_ERR, __FILE__, __LINE__, "%s", text.c_str());
        if (result == 0)
            accepted.push_back(text);
    }
    EXPECT_EQ(result, -4);
    ASSERT_EQ(accepted.size(), kFitting);
    EXPECT_EQ(GetLogService().FreeBytes(), kTail);

    capture.Release(1); // the oldest line is written and its bytes at the ring's start come back
    ASSERT_TRUE(WaitForFreeBytes(kTail + kLine));
    const std::string tooLong = NumberedText(9000, kText + 1000);
    EXPECT_EQ(WriteLog(LOG_LEVEL_ERR, __FILE__, __LINE__, "%s", tooLong.c_str()), -4);
    const std::string fits = NumberedText(9001, kText);
    EXPECT_EQ(WriteLog(LOG_LEVEL_ERR, __FILE__, __LINE__, "%s", fits.c_str()), 0);
    accepted.push_back(fits);
    EXPECT_EQ(GetLogService().FreeBytes(), 0u);

    capture.Release(-1);
    ASSERT_TRUE(GetLogService().WaitWritten(5000));
    const std::vector<std::string> lines = capture.Lines();
    ASSERT_EQ(lines.size(), accepted.size());
    for (std::size_t i = 0; i < lines.size(); ++i)
        ASSERT_EQ(TextOf(lines[i]), accepted[i]) << "line " << i;
    EXPECT_TRUE(WaitForFreeBytes(LogService::kRingSize));
}

} // namespace
