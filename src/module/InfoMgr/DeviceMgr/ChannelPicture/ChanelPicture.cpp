#include "module/InfoMgr/DeviceMgr/ChannelPicture/ChanelPicture.h"

#include "module/InfoMgr/DeviceMgr/Device/Channel.h"
#include "module/Log/logmodule/LogModule.h"
#include "module/Public/FolderContainment.h"
#include "module/Public/SafeMap.h"
#include "module/Public/Utility.h"
#include "platform/DOD/DOD.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <memory>
#include <mutex>

namespace Dizid
{

namespace
{

std::string strPictureDir;
std::string s_pictureDirOverride;
std::mutex s_pictureDirMutex;
CSafeMap<unsigned int, int> mapLshSize;

const char kExamplePicture[] = "example_pic.png";
constexpr std::size_t kMaxPicturePath = 259;

void MakeDir()
{
    std::lock_guard<std::mutex> guard(s_pictureDirMutex);
    strPictureDir = s_pictureDirOverride.empty() ? GetCurExeDir() + "ChannelPicture/" : s_pictureDirOverride;
}

// Pixel count of each JPEG size code, for picking the largest a device offers.
long PixelsOfSize(int32_t sizeCode)
{
    static const long pixels[] = {101376,  25344,   414720,  1920000, 480000, 921600,  307200,
                                  1228800, 1440000, 2073600, 4915200, 486400, 3145728, 5013504,
                                  2937600, 1958400, 786432,  1310720, 552960, 2073600};
    return sizeCode >= 0 && sizeCode < 20 ? pixels[sizeCode] : -1;
}

bool Capture(int userID, uint32_t channelNo, DEZ_JPEGPARA para, uint16_t sizeCode, const std::string& path,
             int& error)
{
    para.sizeCode = sizeCode;
    if (DEZ_CaptureJPEGPicture(userID, static_cast<int>(channelNo), &para, path.c_str()))
        return true;
    error = static_cast<int>(DEZ_GetLastError());
    return false;
}

// The first size list of the capture ability, null when the device names none.
const DEZ_ABILITY_LIST* JpegSizeList(const tagDEZ_COMPRESSIONCFG_ABILITY& ability)
{
    const uint32_t lists = std::min<uint32_t>(ability.listCount, DEZ_MAX_ABILITY_LISTS);
    for (uint32_t i = 0; i < lists; ++i)
    {
        if (ability.lists[i].type == DEZ_ABILITY_JPEG_SIZES)
            return &ability.lists[i];
    }
    return nullptr;
}

std::unique_ptr<tagDEZ_COMPRESSIONCFG_ABILITY> AskCaptureAbility(int userID, uint32_t channelNo)
{
    auto ability = std::make_unique<tagDEZ_COMPRESSIONCFG_ABILITY>();
    std::memset(ability.get(), 0, sizeof *ability);
    int32_t input = static_cast<int32_t>(channelNo);
    if (!DEZ_GetDeviceAbility(userID, DEZ_PIC_CAPTURE_ABILITY, reinterpret_cast<const char*>(&input),
                              sizeof input, reinterpret_cast<char*>(ability.get()), sizeof *ability))
        return nullptr;
    return ability;
}

// The first size the capture ability names; false when the request fails or it names none.
bool AbilitySize(int userID, uint32_t channelNo, int& sizeCode)
{
    auto ability = AskCaptureAbility(userID, channelNo);
    const DEZ_ABILITY_LIST* list = ability ? JpegSizeList(*ability) : nullptr;
    if (list == nullptr || list->itemCount == 0)
        return false;
    sizeCode = list->items[0].value;
    return true;
}

// The last fallback: the size that matches the channel's main-stream resolution.
bool SnapshotByResolution(int& error, int userID, uint32_t channelNo, const DEZ_JPEGPARA& jpegPara,
                          int lastSize, const std::string& path)
{
    DEZ_COMPRESSIONCFG_V30 compression;
    std::memset(&compression, 0, sizeof compression);
    if (!DEZ_GetDVRConfig(userID, DEZ_GET_COMPRESSCFG_V30, static_cast<int>(channelNo), &compression,
                          sizeof compression, nullptr))
        return false;
    const int resolution = compression.main.resolution;
    if (resolution < 1 || resolution > 37)
        return false;
    const int sizeCode = CChanelPicture::SizeOfResolution(resolution);
    if (sizeCode < 0)
    {
        WriteLog(
            LOG_LEVEL_ERR, __FILE__, __LINE__,
            "[qa][GetPicturePath]"
            "\xd7\xa5\xcd\xbc\xca\xa7\xb0\xdc\xa3\xac\xd4\xad\xd2\xf2\xb2\xbb\xd6\xa7\xb3\xd6"
            "\xc9\xe8\xb1\xb8\xb7\xd6\xb1\xe6\xc2\xca\xa3\xba%d\xa3\xac\xce\xc4\xbc\xfe\xc3\xfb\xa3\xba'%s'",
            resolution, path.c_str());
        return false;
    }
    if (sizeCode == lastSize)
        return false;
    if (Capture(userID, channelNo, jpegPara, static_cast<uint16_t>(sizeCode), path, error))
        return true;
    WriteLog(LOG_LEVEL_ERR, __FILE__, __LINE__,
             "[qa][GetPicturePath]\xd7\xa5\xcd\xbc\xca\xa7\xb0\xdc\xa3\xac\xb4\xed\xce\xf3\xc2\xeb\xa3\xba%"
             "d\xa3\xac"
             "\xd4\xad\xd2\xf2\xa3\xba'%s'\xa3\xac\xce\xc4\xbc\xfe\xc3\xfb\xa3\xba'%s'",
             error, DEZ_GetErrorText(static_cast<unsigned int>(error)), path.c_str());
    return false;
}

} // namespace

int CChanelPicture::SizeOfResolution(int resolution)
{
    switch (resolution)
    {
    case 1:
        return 0;
    case 2:
        return 1;
    case 16:
        return 6;
    case 17:
        return 3;
    case 18:
        return 4;
    case 19:
        return 5;
    case 20:
        return 7;
    case 21:
        return 8;
    default:
        return resolution >= 27 && resolution <= 37 ? resolution - 18 : -1;
    }
}

std::string CChanelPicture::GetPictureDir()
{
    {
        std::lock_guard<std::mutex> guard(s_pictureDirMutex);
        if (!strPictureDir.empty())
            return strPictureDir;
    }
    MakeDir();
    std::lock_guard<std::mutex> guard(s_pictureDirMutex);
    return strPictureDir;
}

void CChanelPicture::SetPictureDir(const std::string& dir)
{
    {
        std::lock_guard<std::mutex> guard(s_pictureDirMutex);
        s_pictureDirOverride = dir;
    }
    MakeDir();
}

std::string CChanelPicture::PictureFile(uint32_t deviceLSH, uint32_t channelNo, uint32_t channelLSH)
{
    const std::string device = std::to_string(deviceLSH);
    return GetPictureDir() + device + "/" + device + "_" + std::to_string(channelNo) + "_" +
           std::to_string(channelLSH) + ".jpg";
}

std::string CChanelPicture::GetPicturePath(const CHandle<CChannel>& channel, bool refresh)
{
    try
    {
        if (channel.Empty())
            return std::string();
        const tagChannelData data = channel->GetData();
        const std::string stored = GetText(data.PicturePath);
        const std::string dir = GetPictureDir();
        // A stored path may come from an imported database: only a file of the thumbnail folder is shown.
        if (!refresh && IsPathInsideFolder(dir, stored) && DOD_AccessFile(stored.c_str(), 0) == 0)
            return stored;
        if (data.ChannelType == 2)
        {
            const std::string example = dir + kExamplePicture;
            channel->SetPicturePath(example);
            return example;
        }
        if (channel->IsEnabled())
        {
            DOD_MakeDir(dir.c_str());
            DOD_MakeDir((dir + std::to_string(data.DeviceLSH) + "/").c_str());
            const std::string file = PictureFile(data.DeviceLSH, data.ChannelNo, data.LSH);
            DEZ_JPEGPARA para{0, 0};
            int error = 0;
            if (SnapshotFromDevice(error, channel->GetHostDeviceUserID(), data.ChannelNo, data.LSH, para,
                                   file))
            {
                channel->SetPicturePath(file);
                return file;
            }
        }
        channel->SetPicturePath(std::string());
    }
    catch (const CHandleException&)
    {
    }
    return std::string();
}

bool CChanelPicture::SnapshotFromDevice(int& error, int userID, uint32_t channelNo, uint32_t channelLSH,
                                        const DEZ_JPEGPARA& jpegPara, const std::string& fileName)
{
    const std::string path = fileName.substr(0, kMaxPicturePath);
    if (Capture(userID, channelNo, jpegPara, jpegPara.sizeCode, path, error))
        return true;
    int lastSize = jpegPara.sizeCode;
    int cached = 0;
    int offered = 0;
    if (mapLshSize.Find(channelLSH, cached))
    {
        lastSize = cached;
        if (Capture(userID, channelNo, jpegPara, static_cast<uint16_t>(cached), path, error))
            return true;
        if (!AbilitySize(userID, channelNo, offered))
        {
            mapLshSize.Remove(channelLSH);
            return SnapshotByResolution(error, userID, channelNo, jpegPara, lastSize, path);
        }
        if (offered == cached)
            return false;
        mapLshSize.Remove(channelLSH);
        mapLshSize.Insert(channelLSH, offered);
        return Capture(userID, channelNo, jpegPara, static_cast<uint16_t>(offered), path, error);
    }
    if (AbilitySize(userID, channelNo, offered))
    {
        mapLshSize.Insert(channelLSH, offered);
        lastSize = offered;
        if (Capture(userID, channelNo, jpegPara, static_cast<uint16_t>(offered), path, error))
            return true;
    }
    return SnapshotByResolution(error, userID, channelNo, jpegPara, lastSize, path);
}

bool CChanelPicture::SnapshotFromDeviceByAbility(int& error, int userID, uint32_t channelNo, uint32_t,
                                                 const std::string& fileName)
{
    auto ability = AskCaptureAbility(userID, channelNo);
    if (!ability)
    {
        error = static_cast<int>(DEZ_GetLastError());
        return false;
    }
    uint16_t sizeCode = 65535;
    if (const DEZ_ABILITY_LIST* list = JpegSizeList(*ability))
    {
        const uint32_t items = std::min<uint32_t>(list->itemCount, DEZ_MAX_ABILITY_ITEMS);
        if (items == 0)
        {
            error = 0;
            return false;
        }
        int32_t best = list->items[0].value;
        for (uint32_t i = 1; i < items; ++i)
        {
            if (PixelsOfSize(list->items[i].value) > PixelsOfSize(best))
                best = list->items[i].value;
        }
        sizeCode = static_cast<uint16_t>(best);
    }
    return Capture(userID, channelNo, DEZ_JPEGPARA{0, 0}, sizeCode, fileName.substr(0, kMaxPicturePath),
                   error);
}

bool CChanelPicture::DeleteDir(uint32_t deviceLSH)
{
    return Dizid::DeleteDir((GetPictureDir() + std::to_string(deviceLSH)).c_str());
}

void CChanelPicture::DeletePicture(const tagChannelData& channel)
{
    if (channel.ChannelType == 2)
        return;
    std::remove(PictureFile(channel.DeviceLSH, channel.ChannelNo, channel.LSH).c_str());
}

bool CChanelPicture::GetCachedSize(uint32_t channelLSH, int& sizeCode)
{
    return mapLshSize.Find(channelLSH, sizeCode);
}

} // namespace Dizid
