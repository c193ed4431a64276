// Parsing of stream URLs.
#include "RtspUrl.h"

#include <cstdio>
#include <vector>

namespace DevSim
{
namespace
{
constexpr size_t kFields = 6; // port, model, channel, stream, user, password

int HexValue(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

bool ParseInt(const std::string& text, long min, long max, long& value)
{
    char tail = 0;
    return std::sscanf(text.c_str(), "%ld%c", &value, &tail) == 1 && value >= min && value <= max &&
           text.find_first_not_of("0123456789") == std::string::npos;
}

// Splits the part after the device at ':' into its fields; a password holding an
// unencoded ':' keeps the rest.
bool SplitFields(const std::string& text, std::vector<std::string>& fields)
{
    size_t begin = 0;
    while (fields.size() + 1 < kFields)
    {
        const size_t colon = text.find(':', begin);
        if (colon == std::string::npos)
        {
            return false;
        }
        fields.push_back(text.substr(begin, colon - begin));
        begin = colon + 1;
    }
    fields.push_back(text.substr(begin));
    return true;
}

// Takes "/trackID=<n>" off the end of path.
void TakeTrack(std::string& path, int& track)
{
    const size_t slash = path.rfind('/');
    long number = 0;
    if (slash != std::string::npos && path.compare(slash, 9, "/trackID=") == 0 &&
        ParseInt(path.substr(slash + 9), 0, 1, number))
    {
        track = static_cast<int>(number);
        path.erase(slash);
    }
}
} // namespace

bool PercentDecode(const std::string& text, std::string& decoded)
{
    decoded.clear();
    for (size_t i = 0; i < text.size(); ++i)
    {
        if (text[i] != '%')
        {
            decoded += text[i];
            continue;
        }
        const int high = i + 2 < text.size() ? HexValue(text[i + 1]) : -1;
        const int low = i + 2 < text.size() ? HexValue(text[i + 2]) : -1;
        if (high < 0 || low < 0)
        {
            return false;
        }
        decoded += static_cast<char>(high * 16 + low);
        i += 2;
    }
    return true;
}

bool ParseStreamUrl(const std::string& url, tagStreamUrl& parsed)
{
    const size_t scheme = url.find("://");
    const std::string name = scheme == std::string::npos ? std::string() : url.substr(0, scheme);
    if (name != "rtsp" && name != "rtsps")
    {
        return false;
    }
    const size_t pathStart = url.find('/', scheme + 3);
    if (pathStart == std::string::npos)
    {
        return false;
    }
    std::string path = url.substr(pathStart + 1, url.find_first_of("?#", pathStart) - pathStart - 1);
    parsed.track = -1;
    TakeTrack(path, parsed.track);
    const std::string suffix = "/av_stream";
    if (path.size() <= suffix.size() || path.compare(path.size() - suffix.size(), suffix.size(), suffix) != 0)
    {
        return false;
    }
    path.erase(path.size() - suffix.size());
    std::string device;
    size_t rest = 0;
    if (!path.empty() && path[0] == '[')
    {
        const size_t close = path.find(']');
        if (close == std::string::npos || close + 1 >= path.size() || path[close + 1] != ':')
        {
            return false;
        }
        device = path.substr(1, close - 1);
        rest = close + 2;
    }
    else
    {
        const size_t colon = path.find(':');
        if (colon == std::string::npos)
        {
            return false;
        }
        device = path.substr(0, colon);
        rest = colon + 1;
    }
    std::vector<std::string> fields;
    long port = 0;
    long channel = 0;
    long stream = 0;
    if (!SplitFields(path.substr(rest), fields) || !PercentDecode(device, parsed.deviceAddress) ||
        parsed.deviceAddress.empty() || !ParseInt(fields[0], 1, 65535, port) ||
        !ParseInt(fields[2], 0, 1000, channel) || !ParseInt(fields[3], 0, 255, stream) ||
        !PercentDecode(fields[4], parsed.user) || !PercentDecode(fields[5], parsed.password))
    {
        return false;
    }
    parsed.devicePort = static_cast<uint16_t>(port);
    parsed.channel = static_cast<int32_t>(channel);
    parsed.stream = static_cast<int32_t>(stream);
    return true;
}
} // namespace DevSim
