// The local log search page: a search of 10000 rows out of 100000 of one kind until the table
// shows them (query, sort, names, rows handed over 500 at a time), with the UI thread's longest
// pause meanwhile; beside it the core's query alone and the sqlite3 program running the same
// query on the same file.
#include <benchmark/benchmark.h>

#include <sqlite3.h>

#include <QApplication>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QProcess>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>

#include "BenchDatabase.h"
#include "UiPause.h"
#include "module/InfoMgr/LocalLogMgr/LocalLogMgr/LocalLogMgr.h"
#include "module/InfoMgr/SystemCfgMgr/SystemCfg/SystemCfgMgr.h"
#include "module/InfoMgr/UserMgr/User/UserMgr.h"
#include "module/Public/Singleton.h"
#include "ui/users/logs/LocalLogWidget.h"
#include "ui/widgets/base/ProgramFont.h"
#include "ui/widgets/views/view/TableView.h"

using namespace Dizid;

namespace
{
const int kRows = 100000;
const int kStep = 10;               // one row every 10 s
const long kStart = 1717200000;     // 2024-06-01 00:00:00 UTC
const long kFrom = kStart + 250000; // the 10000 rows from here on
const long kTo = kFrom + 10000L * kStep - 1;

void Exec(const std::string& path, const std::string& sql)
{
    sqlite3* db = nullptr;
    sqlite3_open(path.c_str(), &db);
    sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr);
    sqlite3_close(db);
}

std::string Seed(const char* table, const char* columns, const char* values)
{
    return std::string("WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < ") +
           std::to_string(kRows - 1) + ") INSERT INTO " + table + " (" + columns + ") SELECT datetime(" +
           std::to_string(kStart) + " + i * " + std::to_string(kStep) + ", 'unixepoch'), " + values +
           " FROM n;";
}

// 100000 rows per kind and the super user who wrote them.
struct CSite
{
    DizidBench::CBenchDatabase database{
        (std::filesystem::temp_directory_path() / "dizid-bench-logsearch").string(), false};
    uint32_t user = 0;
    CSite()
    {
        const std::string path = database.Dir() + "/ZozAzo.db";
        Exec(path, Seed("TLog_System", "HappenTime, LogType, Content, CurrentUserLSH", "0, 'User Login', 1"));
        Exec(path,
             Seed("TLog_Operation",
                  "HappenTime, LogType, Content, CurrentUserLSH, DeviceLSH, GroupLSH, StreamLSH, IsSnapshot, "
                  "SnapShotFileLSH, IsClip, ClipFileLSH",
                  "200, 'Start Preview', 1, -1, -1, -1, 0, -1, 0, -1"));
        CSingleton<CSystemCfgMgr>::Instance()->InitSystemMgr();
        CSingleton<CUserMgr>::Instance()->InitUserMgr();
        user = CSingleton<CUserMgr>::Instance()->RegisterSuperAdmin("root", "rootpw12")->GetLSH();
    }
    ~CSite()
    {
        CSingleton<CUserMgr>::Instance()->UninitUserMgr();
        CSingleton<CSystemCfgMgr>::Instance()->UninitSystemMgr();
    }
};

CSite& Site()
{
    static CSite site;
    return site;
}

// kind 1 operation, 2 system: the page searches, and the table shows the rows.
void BM_SearchToTable(benchmark::State& state)
{
    Site();
    const int kind = static_cast<int>(state.range(0));
    CLocalLogWidget page;
    page.resize(1200, 700);
    page.show();
    page.findChild<QComboBox*>("pLogTypeCbox")->setCurrentIndex(kind);
    page.findChild<QDateTimeEdit*>("pStartTime")->setDateTime(QDateTime::fromSecsSinceEpoch(kFrom));
    page.findChild<QDateTimeEdit*>("pEndTime")->setDateTime(QDateTime::fromSecsSinceEpoch(kTo));
    auto* table = page.findChild<CTableView*>("pLocalLogTreeView");
    qint64 longestPause = 0;
    for (auto _ : state)
    {
        longestPause =
            std::max(longestPause, DizidBench::LongestUiPause([&page] { page.on_pSearchBtn_clicked(); }));
        if (table->GetRowCount() != 10000)
            state.SkipWithError("the table does not show 10000 rows");
    }
    state.counters["longest_ui_pause_ms"] = static_cast<double>(longestPause);
}
BENCHMARK(BM_SearchToTable)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(10);

// The core's query of the same rows, without sorting, names or rows.
void BM_CoreQuery(benchmark::State& state)
{
    const uint32_t user = Site().user;
    const CLocalLogMgr& logs = *CSingleton<CLocalLogMgr>::Instance();
    for (auto _ : state)
    {
        std::vector<tagSystemLog> rows;
        logs.FindSystemLogs(rows, tagSystemLog::AnyType, {user}, kFrom, kTo);
        benchmark::DoNotOptimize(rows.data());
        if (rows.size() != 10000)
            state.SkipWithError("the query does not find 10000 rows");
    }
}
BENCHMARK(BM_CoreQuery)->Unit(benchmark::kMillisecond)->UseRealTime();

// The sqlite3 program running the system-log query on the same file, its output discarded.
void BM_Sqlite3Program(benchmark::State& state)
{
    CSite& site = Site();
    auto text = [](long t) { return QDateTime::fromSecsSinceEpoch(t).toString("yyyy-MM-dd hh:mm:ss"); };
    const QString sql =
        QString("SELECT * FROM TLog_System WHERE (HappenTime >= '%1' AND HappenTime <= '%2' AND "
                "(0 OR CurrentUserLSH = %3)) LIMIT 10000;")
            .arg(text(kFrom), text(kTo))
            .arg(site.user);
    const QString file = QString::fromStdString(site.database.Dir() + "/ZozAzo.db");
    for (auto _ : state)
    {
        QProcess sqlite;
        sqlite.setStandardOutputFile(QProcess::nullDevice());
        sqlite.start("sqlite3", {file, sql});
        if (!sqlite.waitForFinished(60000) || sqlite.exitCode() != 0)
            state.SkipWithError("sqlite3 failed");
    }
}
BENCHMARK(BM_Sqlite3Program)->Unit(benchmark::kMillisecond)->UseRealTime();
} // namespace

int main(int argc, char** argv)
{
    qputenv("TZ", "UTC");
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    qDizid::SetProgramFont();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
