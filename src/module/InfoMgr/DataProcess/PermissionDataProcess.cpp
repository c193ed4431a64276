#include "module/InfoMgr/DataProcess/PermissionDataProcess.h"

#include <set>

#include "module/InfoMgr/DataProcess/BaseProcess.h"

namespace Dizid
{

bool CPermissionDataProcess::SelectByUserLSH(std::vector<tagPermissionWrap>& wraps, uint32_t user)
{
    wraps.clear();
    tagPermissionWrap current;
    CSqlStatement query("SELECT UserLSH, DeviceLSH, StreamLSH, PermissionType FROM TInfo_UserPermission "
                        "WHERE (UserLSH = ?) ORDER BY PermissionType, DeviceLSH, StreamLSH;");
    bool ok = CBaseProcess::Select(query.Key(user),
                                   [&](const CSQLite3Recordset& row)
                                   {
                                       uint32_t device = ReadKey(row, 1);
                                       uint32_t stream = ReadKey(row, 2);
                                       int code = row.GetInt(3);
                                       if (code != current.PermissionType)
                                       {
                                           if (current.PermissionType != tagPermissionData::NoPermission)
                                           {
                                               wraps.push_back(current);
                                           }
                                           current = tagPermissionWrap();
                                           current.PermissionType = tagPermissionData::PermissionTypes(code);
                                       }
                                       if (tagPermissionData::IsDeviceBound(code))
                                       {
                                           current.targets.push_back(device);
                                       }
                                       else if (tagPermissionData::IsCameraBound(code))
                                       {
                                           current.targets.push_back(stream);
                                       }
                                   });
    if (current.PermissionType != tagPermissionData::NoPermission)
    {
        wraps.push_back(current);
    }
    return ok;
}

bool CPermissionDataProcess::HasPermis(uint32_t user, int code)
{
    return CBaseProcess::HasCount(
        CSqlStatement("SELECT COUNT(*) FROM TInfo_UserPermission WHERE (UserLSH = ? AND "
                      "PermissionType = ?);")
            .Key(user)
            .Int(code));
}

bool CPermissionDataProcess::HasPermisWithStreamLSH(uint32_t user, int code, uint32_t stream)
{
    return CBaseProcess::HasCount(
        CSqlStatement("SELECT COUNT(*) FROM TInfo_UserPermission WHERE (UserLSH = ? AND "
                      "PermissionType = ? AND StreamLSH = ?);")
            .Key(user)
            .Int(code)
            .Key(stream));
}

bool CPermissionDataProcess::HasPermisWithDeviceLSH(uint32_t user, int code, uint32_t device)
{
    return CBaseProcess::HasCount(
        CSqlStatement("SELECT COUNT(*) FROM TInfo_UserPermission WHERE (UserLSH = ? AND "
                      "PermissionType = ? AND DeviceLSH = ?);")
            .Key(user)
            .Int(code)
            .Key(device));
}

bool CPermissionDataProcess::InsertPermis(uint32_t user, int code)
{
    CDbTransaction transaction;
    if (!transaction.Begin() || HasPermis(user, code))
    {
        return false;
    }
    return CBaseProcess::Execute(
               CSqlStatement("INSERT INTO TInfo_UserPermission (UserLSH, PermissionType) VALUES (?, ?)")
                   .Key(user)
                   .Int(code)) &&
           transaction.Commit();
}

bool CPermissionDataProcess::InsertPermisWithStreamLSH(uint32_t user, int code, uint32_t stream)
{
    return CBaseProcess::Execute(CSqlStatement("INSERT INTO TInfo_UserPermission (UserLSH, PermissionType, "
                                               "StreamLSH) VALUES (?, ?, ?)")
                                     .Key(user)
                                     .Int(code)
                                     .Key(stream));
}

bool CPermissionDataProcess::InsertPermisWithDeviceLSH(uint32_t user, int code, uint32_t device)
{
    CDbTransaction transaction;
    if (!transaction.Begin() || HasPermisWithDeviceLSH(user, code, device))
    {
        return false;
    }
    return CBaseProcess::Execute(CSqlStatement("INSERT INTO TInfo_UserPermission (UserLSH, PermissionType, "
                                               "DeviceLSH) VALUES (?, ?, ?)")
                                     .Key(user)
                                     .Int(code)
                                     .Key(device)) &&
           transaction.Commit();
}

bool CPermissionDataProcess::DeletePermis(uint32_t user, int code)
{
    return CBaseProcess::Execute(
        CSqlStatement("DELETE FROM TInfo_UserPermission WHERE (UserLSH = ? AND PermissionType = ?);")
            .Key(user)
            .Int(code));
}

bool CPermissionDataProcess::DeletePermisWithStreamLSH(uint32_t user, int code, uint32_t stream)
{
    return CBaseProcess::Execute(CSqlStatement("DELETE FROM TInfo_UserPermission WHERE (UserLSH = ? AND "
                                               "PermissionType = ? AND StreamLSH = ?);")
                                     .Key(user)
                                     .Int(code)
                                     .Key(stream));
}

bool CPermissionDataProcess::DeletePermisWithDeviceLSH(uint32_t user, int code, uint32_t device)
{
    return CBaseProcess::Execute(CSqlStatement("DELETE FROM TInfo_UserPermission WHERE (UserLSH = ? AND "
                                               "PermissionType = ? AND DeviceLSH = ?);")
                                     .Key(user)
                                     .Int(code)
                                     .Key(device));
}

bool CPermissionDataProcess::Delete(uint32_t user)
{
    return CBaseProcess::Execute(
        CSqlStatement("DELETE FROM TInfo_UserPermission WHERE (UserLSH = ?);").Key(user));
}

bool CPermissionDataProcess::DeleteAll()
{
    return CBaseProcess::Execute(CSqlStatement("DELETE FROM TInfo_UserPermission;"));
}

bool CPermissionDataProcess::ReplaceAll(uint32_t user, const std::vector<tagPermissionWrap>& wraps)
{
    CDbTransaction transaction;
    if (!transaction.Begin() || !Delete(user))
    {
        return false;
    }
    for (const tagPermissionWrap& wrap : wraps)
    {
        int code = wrap.PermissionType;
        std::set<uint32_t> targets(wrap.targets.begin(), wrap.targets.end());
        bool ok = true;
        if (tagPermissionData::IsDeviceBound(code))
        {
            for (uint32_t device : targets)
            {
                ok = ok && InsertPermisWithDeviceLSH(user, code, device);
            }
        }
        else if (tagPermissionData::IsCameraBound(code))
        {
            for (uint32_t stream : targets)
            {
                ok = ok && InsertPermisWithStreamLSH(user, code, stream);
            }
        }
        else if (code != tagPermissionData::NoPermission && !HasPermis(user, code))
        {
            ok = InsertPermis(user, code);
        }
        if (!ok)
        {
            return false;
        }
    }
    return transaction.Commit();
}

} // namespace Dizid
