// Getter and setter steps.
#include "ConfigRequest.h"

#include <vector>

namespace Dizid::ConfigRequest
{
namespace
{
// The channel argument of the request; false when the passed channel is refused.
bool ChannelArgument(const tagRecordOp& op, int channel, int& argument)
{
    if (op.channel != kChannelAsPassed)
    {
        argument = op.channel;
        return true;
    }
    argument = channel;
    return channel >= 0 || (op.flags & kUntestedChannel) != 0;
}
} // namespace

int Get(const tagRecordOp& op, int userId, int channel, void* record)
{
    int argument = 0;
    if (userId < 0 || !ChannelArgument(op, channel, argument) || record == nullptr)
    {
        return -1;
    }
    const bool direct = (op.flags & kDirect) != 0;
    std::vector<uint8_t> working(direct ? 0 : op.size, 0);
    void* target = direct ? record : working.data();
    if ((op.flags & kSizeWordOnGet) != 0)
    {
        PutSizeWord(target, op.size);
    }
    unsigned int returned = 0;
    if (!ConfigSdk().getDVRConfig(userId, op.getCommand, argument, target, op.size, &returned))
    {
        return Failure((op.flags & kErrorNumber) != 0);
    }
    if (!direct)
    {
        std::memcpy(record, working.data(), op.size);
    }
    return 0;
}

int Set(const tagRecordOp& op, int userId, int channel, void* record)
{
    int argument = 0;
    if (userId < 0 || !ChannelArgument(op, channel, argument) || record == nullptr)
    {
        return -1;
    }
    if ((op.flags & kSizeWordOnSet) != 0)
    {
        PutSizeWord(record, op.size);
    }
    return ConfigSdk().setDVRConfig(userId, op.setCommand, argument, record, op.size) ? 0 : -1;
}

int ErrorNumber()
{
    const unsigned int error = ConfigSdk().getLastError();
    return error == 0 || error > INT_MAX ? -1 : static_cast<int>(error);
}

int Failure(bool errorNumber)
{
    return errorNumber ? ErrorNumber() : -1;
}

void PutSizeWord(void* record, uint32_t size)
{
    std::memcpy(record, &size, sizeof size);
}

uint32_t SizeWord(const void* record)
{
    uint32_t size = 0;
    std::memcpy(&size, record, sizeof size);
    return size;
}
} // namespace Dizid::ConfigRequest
