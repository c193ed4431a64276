#include "ui/encoderconfig/network/MailTestCalls.h"

#include "module/InfoMgr/ConfigService/DeviceCfgBusiness.h"
#include "platform/Dudizavu/DudizavuMailTest.h"

tagMailTestCalls tagMailTestCalls::Device()
{
    tagMailTestCalls calls;
    calls.write = [](int login, DEZ_EMAILCFG_V30* record)
    { return Dizid::CDeviceCfgBusiness().SetEmailParameters(login, record); };
    calls.start = [](int login) { return DEZ_StartEmailTest(login); };
    calls.progress = [](int handle, unsigned int* state)
    { return DEZ_GetEmailTestProgress(handle, state) != 0; };
    calls.stop = [](int handle) { DEZ_StopEmailTest(handle); };
    return calls;
}
