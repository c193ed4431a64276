#include "module/Public/StringResource.h"

namespace Dizid
{

StringResource g_struStrResource;

StringResource::StringResource()
{
    SetResourceText(szNotSameTable, "Not the same table: ");
    SetResourceText(szNoTable, "no table: ");
    SetResourceText(szCamera, "Camera");
    SetResourceText(szIPCamera, "IPCamera");
    SetResourceText(szZeroCamera, "ZeroCamera");
    SetResourceText(szBNC, "BNC");
    SetResourceText(szVGA, "VGA");
    SetResourceText(szHDMI, "HDMI");
    SetResourceText(szDVI, "DVI");
    SetResourceText(szHD, "HD");

    SetResourceText(szSemaphoreAlarm, "Sensor alarm");
    SetResourceText(szHDDFullAlarm, "HDD full alarm");
    SetResourceText(szSignalLossAlarm, "Video lost alarm");
    SetResourceText(szMotionDetectionAlarm, "Motion detection alarm");
    SetResourceText(szVcaTraversePlaneAlarm, "");
    SetResourceText(szVcaIntrusionAlarm, "");
    SetResourceText(szDefocusAlarm, "");
    SetResourceText(szUploadFaceSnapAlarm, "");
    SetResourceText(szSceneChangeAlarm, "");
    SetResourceText(szAudioExceptionAlarm, "");
    SetResourceText(szAudioMutationAlarm, "");
    SetResourceText(szHDDNotFormattedAlarm, "HDD unformatted alarm");
    SetResourceText(szHDDReadWriteFailedAlarm, "HDD read/write error alarm");
    SetResourceText(szMaskAlarm, "Video tampering alarm");
    SetResourceText(szVideoStandardNotMatchAlarm, "Video Standard mismatch alarm");
    SetResourceText(szIllegalAccessAlarm, "Illegal access alarm");
    SetResourceText(szVideoSignalExceptionAlarm, "Video signal exception");
    SetResourceText(szRecordErrorAlarm, "Alarm for record error");
    SetResourceText(szRaidExceptionAlarm, "Array exception");
    SetResourceText(szResolutionNotMatchAlarm, "Input/Recording resolution mismatch alarm");

    SetResourceText(szDeviceGuardFailed, "Failed to setup alarm, device name: %s, error code: %d.");
    SetResourceText(szNVRGuardFailed, "Failed to setup alarm, NVR name: %s, error code: %d.");
    SetResourceText(szDecoderGuardFailed, "Failed to setup alarm, decoder name: %s, error code: %d.");

    SetResourceText(szSwitchAlarms, "Switch Alarms");
    SetResourceText(szAnalogAlarms, "Analog Alarms");
    SetResourceText(szFaultAlarms, "Fault Alarms");
    SetResourceText(szPullOutSubBoard, "Pull Out Sub Board");
    SetResourceText(szInsertSubBoard, "Insert Sub Board");
    SetResourceText(szOverTemperatureMax, "Over temperature Max limits");
    SetResourceText(szOverTemperatureMin, "Over Temperature Min Limits");
    SetResourceText(szFanStateException, "Fan State Exception");
    SetResourceText(szSubSystemException, "Sub System Exception");
    SetResourceText(szOpticalException, "Optical Excption");
    SetResourceText(szFrontPanelException, "Front Panel Excption");
}

} // namespace Dizid
