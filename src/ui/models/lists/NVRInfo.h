// What pages read of a listed NVR.  Texts are the core's 8-bit texts (locale codec), whole: a
// long host name or user name is never cut.  The record carries no password: a page that logs
// in or modifies the NVR goes through its handle, whose object keeps the password.
#pragma once

#include <cstdint>
#include <string>

struct tagNVRInfo
{
    std::string name;
    std::string userName;
    std::string address;
    uint16_t port = 0;
    std::string serial;
};
