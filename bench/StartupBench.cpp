// Cold start of the whole client with 256 devices and 1024 cameras in its database: time
// from launch to the log-in dialog, from the log-in to the main window shown, and the UI
// thread's longest stall in the two seconds after the main window shows (the round trip
// of the test agent, which answers on the UI thread).  Needs a display (xvfb-run -a).
//
// Usage: dizid_bench_startup [runs]   (targets: start < 2000 ms, stall < 100 ms)
#include <QApplication>
#include <QElapsedTimer>
#include <algorithm>
#include <cstdio>
#include <vector>

#include "ProgramRun.h"
#include "SiteSeed.h"
#include "support/WaitFor.h"

namespace
{
DizidTest::tagSeedSite BigSite()
{
    DizidTest::tagSeedSite site{"admin", "bench-secret", {}, {}};
    for (int i = 0; i < 256; ++i)
    {
        const std::string name = "dvr" + std::to_string(i);
        site.devices.push_back({name, "127.9." + std::to_string(i / 250) + "." + std::to_string(i % 250 + 1),
                                8000, "admin", name + "-admin", 4});
    }
    return site;
}

struct tagRun
{
    qint64 toLogin = -1;
    qint64 toMainWindow = -1;
    qint64 longestStall = -1;
};

tagRun OneRun(const DizidTest::tagSeedSite& site)
{
    tagRun result;
    CProgramRun run(DIZID_BIN_DIR);
    std::string error;
    if (!DizidTest::SeedProgramFolder(run.Folder().toStdString(), site, error))
    {
        std::fprintf(stderr, "seed: %s\n", error.c_str());
        return result;
    }
    QElapsedTimer clock;
    clock.start();
    if (!run.Start() || !run.WaitForWindow("CUserLoginDialog", 60000))
        return result;
    result.toLogin = clock.elapsed();
    run.Command("set pUserComboBox admin");
    run.Command("set pPassword bench-secret");
    const qint64 loginAt = clock.elapsed();
    run.Command("click pLoginBtn");
    if (!run.WaitForWindow("CMainWindow", 60000))
        return result;
    result.toMainWindow = clock.elapsed() - loginAt;
    QElapsedTimer window;
    window.start();
    qint64 longest = 0;
    while (window.elapsed() < 2000)
    {
        QElapsedTimer trip;
        trip.start();
        run.Command("windows");
        longest = std::max(longest, trip.elapsed());
    }
    result.longestStall = longest;
    run.Command("quit");
    run.WaitForExit(30000);
    return result;
}
} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 3;
    const DizidTest::tagSeedSite site = BigSite();
    std::vector<qint64> starts;
    std::vector<qint64> stalls;
    for (int i = 0; i < runs; ++i)
    {
        const tagRun run = OneRun(site);
        if (run.longestStall < 0)
        {
            std::fprintf(stderr, "run %d did not reach the main window\n", i + 1);
            return 1;
        }
        std::printf("run %d: launch to log-in dialog %lld ms, log-in to main window %lld ms, start %lld ms, "
                    "longest UI stall after showing %lld ms\n",
                    i + 1, static_cast<long long>(run.toLogin), static_cast<long long>(run.toMainWindow),
                    static_cast<long long>(run.toLogin + run.toMainWindow),
                    static_cast<long long>(run.longestStall));
        starts.push_back(run.toLogin + run.toMainWindow);
        stalls.push_back(run.longestStall);
    }
    std::sort(starts.begin(), starts.end());
    std::printf("median cold start %lld ms (target < 2000), worst UI stall %lld ms (target < 100)\n",
                static_cast<long long>(starts[starts.size() / 2]),
                static_cast<long long>(*std::max_element(stalls.begin(), stalls.end())));
    return 0;
}
