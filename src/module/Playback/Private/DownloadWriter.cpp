// The downloader's file writer on the resuming stream file writer.
#include "module/Playback/Private/DownloadWriter.h"
#include "module/Playback/Private/StorageStreamEx.h"

namespace Dizid
{

namespace
{
class CStorageWriter : public CDownloadWriter
{
public:
    bool StartStorage(const std::string& path) override { return m_storage.StartStorage(path, true); }
    unsigned int InputData(const unsigned char* data, unsigned int length) override
    {
        return m_storage.InputData(data, length);
    }
    void StopStorage() override { m_storage.StopStorage(std::string()); }
    uint64_t GetWritten() const override { return m_storage.GetWritten(); }
    uint64_t GetLastErrorCode() const override { return m_storage.GetLastErrorCode(); }

private:
    CStorageStreamEx m_storage;
};
} // namespace

std::unique_ptr<CDownloadWriter> CDownloadWriter::CreateStorage()
{
    return std::make_unique<CStorageWriter>();
}

} // namespace Dizid
