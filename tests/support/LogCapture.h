// The core's log lines written while a capture lives (through the debug target).  Tests that
// include this link dizid_core_log and dizid_platform_dod.
#pragma once

#include "module/Log/logmodule/LogModule.h"
#include "module/Log/logmodule/LogText.h"
#include "platform/DOD/DOD.h"

#include <mutex>
#include <string>
#include <vector>

namespace DizidTest
{

// A text as the log writes it: the core's texts in the device codec come out as UTF-8.
inline std::string AsLogged(const std::string& text)
{
    return LogTextAsUtf8(text.data(), text.size());
}

class CLogCapture
{
public:
    CLogCapture()
    {
        {
            std::lock_guard<std::mutex> guard(Mutex());
            Lines().clear();
        }
        StartLogService();
        DOD_SetDebugSink(&CLogCapture::Sink);
        EnableTarget(LOG_TARGET_DEBUG, nullptr, 0, 0);
    }
    ~CLogCapture()
    {
        DisableTarget(LOG_TARGET_DEBUG);
        DOD_SetDebugSink(nullptr);
    }
    CLogCapture(const CLogCapture&) = delete;
    CLogCapture& operator=(const CLogCapture&) = delete;

    // Everything written so far, one line after the other.
    std::string Text()
    {
        DisableTarget(LOG_TARGET_DEBUG); // waits for the queued lines
        std::string text;
        {
            std::lock_guard<std::mutex> guard(Mutex());
            for (const std::string& line : Lines())
                text += line + "\n";
        }
        EnableTarget(LOG_TARGET_DEBUG, nullptr, 0, 0);
        return text;
    }

private:
    static void Sink(const char* line)
    {
        std::lock_guard<std::mutex> guard(Mutex());
        Lines().push_back(line);
    }
    static std::vector<std::string>& Lines()
    {
        static std::vector<std::string> lines;
        return lines;
    }
    static std::mutex& Mutex()
    {
        static std::mutex mutex;
        return mutex;
    }
};

} // namespace DizidTest
