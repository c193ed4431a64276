// The twenty alarm kinds.  They differ only in their kind number, their caption and
// whether they name a channel; two templates carry the code and each kind is one
// small class deriving from them.
#pragma once

#include "module/Alarm/Core/Records/AlarmInfo.h"
#include "module/Alarm/Core/Records/AlarmInfoMemPool.h"

#include <new>

namespace Dizid
{

// The caption of a kind in the core's text table (g_struStrResource); the empty text
// for a number that is no kind.
const char* AlarmCaption(AlarmType::Type kind);

// Builds the record pools of every kind (once).  A static holder of records calls it
// before its own holder is set up, so the pools are destroyed after the records.
void PrepareAlarmPools();

// A kind that concerns the whole device.  T is the kind's own class.
//
// Construct and Duplicate take storage from T's pool and throw std::bad_alloc when
// it has none (nothing is left allocated then).  Destruct is the shared pointer's
// deleter: it returns the record to its pool; false for null.
template <typename T, AlarmType::Type Kind>
class CDeviceAlarmInfoT : public CAlarmInfo, public CAlarmInfoMemPoolBase<T>
{
public:
    static T* Construct(Source source, uint32_t deviceLSH, const std::string& details)
    {
        return Build([&](void* storage) { return new (storage) T(source, deviceLSH, details); });
    }
    static bool Destruct(T* info) { return CAlarmInfoMemPoolBase<T>::Destruct(info); }

    AlarmType::Type GetAlarmType() const override { return Kind; }
    const char* GetContent() const override { return AlarmCaption(Kind); }
    CAlarmInfo* Duplicate() const override
    {
        return Build([this](void* storage) { return new (storage) T(static_cast<const T&>(*this)); });
    }

protected:
    CDeviceAlarmInfoT(Source source, uint32_t deviceLSH, const std::string& details)
        : CAlarmInfo(source, deviceLSH, details)
    {
    }
    CDeviceAlarmInfoT(const CDeviceAlarmInfoT&) = default;

    // Constructs in fresh storage; storage goes back when the constructor throws.
    template <typename Make>
    static T* Build(Make make)
    {
        void* storage = CAlarmInfoMemPoolBase<T>::SafeMalloc();
        try
        {
            return make(storage);
        }
        catch (...)
        {
            CAlarmInfoMemPoolBase<T>::Free(storage);
            throw;
        }
    }
};

// A kind that concerns one channel of a device.
template <typename T, AlarmType::Type Kind>
class CChannelAlarmInfoT : public CDeviceAlarmInfoT<T, Kind>
{
    using Base = CDeviceAlarmInfoT<T, Kind>;

public:
    static T* Construct(CAlarmInfo::Source source, uint32_t deviceLSH, uint32_t channelLSH,
                        const std::string& details)
    {
        return Base::Build([&](void* storage)
                           { return new (storage) T(source, deviceLSH, channelLSH, details); });
    }

    uint32_t GetChannelLSH() const override { return m_ChannelLSH; }

protected:
    CChannelAlarmInfoT(CAlarmInfo::Source source, uint32_t deviceLSH, uint32_t channelLSH,
                       const std::string& details)
        : Base(source, deviceLSH, details), m_ChannelLSH(channelLSH)
    {
    }
    CChannelAlarmInfoT(const CChannelAlarmInfoT&) = default;

private:
    const uint32_t m_ChannelLSH;
};

// One kind: the class, its level (Device or Channel) and its number.  The templates
// above construct it in their pool, so they are its friends.
#define DIZID_ALARM_KIND(Class, Level, Kind)                                                                 \
    class Class final : public C##Level##AlarmInfoT<Class, AlarmType::Kind>                                  \
    {                                                                                                        \
        friend class C##Level##AlarmInfoT<Class, AlarmType::Kind>;                                           \
        friend class CDeviceAlarmInfoT<Class, AlarmType::Kind>;                                              \
        using C##Level##AlarmInfoT<Class, AlarmType::Kind>::C##Level##AlarmInfoT;                            \
                                                                                                             \
    public:                                                                                                  \
        Class(const Class&) = default;                                                                       \
    }

DIZID_ALARM_KIND(CSemaphoreAlarmInfo, Channel, Semaphore);
DIZID_ALARM_KIND(CHDDFullAlarmInfo, Device, HDDFull);
DIZID_ALARM_KIND(CSignalLossAlarmInfo, Channel, SignalLoss);
DIZID_ALARM_KIND(CMotionDetectionAlarmInfo, Channel, MotionDetection);
DIZID_ALARM_KIND(CHDDNotFormattedAlarmInfo, Device, HDDNotFormatted);
DIZID_ALARM_KIND(CHDDReadAndWriteFailedAlarmInfo, Device, HDDReadAndWriteFailed);
DIZID_ALARM_KIND(CMaskAlarmAlarmInfo, Channel, MaskAlarm);
DIZID_ALARM_KIND(CVideoStandardNotMatchAlarmInfo, Device, VideoStandardNotMatch);
DIZID_ALARM_KIND(CIllegalAccessAlarmInfo, Device, IllegalAccess);
DIZID_ALARM_KIND(CVidoSignalExceptedAlarmInfo, Channel, VidoSignalExcepted);
DIZID_ALARM_KIND(CRecordExceptedAlarmInfo, Channel, RecordExcepted);
DIZID_ALARM_KIND(CRaidExceptedAlarmInfo, Device, RaidExcepted);
DIZID_ALARM_KIND(CResolutionNotMatchAlarmInfo, Channel, ResolutionNotMatch);
DIZID_ALARM_KIND(CVcaTraversePlaneAlarmInfo, Channel, VcaTraversePlane);
DIZID_ALARM_KIND(CVcaIntrusionAlarmInfo, Channel, VcaIntrusion);
DIZID_ALARM_KIND(CUploadFaceSnapAlarmInfo, Channel, UploadFaceSnap);
DIZID_ALARM_KIND(CDefocusAlarmInfo, Channel, Defocus);
DIZID_ALARM_KIND(CSceneChangeAlarmInfo, Channel, SceneChange);
DIZID_ALARM_KIND(CAudioExceptionAlarmInfo, Channel, AudioException);
DIZID_ALARM_KIND(CAudioMutationAlarmInfo, Channel, AudioMutation);

#undef DIZID_ALARM_KIND

// Makes a record of kind T and wraps it at once in a shared pointer whose deleter
// returns it to T's pool (also when the pointer's own bookkeeping cannot be had).
template <typename T, typename... Args>
AlarmInfoPtr MakeAlarm(Args&&... args)
{
    return AlarmInfoPtr(T::Construct(std::forward<Args>(args)...), &T::Destruct);
}

} // namespace Dizid
