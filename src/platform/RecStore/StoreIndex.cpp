#include "platform/RecStore/StoreIndex.h"

#include "platform/RecStore/RecStore.h"
#include "platform/RecStore/StoreNaming.h"

#include <cstdio>
#include <fstream>

namespace RecStore
{
namespace
{
constexpr const char* kIndexName = "/.recstore-index";
} // namespace

CStoreIndex::CStoreIndex(std::string folder) : m_strFolder(std::move(folder)) {}

std::string CStoreIndex::IndexPath() const
{
    return m_strFolder + kIndexName;
}

int CStoreIndex::Load()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_files.clear();
    std::ifstream in(IndexPath());
    std::string line;
    while (in && std::getline(in, line))
    {
        if (IsStoreRelativePath(line))
            m_files.push_back(line);
    }
    if (in.bad())
        return RECSTORE_ERR_INDEX_INIT;
    std::ofstream probe(IndexPath(), std::ios::app);
    return probe ? RECSTORE_ERR_NONE : RECSTORE_ERR_INDEX_CREATE;
}

bool CStoreIndex::Add(const std::string& path)
{
    const std::string prefix = m_strFolder + "/";
    if (path.compare(0, prefix.size(), prefix) != 0)
        return false;
    const std::string relative = path.substr(prefix.size());
    if (!IsStoreRelativePath(relative))
        return false;
    std::lock_guard<std::mutex> lock(m_mutex);
    m_files.push_back(relative);
    std::ofstream out(IndexPath(), std::ios::app);
    out << relative << '\n';
    return static_cast<bool>(out);
}

bool CStoreIndex::TakeOldest(std::string& path)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (m_files.empty())
        return false;
    path = m_strFolder + "/" + m_files.front();
    m_files.pop_front();
    Rewrite();
    return true;
}

// Written beside the index and renamed over it, so a crash leaves the old or the new list.
bool CStoreIndex::Rewrite()
{
    const std::string temporary = IndexPath() + ".tmp";
    {
        std::ofstream out(temporary, std::ios::trunc);
        for (const std::string& file : m_files)
            out << file << '\n';
        if (!out)
            return false;
    }
    return std::rename(temporary.c_str(), IndexPath().c_str()) == 0;
}

} // namespace RecStore
