// TInfo_Device: the registered encoding devices.  The device password is stored
// encrypted; deleting a device removes its channels (with their presets and
// cameras), its device-bound permissions and its alarm guard.
// Threads: any thread; errors as CBaseProcess says.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "module/InfoMgr/DataProcess/DataField.h"

namespace Dizid
{

struct LoginType
{
    enum Type : int32_t
    {
    };
};

struct tagDeviceData
{
    uint32_t LSH = INVALID_LSH;
    char Name[65] = {};
    char Address[65] = {};
    char UserName[65] = {};
    char UserPwd[65] = {}; // in clear in memory only
    uint16_t Port = 8000;
    char Identifier[257] = {};
    char IPServerAddr[65] = {};
    char MulticastAddr[41] = {};
    Dizid::LoginType::Type LoginType = Dizid::LoginType::Type(0);
    int32_t InputChanNum = 0;
    int32_t InputIpChanNum = 0;
    int32_t RealChanNum = 0;
    int32_t RealIpChanNum = 0;
    int32_t ZeroChanNum = 0;
    uint32_t StarChanNo = 1;
    int32_t DVRType = -1;
    char IDForLoginIPServer[257] = {};
    uint16_t ServerPort = 80;
};

class CDeviceDataProcess
{
public:
    static bool SelectAll(std::vector<tagDeviceData>& devices);
    // Without such a row: false and every byte of the record zero.
    static bool SelectByLSH(tagDeviceData& device, uint32_t lsh);
    // Without a match: false and lsh -1.
    static bool SelectLSHByAddressPort(uint32_t& lsh, const std::string& address, uint16_t port);
    static bool IsNameExistWithoutLSH(const std::string& name, uint32_t lsh);
    static bool IsAddressPortExistWithoutLSH(const std::string& address, uint16_t port, uint32_t lsh);
    static bool IsIdentifierExistWithoutLSH(const std::string& identifier, uint32_t lsh);
    static bool InsertInto(tagDeviceData& device);
    static bool Update(const tagDeviceData& device);
    static bool DeleteByLSH(uint32_t lsh);
    static bool DeleteAll();
};

} // namespace Dizid
