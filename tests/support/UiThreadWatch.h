// Device calls on the UI thread fail the test in which they happen.  Every GUI and Qt Test program
// links this (dizid_add_test): when its application object is made, the device SDK's UI-thread
// check is installed and its reports come here.  A GoogleTest test fails at its end, naming each
// entry point reported during it; a Qt Test function fails at the report (Qt Test gives no hook at
// a function's end), naming the entry point and the function.  A test that means to make such a
// call says so with a CUiThreadCallsAllowed.
//
// Threads: reports come on the UI thread; the guard is made and read there too.
#pragma once

#include <future>
#include <string>
#include <vector>

namespace DizidTest
{
// While it lives, reports are collected here instead of failing the test.
class CUiThreadCallsAllowed
{
public:
    CUiThreadCallsAllowed();
    ~CUiThreadCallsAllowed();
    CUiThreadCallsAllowed(const CUiThreadCallsAllowed&) = delete;
    CUiThreadCallsAllowed& operator=(const CUiThreadCallsAllowed&) = delete;

    // The entry points reported while it lived, once each, in the order they came.
    std::vector<std::string> Entries() const;

private:
    friend void ReportUiThreadCall(const std::string& entry);
    std::vector<std::string> m_entries;
    CUiThreadCallsAllowed* m_pOuter;
};

// Runs a test's own device call (its set-up, or a look at the device's state) on a thread of its
// own, as the program would, so that the watch reports only the program's calls; its result.
template <typename Call>
auto OffUiThread(Call call) -> decltype(call())
{
    return std::async(std::launch::async, std::move(call)).get();
}

// A report made elsewhere (a whole program an end-to-end test runs), handled as the SDK's own.
void ReportUiThreadCall(const std::string& entry);

// Installs the check (done when the application object is made; again changes nothing).
void InstallUiThreadWatch();

// Reports no test took (made after the last test): each is printed; true when there was none.
bool NoUiThreadCallsLeft();
} // namespace DizidTest
