// One open recording of the store: takes its header and stream data apart,
// writes its frames into .mp4 files, splits them, and reacts to full folders.
//
// Threads: Input and Stop from any thread, one at a time (own mutex); the
// messages they make are handed back to the caller, which delivers them after
// releasing its locks.
#pragma once

#include "platform/RecStore/Mp4Writer.h"
#include "platform/RecStore/SpaceWatcher.h"
#include "platform/RecStore/StoreConfig.h"
#include "platform/RecStore/StoreIndex.h"
#include "platform/StreamParse/StreamAnalyzer.h"

#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace RecStore
{

class CStoreRecording
{
public:
    CStoreRecording(std::string key, void* user, const tagStoreConfig& config, CSpaceWatcher& space,
                    std::vector<std::unique_ptr<CStoreIndex>>& indexes);
    CStoreRecording(const CStoreRecording&) = delete;
    CStoreRecording& operator=(const CStoreRecording&) = delete;

    // RECSTORE_ERR_NONE or the error number; messages for the user go to out.
    int Input(int type, const std::uint8_t* data, std::size_t size, MessageList& out);

    // Closes the file (a frame whose end has not come is left out); later
    // calls are refused.
    void Stop(MessageList& out);

private:
    int TakeHeader(const std::uint8_t* data, std::size_t size, MessageList& out);
    int TakeUnits(MessageList& out);
    int TakeUnit(const StreamParse::tagAnalyzedUnit& unit, MessageList& out);
    int TakeVideo(const StreamParse::tagAnalyzedUnit& unit, MessageList& out);
    bool HasSpace(MessageList& out);
    void AnnounceFull(MessageList& out);
    int StartFile(const StreamParse::tagAnalyzedUnit& key, MessageList& out);
    void EndFile(std::uint32_t closeReason, MessageList& out);
    bool NeedsSplit(const StreamParse::tagAnalyzedUnit& key, std::uint32_t& closeReason) const;
    int WriteFailed(MessageList& out);
    tagStoreMessage FileMessage(unsigned int type, std::uint32_t closeReason, std::uint64_t size) const;

    std::mutex m_mutex;
    const std::string m_strKey;
    const std::string m_strSafeKey;
    void* const m_pUser;
    const tagStoreConfig& m_config;
    CSpaceWatcher& m_space;
    std::vector<std::unique_ptr<CStoreIndex>>& m_indexes;

    bool m_bStopped = false;
    bool m_bHasHeader = false;
    bool m_bFullAnnounced = false;
    StreamFormat::tagStreamHeader m_header{};
    StreamParse::CStreamAnalyzer m_analyzer;
    StreamParse::tagAnalyzedUnit m_unit; // reused for every unit

    CMp4Writer m_writer;
    std::string m_strFilePath;
    int m_nFolder = -1;
    std::int64_t m_nFileStartWallUs = -1;
    std::int64_t m_nFileLastWallUs = -1;
    std::int64_t m_nFileStartMediaUs = 0;
    std::uint32_t m_nFrames = 0;
};

} // namespace RecStore
