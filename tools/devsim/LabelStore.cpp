// Labels in memory and in one text file: "<id> <channel> <time> <name in hex>" per line.
#include "LabelStore.h"

#include "platform/DevWire/DevWire.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace DevSim
{
namespace
{
constexpr size_t kMaxName = 40;
constexpr char kHex[] = "0123456789abcdef";

std::string ToHex(const std::string& bytes)
{
    std::string text;
    for (unsigned char c : bytes)
    {
        text += kHex[c >> 4];
        text += kHex[c & 15];
    }
    return text.empty() ? "-" : text;
}

bool FromHex(const std::string& text, std::string& bytes)
{
    bytes.clear();
    if (text == "-")
    {
        return true;
    }
    if (text.size() % 2 != 0 || text.size() > 2 * kMaxName)
    {
        return false;
    }
    for (size_t i = 0; i < text.size(); i += 2)
    {
        unsigned value = 0;
        if (std::sscanf(text.substr(i, 2).c_str(), "%2x", &value) != 1)
        {
            return false;
        }
        bytes += static_cast<char>(value);
    }
    return true;
}

bool NewId(std::string& id)
{
    uint8_t random[16];
    if (!DevWire::RandomBytes(random, sizeof random))
    {
        return false;
    }
    id = ToHex(std::string(reinterpret_cast<const char*>(random), sizeof random));
    return true;
}
} // namespace

CLabelStore::CLabelStore(std::string folder) : m_folder(std::move(folder))
{
    Load();
}

void CLabelStore::Load()
{
    if (m_folder.empty())
    {
        return;
    }
    std::ifstream file(m_folder + "/labels.txt");
    std::string line;
    while (std::getline(file, line))
    {
        std::istringstream words(line);
        tagLabel label;
        std::string hexName;
        if (words >> label.id >> label.channel >> label.time >> hexName && FromHex(hexName, label.name))
        {
            m_labels.push_back(std::move(label));
        }
    }
}

bool CLabelStore::Save() const
{
    if (m_folder.empty())
    {
        return true;
    }
    std::error_code ignored;
    std::filesystem::create_directories(m_folder, ignored);
    const std::string target = m_folder + "/labels.txt";
    const std::string temporary = target + ".tmp";
    {
        std::ofstream file(temporary, std::ios::trunc);
        for (const tagLabel& label : m_labels)
        {
            file << label.id << ' ' << label.channel << ' ' << label.time << ' ' << ToHex(label.name) << '\n';
        }
        if (!file.good())
        {
            return false;
        }
    }
    return std::rename(temporary.c_str(), target.c_str()) == 0;
}

bool CLabelStore::Insert(uint32_t channel, int64_t time, const std::string& name, std::string& id)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (!NewId(id))
    {
        return false;
    }
    m_labels.push_back(tagLabel{id, channel, time, name.substr(0, kMaxName)});
    Save();
    return true;
}

bool CLabelStore::Rename(const std::string& id, const std::string& name)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    const auto found = std::find_if(m_labels.begin(), m_labels.end(),
                                    [&id](const tagLabel& label) { return label.id == id; });
    if (found == m_labels.end())
    {
        return false;
    }
    found->name = name.substr(0, kMaxName);
    Save();
    return true;
}

bool CLabelStore::Remove(const std::vector<std::string>& ids)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    const auto known = [this](const std::string& id)
    {
        return std::any_of(m_labels.begin(), m_labels.end(),
                           [&id](const tagLabel& label) { return label.id == id; });
    };
    if (ids.empty() || !std::all_of(ids.begin(), ids.end(), known))
    {
        return false;
    }
    m_labels.erase(std::remove_if(m_labels.begin(), m_labels.end(),
                                  [&ids](const tagLabel& label)
                                  { return std::find(ids.begin(), ids.end(), label.id) != ids.end(); }),
                   m_labels.end());
    Save();
    return true;
}

std::vector<tagLabel> CLabelStore::Find(uint32_t channel, int64_t from, int64_t to,
                                        const std::string& filter) const
{
    std::vector<tagLabel> found;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        for (const tagLabel& label : m_labels)
        {
            if (label.channel == channel && label.time >= from && label.time <= to &&
                label.name.find(filter) != std::string::npos)
            {
                found.push_back(label);
            }
        }
    }
    std::stable_sort(found.begin(), found.end(),
                     [](const tagLabel& a, const tagLabel& b) { return a.time < b.time; });
    return found;
}
} // namespace DevSim
