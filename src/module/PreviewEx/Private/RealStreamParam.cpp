#include "module/PreviewEx/Private/RealStreamParam.h"

#include <cctype>
#include <cstdio>
#include <cstring>

namespace Dizid
{
namespace
{
bool SameDeviceLink(const RealStreamParam& left, const RealStreamParam& right)
{
    return left.iUserID == right.iUserID && left.iChannel == right.iChannel &&
           left.strDeviceIP == right.strDeviceIP && left.wDevicePort == right.wDevicePort &&
           left.iStreamType == right.iStreamType && left.iProtocol == right.iProtocol &&
           left.bZeroChannel == right.bZeroChannel;
}

bool SameServer(const tagSMSData& left, const tagSMSData& right)
{
    return left.LSH == right.LSH && std::strncmp(left.Name, right.Name, 64) == 0 &&
           std::strncmp(left.Address, right.Address, 64) == 0 && left.Port == right.Port &&
           left.Protocol == right.Protocol &&
           std::strncmp(left.CertFingerprint, right.CertFingerprint, 64) == 0 &&
           left.PlainRtsp == right.PlainRtsp;
}
} // namespace

bool operator==(const RealStreamParam& left, const RealStreamParam& right)
{
    if (left.iLinkMode != right.iLinkMode)
        return false;
    switch (left.iLinkMode)
    {
    case 0:
        return SameDeviceLink(left, right);
    case 1:
        // The password is left out: a changed password must not open a second link.
        return SameDeviceLink(left, right) && SameServer(left.struSMS, right.struSMS) &&
               left.strUserName == right.strUserName;
    case 2:
        return left.iUserID == right.iUserID && left.iChannel == right.iChannel &&
               left.iStreamType == right.iStreamType && left.iProtocol == right.iProtocol;
    default:
        return false;
    }
}

std::string PercentEncode(const std::string& text)
{
    std::string encoded;
    for (const unsigned char c : text)
    {
        if (std::isalnum(c) || c == '-' || c == '.' || c == '_' || c == '~')
        {
            encoded += static_cast<char>(c);
            continue;
        }
        char escape[4];
        std::snprintf(escape, sizeof escape, "%%%02X", c);
        encoded += escape;
    }
    return encoded;
}

namespace
{
std::string SmsUrl(const RealStreamParam& param, const std::string& user, const std::string& password)
{
    // An address without a dot is taken for IPv6 and written in brackets.
    const bool dotted = param.strDeviceIP.find('.') != std::string::npos;
    const std::string device = dotted ? param.strDeviceIP : "[" + param.strDeviceIP + "]";
    const int channel = param.bZeroChannel ? 1000 : param.iChannel - 1;
    // A pinned server is reached only over TLS.
    const bool pinned = param.struSMS.CertFingerprint[0] != '\0';
    return (pinned ? "rtsps://" : "rtsp://") +
           std::string(param.struSMS.Address, strnlen(param.struSMS.Address, 64)) + ":" +
           std::to_string(param.struSMS.Port) + "/" + device + ":" + std::to_string(param.wDevicePort) +
           ":VUR-XR9100QZ:" + std::to_string(channel) + ":" + std::to_string(param.iStreamType) + ":" + user +
           ":" + password + "/av_stream";
}
} // namespace

std::string BuildSmsUrl(const RealStreamParam& param)
{
    return SmsUrl(param, PercentEncode(param.strUserName), PercentEncode(param.strPassword));
}

std::string SmsUrlForLog(const RealStreamParam& param)
{
    return SmsUrl(param, "***", "***");
}
} // namespace Dizid
