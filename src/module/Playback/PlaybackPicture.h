// The pictures an encoding device stored for one channel (captures by schedule or event): the
// search, and the fetching of single pictures into a local cache for the picture viewer.
#pragma once

#include "module/Playback/PictureFile.h"
#include "module/Playback/Private/FindDeadline.h"
#include "module/Public/BaseErrorCode.h"
#include "module/Public/Noncopyable.h"
#include "platform/DOD/DOD.h"
#include "platform/Dudizavu/Dudizavu.h"

#include <atomic>
#include <memory>
#include <string>
#include <vector>

namespace Dizid
{

// Made by the encoder configuration dialog: its search thread runs FindPicFiles, its viewer asks
// GetFilePath; to cancel, the dialog sets m_bCancel, waits for its search thread, then deletes
// the object.
//
// The cache: <cache root>PictureCache/<log-in id>_<channel>/, emptied with every new search,
// SetParams, Clear and destruction.  A picture's file there is named after its index and the
// device's name reduced to a plain base name (letters, digits, '.', '_', '-'), and must resolve
// inside that folder: a device cannot make the program write anywhere else.
//
// Ownership: the CPictureFile records are this object's; the pointers handed out stay valid
// until the next search, SetParams or Clear.
// Threads: m_Mutex guards everything but m_bCancel; a search holds it throughout, so
// GetFilePath waits for a running search.
// Errors (main 3): Refused (0) for a call before SetParams or with bad arguments; Cancelled (22);
// the SDK's error (sub module 1) when the device refuses or fails a search or a fetch,
// DEZ_ERR_TIMEOUT past the deadline of a busy device; OpenFileFailed (17) when the cache file
// cannot be written.  A search that fails after some passes keeps the pictures found so far.
class CPlaybackPicture : public CBaseErrorCode, private CNoncopyable
{
public:
    // The largest picture fetched; a device listing a larger one is asked for this much.
    static constexpr unsigned int kMaxPictureBytes = 16u * 1024u * 1024u;

    // cacheRoot: a folder of the user's own, ending in "/".
    explicit CPlaybackPicture(std::string cacheRoot = DefaultCacheRoot());
    ~CPlaybackPicture();

    // The user's cache folder for this program: $XDG_CACHE_HOME/Dizid/, else ~/.cache/Dizid/, else
    // a folder of the user's in the system's temporary folder.
    static std::string DefaultCacheRoot();

    // Clears the cache of the earlier setting, then searches and fetches on this log-in and channel.
    void SetParams(int loginId, unsigned int channel);
    // Pictures of [begin, end] of the type (the device's, 255 all) and, when not empty, the card
    // number.  begin == end is allowed.
    bool FindPicFiles(std::vector<CPictureFile*>& result, long begin, long end, int type,
                      const std::string& cardNumber);
    // The local file of picture index, fetched from the device the first time.
    bool GetFilePath(std::string& path, unsigned long index);
    // Drops the pictures and deletes the cache folder.
    void Clear();

    void SetFindTiming(const tagFindTiming& timing);
    const std::string& CacheDir() const { return m_strCacheDir; }

    // Set by another thread to end a running search.
    std::atomic<bool> m_bCancel{false};

private:
    bool FindFilesOnce(std::vector<std::unique_ptr<CPictureFile>>& batch,
                       const tagDEZ_FIND_PICTURE_PARAM& condition);
    // The cache file of picture index; false when it would not lie in the cache folder.
    bool CachePath(unsigned long index, std::string& path) const;

    int m_iUserID = -1;
    int m_iChannel = -1;
    std::vector<std::unique_ptr<CPictureFile>> m_vecPictures;
    std::vector<std::string> m_vecLocalPaths;
    const std::string m_strCacheRoot;
    std::string m_strCacheDir;
    CFindDeadline m_deadline;
    mutable DOD_Mutex m_Mutex;
};

} // namespace Dizid
