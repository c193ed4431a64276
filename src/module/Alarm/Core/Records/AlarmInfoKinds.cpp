// Captions, the destruction of a record through its kind, and the pools built
// before main.
#include "module/Alarm/Core/Records/AlarmInfoKinds.h"

#include "module/Public/StringResource.h"

namespace Dizid
{
namespace
{
template <typename T>
bool DestructAs(CAlarmInfo* info)
{
    return T::Destruct(static_cast<T*>(info));
}

struct tagKindEntry
{
    AlarmType::Type kind;
    const char* caption;
    bool (*destruct)(CAlarmInfo*);
    void (*prepare)();
};

// The kinds in the order of their caption slots.
const tagKindEntry kKinds[] = {
    {AlarmType::Semaphore, g_struStrResource.szSemaphoreAlarm, DestructAs<CSemaphoreAlarmInfo>,
     CSemaphoreAlarmInfo::Prepare},
    {AlarmType::HDDFull, g_struStrResource.szHDDFullAlarm, DestructAs<CHDDFullAlarmInfo>,
     CHDDFullAlarmInfo::Prepare},
    {AlarmType::SignalLoss, g_struStrResource.szSignalLossAlarm, DestructAs<CSignalLossAlarmInfo>,
     CSignalLossAlarmInfo::Prepare},
    {AlarmType::MotionDetection, g_struStrResource.szMotionDetectionAlarm,
     DestructAs<CMotionDetectionAlarmInfo>, CMotionDetectionAlarmInfo::Prepare},
    {AlarmType::VcaTraversePlane, g_struStrResource.szVcaTraversePlaneAlarm,
     DestructAs<CVcaTraversePlaneAlarmInfo>, CVcaTraversePlaneAlarmInfo::Prepare},
    {AlarmType::VcaIntrusion, g_struStrResource.szVcaIntrusionAlarm, DestructAs<CVcaIntrusionAlarmInfo>,
     CVcaIntrusionAlarmInfo::Prepare},
    {AlarmType::Defocus, g_struStrResource.szDefocusAlarm, DestructAs<CDefocusAlarmInfo>,
     CDefocusAlarmInfo::Prepare},
    {AlarmType::UploadFaceSnap, g_struStrResource.szUploadFaceSnapAlarm, DestructAs<CUploadFaceSnapAlarmInfo>,
     CUploadFaceSnapAlarmInfo::Prepare},
    {AlarmType::SceneChange, g_struStrResource.szSceneChangeAlarm, DestructAs<CSceneChangeAlarmInfo>,
     CSceneChangeAlarmInfo::Prepare},
    {AlarmType::AudioException, g_struStrResource.szAudioExceptionAlarm, DestructAs<CAudioExceptionAlarmInfo>,
     CAudioExceptionAlarmInfo::Prepare},
    {AlarmType::AudioMutation, g_struStrResource.szAudioMutationAlarm, DestructAs<CAudioMutationAlarmInfo>,
     CAudioMutationAlarmInfo::Prepare},
    {AlarmType::HDDNotFormatted, g_struStrResource.szHDDNotFormattedAlarm,
     DestructAs<CHDDNotFormattedAlarmInfo>, CHDDNotFormattedAlarmInfo::Prepare},
    {AlarmType::HDDReadAndWriteFailed, g_struStrResource.szHDDReadWriteFailedAlarm,
     DestructAs<CHDDReadAndWriteFailedAlarmInfo>, CHDDReadAndWriteFailedAlarmInfo::Prepare},
    {AlarmType::MaskAlarm, g_struStrResource.szMaskAlarm, DestructAs<CMaskAlarmAlarmInfo>,
     CMaskAlarmAlarmInfo::Prepare},
    {AlarmType::VideoStandardNotMatch, g_struStrResource.szVideoStandardNotMatchAlarm,
     DestructAs<CVideoStandardNotMatchAlarmInfo>, CVideoStandardNotMatchAlarmInfo::Prepare},
    {AlarmType::IllegalAccess, g_struStrResource.szIllegalAccessAlarm, DestructAs<CIllegalAccessAlarmInfo>,
     CIllegalAccessAlarmInfo::Prepare},
    {AlarmType::VidoSignalExcepted, g_struStrResource.szVideoSignalExceptionAlarm,
     DestructAs<CVidoSignalExceptedAlarmInfo>, CVidoSignalExceptedAlarmInfo::Prepare},
    {AlarmType::RecordExcepted, g_struStrResource.szRecordErrorAlarm, DestructAs<CRecordExceptedAlarmInfo>,
     CRecordExceptedAlarmInfo::Prepare},
    {AlarmType::RaidExcepted, g_struStrResource.szRaidExceptionAlarm, DestructAs<CRaidExceptedAlarmInfo>,
     CRaidExceptedAlarmInfo::Prepare},
    {AlarmType::ResolutionNotMatch, g_struStrResource.szResolutionNotMatchAlarm,
     DestructAs<CResolutionNotMatchAlarmInfo>, CResolutionNotMatchAlarmInfo::Prepare},
};

const tagKindEntry* FindKind(AlarmType::Type kind)
{
    for (const tagKindEntry& entry : kKinds)
    {
        if (entry.kind == kind)
        {
            return &entry;
        }
    }
    return nullptr;
}

} // namespace

void PrepareAlarmPools()
{
    static const bool prepared = []
    {
        for (const tagKindEntry& entry : kKinds)
        {
            entry.prepare();
        }
        return true;
    }();
    (void)prepared;
}

namespace
{
// The pools of all twenty kinds exist before main as well, ahead of any record.
const bool g_poolsPrepared = (PrepareAlarmPools(), true);
} // namespace

const char* AlarmCaption(AlarmType::Type kind)
{
    const tagKindEntry* entry = FindKind(kind);
    return entry != nullptr ? entry->caption : "";
}

bool CAlarmInfo::Destruct(CAlarmInfo* info)
{
    if (info == nullptr)
    {
        return false;
    }
    const tagKindEntry* entry = FindKind(info->GetAlarmType());
    return entry != nullptr && entry->destruct(info);
}

} // namespace Dizid
