// Waits on the UI thread while its events run, for GUI tests whose outcome arrives as events
// (queued signals, timers, notices handed over from other threads).
#pragma once

#include <QCoreApplication>
#include <QTest>

#include <chrono>

namespace DizidTest
{

// Runs the events already posted.
inline void Pump()
{
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
}

// Takes the UI thread's events until the condition holds; false when it did not within the limit.
template <typename Condition>
bool PumpUntil(const Condition& condition, std::chrono::milliseconds limit = std::chrono::seconds(10))
{
    const auto until = std::chrono::steady_clock::now() + limit;
    while (!condition())
    {
        if (std::chrono::steady_clock::now() > until)
            return false;
        QTest::qWait(2);
    }
    return true;
}

} // namespace DizidTest
