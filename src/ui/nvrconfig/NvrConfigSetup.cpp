#include "ui/nvrconfig/NvrConfigSetup.h"

#include "module/InfoMgr/NVRMgr/NVR/NVRMgr.h"
#include "module/Public/Singleton.h"
#include "ui/devices/NVRManage.h"
#include "ui/nvrconfig/NVRConfig.h"
#include "ui/widgets/base/Helper.h"

namespace qDizid
{

namespace
{
tagNvrIdentity IdentityOf(int loginId)
{
    tagNvrIdentity identity;
    try
    {
        const Dizid::CHandle<Dizid::CNVR> nvr =
            Dizid::CSingleton<Dizid::CNVRMgr>::Instance()->FindNVRByUserID(loginId);
        if (nvr.Empty())
            return identity;
        const Dizid::tagNVRData data = nvr->GetData();
        identity.name = ConvertToUnicode(data.Name, false);
        identity.loginUser = ConvertToUnicode(data.UserName, false);
        identity.nvr = nvr;
    }
    catch (const Dizid::CHandleException&)
    {
    }
    return identity;
}
} // namespace

void RegisterNVRConfig()
{
    CNVRManage::RunNVRConfig = [](int loginId, QWidget* parent)
    {
        CNVRConfig dialog(parent);
        dialog.SetTitle(CNVRConfig::tr("NVR Parameters"));
        dialog.m_iUserID = loginId;
        dialog.SetIdentity(IdentityOf(loginId));
        if (!dialog.ShowDeviceInfo())
            return false;
        dialog.exec();
        return true;
    };
}

} // namespace qDizid
