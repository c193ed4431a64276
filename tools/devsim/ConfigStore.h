// The configuration records clients have set on one device, by record slot and
// channel, kept in memory and mirrored to files in the device's state folder
// ("<slot>_<channel>.rec", written to a temporary file and renamed) so that a
// restart of the device or the simulator keeps them.  A file "layout" beside them
// names the record layouts they hold; records of another layout are dropped on load
// and the device answers its defaults again.
//
// Thread-safe: every operation takes the store's own mutex.
#pragma once

#include <cstdint>
#include <map>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

namespace DevSim
{
// Files clients uploaded, kept like records in a slot no device command uses: certificates by
// kind (the channel is the certificate kind), in "<slot>_<kind>.rec".
constexpr uint32_t kUploadedCertificates = 0x00E00001;

class CConfigStore
{
public:
    // folder may be empty: nothing is persisted then.
    explicit CConfigStore(std::string folder);

    // Forgets what is in memory and reads the folder again.
    void Reload();
    bool Get(uint32_t slot, int32_t channel, std::vector<uint8_t>& record) const;
    // False when the record could not be written to disk (memory keeps it all the same).
    bool Put(uint32_t slot, int32_t channel, const std::vector<uint8_t>& record);
    // Forgets every record, in memory and on disk (a restore of the factory settings).
    // False when a file could not be removed.
    bool Clear();

private:
    std::string FileName(uint32_t slot, int32_t channel) const;
    bool IsRecordFile(const std::string& name, uint32_t& slot, int32_t& channel) const;
    bool HasCurrentLayout() const;
    bool WriteLayout() const;

    std::string m_folder;
    mutable std::mutex m_mutex;
    std::map<std::pair<uint32_t, int32_t>, std::vector<uint8_t>> m_records;
};
} // namespace DevSim
