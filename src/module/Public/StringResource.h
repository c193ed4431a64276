// The core's few user-visible texts (channel naming words, alarm kind names, arming
// failure formats) and the database folder, in one global record.
//
// Threads: the application writes the record on the main thread before the core is
// initialised (SetResourceText for each translated slot, strDBPath); afterwards any
// thread reads it without locking and nothing writes it.
#pragma once

#include <cstddef>
#include <cstring>
#include <string>

namespace Dizid
{

struct StringResource
{
    StringResource();

    char szNotSameTable[129];
    char szNoTable[129];
    char szCamera[63];
    char szIPCamera[63];
    char szZeroCamera[63];
    char szBNC[63];
    char szVGA[63];
    char szHDMI[63];
    char szDVI[63];
    char szHD[63];

    // Alarm kind names: the content text of the alarm records.
    char szSemaphoreAlarm[257];
    char szHDDFullAlarm[257];
    char szSignalLossAlarm[257];
    char szMotionDetectionAlarm[257];
    char szVcaTraversePlaneAlarm[257];
    char szVcaIntrusionAlarm[257];
    char szDefocusAlarm[257];
    char szUploadFaceSnapAlarm[257];
    char szSceneChangeAlarm[257];
    char szAudioExceptionAlarm[257];
    char szAudioMutationAlarm[257];
    char szHDDNotFormattedAlarm[257];
    char szHDDReadWriteFailedAlarm[257];
    char szMaskAlarm[257];
    char szVideoStandardNotMatchAlarm[257];
    char szIllegalAccessAlarm[257];
    char szVideoSignalExceptionAlarm[257];
    char szRecordErrorAlarm[257];
    char szRaidExceptionAlarm[257];
    char szResolutionNotMatchAlarm[257];

    // printf formats with the device's (NVR's, decoder's) name and the SDK error number.
    char szDeviceGuardFailed[500];
    char szNVRGuardFailed[500];
    char szDecoderGuardFailed[500];

    // The database folder, ending in "/".
    std::string strDBPath;

    char szSwitchAlarms[257];
    char szAnalogAlarms[257];
    char szFaultAlarms[257];
    char szPullOutSubBoard[257];
    char szInsertSubBoard[257];
    char szOverTemperatureMax[257];
    char szOverTemperatureMin[257];
    char szFanStateException[257];
    char szSubSystemException[257];
    char szOpticalException[257];
    char szFrontPanelException[257];
};

extern StringResource g_struStrResource;

// Copies text into a slot, cut to the slot size minus one, always zero-terminated.
// A null text empties the slot.
template <std::size_t N>
void SetResourceText(char (&slot)[N], const char* text)
{
    static_assert(N > 0, "a slot holds at least its terminating zero");
    std::memset(slot, 0, N);
    if (text != nullptr)
        std::strncpy(slot, text, N - 1);
}

} // namespace Dizid
