// Plays a camera's recordings from two places as one time line: the camera's own device and
// the NVR (or PC-NVR) that records it.  For every position it chooses the source
// (ChooseMixSource), with the NVR preferred where both cover a time when the system setting
// PlaybackPriority is 1.  Everything else (header handling, controls, snapshots, clips,
// notifications, threads) is the stream player's.
// Errors: as CStreamPlayer, plus NVROffline an NVR file to play while the NVR is offline and
// NoFileAtTime when neither list has a file at or after the time.  SetParams wants a
// CMixStreamPlayerParam (or CMixStreamPlayerParamEx): another parameter object fails with
// InvalidPlayParameters.
#pragma once

#include "module/Playback/StreamPlayer.h"

#include <memory>
#include <vector>

namespace Dizid
{

class CMixStreamPlayerEx : public CStreamPlayer
{
public:
    explicit CMixStreamPlayerEx(bool saveToCatalogue);
    ~CMixStreamPlayerEx() override;

    // Refused while playing (NeedStopPlaying).  Both sorted by begin time, borrowed.
    bool SetPlaybackFiles(const std::vector<CPlaybackFile*>& deviceFiles,
                          const std::vector<CPlaybackFile*>& nvrFiles);

    // Unlike the stream player, only -1 is refused (InvalidPlayParameters): other negative times
    // are searched.
    bool StartPlayback(long t) override;
    bool IsPlayback() const override;
    // The duplicate being streamed, cut where it was located; null when not playing.
    std::shared_ptr<CPlaybackFile> GetCurPlayFile() const override;

protected:
    // Tests: another stream source and header wait.
    CMixStreamPlayerEx(bool saveToCatalogue, std::unique_ptr<CStreamSource> source, unsigned headerWaitMs);

    bool AcceptsParam(const CStreamPlayerParam& param) const override;
    void ReadSettings() override;
    // Start and seek: both lists in play again.
    FetchResult LocateFileAndPlay(long t, uint64_t generation) override;
    // nothingAfter: neither list has a file at or after t.
    FetchResult LocateAndPlay(long t, uint64_t generation, bool bothLists, bool& nothingAfter);
    NextResult PlayNextFile(uint64_t generation) override;
    bool SelectSource(const CPlaybackFile& file, tagStreamSource& source) override;
    void ClearPlayIndices() override;
    void LogException(ExceptionSite site) const override;
    const char* ClassTag() const override { return "CMixStreamPlayerEx"; }

    std::vector<CPlaybackFile*> m_vecNVRFiles;
    std::atomic<int> m_iCurNVRFileIndex{-1};
    bool m_bNVRFirst = false;
};

} // namespace Dizid
