// Complete capability documents, one generator per document, every element present and in the
// order the parsers expect.  Tests take one, change what they are about, and parse the result;
// the fuzz corpus starts from them.
//
// Values: a list is "<k>,<k+1>" and an interval <k>..<k+10> where k is the element's position
// among its siblings (from 1), unless a generator's comment says otherwise.
#pragma once

#include "module/InfoMgr/CapabilitySet/Fixtures/XmlNode.h"

#include <string>
#include <utility>
#include <vector>

namespace DizidTest
{
// The element of one image-parameter group of a camera channel (WhiteBalance, Exposure, ...).
CXmlNode CameraImageRecordFixture(const std::string& record);
// The names of those groups, in the order a channel entry holds them.
const std::vector<std::string>& CameraImageRecordNames();

// "ChannelEntry" for one channel; every yes/no support is 1.
CXmlNode CameraParaChannelEntryFixture(unsigned int channel);
// "CAMERAPARA" with a "ChannelList" holding one entry per channel.
CXmlNode CameraParaFixture(const std::vector<unsigned int>& channels);

// Counts are the element's position (HardwareVersion 1, ...); yes/no elements are 1; lists "1,,3,".
CXmlNode BasicCapabilityFixture();
// Channel 3; date patterns of formats 4 and 0.
CXmlNode VideoPicAbilityFixture();
// Audio channel 1, talk channel 1, video channel 2 with one sub stream (index 1) and two
// resolutions per stream.
CXmlNode AudioVideoCompressInfoFixture();
// Channels 1 and 2.
CXmlNode AlarmAbilityFixture();
// Channel 5, NICSelect 1, NIC types "auto,10M".
CXmlNode DynChannelAbilityFixture();
// Channel 4; manual resolutions "CIF" (index 1) and "4CIF" (index 2).
CXmlNode JpegCaptureAbilityFixture();
// Counts: MaxPdCount 8, MaxArrayCount 4, MaxVdCount 16, MaxCreateVdCount 2, MinVdSize 100.
CXmlNode RAIDFixture();
// Security modes "0,1" plus NONE and every mode element.
CXmlNode NetworkSettingFixture();
// Channel 1, encode types "1,2", resolutions "3", one sub stream (index 1) with one resolution.
CXmlNode CurrentCompressInfoFixture();
// Two network interfaces.
CXmlNode NetAppAbilityFixture();

// A video picture document written with the XML syntax that trips naive readers: a declaration,
// comments and processing instructions holding markup, CDATA holding '>' and tags, attribute
// values holding '>' and '/', character references, white space between elements.
std::string SyntaxSampleDocument();

// Every document above with a file name, for the fuzz seed corpus.
std::vector<std::pair<std::string, std::string>> AllFixtureDocuments();
} // namespace DizidTest
