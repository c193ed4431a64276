#include "PtzControl.h"

#include <cstdlib>

namespace DevSim
{
std::string ControlPtz(CSimDevice& device, const std::vector<std::string>& args)
{
    char* end = nullptr;
    const long channel = std::strtol(args[0].c_str(), &end, 10);
    if (args[0].empty() || *end != '\0' || !device.IsVideoChannel(static_cast<int32_t>(channel)))
    {
        return "error ptz takes a video channel of the device";
    }
    return "ok " + device.Ptz().Describe(static_cast<int32_t>(channel));
}
} // namespace DevSim
