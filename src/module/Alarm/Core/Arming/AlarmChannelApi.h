// The device SDK's alarm-channel calls as the guards make them: the real SDK in the
// program, a scripted fake in unit tests.
#pragma once

namespace Dizid
{

class CAlarmChannelApi
{
public:
    virtual ~CAlarmChannelApi() = default;
    // The channel handle, -1 on failure (LastError() then tells why).
    virtual int SetupAlarmChan(int loginId) = 0;
    virtual bool CloseAlarmChan(int alarmHandle) = 0;
    virtual unsigned int LastError() = 0;
};

// DEZ_SetupAlarmChan_V30, DEZ_CloseAlarmChan_V30, DEZ_GetLastError.
CAlarmChannelApi& DeviceSdkAlarmChannels();

} // namespace Dizid
