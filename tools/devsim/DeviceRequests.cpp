// The request tables of the areas.
#include "DeviceRequests.h"

#include "SearchCommands.h"

namespace DevSim
{
const tagDeviceRequest* FindDeviceRequest(uint16_t code)
{
    for (const std::vector<tagDeviceRequest>* table : {&SearchRequests()})
    {
        for (const tagDeviceRequest& request : *table)
        {
            if (request.code == code)
            {
                return &request;
            }
        }
    }
    return nullptr;
}
} // namespace DevSim
