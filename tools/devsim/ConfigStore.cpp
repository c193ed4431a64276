// Records in memory and on disk.
#include "ConfigStore.h"

#include <cstdio>
#include <dirent.h>
#include <fstream>
#include <iterator>
#include <sys/stat.h>

namespace DevSim
{
namespace
{
constexpr size_t kMaxRecordFile = 1024 * 1024;
// The record layouts the files hold.  Files of another layout (or of a folder written
// before layouts were versioned) are dropped on load: the device builds its records
// afresh from its profile rather than misreading old bytes.
constexpr const char* kLayoutVersion = "4";
constexpr const char* kLayoutFile = "layout";

void MakeFolders(const std::string& path)
{
    for (size_t slash = path.find('/', 1);; slash = path.find('/', slash + 1))
    {
        ::mkdir(path.substr(0, slash).c_str(), 0755);
        if (slash == std::string::npos)
        {
            break;
        }
    }
}
} // namespace

CConfigStore::CConfigStore(std::string folder) : m_folder(std::move(folder))
{
    Reload();
}

std::string CConfigStore::FileName(uint32_t slot, int32_t channel) const
{
    return m_folder + "/" + std::to_string(slot) + "_" + std::to_string(channel) + ".rec";
}

bool CConfigStore::IsRecordFile(const std::string& name, uint32_t& slot, int32_t& channel) const
{
    unsigned int number = 0;
    int at = 0;
    char tail[8] = {};
    // Only our own files: "<slot>_<channel>.rec" and nothing after it.
    if (std::sscanf(name.c_str(), "%u_%d.%4s", &number, &at, tail) != 3 || std::string(tail) != "rec" ||
        FileName(number, at) != m_folder + "/" + name)
    {
        return false;
    }
    slot = number;
    channel = at;
    return true;
}

bool CConfigStore::HasCurrentLayout() const
{
    std::ifstream file(m_folder + "/" + kLayoutFile);
    std::string version;
    return std::getline(file, version) && version == kLayoutVersion;
}

bool CConfigStore::WriteLayout() const
{
    MakeFolders(m_folder);
    std::ofstream file(m_folder + "/" + kLayoutFile, std::ios::trunc);
    file << kLayoutVersion << "\n";
    return file.good();
}

void CConfigStore::Reload()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_records.clear();
    if (m_folder.empty())
    {
        return;
    }
    DIR* dir = ::opendir(m_folder.c_str());
    if (dir == nullptr)
    {
        return;
    }
    const bool current = HasCurrentLayout();
    while (const dirent* entry = ::readdir(dir))
    {
        uint32_t slot = 0;
        int32_t channel = 0;
        if (!IsRecordFile(entry->d_name, slot, channel))
        {
            continue;
        }
        const std::string path = m_folder + "/" + entry->d_name;
        if (!current)
        {
            std::remove(path.c_str());
            continue;
        }
        std::ifstream file(path, std::ios::binary);
        std::vector<uint8_t> record((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
        if ((file.good() || file.eof()) && record.size() <= kMaxRecordFile)
        {
            m_records[{slot, channel}] = std::move(record);
        }
    }
    ::closedir(dir);
    if (!current)
    {
        WriteLayout();
    }
}

bool CConfigStore::Get(uint32_t slot, int32_t channel, std::vector<uint8_t>& record) const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    const auto found = m_records.find({slot, channel});
    if (found == m_records.end())
    {
        return false;
    }
    record = found->second;
    return true;
}

bool CConfigStore::Put(uint32_t slot, int32_t channel, const std::vector<uint8_t>& record)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_records[{slot, channel}] = record;
    if (m_folder.empty())
    {
        return true;
    }
    if (!HasCurrentLayout() && !WriteLayout())
    {
        return false;
    }
    const std::string target = FileName(slot, channel);
    const std::string temporary = target + ".tmp";
    {
        std::ofstream file(temporary, std::ios::binary | std::ios::trunc);
        file.write(reinterpret_cast<const char*>(record.data()), static_cast<std::streamsize>(record.size()));
        if (!file.good())
        {
            return false;
        }
    }
    return std::rename(temporary.c_str(), target.c_str()) == 0;
}

bool CConfigStore::Clear()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    bool removed = true;
    for (const auto& record : m_records)
    {
        if (!m_folder.empty() && std::remove(FileName(record.first.first, record.first.second).c_str()) != 0)
        {
            removed = false;
        }
    }
    m_records.clear();
    return removed;
}
} // namespace DevSim
