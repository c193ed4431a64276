#include "module/Playback/Private/MediaFileProbe.h"

#include "module/Playback/Private/VudoveFileProbe.h"

#include <mutex>

namespace Dizid
{

namespace
{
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
    return std::make_unique<CVudoveFileProbe>();
}

void CMediaFileProbe::SetFactory(Factory factory)
{
    std::lock_guard<std::mutex> lock(FactoryMutex());
    InstalledFactory() = std::move(factory);
}

} // namespace Dizid
