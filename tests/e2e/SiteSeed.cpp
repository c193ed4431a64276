#include "SiteSeed.h"

#include <cstring>
#include <filesystem>

#include "module/InfoMgr/DataProcess/AlarmGuardDataProcess.h"
#include "module/InfoMgr/DataProcess/BaseProcess.h"
#include "module/InfoMgr/DataProcess/ChannelDataProcess.h"
#include "module/InfoMgr/DataProcess/DeviceDataProcess.h"
#include "module/InfoMgr/DataProcess/GroupDataProcess.h"
#include "module/InfoMgr/DataProcess/NVRDataProcess.h"
#include "module/InfoMgr/DataProcess/StreamDataProcess.h"
#include "module/InfoMgr/DataProcess/UserDataProcess.h"
#include "module/Public/StringResource.h"

namespace DizidTest
{
namespace
{
const int kCamerasPerGroup = 64;

template <size_t N>
void Copy(char (&field)[N], const std::string& text)
{
    std::strncpy(field, text.c_str(), N - 1);
}

bool InsertGroup(int number, uint32_t& lsh)
{
    Dizid::tagGroupData group;
    Copy(group.Name, "Group " + std::to_string(number));
    Copy(group.GroupIndex, "seed-group-" + std::to_string(number));
    const bool stored = Dizid::CGroupDataProcess::InsertInto(group);
    lsh = group.LSH;
    return stored;
}

// Name, address and log-in, as the device and the NVR tables hold them alike.
template <typename Record>
void CopyLogin(Record& record, const tagSeedDevice& seed)
{
    Copy(record.Name, seed.name);
    Copy(record.Address, seed.address);
    Copy(record.UserName, seed.user);
    Copy(record.UserPwd, seed.password);
    record.Port = static_cast<uint16_t>(seed.port);
}

bool InsertDevice(const tagSeedDevice& seed, int& cameras, uint32_t& groupLSH)
{
    Dizid::tagDeviceData device;
    CopyLogin(device, seed);
    device.InputChanNum = seed.channels;
    device.RealChanNum = seed.channels;
    if (!Dizid::CDeviceDataProcess::InsertInto(device))
        return false;
    Dizid::tagAlarmGuardData guard;
    guard.DeviceLSH = device.LSH;
    if (seed.armed && !Dizid::CAlarmGuardDataProcess::InsertInto(guard))
        return false;
    for (int number = 1; number <= seed.channels; ++number)
    {
        Dizid::tagChannelData channel;
        Copy(channel.Name, seed.name + " Camera " + std::to_string(number));
        channel.DeviceLSH = device.LSH;
        channel.ChannelNo = static_cast<uint32_t>(number);
        if (!Dizid::CChannelDataProcess::InsertInto(channel))
            return false;
        if (cameras % kCamerasPerGroup == 0 && !InsertGroup(cameras / kCamerasPerGroup + 1, groupLSH))
            return false;
        Dizid::tagStreamData stream;
        Copy(stream.Name, channel.Name);
        stream.GroupLSH = groupLSH;
        stream.ChannelLSH = channel.LSH;
        Copy(stream.StreamIndex, "seed-camera-" + std::to_string(cameras));
        stream.Sequence = cameras % kCamerasPerGroup;
        if (!Dizid::CStreamDataProcess::InsertInto(stream))
            return false;
        ++cameras;
    }
    return true;
}

bool InsertNvr(const tagSeedDevice& seed)
{
    Dizid::tagNVRData nvr;
    CopyLogin(nvr, seed);
    return Dizid::CNVRDataProcess::InsertInto(nvr);
}

bool Fill(const tagSeedSite& site, std::string& error)
{
    if (!site.superUser.empty())
    {
        Dizid::tagUserData user;
        Copy(user.Name, site.superUser);
        Copy(user.Password, site.superPassword);
        user.Type = Dizid::tagUserData::SuperUser;
        if (!Dizid::CUserDataProcess::InsertInto(user))
        {
            error = "cannot store the super user";
            return false;
        }
    }
    int cameras = 0;
    uint32_t groupLSH = Dizid::INVALID_LSH;
    for (const tagSeedDevice& device : site.devices)
    {
        if (!InsertDevice(device, cameras, groupLSH))
        {
            error = "cannot store device " + device.name;
            return false;
        }
    }
    for (const tagSeedDevice& nvr : site.nvrs)
    {
        if (!InsertNvr(nvr))
        {
            error = "cannot store NVR " + nvr.name;
            return false;
        }
    }
    return true;
}
} // namespace

bool SeedProgramFolder(const std::string& folder, const tagSeedSite& site, std::string& error)
{
    std::error_code failure;
    std::filesystem::copy_file(folder + "/maintain/ZozAzo.db.benchmark", folder + "/ZozAzo.db",
                               std::filesystem::copy_options::overwrite_existing, failure);
    if (failure)
    {
        error = "cannot copy the reference database: " + failure.message();
        return false;
    }
    std::filesystem::permissions(folder + "/ZozAzo.db",
                                 std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
    const std::string previous = Dizid::g_struStrResource.strDBPath;
    Dizid::g_struStrResource.strDBPath = folder + "/";
    Dizid::CBaseProcess::CloseSQLite3Conn();
    const bool filled = Fill(site, error);
    Dizid::CBaseProcess::CloseSQLite3Conn();
    Dizid::g_struStrResource.strDBPath = previous;
    return filled;
}
} // namespace DizidTest
