// TInfo_NVR: the registered network video recorders.  The password is stored
// encrypted; deleting an NVR unlinks the channels recorded by it (NVRLSH -1)
// and removes its alarm guard.
// Threads: any thread; errors as CBaseProcess says.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "module/InfoMgr/DataProcess/DeviceDataProcess.h"

namespace Dizid
{

struct tagNVRData
{
    uint32_t LSH = INVALID_LSH;
    char Name[65] = {};
    char Address[65] = {};
    char UserName[65] = {};
    char UserPwd[65] = {}; // in clear in memory only
    uint16_t Port = 8000;
    char Identifier[257] = {};
    char IPServerAddr[65] = {};
    Dizid::LoginType::Type LoginType = Dizid::LoginType::Type(0);
    char IDForLoginIPServer[257] = {};
};

class CNVRDataProcess
{
public:
    static bool SelectAll(std::vector<tagNVRData>& nvrs);
    static bool IsIdentifierExistWithoutLSH(const std::string& identifier, uint32_t lsh);
    static bool InsertInto(tagNVRData& nvr);
    static bool Update(const tagNVRData& nvr);
    static bool Delete(uint32_t lsh);
    static bool DeleteAll();
};

} // namespace Dizid
