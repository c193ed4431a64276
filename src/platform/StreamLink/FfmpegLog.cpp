// The masked libavformat log.
#include "FfmpegLog.h"

extern "C"
{
#include <libavutil/log.h>
}

#include <cctype>
#include <cstdarg>
#include <mutex>
#include <set>

namespace StreamLink
{
namespace
{
std::mutex s_mutex;
VTLS_LOG_CALLBACK s_sink = nullptr;
std::multiset<std::string> s_secrets;

bool EndsUrl(char c)
{
    return std::isspace(static_cast<unsigned char>(c)) || c == '\'' || c == '"' || c == '>' || c == '\0';
}

// Cuts the URL whose "://" stands at at: "scheme://host:port/***".
size_t MaskOne(std::string& text, size_t at)
{
    size_t end = at + 3;
    while (end < text.size() && !EndsUrl(text[end]))
        ++end;
    std::string authority = text.substr(at + 3, end - at - 3);
    const size_t slash = authority.find('/');
    const bool pathed = slash != std::string::npos;
    authority = authority.substr(0, slash);
    const size_t user = authority.rfind('@');
    if (user != std::string::npos)
        authority = "***@" + authority.substr(user + 1);
    const std::string masked = authority + (pathed ? "/***" : "");
    text.replace(at + 3, end - at - 3, masked);
    return at + 3 + masked.size();
}

void ReplaceAll(std::string& text, const std::string& secret)
{
    if (secret.empty())
        return;
    for (size_t at = text.find(secret); at != std::string::npos; at = text.find(secret, at + 3))
        text.replace(at, secret.size(), "***");
}

int LevelOf(int ffmpegLevel)
{
    if (ffmpegLevel <= AV_LOG_ERROR)
        return VTLS_LOG_ERROR;
    if (ffmpegLevel <= AV_LOG_WARNING)
        return VTLS_LOG_WARNING;
    if (ffmpegLevel <= AV_LOG_INFO)
        return VTLS_LOG_INFO;
    return VTLS_LOG_DEBUG;
}

void OnFfmpegLine(void* context, int level, const char* format, va_list arguments)
{
    // Trace lines dump what the server sends byte by byte: no mask could cover them.
    if (level > av_log_get_level() || level > AV_LOG_DEBUG)
        return;
    char line[2048];
    int prefix = 1;
    va_list copy;
    va_copy(copy, arguments);
    av_log_format_line2(context, level, format, copy, line, sizeof line, &prefix);
    va_end(copy);
    std::string masked = MaskUrls(line);
    while (!masked.empty() && (masked.back() == '\n' || masked.back() == '\r'))
        masked.pop_back();
    if (masked.empty())
        return;
    std::lock_guard<std::mutex> lock(s_mutex);
    if (s_sink != nullptr)
        s_sink(LevelOf(level), masked.c_str());
}
} // namespace

void RouteFfmpegLog()
{
    av_log_set_callback(&OnFfmpegLine);
}

void SetLogSink(VTLS_LOG_CALLBACK sink)
{
    std::lock_guard<std::mutex> lock(s_mutex);
    s_sink = sink;
}

std::string MaskUrls(const std::string& text)
{
    std::string masked = text;
    {
        std::lock_guard<std::mutex> lock(s_mutex);
        for (const std::string& secret : s_secrets)
            ReplaceAll(masked, secret);
    }
    for (size_t at = masked.find("://"); at != std::string::npos; at = masked.find("://", at))
        at = MaskOne(masked, at);
    return masked;
}

void AddSecret(const std::string& secret)
{
    std::lock_guard<std::mutex> lock(s_mutex);
    s_secrets.insert(secret);
}

void RemoveSecret(const std::string& secret)
{
    std::lock_guard<std::mutex> lock(s_mutex);
    const auto found = s_secrets.find(secret);
    if (found != s_secrets.end())
        s_secrets.erase(found);
}
} // namespace StreamLink
