// The event search page's pure rules: the accepted time span of a search, and which cameras of the
// group the found device channels play in the page's four windows.
#pragma once

#include <QDateTime>
#include <QString>

#include <cstdint>
#include <set>
#include <vector>

namespace qDizid
{
constexpr int kEventPlayWindows = 4;
constexpr long kEventSearchMaxSpan = 86399; // one day less a second

// Empty when a search may run from start to end; otherwise the notice to show.
QString EventSearchSpanError(const QDateTime& start, const QDateTime& end);

// A camera of the group, as the mapping needs it.
struct tagMapCamera
{
    unsigned int channelNo = 0;
    uint32_t deviceLSH = 0;
    bool zeroChannel = false;
    bool permitted = false; // remote playback (right RemotePlayback) for this camera
};

struct tagChannelMap
{
    bool found = false;                          // some found channel matched a camera of the group
    std::vector<int> windowCameras;              // camera indexes bound to windows 0, 1, ... (at most four)
    std::vector<unsigned int> playChannels;      // their channel numbers
    std::vector<unsigned int> permittedChannels; // every matched channel the user may play
};

// For each found channel in ascending order, the first camera of the group on the searched device
// (not a zero channel) with that channel number.
tagChannelMap MapEventChannels(const std::set<unsigned int>& foundChannels,
                               const std::vector<tagMapCamera>& cameras, uint32_t searchedDeviceLSH);
} // namespace qDizid
