// What pages read of a listed device and of its enabled channels.  Texts are the core's 8-bit
// texts (locale codec), whole: a long host name or user name is never cut.  The records carry no
// password: a page that logs in or modifies the device goes through the device handle, whose
// object keeps the password.
#pragma once

#include "module/InfoMgr/DeviceMgr/Device/Channel.h"
#include "module/InfoMgr/DeviceMgr/Device/Device.h"
#include "module/Public/Handle.h"

#include <cstdint>
#include <string>

struct tagDevInfo
{
    std::string name;
    std::string userName;
    std::string address;
    uint16_t port = 0;
    // Set by the three-argument DeviceModel::GetDeviceInfo only.
    Dizid::CHandle<Dizid::CDevice> device;
};

struct tagCamraInfo
{
    // The low byte of the channel's number; 255 before it is set.
    uint8_t channelNo = 255;
    // The channel's thumbnail file.
    std::string picturePath;
    Dizid::CHandle<Dizid::CChannel> channel;
};
