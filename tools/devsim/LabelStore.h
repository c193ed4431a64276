// The record labels of one device: named instants in its channels' recordings, kept in
// memory and mirrored to "labels.txt" in the device's state folder (written to a
// temporary file and renamed), so that they survive a restart.
//
// Thread-safe: every operation takes the store's own mutex.
#pragma once

#include <cstdint>
#include <mutex>
#include <string>
#include <vector>

namespace DevSim
{
struct tagLabel
{
    std::string id; // 32 hexadecimal digits
    uint32_t channel = 0;
    int64_t time = 0;
    std::string name; // bytes, at most 40
};

class CLabelStore
{
public:
    // folder may be empty: nothing is persisted then.  Reads the folder's labels.
    explicit CLabelStore(std::string folder);

    // Adds a label and gives its new identifier; false when none could be made.
    bool Insert(uint32_t channel, int64_t time, const std::string& name, std::string& id);
    // False when no label has that identifier.
    bool Rename(const std::string& id, const std::string& name);
    // Removes every label named; false, removing none, when one is unknown.
    bool Remove(const std::vector<std::string>& ids);
    // The labels of a channel in [from, to] whose name contains filter (empty: all), by time.
    std::vector<tagLabel> Find(uint32_t channel, int64_t from, int64_t to, const std::string& filter) const;

private:
    void Load();
    // False when the file could not be written (memory keeps the change all the same).
    bool Save() const;

    std::string m_folder;
    mutable std::mutex m_mutex;
    std::vector<tagLabel> m_labels;
};
} // namespace DevSim
