#include "module/Playback/RemoteFindLabelFile.h"

#include "module/Playback/PlaybackError.h"
#include "module/Playback/Private/DezTime.h"
#include "module/Playback/Private/FindLoop.h"
#include "module/Playback/Private/ListPasses.h"
#include "module/Playback/Private/RecordText.h"
#include "module/Playback/Private/SearchSdk.h"

#include <algorithm>
#include <cstring>

namespace Dizid
{

CRemoteFindLabelFile::~CRemoteFindLabelFile()
{
    Clear();
}

void CRemoteFindLabelFile::Clear()
{
    m_pool.ReleaseAll(m_vecFiles);
    m_pool.ReleaseAll(m_deleted);
}

bool CRemoteFindLabelFile::FindLabelFiles(std::vector<CPlaybackFile*>& files, int lUserID,
                                          unsigned int channel, long begin, long end, const std::string& name)
{
    if (lUserID < 0 || begin < 0 || begin >= end)
        return false;
    Clear();
    tagDEZ_FIND_LABEL condition;
    std::memset(&condition, 0, sizeof condition);
    condition.size = sizeof condition;
    condition.channel = channel;
    condition.start = ToDezTime(begin);
    condition.stop = ToDezTime(end);
    CopyToField(condition.name, name);
    m_bStopFind = false;
    m_deadline.Start();
    const bool result = RunListPasses(
        m_vecFiles, begin,
        [&](CPlaybackFile::List& pass) { return FindLabelFilesOnce(pass, lUserID, condition, begin); },
        [&](long start) { condition.start = ToDezTime(start); });
    files = m_vecFiles;
    return result;
}

bool CRemoteFindLabelFile::FindLabelFilesOnce(CPlaybackFile::List& pass, int userID,
                                              const tagDEZ_FIND_LABEL& condition, long begin)
{
    pass.reserve(kPassReserve);
    const tagSearchSdk& sdk = SearchSdk();
    tagDEZ_FINDLABEL_DATA answer;
    const uint64_t error = RunDeviceSearch(
        m_deadline, m_bStopFind, sdk.getLastError, [&] { return sdk.findRecordLabel(userID, &condition); },
        [&](int handle) { return sdk.findNextLabel(handle, &answer); },
        [&]
        {
            const long t = FromDezTime(answer.time);
            if (t >= begin)
                pass.push_back(m_pool.Make(FieldText(answer.name), FieldText(answer.identifier), t));
            return true;
        },
        sdk.stopFindLabel);
    std::sort(pass.begin(), pass.end(), BegTimeLessFunctor());
    if (error != 0)
        SetLastErrorCode(error);
    return error == 0;
}

CPlaybackFile* CRemoteFindLabelFile::InsertLabelFile(int /*lUserID*/, long t, int playHandle,
                                                     std::string name)
{
    tagDEZ_RECORD_LABEL label;
    std::memset(&label, 0, sizeof label);
    label.size = sizeof label;
    label.time = ToDezTime(t);
    label.quickAdd = name.empty() ? 1 : 0;
    CopyToField(label.name, name);
    tagDEZ_LABEL_IDENTIFY identifier;
    std::memset(&identifier, 0, sizeof identifier);
    const tagSearchSdk& sdk = SearchSdk();
    if (!sdk.insertRecordLabel(playHandle, &label, &identifier))
    {
        SetLastErrorCode(PlaybackError::Sdk(sdk.getLastError()));
        return nullptr;
    }
    CDVRLabelFile* file = m_pool.Make(name.empty() ? std::string(kQuickName) : std::move(name),
                                      FieldText(identifier.identifier), t);
    CPlaybackFile::Position position;
    if (CPlaybackFile::FindFileAndPos(position, m_vecFiles, t))
        m_vecFiles.insert(m_vecFiles.begin() + static_cast<std::ptrdiff_t>(position.first), file);
    else
        m_vecFiles.push_back(file);
    return file;
}

CDVRLabelFile* CRemoteFindLabelFile::LabelAt(long t)
{
    CPlaybackFile::Position position;
    if (!CPlaybackFile::FindFileAndPos(position, m_vecFiles, t) || position.second != t)
    {
        SetLastErrorCode(PlaybackError::Own(PlaybackError::LabelNotFound));
        return nullptr;
    }
    return static_cast<CDVRLabelFile*>(m_vecFiles[position.first]);
}

bool CRemoteFindLabelFile::ModifyLabelFile(int lUserID, const std::string& name, long t)
{
    CDVRLabelFile* label = LabelAt(t);
    if (label == nullptr)
        return false;
    if (label->m_strFileName == name)
        return true;
    tagDEZ_MOD_RECORD_LABEL rename;
    std::memset(&rename, 0, sizeof rename);
    CopyToField(rename.identifier, label->m_strLabelId);
    CopyToField(rename.name, name);
    const tagSearchSdk& sdk = SearchSdk();
    if (!sdk.modifyRecordLabel(lUserID, &rename))
    {
        SetLastErrorCode(PlaybackError::Sdk(sdk.getLastError()));
        return false;
    }
    label->m_strFileName = name;
    return true;
}

bool CRemoteFindLabelFile::DeleteLabelFiles(int lUserID, long t)
{
    CDVRLabelFile* label = LabelAt(t);
    if (label == nullptr)
        return false;
    tagDEZ_DEL_RECORD_LABEL request;
    std::memset(&request, 0, sizeof request);
    request.size = sizeof request;
    request.mode = DEZ_LABEL_DELETE_BY_ID;
    request.count = 1;
    CopyToField(request.identifiers[0], label->m_strLabelId);
    const tagSearchSdk& sdk = SearchSdk();
    if (!sdk.delRecordLabel(lUserID, &request))
    {
        SetLastErrorCode(PlaybackError::Sdk(sdk.getLastError()));
        return false;
    }
    m_vecFiles.erase(std::find(m_vecFiles.begin(), m_vecFiles.end(), label));
    m_deleted.push_back(label);
    return true;
}

} // namespace Dizid
