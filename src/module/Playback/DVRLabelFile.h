// A record label (tag): a named instant of a recording, one second long; its stream is asked
// from 30 seconds before to 30 seconds after it.
#pragma once

#include "module/Playback/PlaybackFile.h"

namespace Dizid
{

class CDVRLabelFile : public CPlaybackFile
{
public:
    static constexpr long kMargin = 30;

    CDVRLabelFile(std::string name, std::string labelId, long t);

    Type GetFileType() const override { return DVRLabel; }
    long GetStreamBegTime() const override { return m_tBeginTime - kMargin; }
    long GetStreamEndTime() const override { return m_tEndTime + kMargin; }
    // The label moved to begin (still one second long); end is ignored.
    std::unique_ptr<CPlaybackFile> Duplicate(long begin, long end) const override;

    std::string m_strLabelId; // the device's identifier of the label
};

} // namespace Dizid
