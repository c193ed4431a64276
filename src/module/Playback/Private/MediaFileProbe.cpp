#include "module/Playback/Private/MediaFileProbe.h"

#include "module/Playback/PlaybackLocal.h"

#include <mutex>

namespace Dizid
{

namespace
{
// The local file player without a window, as the writers' thumbnail maker.
class CPlaybackLocalProbe : public CMediaFileProbe
{
public:
    bool StartPlay(const std::string& path) override { return m_player.StartPlay(path, nullptr); }
    time_t GetFileBeginTime() const override { return m_player.GetFileBegin(); }
    time_t GetFileEndTime() const override { return m_player.GetFileEnd(); }
    bool Snapshot(const std::string& jpegPath) override
    {
        return !jpegPath.empty() && m_player.Snapshot(jpegPath);
    }
    void StopPlay() override { m_player.StopPlay(); }

private:
    CPlaybackLocal m_player;
};

std::mutex& FactoryMutex()
{
    static std::mutex mutex;
    return mutex;
}

CMediaFileProbe::Factory& InstalledFactory()
{
    static CMediaFileProbe::Factory factory;
    return factory;
}
} // namespace

std::unique_ptr<CMediaFileProbe> CMediaFileProbe::Create()
{
    Factory factory;
    {
        std::lock_guard<std::mutex> lock(FactoryMutex());
        factory = InstalledFactory();
    }
    if (factory)
        return factory();
    return std::make_unique<CPlaybackLocalProbe>();
}

void CMediaFileProbe::SetFactory(Factory factory)
{
    std::lock_guard<std::mutex> lock(FactoryMutex());
    InstalledFactory() = std::move(factory);
}

} // namespace Dizid
