// TInfo_UserPermission: the permissions granted to each user, bound to a camera
// (StreamLSH), a device (DeviceLSH) or to nothing (client-wide codes).
// Threads: any thread; errors as CBaseProcess says.
#pragma once

#include <cstdint>
#include <vector>

#include "module/InfoMgr/DataProcess/DataField.h"
#include "module/Public/ClientCodes.h"

namespace Dizid
{

struct tagPermissionData
{
    // Permission codes (named in ClientCodes.h): camera-bound 1-5, 7-10, 12-14; device-bound
    // 100, 101; every other code but 0 is client-wide.
    using PermissionTypes = Right::Code;
    static constexpr PermissionTypes NoPermission = Right::NoPermission;

    uint32_t UserLSH = INVALID_LSH;
    uint32_t DeviceLSH = INVALID_LSH;
    uint32_t StreamLSH = INVALID_LSH;
    PermissionTypes PermissionType = NoPermission;

    static bool IsCameraBound(int code) { return code >= 0 && code <= 14 && ((0x77BE >> code) & 1) != 0; }
    static bool IsDeviceBound(int code) { return code == 100 || code == 101; }
};

// One user's rows of one code: the bound keys (devices or cameras), empty for
// client-wide codes.
struct tagPermissionWrap
{
    tagPermissionData::PermissionTypes PermissionType = tagPermissionData::NoPermission;
    std::vector<uint32_t> targets;
};

class CPermissionDataProcess
{
public:
    // One wrap per code in ascending order, targets in ascending key order.
    static bool SelectByUserLSH(std::vector<tagPermissionWrap>& wraps, uint32_t user);
    static bool HasPermis(uint32_t user, int code);
    static bool HasPermisWithStreamLSH(uint32_t user, int code, uint32_t stream);
    static bool HasPermisWithDeviceLSH(uint32_t user, int code, uint32_t device);
    // False and nothing written when the user has the code already.
    static bool InsertPermis(uint32_t user, int code);
    static bool InsertPermisWithStreamLSH(uint32_t user, int code, uint32_t stream);
    // False and nothing written when that device-bound row exists.
    static bool InsertPermisWithDeviceLSH(uint32_t user, int code, uint32_t device);
    static bool DeletePermis(uint32_t user, int code);
    static bool DeletePermisWithStreamLSH(uint32_t user, int code, uint32_t stream);
    static bool DeletePermisWithDeviceLSH(uint32_t user, int code, uint32_t device);
    static bool Delete(uint32_t user);
    static bool DeleteAll();
    // Replaces all of a user's permissions by the wraps, as one transaction.
    static bool ReplaceAll(uint32_t user, const std::vector<tagPermissionWrap>& wraps);
};

} // namespace Dizid
