// The permission and operation-log codes the video windows use, by name.
#pragma once

#include "module/InfoMgr/DataProcess/OperationLogDataProcess.h"
#include "module/InfoMgr/DataProcess/PermissionDataProcess.h"

namespace qDizid
{
namespace Right
{
constexpr Dizid::tagPermissionData::PermissionTypes Preview{1};
constexpr Dizid::tagPermissionData::PermissionTypes PtzControl{2};
constexpr Dizid::tagPermissionData::PermissionTypes Snapshot{3};
constexpr Dizid::tagPermissionData::PermissionTypes Record{4};
constexpr Dizid::tagPermissionData::PermissionTypes CameraConfig{5};
constexpr Dizid::tagPermissionData::PermissionTypes RemotePlayback{7};
constexpr Dizid::tagPermissionData::PermissionTypes VoiceTalk{10};
constexpr Dizid::tagPermissionData::PermissionTypes TimeSync{12};
} // namespace Right

namespace OpLog
{
constexpr Dizid::tagOperationLog::LogTypes StartPreview{200};
constexpr Dizid::tagOperationLog::LogTypes StopPreview{201};
constexpr Dizid::tagOperationLog::LogTypes PreviewSnapshot{204};
constexpr Dizid::tagOperationLog::LogTypes StartPreviewRecord{205};
constexpr Dizid::tagOperationLog::LogTypes StopPreviewRecord{206};
constexpr Dizid::tagOperationLog::LogTypes StartVoiceTalk{400};
constexpr Dizid::tagOperationLog::LogTypes StopVoiceTalk{401};
constexpr Dizid::tagOperationLog::LogTypes SynchronizeTime{500};
} // namespace OpLog
} // namespace qDizid
