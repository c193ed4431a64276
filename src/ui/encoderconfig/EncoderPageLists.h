// The choice lists of the Files and ATM pages that depend on what the device reports: pure
// functions of the device's values, so tests check them as tables.
#pragma once

#include "ui/encoderconfig/EncoderGates.h"

#include "platform/Dudizavu/Dudizavu.h"

#include <vector>

namespace qDizid
{
namespace EncoderConfig
{

// The channel boxes of the Files page: "Camera nn" per analog channel, then "IP Camera nn" per
// IP channel slot that an IP device serves (ipDeviceIds[k], 0 when the slot is empty).  The item
// data is the channel's number minus 1; an empty slot is skipped without renumbering the others.
ChoiceList FileChannelItems(int analogChannels, int firstIpChannel, const std::vector<int>& ipDeviceIds);

// The picture types of the snapshot search: text, the code the search passes on.
ChoiceList SnapshotTypes();
// The code of the "Capture" item: plain captures, a code no event type uses.
constexpr int s_nPictureTypeCapture = 5;

// The ATM protocol types offered for an input mode (0-3): the mode's own list, then for the
// two interception modes (0 and 2) "Customize" with the customised protocol's code.
ChoiceList AtmTypeItems(const tagDEZ_ATM_PROTOCOL& protocols, int inputMode);

} // namespace EncoderConfig
} // namespace qDizid
