// The log searches of the local-log pages: 100000 stored rows of each log kind,
// searched for 10000 rows (the pages' limit), through the table classes.
//
// Each search is measured beside the sqlite3 program running the same statement on the same
// file (its start-up included, output thrown away): the BM_Sqlite3Program/<kind> lines, when
// the program is installed.  DIZID_BENCH_KEEP_DIR=<folder> keeps the database there, with the
// statements in queries.sql (and one per file, <kind>.sql).
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>
#include <vector>

#include "BenchDatabase.h"
#include "module/InfoMgr/DataProcess/AlarmLogDataProcess.h"
#include "module/InfoMgr/DataProcess/BaseProcess.h"
#include "module/InfoMgr/DataProcess/DbTime.h"
#include "module/InfoMgr/DataProcess/OperationLogDataProcess.h"
#include "module/InfoMgr/DataProcess/SystemLogDataProcess.h"
#include "module/Public/StringResource.h"

using namespace Dizid;

namespace
{

const int kRows = 100000;
const uint32_t kLimit = 10000;
const time_t kBase = 1700000000;
const std::vector<uint32_t> kUsers = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10};

std::vector<uint32_t> Keys(uint32_t count)
{
    std::vector<uint32_t> keys;
    for (uint32_t i = 1; i <= count; ++i)
    {
        keys.push_back(i);
    }
    return keys;
}

void FillLogs()
{
    CDbTransaction transaction;
    transaction.Begin();
    for (int i = 0; i < kRows; ++i)
    {
        uint32_t user = static_cast<uint32_t>(i % 10 + 1);
        tagALarmLog alarm;
        alarm.DeviceLSH = static_cast<uint32_t>(i % 20 + 1);
        alarm.ChannelLSH = i % 5 == 0 ? 0xFFFFFFFFu : static_cast<uint32_t>(i % 64 + 1);
        alarm.HappenTime = kBase + i;
        alarm.LogType = tagALarmLog::LogTypes(i % 11);
        SetText(alarm.Content, "Motion detection alarm");
        SetText(alarm.Details, "camera-entrance  A1");
        alarm.CurrentUserLSH = user;
        CAlarmLogDataProcess::InsertInto(alarm);

        tagOperationLog operation;
        operation.DeviceLSH = alarm.DeviceLSH;
        operation.HappenTime = kBase + i;
        operation.LogType = tagOperationLog::LogTypes(200 + i % 7);
        SetText(operation.Content, "Preview started: camera-entrance");
        operation.CurrentUserLSH = user;
        COperationLogDataProcess::InsertInto(operation);

        tagSystemLog system;
        system.HappenTime = kBase + i;
        system.LogType = tagSystemLog::LogTypes(i % 4);
        SetText(system.Content, "User Login");
        system.CurrentUserLSH = user;
        CSystemLogDataProcess::InsertInto(system);
    }
    transaction.Commit();
}

std::string Quote(time_t value)
{
    return "'" + DateTimeText(value) + "'";
}

std::string OrList(const char* column, const std::vector<uint32_t>& keys)
{
    std::string text;
    for (uint32_t key : keys)
    {
        text += std::string(" OR ") + column + " = " + std::to_string(key);
    }
    return text;
}

// The statements the searches below run, with their values written in, by kind.
std::vector<std::pair<std::string, std::string>> Queries()
{
    const std::string range =
        "(HappenTime >= " + Quote(kBase) + " AND HappenTime <= " + Quote(kBase + kRows) + "";
    std::string alarm = "SELECT * FROM TLog_Alarm WHERE " + range + " AND (1 = 0" +
                        OrList("CurrentUserLSH", kUsers) + ") AND (1 = 0" + OrList("DeviceLSH", Keys(20)) +
                        ") AND (ChannelLSH = -1" + OrList("ChannelLSH", Keys(64)) + ")) LIMIT " +
                        std::to_string(kLimit) + ";\n";
    std::string operation = "SELECT * FROM TLog_Operation WHERE " + range + " AND (1 = 0";
    for (int code = 200; code <= 206; ++code)
    {
        operation += " OR LogType = " + std::to_string(code);
    }
    operation += ")  AND (1 = 0" + OrList("CurrentUserLSH", kUsers) + ")  AND GroupLSH = -1) LIMIT " +
                 std::to_string(kLimit) + ";\n";
    const std::string system = "SELECT * FROM TLog_System WHERE " + range + "  AND (1 = 0" +
                               OrList("CurrentUserLSH", kUsers) + ") ) LIMIT " + std::to_string(kLimit) +
                               ";\n";
    return {{"alarm", alarm}, {"operation", operation}, {"system", system}};
}

