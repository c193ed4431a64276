// The device calls of the WPS actions (renew and read the device's PIN, start a connection):
// the configuration services by default, stand-ins in tests.  Each returns 0 on success.  Called
// on the call runner's worker.
#pragma once

#include "platform/Dudizavu/Dudizavu.h"

#include <functional>

struct tagWpsCalls
{
    std::function<int(int login)> renewPin;
    std::function<int(int login, tagDEZ_PIN_PARAM* pin)> readPin;
    std::function<int(int login, tagDEZ_WPS_CONNECT_PARAM_* request)> connect;

    static tagWpsCalls Device();
};
