// The key and parameters of one shared live connection.
#pragma once

#include "module/InfoMgr/DataProcess/SMSDataProcess.h"

#include <cstdint>
#include <string>

namespace Dizid
{
// Plain record, copied freely.  Defaults are those of a set before a taker fills it.
struct RealStreamParam
{
    int32_t iLinkMode = 0; // 0 device SDK, 1 stream media server (RTSP), 2 device push
    int32_t iUserID = -1;  // device SDK log-in handle; -1 not logged in
    std::string strDeviceIP;
    uint16_t wDevicePort = 0;
    int32_t iChannel = -1;
    int32_t iStreamType = 0; // 0 main stream, else sub stream
    int32_t iProtocol = 0;
    tagSMSData struSMS;
    std::string strUserName; // mode 1 only
    std::string strPassword; // mode 1 only; never logged
    bool bZeroChannel = false;
};

// Equal sets share one connection: mode 0 compares the device link, mode 1 also the server and the
// user name (not the password), mode 2 only log-in, channel, stream type and protocol; any other
// mode is never equal.
bool operator==(const RealStreamParam& left, const RealStreamParam& right);

// Every byte but the unreserved ones (letters, digits, "-._~") as %XX.
std::string PercentEncode(const std::string& text);

// The RTSP URL of the set's stream through its stream media server, user name and password
// percent-encoded: "rtsps://" (TLS) for a server with a pinned certificate, else "rtsp://".
// It carries the password: callers never log it.
std::string BuildSmsUrl(const RealStreamParam& param);
// The same URL with "***" in place of the user name and the password: the form logs show.
std::string SmsUrlForLog(const RealStreamParam& param);
} // namespace Dizid
