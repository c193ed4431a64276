// The catalogue's searches over a whole group.  They live with the groups, so that the catalogue
// itself needs nothing of them.
#include "module/InfoMgr/FileMgr/FileMgr/FileMgr.h"

#include "module/InfoMgr/GroupMgr/Group/Group.h"
#include "module/Public/HandleException.h"

namespace Dizid
{

namespace
{

// The group's camera keys in its order; none for an empty or deleted group.
std::vector<uint32_t> CameraKeysOf(const CHandle<CGroup>& group)
{
    try
    {
        return group->GetAllStreamLSHs();
    }
    catch (const CHandleException&)
    {
        return {};
    }
}

} // namespace

void CFileMgr::FindClipFilesByGroup(std::vector<tagClipFileData>& out, time_t begin, time_t end,
                                    const CHandle<CGroup>& group)
{
    FindClipFilesByStreams(out, begin, end, CameraKeysOf(group));
}

void CFileMgr::FindSnapshotFilesByGroup(std::vector<tagSnapshotFileData>& out, time_t begin, time_t end,
                                        const CHandle<CGroup>& group)
{
    FindSnapshotFilesByStreams(out, begin, end, CameraKeysOf(group));
}

} // namespace Dizid
