// Reads the layout version stored in a database file's factory settings row.
// Threads: one caller at a time (the last error text is shared).
#pragma once

#include <string>

#include "module/InfoMgr/DataProcess/ZozAzoVersion.h"

namespace Dizid
{

class CSQLite3Conn;

class CZozAzoParser
{
public:
    // Opens the file without ever creating it; any failure gives the all-zero
    // version with SQLite's message kept as the last error.  Never throws.
    static CZozAzoVersion GetVersion(const std::string& path);
    // Reads it on an open connection; no factory row: all zero.  Throws CSQlite3Error.
    static CZozAzoVersion GetVersion(CSQLite3Conn& connection);
    static const std::string& GetLastErrorMsg() { return m_strLastErrorMsg; }

private:
    static std::string m_strLastErrorMsg;
};

} // namespace Dizid
