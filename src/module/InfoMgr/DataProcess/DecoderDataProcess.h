// TInfo_Decoder: video decoders driving the TV wall.  The password is stored
// encrypted; deleting a decoder removes its outputs (with their regions, window
// divisions and cameras on the wall) and its alarm guard.
// Threads: any thread; errors as CBaseProcess says.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "module/InfoMgr/DataProcess/DataField.h"

namespace Dizid
{

struct tagDecoderData
{
    uint32_t LSH = INVALID_LSH;
    char Name[65] = {};
    char Address[65] = {};
    char UserName[65] = {};
    char UserPwd[65] = {}; // in clear in memory only
    uint16_t Port = 8000;
    char Identifier[257] = {};
    char RunTimeText[257] = {}; // run time only
    char IPServerAddr[65] = {};
    int32_t LoginType = 0;
    int32_t BNCOutputNum = 0;
    int32_t VGAOutputNum = 0;
    int32_t HDMIOutputNum = 0;
    int32_t DVIOutputNum = 0;
    int32_t RunTimeValues[4] = {1, 9, 25, 29}; // run time only
    int32_t DecodingResolution = 1;
    // Run time only.
    int32_t RunTimeLinks[2] = {-1, -1};
    uint16_t RunTimeShort = 0;
    unsigned char RunTimeBytes[16] = {};
    int32_t RunTimeFlags[3] = {1, 0, 1};
};

class CDecoderDataProcess
{
public:
    static bool SelectAll(std::vector<tagDecoderData>& decoders);
    static bool InsertInto(tagDecoderData& decoder);
    static bool IsIdentifierExistWithoutLSH(const std::string& identifier, uint32_t lsh);
    static bool Update(const tagDecoderData& decoder);
    static bool Delete(uint32_t lsh);
    static bool DeleteAll();
};

} // namespace Dizid
