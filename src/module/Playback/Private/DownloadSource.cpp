// The downloader's source on the remote stream, and the downloader made on it.  Kept apart so
// that users of the downloader's other constructor need not link the remote stream.
#include "module/Playback/Private/DownloadSource.h"
#include "module/Playback/Private/DownloadWriter.h"
#include "module/Playback/StreamDownloader.h"

namespace Dizid
{

namespace
{
class CRemoteSource : public CDownloadSource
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
    int GetStreamPos() const override { return m_stream.GetStreamPos(); }
    bool SetStreamSpeed(unsigned int speed) override { return m_stream.SetStreamSpeed(speed); }
    int GetPlayHandle() const override { return m_stream.GetPlayHandle(); }
    uint64_t GetLastErrorCode() const override { return m_stream.GetLastErrorCode(); }

private:
    CRemoteStream m_stream;
};
} // namespace

std::unique_ptr<CDownloadSource> CDownloadSource::CreateRemote()
{
    return std::make_unique<CRemoteSource>();
}

CStreamDownloader::CStreamDownloader()
    : CStreamDownloader(CDownloadSource::CreateRemote(), CDownloadWriter::CreateStorage())
{
}

} // namespace Dizid
