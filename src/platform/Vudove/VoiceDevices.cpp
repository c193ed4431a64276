#include "platform/Vudove/VoiceDevices.h"

#include "platform/Vudove/SilentAudioInput.h"
#include "platform/Vudove/SilentAudioOutput.h"

#include <mutex>

namespace Vudove
{
namespace
{
struct tagVoiceDevices
{
    std::mutex mutex;
    std::shared_ptr<CAudioInput> input;
    std::shared_ptr<CAudioOutput> output;
};

tagVoiceDevices& Devices()
{
    static tagVoiceDevices devices;
    return devices;
}
} // namespace

void SetVoiceInput(std::shared_ptr<CAudioInput> input)
{
    std::lock_guard<std::mutex> lock(Devices().mutex);
    Devices().input = std::move(input);
}

void SetVoiceOutput(std::shared_ptr<CAudioOutput> output)
{
    std::lock_guard<std::mutex> lock(Devices().mutex);
    Devices().output = std::move(output);
}

std::shared_ptr<CAudioInput> GetVoiceInput()
{
    std::lock_guard<std::mutex> lock(Devices().mutex);
    if (!Devices().input)
        Devices().input = std::make_shared<CSilentAudioInput>();
    return Devices().input;
}

std::shared_ptr<CAudioOutput> GetVoiceOutput()
{
    std::lock_guard<std::mutex> lock(Devices().mutex);
    if (!Devices().output)
        Devices().output = std::make_shared<CSilentAudioOutput>();
    return Devices().output;
}

} // namespace Vudove
