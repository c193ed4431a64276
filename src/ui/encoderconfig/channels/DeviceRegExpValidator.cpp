#include "ui/encoderconfig/channels/DeviceRegExpValidator.h"

#include "module/Public/Singleton.h"
#include "ui/widgets/base/ClientConfigMgr.h"

CDeviceRegExpValidator* CDeviceRegExpValidator::ForDevice(int maxBytes, QObject* parent)
{
    auto* validator = new CDeviceRegExpValidator(maxBytes, parent);
    validator->SetTextCodec(Dizid::CSingleton<ClientConfigMgr>::Instance()->GetDeviceCodec());
    return validator;
}
