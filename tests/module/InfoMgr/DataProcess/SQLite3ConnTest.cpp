#include <gtest/gtest.h>

#include <sqlite3.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <future>
#include <iterator>
#include <stdexcept>
#include <thread>

#include "module/InfoMgr/DataProcess/DbTime.h"
#include "module/InfoMgr/DataProcess/SQLite3Conn.h"
#include "module/InfoMgr/DataProcess/SQLite3Recordset.h"
#include "module/InfoMgr/DataProcess/SQlite3Error.h"
#include "platform/DOD/DOD.h"
#include "support/TestDatabase.h"

using namespace Dizid;
using DizidTest::CTempDir;

namespace
{

// Runs the test body in a fixed time zone and restores the old one.
class CTimeZone
{
public:
    explicit CTimeZone(const char* zone)
    {
        const char* old = getenv("TZ");
        m_hadOld = old != nullptr;
        m_old = old != nullptr ? old : "";
        setenv("TZ", zone, 1);
        tzset();
    }
    ~CTimeZone()
    {
        if (m_hadOld)
        {
            setenv("TZ", m_old.c_str(), 1);
        }
        else
        {
            unsetenv("TZ");
        }
        tzset();
    }

private:
    bool m_hadOld;
    std::string m_old;
};

} // namespace

// Opening: a missing folder throws with SQLite's code; Open creates a missing file,
// OpenExisting never does.
TEST(SQLite3Conn, OpenCreatesOnlyWhenAsked)
{
    CTempDir dir;
    CSQLite3Conn connection;
    try
    {
        connection.Open(dir / "missing/x.db");
        FAIL() << "no exception";
    }
    catch (const CSQlite3Error& error)
    {
        EXPECT_EQ(error.GetCode() & 0xFF, SQLITE_CANTOPEN);
        EXPECT_FALSE(error.GetMessage().empty());
    }
    EXPECT_FALSE(connection.IsOpen());

    EXPECT_THROW(connection.OpenExisting(dir / "probe.db"), CSQlite3Error);
    EXPECT_FALSE(DizidTest::PathExists(dir / "probe.db"));

    connection.Open(dir / "new.db");
    EXPECT_TRUE(connection.IsOpen());
    EXPECT_TRUE(DizidTest::PathExists(dir / "new.db"));

    CSQLite3Conn closed;
    EXPECT_FALSE(closed.Execute("CREATE TABLE t(a)"));
    CSQLite3Recordset rows;
    EXPECT_FALSE(closed.Execute("SELECT 1", rows));
    EXPECT_FALSE(rows.IsAttached());
}

