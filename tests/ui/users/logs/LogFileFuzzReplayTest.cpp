// The log reader's fuzz seeds and their cuts go through the reader again; the runner aborts on a
// broken invariant.  The seeds themselves read as the viewer shows them.
#include "Fuzz/LogFileFuzzInput.h"

#include "ui/users/logs/LogFileReader.h"

#include <gtest/gtest.h>

TEST(LogFileFuzzReplay, SeedsAndTheirCutsReadCleanly)
{
    for (const std::string& seed : DizidTest::LogFileFuzzSeeds())
    {
        for (std::size_t cut = 0; cut <= seed.size(); ++cut)
            DizidTest::RunLogFileFuzzInput(reinterpret_cast<const std::uint8_t*>(seed.data()), cut);
    }
}

TEST(LogFileReader, SeedsReadAsTheViewerShowsThem)
{
    const std::vector<std::string> seeds = DizidTest::LogFileFuzzSeeds();
    const tagLogFile alarm = ReadLogFile(QByteArray::fromStdString(seeds[0]));
    EXPECT_EQ(alarm.kind, ELogFileKind::Local);
    EXPECT_TRUE(alarm.alarmRows);
    ASSERT_EQ(alarm.rows.size(), 2);
    EXPECT_EQ(alarm.rows[0].cells.value(2), "<b>x");
    ASSERT_TRUE(alarm.rows[0].action.has_value());
    EXPECT_EQ(alarm.rows[0].action->clip, 5u);
    EXPECT_EQ(alarm.rows[0].action->snapshot, 0u);
    EXPECT_FALSE(alarm.rows[1].action.has_value()) << "an icon path from the file is dropped";
    const tagLogFile remote = ReadLogFile(QByteArray::fromStdString(seeds[1]));
    EXPECT_EQ(remote.kind, ELogFileKind::Remote);
    ASSERT_EQ(remote.rows.size(), 1);
    EXPECT_EQ(remote.rows[0].cells.value(8), "a & b");
    // A "Log" without its last element runs on into the next.
    const tagLogFile merged = ReadLogFile(QByteArray::fromStdString(seeds[2]));
    ASSERT_EQ(merged.rows.size(), 1);
    EXPECT_EQ(merged.rows[0].cells.value(3), "u");
    EXPECT_EQ(ReadLogFile(QByteArray::fromStdString(seeds[3])).kind, ELogFileKind::Mismatch);
}
