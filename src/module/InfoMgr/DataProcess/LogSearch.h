// Shared pieces of the log searches: key-list conditions and guarded row reading.
#pragma once

#include <algorithm>
#include <cstdint>
#include <new>
#include <vector>

#include "module/InfoMgr/DataProcess/BaseProcess.h"
#include "module/Log/logmodule/LogModule.h"

namespace Dizid
{

// Appends " AND (<first>" and one " OR <column> = ?" per key, then ")".
inline void AppendKeyList(CSqlStatement& statement, const char* first, const char* column,
                          const std::vector<uint32_t>& keys)
{
    statement.Sql(std::string(" AND (") + first);
    for (uint32_t key : keys)
    {
        statement.Sql(std::string(" OR ") + column + " = ?").Key(key);
    }
    statement.Sql(")");
}

// Runs a log search, appending one record per row (read in place: the records are large);
// room for expected rows more is made first.  Running out of memory ends the reading with a
// log line and keeps what was read.
template <class Record, class Reader>
bool ReadLogRows(const CSqlStatement& statement, std::vector<Record>& out, const char* who, Reader readRow,
                 size_t expected = 0)
{
    // A limit can be far above what a search finds: reserve no more than a page's worth.
    constexpr size_t kMostReserved = 10000;
    try
    {
        out.reserve(out.size() + std::min(expected, kMostReserved));
        return CBaseProcess::Select(statement,
                                    [&](const CSQLite3Recordset& row)
                                    {
                                        out.emplace_back();
                                        try
                                        {
                                            readRow(row, out.back());
                                        }
                                        catch (...)
                                        {
                                            out.pop_back();
                                            throw;
                                        }
                                    });
    }
    catch (const std::bad_alloc&)
    {
        DIZID_LOG_ERR("[qa]%s, vector exceeds the maximum limit, max size: %d, real size: %d", who,
                      static_cast<int>(std::min<size_t>(out.max_size(), INT32_MAX)),
                      static_cast<int>(out.size()));
        return false;
    }
}

} // namespace Dizid
