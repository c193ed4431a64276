#include "ui/encoderconfig/EncoderDeviceCalls.h"

#include "module/InfoMgr/CapabilitySet/CapabilityApp/CapabilityApp.h"
#include "module/InfoMgr/DeviceMgr/Device/DeviceMgr.h"
#include "module/Public/Singleton.h"

tagEncoderDeviceCalls tagEncoderDeviceCalls::Device()
{
    tagEncoderDeviceCalls calls;
    calls.records = tagConfigSdk::Device();
    calls.basicCapability = [](Dizid::BasicCapability& record, unsigned int& error, int user)
    { return Dizid::CCapabilityApp::GetBasicCapability(record, error, user); };
    calls.alarmAbility = [](Dizid::AlarmAbility& record, unsigned int& error, int user)
    { return Dizid::CCapabilityApp::GetAlarmAbility(record, error, user, {1}); };
    calls.channelAbility = [](Dizid::DynChannelAbility& record, unsigned int& error, int user, int channel)
    { return Dizid::CCapabilityApp::GetDynChannelAbility(record, error, user, channel); };
    calls.startFlowTest =
        [](int user, const tagDEZ_FLOW_TEST_PARAM* param, DEZ_FLOW_TEST_CALLBACK callback, void* target)
    { return DEZ_StartNetworkFlowTest(user, param, callback, target); };
    calls.stopFlowTest = [](int handle) { DEZ_StopNetworkFlowTest(handle); };
    calls.deviceKnown = [](int user)
    { return !Dizid::CSingleton<Dizid::CDeviceMgr>::Instance()->FindDeviceByUserID(user).Empty(); };
    return calls;
}
