// What the program says and writes about a fatal core error: the message of the
// error sink and the "Exception.log" record of an error that escaped the event loop.
#pragma once

#include <QString>
#include <ctime>
#include <string>

// The message for a fatal core error.  Never empty: a code without its own text
// gets the generic one.
QString FatalErrorText(int level1, int level2);

// Rewrites "<folder>Exception.log" (folder created; empty folder = working directory)
// with "<time> <kind>: <message>" and the work-state line (empty unless the error
// came out of the event loop).  kind is "CError" or "bad_alloc".  False when the
// file cannot be written.
bool WriteExceptionLog(const std::string& folder, time_t when, const char* kind, const std::string& message,
                       const std::string& workState);
