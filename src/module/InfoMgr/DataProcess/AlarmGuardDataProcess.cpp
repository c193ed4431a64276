#include "module/InfoMgr/DataProcess/AlarmGuardDataProcess.h"

#include "module/InfoMgr/DataProcess/BaseProcess.h"

namespace Dizid
{

bool CAlarmGuardDataProcess::Select(std::vector<tagAlarmGuardData>& guards)
{
    guards.clear();
    return CBaseProcess::Select(CSqlStatement("SELECT * FROM TInfo_AlarmGuard"),
                                [&](const CSQLite3Recordset& row)
                                {
                                    tagAlarmGuardData guard;
                                    guard.DeviceLSH = ReadKey(row, 0);
                                    guard.NVRLSH = ReadKey(row, 1);
                                    guard.DecoderLSH = ReadKey(row, 2);
                                    guards.push_back(guard);
                                });
}

bool CAlarmGuardDataProcess::InsertInto(const tagAlarmGuardData& guard)
{
    CSqlStatement statement("INSERT INTO TInfo_AlarmGuard VALUES(?, ?, ?)");
    return CBaseProcess::Execute(statement.Key(guard.DeviceLSH).Key(guard.NVRLSH).Key(guard.DecoderLSH));
}

bool CAlarmGuardDataProcess::Delete(const tagAlarmGuardData& guard)
{
    CSqlStatement statement(
        "DELETE FROM TInfo_AlarmGuard WHERE (DeviceLSH = ? AND NVRLSH = ? AND DecoderLSH = ?)");
    return CBaseProcess::Execute(statement.Key(guard.DeviceLSH).Key(guard.NVRLSH).Key(guard.DecoderLSH));
}

} // namespace Dizid
