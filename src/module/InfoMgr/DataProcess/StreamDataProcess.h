// TInfo_Stream: the cameras of each group.  Deleting a camera removes its hot
// spots, its TV-wall entries and its camera-bound permissions.
// Threads: any thread; errors as CBaseProcess says.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "module/InfoMgr/DataProcess/DataField.h"

namespace Dizid
{

struct tagStreamData
{
    enum StreamTypes : int32_t
    {
    };
    enum ProtocolType : int32_t
    {
    };

    uint32_t LSH = INVALID_LSH;
    char Name[129] = {};
    uint32_t GroupLSH = INVALID_LSH;
    uint32_t ChannelLSH = INVALID_LSH;
    StreamTypes StreamType = StreamTypes(0);
    ProtocolType Protocol = ProtocolType(0);
    uint32_t SMSLSH = INVALID_LSH;
    char StreamIndex[65] = {};
    bool IsInAlarm = false;
    int32_t Sequence = -1;
};

class CStreamDataProcess
{
public:
    static bool IsStreamIndexExist(const std::string& streamIndex);
    // The positioned cameras by Sequence (ties by LSH), then those without a
    // position (-1) by LSH.
    static bool SelectByGroupLSH(std::vector<tagStreamData>& streams, uint32_t group);
    static bool SelectBySMSLSH(std::vector<uint32_t>& lshs, uint32_t server);
    // Without such a row: false and the record zero.
    static bool SelectByLSH(tagStreamData& stream, uint32_t lsh);
    static bool InsertInto(tagStreamData& stream);
    static bool Update(const tagStreamData& stream);
    static bool UpdateSequence(uint32_t sequence, uint32_t lsh);
    // Positions 0, 1, 2 ... for the cameras in the given order, in one transaction.
    static bool UpdateSequences(const std::vector<uint32_t>& lshsInOrder);
    static bool DeleteByLSH(uint32_t lsh);
    static bool DeleteAll();
};

} // namespace Dizid
