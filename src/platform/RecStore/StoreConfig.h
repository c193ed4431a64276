// The store's set-up as the store uses it, and the messages it hands out.
#pragma once

#include "platform/RecStore/RecStore.h"

#include <cstdint>
#include <string>
#include <vector>

namespace RecStore
{

struct tagStoreConfig
{
    std::vector<std::string> folders; // without a final "/"
    std::size_t maxRecordings = 64;
    std::int64_t fileDurationUs = 0; // 0: no time limit
    bool overwrite = false;
    bool dayFolders = false;
    std::uint64_t fileSizeLimit = std::uint64_t(1) << 30;
    std::uint64_t freeSpaceLimit = 0;
    unsigned checkIntervalMs = 1000;
    RecStoreMessageCallback message = nullptr;
    RecStoreSpaceQuery freeSpace = nullptr;
    void* spaceUser = nullptr;
};

// False when the set-up names no folder or a folder path is empty.
bool MakeStoreConfig(const tagStoreInfo& info, tagStoreConfig& config);

struct tagStoreMessage
{
    unsigned int type = 0;
    std::vector<char> data;
    unsigned int length = 0; // of a text: without its terminating zero
    void* user = nullptr;
};
using MessageList = std::vector<tagStoreMessage>;

// Hands every message to the callback, in order, and empties the list.
void DeliverMessages(RecStoreMessageCallback callback, MessageList& messages);

// A message whose data are a zero-terminated text.
tagStoreMessage TextMessage(unsigned int type, const std::string& text, void* user);

} // namespace RecStore
