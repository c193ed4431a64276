#include "ui/encoderconfig/network/WpsCalls.h"

#include "module/InfoMgr/ConfigService/DeviceCfgBusiness.h"

tagWpsCalls tagWpsCalls::Device()
{
    tagWpsCalls calls;
    calls.renewPin = [](int login) { return Dizid::CDeviceCfgBusiness().UpdateDevicePin(login); };
    calls.readPin = [](int login, tagDEZ_PIN_PARAM* pin)
    { return Dizid::CDeviceCfgBusiness().GetDevicePin(login, pin); };
    calls.connect = [](int login, tagDEZ_WPS_CONNECT_PARAM_* request)
    { return Dizid::CDeviceCfgBusiness().SetWPSConnectCfg(login, request) == -1 ? -1 : 0; };
    return calls;
}
