#include "module/Playback/StreamDownloader.h"

namespace Dizid
{

namespace
{
int LookUp(const CStreamDownloaderParam::IdMap& map, CPlaybackFile::Type type)
{
    const CPlaybackFile::Type key =
        type == CPlaybackFile::NVRContinuous ? CPlaybackFile::NVRContinuous : CPlaybackFile::DVRContinuous;
    const auto it = map.find(key);
    return it == map.end() ? -1 : it->second;
}
} // namespace

CStreamDownloaderParam::CStreamDownloaderParam(const IdMap& userIDs, const IdMap& channelNos,
                                               unsigned int cameraID, unsigned int channelID,
                                               const std::string& groupName, const std::string& cameraName)
    : m_mapUserID(userIDs), m_mapChannelNo(channelNos), m_nCameraID(cameraID), m_nChannelID(channelID),
      m_strGroupName(groupName), m_strCameraName(cameraName)
{
}

CStreamDownloaderParam::~CStreamDownloaderParam() = default;

int CStreamDownloaderParam::GetUserID(CPlaybackFile::Type type) const
{
    return LookUp(m_mapUserID, type);
}

int CStreamDownloaderParam::GetChannelNo(CPlaybackFile::Type type) const
{
    return LookUp(m_mapChannelNo, type);
}

CStreamDownloaderParamEx::CStreamDownloaderParamEx(const IdMap& userIDs, const IdMap& channelNos,
                                                   unsigned int cameraID, unsigned int channelID,
                                                   const std::string& groupName,
                                                   const std::string& cameraName, unsigned short port,
                                                   const std::string& address, const std::string& identifier)
    : CStreamDownloaderParam(userIDs, channelNos, cameraID, channelID, groupName, cameraName),
      m_wDevicePort(port), m_strDeviceAddress(address), m_strDeviceIdentifier(identifier)
{
}

void CObservableStreamDownloader::NotifyObservers(StateType state, unsigned int value)
{
    NotifyState(
        state, [&] { m_value = value; }, [&] { m_value = s_nNoValue; });
}

} // namespace Dizid
