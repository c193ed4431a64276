#include "module/Public/Utility.h"

#include "module/Log/logmodule/HiddenCharacters.h"

#include "platform/DOD/DOD.h"

#include <algorithm>
#include <arpa/inet.h>
#include <atomic>
#include <cctype>
#include <cstdio>
#include <cstring>

namespace Dizid
{

namespace
{
bool IsSeparator(char c)
{
    return c == '/' || c == '\\';
}

bool IsUsablePath(const char* path)
{
    return path != nullptr && std::strlen(path) <= kMaxHelperPath;
}

// Reads one field of one or two digits at text[at]; advances at.  -1 when there is none.
int ReadTimeField(const char* text, std::size_t& at)
{
    int value = 0;
    std::size_t digits = 0;
    while (std::isdigit(static_cast<unsigned char>(text[at])))
    {
        if (++digits > 2)
            return -1;
        value = value * 10 + (text[at++] - '0');
    }
    return digits == 0 ? -1 : value;
}

// Reads one number of a dotted address, blanks allowed around it; -1 when it has no
// digit, 256 for any value of 256 or more (saturated: no overflow on long digit runs).
int ReadAddressNumber(const char*& text)
{
    while (*text == ' ')
        ++text;
    int value = -1;
    while (std::isdigit(static_cast<unsigned char>(*text)))
    {
        const int digit = *text++ - '0';
        value = value < 0 ? digit : std::min(value * 10 + digit, 256);
    }
    while (*text == ' ')
        ++text;
    return value;
}

std::string FormatIPv6(const unsigned char bytes[16])
{
    char text[40];
    int at = 0;
    for (int group = 0; group < 8; ++group)
        at += std::snprintf(text + at, sizeof text - at, group == 0 ? "%02x%02x" : ":%02x%02x",
                            bytes[2 * group], bytes[2 * group + 1]);
    return text;
}

// An entry of the runtime's address list as the caller expects it; empty for other families.
std::string AddressText(const DOD_ADDRINFO& entry)
{
    unsigned char bytes[16] = {};
    if (entry.family == AF_INET && DOD_InetPton(AF_INET, entry.address, bytes) == 1)
    {
        char text[16];
        std::snprintf(text, sizeof text, "%d.%d.%d.%d", bytes[0], bytes[1], bytes[2], bytes[3]);
        return text;
    }
    if (entry.family == AF_INET6 && DOD_InetPton(AF_INET6, entry.address, bytes) == 1)
        return FormatIPv6(bytes);
    return std::string();
}

bool DeleteEntries(const std::string& folder, DOD_HANDLE dir)
{
    char name[256];
    int isDir = 0;
    while (DOD_FindFile(dir, name, sizeof name, &isDir) == 0)
    {
        const std::string child = folder + "/" + name;
        if (child.size() > kMaxHelperPath)
            return false;
        const bool deleted = isDir ? DeleteDir(child.c_str()) : DOD_DeleteFile(child.c_str()) == 0;
        if (!deleted)
            return false;
    }
    return true;
}
} // namespace

const std::string& GetCurExeDir()
{
    static std::string s_exeDir;
    static std::atomic<bool> s_known{false};
    static DOD_Mutex s_mutex;
    if (s_known.load(std::memory_order_acquire))
        return s_exeDir;
    DOD_MutexGuard lock(s_mutex);
    if (!s_known.load(std::memory_order_relaxed))
    {
        char path[260] = {};
        DOD_GetCurExePath(path, sizeof path);
        std::string full(path);
        const std::size_t last = full.find_last_of("/\\");
        if (last != std::string::npos)
        {
            s_exeDir = full.substr(0, last + 1);
            s_known.store(true, std::memory_order_release);
        }
    }
    return s_exeDir;
}

void MakeFullPathDir(const char* path)
{
    if (!IsUsablePath(path))
        return;
    std::string folder;
    for (const char* c = path; *c != '\0'; ++c)
    {
        if (IsSeparator(*c) && !folder.empty())
            DOD_MakeDir(folder.c_str());
        folder += IsSeparator(*c) ? '/' : *c;
    }
}

bool DeleteDir(const char* path)
{
    if (!IsUsablePath(path))
        return false;
    // A link is removed itself: following it would delete what lies outside the tree.
    if (DOD_IsSymLink(path) == 1)
        return DOD_DeleteFile(path) == 0;
    DOD_HANDLE dir = DOD_OpenDir(path);
    if (dir == nullptr)
        return DOD_DeleteFile(path) == 0;
    const bool emptied = DeleteEntries(path, dir);
    DOD_CloseDir(dir);
    return emptied && DOD_RemoveDir(path) == 0;
}

bool IsStrTimeValid(const char* text)
{
    if (text == nullptr)
        return false;
    std::size_t at = 0;
    const int limits[3] = {23, 59, 59};
    for (int field = 0; field < 3; ++field)
    {
        if (field > 0 && text[at++] != ':')
            return false;
        const int value = ReadTimeField(text, at);
        if (value < 0 || value > limits[field])
            return false;
    }
    return text[at] == '\0';
}

bool checkIPStr(char* text, unsigned long* address)
{
    unsigned long result = 0;
    bool valid = text != nullptr;
    if (valid && *text != '\0')
    {
        valid = std::strspn(text, "0123456789 .") == std::strlen(text);
        const char* at = text;
        for (int part = 0; valid && part < 4; ++part)
        {
            if (part > 0 && *at++ != '.')
                valid = false;
            const int number = valid ? ReadAddressNumber(at) : -1;
            valid = valid && number >= 0 && number < 256;
            result = (result << 8) | static_cast<unsigned long>(number & 0xFF);
        }
        valid = valid && *at == '\0';
    }
    if (address != nullptr)
        *address = valid ? result : 0;
    return valid;
}

std::vector<std::string> GetAddressByName(const std::string& host)
{
    std::vector<std::string> texts;
    DOD_ADDRINFO* list = nullptr;
    if (host.empty() || DOD_GetAddressInfo(host.c_str(), nullptr, nullptr, &list) != 0)
        return texts;
    for (const DOD_ADDRINFO* entry = list; entry != nullptr; entry = entry->next)
    {
        std::string text = AddressText(*entry);
        if (!text.empty())
            texts.push_back(std::move(text));
    }
    DOD_FreeAddressInfo(list);
    return texts;
}

uint64_t GetProcessPagefileUsage()
{
    return 0;
}

std::string DeviceFieldText(const char* field, std::size_t size)
{
    return WithoutHiddenCharacters(field, strnlen(field, size));
}

} // namespace Dizid
