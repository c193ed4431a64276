#include "platform/RecStore/StoreRecording.h"

#include "platform/RecStore/StoreNaming.h"

#include <cstring>
#include <filesystem>
#include <system_error>

namespace RecStore
{
namespace
{
using StreamParse::EUnitKind;
using StreamParse::tagAnalyzedUnit;

// Two headers describe the same media (the base time may differ).
bool SameMedia(const StreamFormat::tagStreamHeader& a, const StreamFormat::tagStreamHeader& b)
{
    return a.videoCodec == b.videoCodec && a.width == b.width && a.height == b.height &&
           a.audioCodec == b.audioCodec && a.audioSampleRate == b.audioSampleRate &&
           a.audioChannels == b.audioChannels;
}

template <std::size_t N>
void CopyText(char (&target)[N], const std::string& source)
{
    const std::size_t length = source.size() < N - 1 ? source.size() : N - 1;
    std::memcpy(target, source.data(), length);
    target[length] = '\0';
}

std::uint64_t FileSize(const std::string& path)
{
    std::error_code error;
    const std::uintmax_t size = std::filesystem::file_size(path, error);
    return error ? 0 : static_cast<std::uint64_t>(size);
}
} // namespace

CStoreRecording::CStoreRecording(std::string key, void* user, const tagStoreConfig& config,
                                 CSpaceWatcher& space, std::vector<std::unique_ptr<CStoreIndex>>& indexes)
    : m_strKey(std::move(key)), m_strSafeKey(SafeFileKey(m_strKey)), m_pUser(user), m_config(config),
      m_space(space), m_indexes(indexes)
{
}

int CStoreRecording::Input(int type, const std::uint8_t* data, std::size_t size, MessageList& out)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (m_bStopped || !data || size == 0)
        return RECSTORE_ERR_PARAMETER;
    if (type == RECSTORE_DATA_HEADER)
        return TakeHeader(data, size, out);
    if (!m_bHasHeader)
        return RECSTORE_ERR_NONE; // nothing can be written before the header says what the data are
    if (!m_analyzer.Input(data, size))
    {
        // Start over at the next whole packet rather than hold ever more data.
        std::uint8_t header[StreamFormat::kStreamHeaderSize];
        StreamFormat::EncodeStreamHeader(m_header, header);
        m_analyzer.Open(header);
        return RECSTORE_ERR_ANALYSIS;
    }
    return TakeUnits(out);
}

void CStoreRecording::Stop(MessageList& out)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (m_bStopped)
        return;
    m_bStopped = true;
    // A frame still waiting for its end is left out: cut short it would not decode.
    EndFile(RECSTORE_CLOSE_STOPPED, out);
}

int CStoreRecording::TakeHeader(const std::uint8_t* data, std::size_t size, MessageList& out)
{
    StreamFormat::tagStreamHeader header{};
    if (!StreamFormat::DecodeStreamHeader(data, size, header))
        return RECSTORE_ERR_PARAMETER;
    if (m_bHasHeader && !SameMedia(m_header, header))
        EndFile(RECSTORE_CLOSE_NEW_HEADER, out);
    m_header = header;
    m_bHasHeader = true;
    m_analyzer.Open(data);
    return RECSTORE_ERR_NONE;
}

int CStoreRecording::TakeUnits(MessageList& out)
{
    int first = RECSTORE_ERR_NONE;
    while (m_analyzer.Next(m_unit))
    {
        const int result = TakeUnit(m_unit, out);
        if (first == RECSTORE_ERR_NONE)
            first = result;
    }
    return first;
}

int CStoreRecording::TakeUnit(const tagAnalyzedUnit& unit, MessageList& out)
{
    if ((unit.kind != EUnitKind::Video && unit.kind != EUnitKind::Audio) || unit.mediaUs < 0 ||
        unit.payload.empty())
        return RECSTORE_ERR_NONE;
    if (!HasSpace(out))
        return RECSTORE_ERR_NONE; // dropped until space comes back
    if (unit.kind == EUnitKind::Video)
        return TakeVideo(unit, out);
    if (m_writer.IsOpen() && !m_writer.WriteAudio(unit.payload.data(), unit.payload.size(), unit.mediaUs))
        return WriteFailed(out);
    return RECSTORE_ERR_NONE;
}

int CStoreRecording::TakeVideo(const tagAnalyzedUnit& unit, MessageList& out)
{
    std::uint32_t closeReason = 0;
    if (unit.key && m_writer.IsOpen() && NeedsSplit(unit, closeReason))
        EndFile(closeReason, out);
    if (unit.key && !m_writer.IsOpen())
    {
        const int started = StartFile(unit, out);
        if (started != RECSTORE_ERR_NONE)
            return started;
    }
    if (!m_writer.IsOpen())
        return RECSTORE_ERR_NONE; // a file starts at a key frame
    if (!m_writer.WriteVideo(unit.payload.data(), unit.payload.size(), unit.key, unit.mediaUs, unit.decodeUs))
        return WriteFailed(out);
    ++m_nFrames;
    if (unit.wallUs >= 0)
        m_nFileLastWallUs = unit.wallUs;
    return RECSTORE_ERR_NONE;
}

