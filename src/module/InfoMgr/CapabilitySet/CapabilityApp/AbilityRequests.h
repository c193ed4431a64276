// The request texts sent with capability abilities: exact texts, numbers in decimal, channel
// lists joined by ','.  Pure functions, no errors, any thread.
#pragma once

#include <string>
#include <vector>

namespace Dizid
{
// True for a part name that may stand in a request as an element name: one or more of
// [A-Za-z0-9_].  Anything else could change the request's markup.
bool IsCapabilityPartName(const std::string& part);

// <CurrentCompressInfo><ChannelNumber>c</ChannelNumber><VideoEncodeType>e</VideoEncodeType>
// <VideoResolution>r</VideoResolution></CurrentCompressInfo> (one line).
std::string CurrentCompressRequest(int channel, int encodeType, int resolution);
// <CAMERAPARA><ChannelNumber>list</ChannelNumber></CAMERAPARA>; "0xff" for an empty list.
std::string CameraParaRequest(const std::vector<int>& channels);
// <AudioVideoCompressInfo>, an element per non-empty list (audio, talk, video), then the end tag.
std::string AudioVideoCompressRequest(const std::vector<int>& audio, const std::vector<int>& talk,
                                      const std::vector<int>& video);
// <AlarmAbility version="2.0"><channelID>list</channelID></AlarmAbility>; "0xff" for an empty list.
std::string AlarmAbilityRequest(const std::vector<int>& channels);
// <DynChannelAbility version="2.0"><channelNO>c</channelNO></DynChannelAbility>
std::string DynChannelRequest(int channel);
// <NetAppAbility version="2.0"><part/></NetAppAbility>.  The caller checks the part name.
std::string NetAppRequest(const std::string& part);
// <root version="2.0"><channelNO>c</channelNO><part/></root>, without <part/> when the part is
// empty; root is VideoPicAbility or JpegCaptureAbility.  The caller checks the part name.
std::string ChannelPartRequest(const std::string& root, int channel, const std::string& part);
} // namespace Dizid
