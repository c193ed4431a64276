// The players and the downloader with the program's remote stream.  Their public constructors
// live here, beside the source they make, so that tests giving them another source link without it.
#include "module/Playback/MixStreamPlayerEx.h"
#include "module/Playback/Private/DownloadWriter.h"
#include "module/Playback/Private/StreamSource.h"
#include "module/Playback/StreamDownloader.h"

namespace Dizid
{
namespace
{

class CRemoteStreamSource : public CStreamSource
{
public:
    void SetCallBack(CRemoteStream::DataCallBack callback, void* userData) override
    {
        m_stream.SetCallBack(callback, userData);
    }
    bool StartByTime(const std::shared_ptr<CPlaybackFile>& file, int lUserID, unsigned int channel) override
    {
        return m_stream.StartByTime(file, lUserID, channel);
    }
    bool StartByTime(const std::shared_ptr<CPlaybackFile>& file, int lUserID, unsigned int channel,
                     const NVRParamEx& param) override
    {
        return m_stream.StartByTime(file, lUserID, channel, param);
    }
    void Stop() override { m_stream.Stop(); }
    bool Pause(bool pause) override { return m_stream.Pause(pause); }
    int GetStreamPos() const override { return m_stream.GetStreamPos(); }
    bool SetPlaySpeedStep(int step) override { return m_stream.SetPlaySpeedStep(step); }
    bool SetStreamSpeed(unsigned int speed) override { return m_stream.SetStreamSpeed(speed); }
    int GetPlayHandle() const override { return m_stream.GetPlayHandle(); }
    uint64_t GetLastErrorCode() const override { return m_stream.GetLastErrorCode(); }

private:
    CRemoteStream m_stream;
};

} // namespace

std::unique_ptr<CStreamSource> CStreamSource::MakeRemote()
{
    return std::make_unique<CRemoteStreamSource>();
}

CStreamPlayer::CStreamPlayer(bool saveToCatalogue)
    : CStreamPlayer(saveToCatalogue, CStreamSource::MakeRemote(), s_nHeaderWaitMs)
{
}

CMixStreamPlayerEx::CMixStreamPlayerEx(bool saveToCatalogue)
    : CMixStreamPlayerEx(saveToCatalogue, CStreamSource::MakeRemote(), s_nHeaderWaitMs)
{
}

CStreamDownloader::CStreamDownloader()
    : CStreamDownloader(CStreamSource::MakeRemote(), CDownloadWriter::CreateStorage())
{
}

} // namespace Dizid
