#include "module/Playback/PlaybackPicture.h"

#include "module/Playback/PlaybackError.h"
#include "module/Playback/Private/CacheFile.h"
#include "module/Playback/Private/DezTime.h"
#include "module/Playback/Private/FindLoop.h"
#include "module/Playback/Private/RecordText.h"
#include "module/Playback/Private/SearchSdk.h"
#include "module/Public/StringConvert.h"

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <unistd.h>

namespace Dizid
{

namespace
{
constexpr int kListedType = 255;

std::string WithSlash(std::string folder)
{
    if (folder.empty() || folder.back() != '/')
        folder += '/';
    return folder;
}
} // namespace

CPlaybackPicture::CPlaybackPicture(std::string cacheRoot) : m_strCacheRoot(WithSlash(std::move(cacheRoot))) {}

CPlaybackPicture::~CPlaybackPicture()
{
    Clear();
}

std::string CPlaybackPicture::DefaultCacheRoot()
{
    const char* cache = std::getenv("XDG_CACHE_HOME");
    if (cache != nullptr && cache[0] == '/')
        return WithSlash(cache) + "Dizid/";
    const char* home = std::getenv("HOME");
    if (home != nullptr && home[0] == '/')
        return WithSlash(home) + ".cache/Dizid/";
    std::error_code error;
    return WithSlash(std::filesystem::temp_directory_path(error).string()) + "dizid-" +
           StringCast(::getuid()) + "/";
}

void CPlaybackPicture::SetFindTiming(const tagFindTiming& timing)
{
    DOD_MutexGuard guard(m_Mutex);
    m_deadline.SetTiming(timing);
}

void CPlaybackPicture::SetParams(int loginId, unsigned int channel)
{
    DOD_MutexGuard guard(m_Mutex);
    Clear();
    m_iUserID = loginId;
    m_iChannel = static_cast<int>(channel);
    m_strCacheDir = m_strCacheRoot + "PictureCache/" + StringCast(loginId) + "_" + StringCast(channel) + "/";
}

void CPlaybackPicture::Clear()
{
    DOD_MutexGuard guard(m_Mutex);
    m_vecPictures.clear();
    m_vecLocalPaths.clear();
    if (!m_strCacheDir.empty())
    {
        std::error_code ignored;
        std::filesystem::remove_all(m_strCacheDir, ignored);
    }
}

bool CPlaybackPicture::FindPicFiles(std::vector<CPictureFile*>& result, long begin, long end, int type,
                                    const std::string& cardNumber)
{
    DOD_MutexGuard guard(m_Mutex);
    m_bCancel = false;
    Clear();
    result.clear();
    if (m_iUserID == -1 || m_iChannel == -1 || end < begin || begin < 0)
    {
        SetLastErrorCode(PlaybackError::Own(PlaybackError::Refused));
        return false;
    }
    std::error_code ignored;
    std::filesystem::create_directories(m_strCacheDir, ignored);
    tagDEZ_FIND_PICTURE_PARAM condition;
    std::memset(&condition, 0, sizeof condition);
    condition.size = sizeof condition;
    condition.channel = static_cast<uint32_t>(m_iChannel);
    condition.pictureType = static_cast<uint8_t>(type);
    condition.needCard = cardNumber.empty() ? 0 : 1;
    CopyToField(condition.cardNumber, cardNumber);
    condition.start = ToDezTime(begin);
    condition.stop = ToDezTime(end);
    m_deadline.Start();
    bool succeeded = true;
    long passStart = begin;
    for (;;)
    {
        std::vector<std::unique_ptr<CPictureFile>> batch;
        succeeded = FindFilesOnce(batch, condition);
        const size_t found = batch.size();
        for (auto& picture : batch)
            m_vecPictures.push_back(std::move(picture));
        // A full pass goes on one second after the last picture, as long as that moves on.
        if (!succeeded || found < DEZ_MAX_RESULTS_PER_SEARCH || m_vecPictures.back()->m_tTime < passStart)
            break;
        passStart = m_vecPictures.back()->m_tTime + 1;
        condition.start = ToDezTime(passStart);
    }
    for (const auto& picture : m_vecPictures)
        result.push_back(picture.get());
    m_vecLocalPaths.resize(m_vecPictures.size());
    return succeeded;
}

bool CPlaybackPicture::FindFilesOnce(std::vector<std::unique_ptr<CPictureFile>>& batch,
                                     const tagDEZ_FIND_PICTURE_PARAM& condition)
{
    batch.clear();
    const tagSearchSdk& sdk = SearchSdk();
    tagDEZ_FIND_PICTURE answer;
    const uint64_t error = RunDeviceSearch(
        m_deadline, m_bCancel, sdk.getLastError, [&] { return sdk.findPicture(m_iUserID, &condition); },
        [&](int handle) { return sdk.findNextPicture(handle, &answer); },
        [&]
        {
            batch.push_back(std::make_unique<CPictureFile>(FieldText(answer.fileName),
                                                           FromDezTime(answer.time), answer.fileSize,
                                                           kListedType, FieldText(answer.cardNumber)));
            return true;
        },
        sdk.closeFindPicture);
    if (error != 0)
        SetLastErrorCode(error);
    return error == 0;
}

bool CPlaybackPicture::CachePath(unsigned long index, std::string& path) const
{
    path = m_strCacheDir + StringCast(index) + "_" + SafeBaseName(m_vecPictures[index]->m_strName) + ".jpg";
    return IsDirectlyInside(m_strCacheDir, path);
}

bool CPlaybackPicture::GetFilePath(std::string& path, unsigned long index)
{
    DOD_MutexGuard guard(m_Mutex);
    if (m_iUserID == -1 || m_iChannel == -1 || index >= m_vecLocalPaths.size())
    {
        SetLastErrorCode(PlaybackError::Own(PlaybackError::Refused));
        return false;
    }
    if (!m_vecLocalPaths[index].empty())
    {
        path = m_vecLocalPaths[index];
        return true;
    }
    std::string target;
    if (!CachePath(index, target))
    {
        SetLastErrorCode(PlaybackError::Own(PlaybackError::OpenFileFailed));
        return false;
    }
    const CPictureFile& picture = *m_vecPictures[index];
    const unsigned int capacity = picture.m_dwFileSize > 0 && picture.m_dwFileSize <= kMaxPictureBytes
                                      ? picture.m_dwFileSize
                                      : kMaxPictureBytes;
    std::vector<char> buffer(capacity);
    unsigned int returned = 0;
    const tagSearchSdk& sdk = SearchSdk();
    if (!sdk.getPicture(m_iUserID, picture.m_strName.c_str(), buffer.data(), capacity, &returned))
    {
        SetLastErrorCode(PlaybackError::Sdk(sdk.getLastError()));
        return false;
    }
    if (!WriteCacheFile(target, buffer.data(), std::min(returned, capacity)))
    {
        SetLastErrorCode(PlaybackError::Own(PlaybackError::OpenFileFailed));
        return false;
    }
    m_vecLocalPaths[index] = target;
    path = target;
    return true;
}

} // namespace Dizid
