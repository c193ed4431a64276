// Channel thumbnails: one JPEG snapshot per channel in "ChannelPicture/<device key>/" beside the
// executable, and the device-side snapshot with its fallback through the sizes a device offers.
#pragma once

#include "module/InfoMgr/DataProcess/ChannelDataProcess.h"
#include "module/Public/Handle.h"
#include "platform/Dudizavu/Dudizavu.h"

#include <cstdint>
#include <string>

namespace Dizid
{

class CChannel;

// Static operations only.  Threads: any thread (the UI's background threads, the stream
// engines); no device or channel lock is held across an SDK call.  The size each channel's device
// last named is remembered for the process's life.
class CChanelPicture
{
public:
    CChanelPicture() = delete;

    // The channel's picture, taking a snapshot when none is stored or refresh is asked; empty when
    // there is none (empty handle, disabled channel, failed snapshot).  A zero channel always gets
    // the shared example picture, without asking the device.  A stored path outside the thumbnail
    // folder is never used: a new snapshot replaces it.
    static std::string GetPicturePath(const CHandle<CChannel>& channel, bool refresh);

    // JPEG snapshot of a channel into fileName: first with jpegPara, then with the size last
    // learnt for the channel, the size its capture ability names, and the size that matches its
    // resolution.  error gets the SDK error of the last failed attempt.
    static bool SnapshotFromDevice(int& error, int userID, uint32_t channelNo, uint32_t channelLSH,
                                   const DEZ_JPEGPARA& jpegPara, const std::string& fileName);
    // One snapshot at the largest size the capture ability names (error 0 when it names none).
    static bool SnapshotFromDeviceByAbility(int& error, int userID, uint32_t channelNo, uint32_t channelLSH,
                                            const std::string& fileName);

    // Removes the device's picture folder with everything in it.
    static bool DeleteDir(uint32_t deviceLSH);
    // Removes one channel's own picture file (never the shared example picture).
    static void DeletePicture(const tagChannelData& channel);

    // The thumbnail folder, ending in "/".
    static std::string GetPictureDir();
    // Moves the thumbnail folder (a folder ending in "/"; empty: back beside the executable).  For
    // tests that must not share the program's folder.
    static void SetPictureDir(const std::string& dir);
    // The size remembered for a channel, false when none.
    static bool GetCachedSize(uint32_t channelLSH, int& sizeCode);
    // Size code of a resolution code, -1 when the resolution has none.
    static int SizeOfResolution(int resolution);

private:
    static std::string PictureFile(uint32_t deviceLSH, uint32_t channelNo, uint32_t channelLSH);
};

} // namespace Dizid
