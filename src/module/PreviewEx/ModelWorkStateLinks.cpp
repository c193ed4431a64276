#include "module/PreviewEx/ModelWorkStateLinks.h"

#include "module/InfoMgr/GroupMgr/Group/Group.h"
#include "module/InfoMgr/GroupMgr/Group/GroupMgr.h"
#include "module/InfoMgr/GroupMgr/Group/Stream.h"
#include "module/PreviewEx/Private/RealStreamMgr.h"
#include "module/Public/HandleException.h"
#include "module/Public/Singleton.h"

namespace Dizid
{

std::vector<unsigned int> CModelWorkStateLinks::FindGroupsByDeviceLSH(unsigned int deviceLSH) const
{
    const std::vector<uint32_t> groups = CSingleton<CGroupMgr>::Instance()->FindGroupsByDeviceLSH(deviceLSH);
    return std::vector<unsigned int>(groups.begin(), groups.end());
}

bool CModelWorkStateLinks::GetGroupStreams(unsigned int groupLSH, std::vector<unsigned int>& streamLSHs) const
{
    streamLSHs.clear();
    std::vector<CHandle<CStream>> cameras;
    try
    {
        const CHandle<CGroup> group = CSingleton<CGroupMgr>::Instance()->FindGroup(groupLSH);
        if (group.Empty())
            return false;
        group->GetAllStreams(cameras);
    }
    catch (const CHandleException&)
    {
        return false; // deleted while it was read
    }
    for (const CHandle<CStream>& camera : cameras)
    {
        try
        {
            if (!camera.Empty())
                streamLSHs.push_back(camera->GetLSH());
        }
        catch (const CHandleException&)
        {
        }
    }
    return true;
}

bool CModelWorkStateLinks::IsSMSWork(unsigned int smsLSH) const
{
    return CSingleton<CRealStreamMgr>::Instance()->IsSMSWork(smsLSH);
}

} // namespace Dizid