void WriteQueries(const std::string& folder)
{
    std::ofstream all(folder + "/queries.sql");
    for (const auto& [kind, sql] : Queries())
    {
        all << sql;
        std::ofstream(folder + "/" + kind + ".sql") << sql;
    }
}

class CLogDatabase
{
public:
    CLogDatabase() : m_database(Folder(), Keep())
    {
        FillLogs();
        WriteQueries(m_database.Dir());
    }

    const std::string& Dir() const { return m_database.Dir(); }

private:
    static bool Keep()
    {
        const char* keep = getenv("DIZID_BENCH_KEEP_DIR");
        return keep != nullptr && *keep != '\0';
    }
    static std::string Folder()
    {
        return Keep() ? getenv("DIZID_BENCH_KEEP_DIR")
                      : (std::filesystem::temp_directory_path() / "dizid-bench-logtables").string();
    }

    DizidBench::CBenchDatabase m_database;
};

CLogDatabase& Database()
{
    static CLogDatabase database;
    return database;
}

void BM_AlarmLogSearch(benchmark::State& state)
{
    Database();
    std::vector<tagALarmLog> rows;
    std::vector<uint32_t> devices = Keys(20);
    std::vector<uint32_t> channels = Keys(64);
    for (auto _ : state)
    {
        CAlarmLogDataProcess::Select(rows, tagALarmLog::AnyAlarm, kUsers, devices, channels, kBase,
                                     kBase + kRows, kLimit);
        benchmark::DoNotOptimize(rows.data());
    }
    state.counters["rows"] = static_cast<double>(rows.size());
}
BENCHMARK(BM_AlarmLogSearch)->Unit(benchmark::kMillisecond);

void BM_OperationLogSearch(benchmark::State& state)
{
    Database();
    std::vector<tagOperationLog> rows;
    for (auto _ : state)
    {
        COperationLogDataProcess::SelectWithoutGroup(rows, tagOperationLog::LogCategories(2), kUsers, kBase,
                                                     kBase + kRows, kLimit);
        benchmark::DoNotOptimize(rows.data());
    }
    state.counters["rows"] = static_cast<double>(rows.size());
}
BENCHMARK(BM_OperationLogSearch)->Unit(benchmark::kMillisecond);

void BM_SystemLogSearch(benchmark::State& state)
{
    Database();
    std::vector<tagSystemLog> rows;
    for (auto _ : state)
    {
        CSystemLogDataProcess::Select(rows, tagSystemLog::AnyType, kUsers, kBase, kBase + kRows, kLimit);
        benchmark::DoNotOptimize(rows.data());
    }
    state.counters["rows"] = static_cast<double>(rows.size());
}
BENCHMARK(BM_SystemLogSearch)->Unit(benchmark::kMillisecond);

// The sqlite3 program on the same file and statement, start-up included.
void BM_Sqlite3Program(benchmark::State& state, const std::string& kind)
{
    const std::string folder = Database().Dir();
    if (std::system("command -v sqlite3 >/dev/null 2>&1") != 0)
    {
        state.SkipWithError("the sqlite3 program is not installed");
        return;
    }
    const std::string command =
        "sqlite3 '" + folder + "/ZozAzo.db' < '" + folder + "/" + kind + ".sql' > /dev/null";
    for (auto _ : state)
    {
        const auto start = std::chrono::steady_clock::now();
        if (std::system(command.c_str()) != 0)
        {
            state.SkipWithError("sqlite3 failed");
            return;
        }
        state.SetIterationTime(
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    }
}
BENCHMARK_CAPTURE(BM_Sqlite3Program, alarm, std::string("alarm"))
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Sqlite3Program, operation, std::string("operation"))
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Sqlite3Program, system, std::string("system"))
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
