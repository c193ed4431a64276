#include "module/InfoMgr/DataProcess/SystemParamDataProcess.h"

#include "module/InfoMgr/DataProcess/BaseProcess.h"

namespace Dizid
{

namespace
{

void ReadRow(const CSQLite3Recordset& row, tagSystemParamData& record, int configType)
{
    record.TVWallCycleTime = static_cast<uint32_t>(row.GetInt(0));
    record.LogRetentionTime = static_cast<uint32_t>(row.GetInt(1));
    record.PictureQuality = tagSystemParamData::PicQualityType(row.GetInt(2));
    record.PlaybackPriority = tagSystemParamData::PlaybackPriorities(row.GetInt(3));
    record.IsEnableToolBar = row.GetInt(4) != 0;
    record.IsAutoStart = row.GetInt(5) != 0;
    record.IsAutoLogin = row.GetInt(6) != 0;
    ReadText(row, 7, record.VideoFile);
    ReadText(row, 8, record.CaptureFile);
    ReadText(row, 9, record.DeviceConfigFile);
    ReadText(row, 10, record.MotionSoundFile);
    ReadText(row, 11, record.VideoAbnormalSoundFile);
    ReadText(row, 12, record.AlarmInputSoundFile);
    ReadText(row, 13, record.DeviceAbnormalSoundFile);
    record.ConfigType = tagSystemParamData::ConfigTypes(configType);
    record.DatabaseVersion = row.GetInt(15);
    record.NetworkPerformance = tagSystemParamData::PicQualityType(row.GetInt(17));
    record.PlayPerformance = tagSystemParamData::PicQualityType(row.GetInt(18));
    record.DisplayScale = tagSystemParamData::DisplayScales(row.GetInt(19));
    record.IsAutoSyncTime = row.GetInt(20) != 0;
    ReadText(row, 21, record.SyncTime);
    record.IsResumePreview = row.GetInt(22) != 0;
    record.InstantPlaybackTime = static_cast<uint32_t>(row.GetInt(23));
    record.COMJoystick = tagSystemParamData::COMJoysticks(row.GetInt(24));
}

// The values in the order both write statements name them, ConfigType aside.
void BindHead(CSqlStatement& statement, const tagSystemParamData& record)
{
    statement.Int(static_cast<int32_t>(record.TVWallCycleTime))
        .Int(static_cast<int32_t>(record.LogRetentionTime))
        .Int(record.PictureQuality)
        .Int(record.PlaybackPriority)
        .Flag(record.IsEnableToolBar)
        .Flag(record.IsAutoStart)
        .Flag(record.IsAutoLogin)
        .Text(GetText(record.VideoFile))
        .Text(GetText(record.CaptureFile))
        .Text(GetText(record.DeviceConfigFile))
        .Text(GetText(record.MotionSoundFile))
        .Text(GetText(record.VideoAbnormalSoundFile))
        .Text(GetText(record.AlarmInputSoundFile))
        .Text(GetText(record.DeviceAbnormalSoundFile));
}

void BindTail(CSqlStatement& statement, const tagSystemParamData& record)
{
    statement.Int(record.NetworkPerformance)
        .Int(record.PlayPerformance)
        .Int(record.DisplayScale)
        .Flag(record.IsAutoSyncTime)
        .Text(GetText(record.SyncTime))
        .Flag(record.IsResumePreview)
        .Int(static_cast<int32_t>(record.InstantPlaybackTime))
        .Int(record.COMJoystick);
}

} // namespace

bool CSystemParamDataProcess::Select(tagSystemParamData& record, int configType)
{
    bool found = false;
    CSqlStatement query("SELECT * FROM TCfg_SystemParam WHERE (ConfigType = ?);");
    CBaseProcess::Select(query.Int(configType),
                         [&](const CSQLite3Recordset& row)
                         {
                             if (!found)
                             {
                                 ReadRow(row, record, configType);
                                 found = true;
                             }
                         });
    if (!found)
    {
        memset(static_cast<void*>(&record), 0, sizeof(record));
    }
    return found;
}

bool CSystemParamDataProcess::UpdateCustomize(const tagSystemParamData& record)
{
    CDbTransaction transaction;
    if (!transaction.Begin())
    {
        return false;
    }
    tagSystemParamData existing;
    bool exists = Select(existing, tagSystemParamData::CustomizeConfig);
    bool ok = false;
    if (exists)
    {
        CSqlStatement update(
            "UPDATE TCfg_SystemParam SET TVWallCycleTime = ?, LogRetentionTime = ?,  PictureQuality = ?, "
            "PlaybackPriority = ?, IsEnableToolBar = ?, IsAutoStart = ?, IsAutoLogin = ?,  VideoFile = ?, "
            "CaptureFile = ?, DeviceConfigFile = ?, MotionSoundFile = ?,  VideoAbnormalSoundFile = ?, "
            "AlarmInputSoundFile = ?, DeviceAbnormalSoundFile = ?,  NetworkPerformance = ?, PlayPerformance "
            "= ?, "
            "DisplayScale = ?, IsAutoSyncTime = ?, SyncTime = ?,  IsResumePreview = ?, InstantPlaybackTime = "
            "?, "
            "COMJoystick = ?  WHERE (ConfigType = ?);");
        BindHead(update, record);
        BindTail(update, record);
        ok = CBaseProcess::Execute(update.Int(tagSystemParamData::CustomizeConfig));
    }
    else
    {
        CSqlStatement insert(
            "INSERT INTO TCfg_SystemParam (TVWallCycleTime, LogRetentionTime,  PictureQuality, "
            "PlaybackPriority, "
            "IsEnableToolBar, IsAutoStart, IsAutoLogin, VideoFile, CaptureFile, DeviceConfigFile, "
            "MotionSoundFile,  "
            "VideoAbnormalSoundFile, AlarmInputSoundFile, DeviceAbnormalSoundFile, ConfigType, "
            "NetworkPerformance, "
            "PlayPerformance, DisplayScale,  IsAutoSyncTime, SyncTime, IsResumePreview, InstantPlaybackTime, "
            "COMJoystick)  VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?);");
        BindHead(insert, record);
        insert.Int(tagSystemParamData::CustomizeConfig);
        BindTail(insert, record);
        ok = CBaseProcess::Execute(insert);
    }
    return ok && transaction.Commit();
}

bool CSystemParamDataProcess::DeleteCustomize()
{
    CSqlStatement statement("DELETE FROM TCfg_SystemParam WHERE (ConfigType = ?);");
    return CBaseProcess::Execute(statement.Int(tagSystemParamData::CustomizeConfig));
}

} // namespace Dizid
