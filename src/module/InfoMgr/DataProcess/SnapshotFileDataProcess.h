// TInfo_SnapshotFile: the pictures saved on the local disk.
// Threads: any thread; errors as CBaseProcess says.
#pragma once

#include <cstdint>
#include <ctime>
#include <vector>

#include "module/InfoMgr/DataProcess/DataField.h"

namespace Dizid
{

struct tagSnapshotFileData
{
    uint32_t LSH = INVALID_LSH;
    uint32_t ChannelLSH = INVALID_LSH;
    uint32_t StreamLSH = INVALID_LSH;
    time_t CreateTime = 0;
    char FileName[257] = {};
    char FilePath[257] = {};
    uint32_t FileSize = 0;
};

class CSnapshotFileDataProcess
{
public:
    // Without such a row: false and the record's defaults.
    static bool SelectByLSH(tagSnapshotFileData& snapshot, uint32_t lsh);
    static bool SelectByStreamLSH(std::vector<tagSnapshotFileData>& snapshots, time_t begin, time_t end,
                                  uint32_t stream);
    static bool SelectByStreamLSHs(std::vector<tagSnapshotFileData>& snapshots, time_t begin, time_t end,
                                   const std::vector<uint32_t>& streams);
    static bool InsertInto(tagSnapshotFileData& snapshot);
    static bool Update(const tagSnapshotFileData& snapshot);
    static bool DeleteByLSH(uint32_t lsh);
    static bool DeleteAll();
};

} // namespace Dizid
