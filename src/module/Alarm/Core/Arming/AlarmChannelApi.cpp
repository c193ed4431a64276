#include "module/Alarm/Core/Arming/AlarmChannelApi.h"

#include "platform/Dudizavu/Dudizavu.h"

namespace Dizid
{
namespace
{
class CDeviceSdkAlarmChannels : public CAlarmChannelApi
{
public:
    int SetupAlarmChan(int loginId) override { return DEZ_SetupAlarmChan_V30(loginId); }
    bool CloseAlarmChan(int alarmHandle) override { return DEZ_CloseAlarmChan_V30(alarmHandle) != DEZ_FALSE; }
    unsigned int LastError() override { return DEZ_GetLastError(); }
};
} // namespace

CAlarmChannelApi& DeviceSdkAlarmChannels()
{
    static CDeviceSdkAlarmChannels channels;
    return channels;
}

} // namespace Dizid