// A deleted or rewritten value leaves no readable copy in the file's free pages.
TEST(SQLite3Conn, DeletedValuesAreOverwritten)
{
    CTempDir dir;
    {
        CSQLite3Conn connection;
        connection.Open(dir / "s.db");
        ASSERT_TRUE(
            connection.Execute("CREATE TABLE t(a TEXT); INSERT INTO t VALUES ('clear-secret-31337');"));
        ASSERT_TRUE(connection.Execute("UPDATE t SET a = 'other'; DELETE FROM t;"));
        ASSERT_TRUE(connection.Close());
    }
    std::ifstream file(dir / "s.db", std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    ASSERT_FALSE(bytes.empty());
    EXPECT_EQ(bytes.find("clear-secret-31337"), std::string::npos);
}

// Another connection reading the file (a back-up copy, a second reader) holds its lock for a moment:
// a write waits for it instead of failing.
TEST(SQLite3Conn, AWriteWaitsForAnotherConnectionsRead)
{
    CTempDir dir;
    CSQLite3Conn connection;
    connection.Open(dir / "w.db");
    ASSERT_TRUE(connection.Execute("CREATE TABLE t(a); INSERT INTO t VALUES (1);"));

    sqlite3* reader = nullptr;
    ASSERT_EQ(sqlite3_open((dir / "w.db").c_str(), &reader), SQLITE_OK);
    sqlite3_stmt* open = nullptr;
    ASSERT_EQ(sqlite3_prepare_v2(reader, "SELECT a FROM t", -1, &open, nullptr), SQLITE_OK);
    ASSERT_EQ(sqlite3_step(open), SQLITE_ROW); // the read lock is held while the statement runs

    auto write = std::async(std::launch::async,
                            [&]
                            {
                                try
                                {
                                    return connection.Execute("INSERT INTO t VALUES (2);");
                                }
                                catch (const CSQlite3Error&)
                                {
                                    return false;
                                }
                            });
    // The write has taken the file's reserved lock (a third connection cannot) or has already
    // given up; only then does the reader let go.
    sqlite3* probe = nullptr;
    ASSERT_EQ(sqlite3_open((dir / "w.db").c_str(), &probe), SQLITE_OK);
    while (write.wait_for(std::chrono::milliseconds(0)) != std::future_status::ready &&
           sqlite3_exec(probe, "BEGIN IMMEDIATE; ROLLBACK;", nullptr, nullptr, nullptr) == SQLITE_OK)
    {
        std::this_thread::yield();
    }
    sqlite3_close(probe);
    sqlite3_finalize(open);
    sqlite3_close(reader);
    EXPECT_TRUE(write.get());
    CSQLite3Recordset rows;
    ASSERT_TRUE(connection.Execute("SELECT count(*) FROM t", rows));
    EXPECT_EQ(rows.GetInt(0), 2);
    rows.Detach();
}

// The record set: empty results, NULL cells, index and name errors, and a close
// refused while a statement is attached.
TEST(SQLite3Recordset, ReadsCellsAndRejectsBadColumns)
{
    CTempDir dir;
    CSQLite3Conn connection;
    connection.Open(dir / "r.db");
    connection.Execute("CREATE TABLE t(a INTEGER, b TEXT); INSERT INTO t VALUES (NULL, NULL), (7, 'x''y');");

    CSQLite3Recordset none;
    connection.Execute("SELECT * FROM t WHERE a = 99", none);
    EXPECT_TRUE(none.IsEOF());
    EXPECT_FALSE(none.First());

    CSQLite3Recordset rows;
    connection.Execute("SELECT a, b FROM t ORDER BY a", rows);
    ASSERT_FALSE(rows.IsEOF());
    EXPECT_EQ(rows.GetInt(0), 0);
    EXPECT_EQ(rows.GetString(1), "");
    EXPECT_EQ(rows.GetFieldType(0), SQLITE_NULL);
    ASSERT_TRUE(rows.Next());
    EXPECT_EQ(rows.GetInt("a"), 7);
    EXPECT_EQ(rows.GetString("b"), "x'y");
    EXPECT_EQ(rows.GetFieldIndex(""), -1);
    try
    {
        rows.GetInt(2);
        FAIL();
    }
    catch (const std::out_of_range& error)
    {
        EXPECT_STREQ(error.what(), "CSQLite3Recordset, iIndex out of range");
    }
    EXPECT_THROW(rows.GetInt(-1), std::out_of_range);
    try
    {
        rows.GetInt("nope");
        FAIL();
    }
    catch (const std::invalid_argument& error)
    {
        EXPECT_STREQ(error.what(), "Invalid filed name");
    }
    EXPECT_FALSE(connection.Close());
    EXPECT_TRUE(connection.IsOpen());
    rows.Detach();
    none.Detach();
    EXPECT_TRUE(connection.Close());
}

// A failing step is an error, never a quiet end of the rows.
TEST(SQLite3Recordset, RefusedStepThrows)
{
    CTempDir dir;
    CSQLite3Conn connection;
    connection.Open(dir / "s.db");
    CSQLite3Recordset rows;
    // abs() of the smallest integer overflows while the rows are stepped.
    connection.Execute("CREATE TABLE t(a INTEGER); INSERT INTO t VALUES (1), (-9223372036854775808);");
    connection.Execute("SELECT abs(a) FROM t ORDER BY rowid", rows);
    ASSERT_FALSE(rows.IsEOF());
    EXPECT_THROW(rows.Next(), CSQlite3Error);
}

// Date-time and clock texts as the tables store them, in a zone with daylight saving.
TEST(DbTime, DateTimeAndClockTexts)
{
    CTimeZone zone("Europe/Berlin");
    struct Case
    {
        const char* text;
        int length;
        time_t expected;
    };
    struct tm local = {};
    local.tm_year = 113;
    local.tm_mon = 4;
    local.tm_mday = 6;
    local.tm_hour = 7;
    local.tm_min = 8;
    local.tm_sec = 9;
    local.tm_isdst = -1;
    time_t may = mktime(&local);
    const Case cases[] = {
        {"2013-05-06 07:08:09", 19, may},
        {"0000-00-00 00:00:00", 19, -1},
        {"2013-5-6 7:8:9", 14, 0},
        {"", 0, 0},
        {nullptr, 0, 0},
        {"xxxx-xx-xx xx:xx:xx", 19, -1},
    };
    for (const Case& c : cases)
    {
        EXPECT_EQ(ParseDateTime(c.text, c.length), c.expected) << (c.text ? c.text : "null");
    }
    EXPECT_EQ(DateTimeText(-1), "0000-00-00 00:00:00");
    EXPECT_EQ(DateTimeText(0), "1970-01-01 01:00:00");
    EXPECT_EQ(ParseDateTime("1970-01-01 01:00:00", 19), 0);

    // Both changes of 2013 and a time beyond 2038: the text round-trips the time.
    const time_t moments[] = {1364691600 - 1,    1364691600,        1364691600 + 3600,
                              1382835600 - 3601, 1382835600 + 3600, 4102444800LL};
    for (time_t moment : moments)
    {
        std::string text = DateTimeText(moment);
        EXPECT_EQ(ParseDateTime(text.c_str(), 19), moment) << text;
    }

    EXPECT_EQ(ClockText(-5), "00:00:00");
    time_t midnight = ParseClock("00:00:00", 8);
    EXPECT_EQ(ParseClock("08:00:00", 8) - midnight, 8 * 3600);
    EXPECT_EQ(ParseClock("8:00:00", 7), 0);
    EXPECT_EQ(ParseClock("ab:cd:ef", 8), -1);
    EXPECT_EQ(ClockText(ParseClock("23:59:59", 8)), "23:59:59");
}

// Stored times are read through a per-hour shortcut: it must give the full conversion for every
// text, across the clock changes of zones that move by an hour and by half an hour, and follow a
// change of zone at once.
TEST(DbTime, StoredTimesEqualTheFullConversionAcrossClockChanges)
{
    struct tagZone
    {
        const char* name;
        int year, month, day; // the first of three days that hold a change
    };
    const tagZone zones[] = {
        {"Europe/Berlin", 2013, 3, 29},       {"Europe/Berlin", 2013, 10, 26},
        {"America/New_York", 2013, 11, 2},    {"Australia/Lord_Howe", 2013, 4, 6},
        {"Australia/Lord_Howe", 2013, 10, 5}, {"UTC", 2013, 1, 1},
    };
    for (const tagZone& z : zones)
    {
        CTimeZone zone(z.name);
        for (int minutes = 0; minutes < 3 * 24 * 60; minutes += 7)
        {
            const int day = z.day + minutes / (24 * 60);
            const int hour = minutes / 60 % 24;
            const int minute = minutes % 60;
            const int second = minutes % 53;
            char text[32];
            std::snprintf(text, sizeof text, "%04d-%02d-%02d %02d:%02d:%02d", z.year, z.month, day, hour,
                          minute, second);
            int64_t expected = -1;
            ASSERT_EQ(DOD_LocalTimeToSeconds(z.year, z.month, day, hour, minute, second, &expected), 0)
                << text;
            ASSERT_EQ(ParseDateTime(text, 19), expected) << z.name << " " << text;
        }
    }
    // The shortcut refuses what the full conversion refuses.
    CTimeZone zone("Europe/Berlin");
    for (const char* text : {"2013-02-30 10:00:00", "2013-13-01 10:00:00", "2013-05-06 24:00:00",
                             "2013-05-06 10:60:00", "2013-05-06 10:00:60", "1969-12-31 23:00:00"})
        EXPECT_EQ(ParseDateTime(text, 19), -1) << text;
}

// In UTC, midnight on 4 January 1970 is 259200.
TEST(DbTime, ClockIsFourthOfJanuary)
{
    CTimeZone zone("UTC");
    EXPECT_EQ(ParseClock("00:00:00", 8), 259200);
}

// Files that are not databases, are damaged or lack a table: SQLite's error, no
// crash, and the file keeps its bytes.
TEST(SQLite3Conn, BadFilesGiveSQLiteErrorsAndStayUntouched)
{
    CTempDir dir;
    const std::string text = dir / "text.db";
    ASSERT_TRUE(DizidTest::WriteWholeFile(text, std::string(4096, 'z')));
    CSQLite3Conn connection;
    connection.OpenExisting(text);
    CSQLite3Recordset rows;
    try
    {
        connection.Execute("SELECT * FROM TInfo_User", rows);
        FAIL();
    }
    catch (const CSQlite3Error& error)
    {
        EXPECT_EQ(error.GetCode(), SQLITE_NOTADB);
    }
    connection.Close();
    EXPECT_EQ(DizidTest::ReadWholeFile(text), std::string(4096, 'z'));

    const std::string damaged = dir / "damaged.db";
    DizidTest::BuildDatabase(damaged);
    std::string bytes = DizidTest::ReadWholeFile(damaged);
    // The schema page (after the 100-byte file header) is overwritten.
    for (size_t i = 100; i < 4096 && i < bytes.size(); ++i)
    {
        bytes[i] = static_cast<char>(0xA5);
    }
    ASSERT_TRUE(DizidTest::WriteWholeFile(damaged, bytes));
    connection.OpenExisting(damaged);
    EXPECT_THROW(
        {
            CSQLite3Recordset all;
            connection.Execute("SELECT * FROM TCfg_RecordingTime", all);
            while (!all.IsEOF())
            {
                all.Next();
            }
        },
        CSQlite3Error);
    connection.Close();
    EXPECT_EQ(DizidTest::ReadWholeFile(damaged), bytes);
}
