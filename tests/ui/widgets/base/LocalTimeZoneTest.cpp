#include "ui/widgets/base/LocalTimeZone.h"

#include <QDateTime>
#include <QTimeZone>

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>
#include <vector>

namespace
{
// TZ as the test found it, put back when the test ends.
class CSavedTz
{
public:
    CSavedTz()
    {
        if (const char* tz = std::getenv("TZ"))
            m_tz = tz;
    }
    CSavedTz(const CSavedTz&) = delete;
    CSavedTz& operator=(const CSavedTz&) = delete;
    ~CSavedTz()
    {
        if (m_tz)
            setenv("TZ", m_tz->c_str(), 1);
        else
            unsetenv("TZ");
        tzset();
    }

private:
    std::optional<std::string> m_tz;
};

struct tagLocal
{
    long offset;
    int hour;
    bool operator==(const tagLocal& other) const { return offset == other.offset && hour == other.hour; }
};

// Winter and summer of several years, the epoch and past 2038.
std::vector<tagLocal> LocalTimes()
{
    std::vector<tagLocal> local;
    for (const time_t t :
         {time_t(0), time_t(1700000000), time_t(1720000000), time_t(1798000000), time_t(2200000000)})
    {
        tm parts = {};
        localtime_r(&t, &parts);
        local.push_back({parts.tm_gmtoff, parts.tm_hour});
    }
    return local;
}
} // namespace

// Pinned, the zone is the system's: the same local times, and Qt still names the system zone.
TEST(LocalTimeZone, PinningKeepsTheSystemZone)
{
    const CSavedTz saved;
    unsetenv("TZ");
    tzset();
    const std::vector<tagLocal> before = LocalTimes();
    const QByteArray qtZone = QTimeZone::systemTimeZoneId();
    const int qtOffset = QDateTime::fromSecsSinceEpoch(1720000000).offsetFromUtc();

    EXPECT_TRUE(qDizid::PinLocalTimeZone());
    ASSERT_NE(std::getenv("TZ"), nullptr);
    EXPECT_STREQ(std::getenv("TZ"), ":/etc/localtime");
    EXPECT_EQ(LocalTimes(), before);
    EXPECT_EQ(QTimeZone::systemTimeZoneId(), qtZone);
    EXPECT_EQ(QDateTime::fromSecsSinceEpoch(1720000000).offsetFromUtc(), qtOffset);
}

// A zone the user chose stays.
TEST(LocalTimeZone, AGivenZoneStays)
{
    const CSavedTz saved;
    setenv("TZ", "Asia/Tokyo", 1);
    tzset();
    EXPECT_FALSE(qDizid::PinLocalTimeZone());
    EXPECT_STREQ(std::getenv("TZ"), "Asia/Tokyo");
}