// A file in a full folder ends; data wait for a folder with space.
bool CStoreRecording::HasSpace(MessageList& out)
{
    if (m_writer.IsOpen() && m_space.IsFull(static_cast<std::size_t>(m_nFolder)))
        EndFile(RECSTORE_CLOSE_DISK_FULL, out);
    if (m_writer.IsOpen() || m_space.PickFolder() >= 0)
    {
        m_bFullAnnounced = false;
        return true;
    }
    AnnounceFull(out);
    return false;
}

void CStoreRecording::AnnounceFull(MessageList& out)
{
    if (m_bFullAnnounced)
        return;
    m_bFullAnnounced = true;
    const std::size_t folder = m_nFolder >= 0 ? static_cast<std::size_t>(m_nFolder) : 0;
    out.push_back(TextMessage(RECSTORE_MSG_DISK_FULL, m_config.folders[folder], m_pUser));
}

int CStoreRecording::StartFile(const tagAnalyzedUnit& key, MessageList& out)
{
    const int folder = m_space.PickFolder();
    if (folder < 0)
    {
        AnnounceFull(out);
        return RECSTORE_ERR_DISK_FULL;
    }
    const std::string path = ReserveNewFile(m_config.folders[static_cast<std::size_t>(folder)],
                                            m_config.dayFolders, m_strSafeKey, key.wallUs);
    if (path.empty())
        return RECSTORE_ERR_FILE;
    if (!m_writer.Open(path, m_header, key.payload.data(), key.payload.size(), key.decodeUs, key.wallUs))
    {
        std::error_code ignored;
        std::filesystem::remove(path, ignored);
        if (!m_writer.NoSpace())
            return RECSTORE_ERR_FILE;
        m_space.ReportFull(static_cast<std::size_t>(folder));
        return RECSTORE_ERR_DISK_FULL;
    }
    m_strFilePath = path;
    m_nFolder = folder;
    m_nFileStartWallUs = m_nFileLastWallUs = key.wallUs;
    m_nFileStartMediaUs = key.mediaUs;
    m_nFrames = 0;
    out.push_back(FileMessage(RECSTORE_MSG_FILE_CREATED, 0, 0));
    return RECSTORE_ERR_NONE;
}

void CStoreRecording::EndFile(std::uint32_t closeReason, MessageList& out)
{
    if (!m_writer.IsOpen())
        return;
    if (!m_writer.Close() && m_writer.NoSpace())
        m_space.ReportFull(static_cast<std::size_t>(m_nFolder));
    m_indexes[static_cast<std::size_t>(m_nFolder)]->Add(m_strFilePath);
    out.push_back(FileMessage(RECSTORE_MSG_FILE_CLOSED, closeReason, FileSize(m_strFilePath)));
}

bool CStoreRecording::NeedsSplit(const tagAnalyzedUnit& key, std::uint32_t& closeReason) const
{
    if (m_writer.MediaBytes() >= m_config.fileSizeLimit)
        closeReason = RECSTORE_CLOSE_SIZE;
    else if (m_config.fileDurationUs > 0 && key.mediaUs - m_nFileStartMediaUs >= m_config.fileDurationUs)
        closeReason = RECSTORE_CLOSE_TIME;
    else
        return false;
    return true;
}

int CStoreRecording::WriteFailed(MessageList& out)
{
    const bool noSpace = m_writer.NoSpace();
    if (noSpace)
        m_space.ReportFull(static_cast<std::size_t>(m_nFolder));
    EndFile(noSpace ? RECSTORE_CLOSE_DISK_FULL : RECSTORE_CLOSE_WRITE_ERROR, out);
    if (noSpace && m_space.PickFolder() < 0)
        AnnounceFull(out);
    return noSpace ? RECSTORE_ERR_DISK_FULL : RECSTORE_ERR_FILE;
}

tagStoreMessage CStoreRecording::FileMessage(unsigned int type, std::uint32_t closeReason,
                                             std::uint64_t size) const
{
    tagStoreFileRecord record;
    std::memset(&record, 0, sizeof(record));
    CopyText(record.szKey, m_strKey);
    record.llStartTimeUs = m_nFileStartWallUs;
    record.llStopTimeUs = m_nFileLastWallUs;
    record.ullFileSize = size;
    record.nVideoFrames = m_nFrames;
    record.nCloseReason = closeReason;
    CopyText(record.szPath, m_strFilePath);
    tagStoreMessage message;
    message.type = type;
    message.data.assign(reinterpret_cast<const char*>(&record),
                        reinterpret_cast<const char*>(&record) + sizeof(record));
    message.length = static_cast<unsigned int>(sizeof(record));
    message.user = m_pUser;
    return message;
}

} // namespace RecStore
