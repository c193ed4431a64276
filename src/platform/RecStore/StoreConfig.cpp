#include "platform/RecStore/StoreConfig.h"

#include <cstring>

namespace RecStore
{
namespace
{
constexpr std::size_t kDefaultMaxRecordings = 64;
constexpr unsigned kDefaultCheckIntervalMs = 1000;

std::string WithoutFinalSeparator(std::string path)
{
    while (path.size() > 1 && (path.back() == '/' || path.back() == '\\'))
        path.pop_back();
    return path;
}

bool ReadFolders(const tagStoreInfo& info, std::vector<std::string>& folders)
{
    const tagStoreFolderNode* head = info.pFolderList;
    if (!head)
        return false;
    for (const tagStoreFolderNode* node = head->pNext; node && node != head; node = node->pNext)
    {
        const std::string path(node->szPath, strnlen(node->szPath, sizeof(node->szPath)));
        if (path.empty())
            return false;
        folders.push_back(WithoutFinalSeparator(path));
    }
    return !folders.empty();
}
} // namespace

bool MakeStoreConfig(const tagStoreInfo& info, tagStoreConfig& config)
{
    config = tagStoreConfig();
    if (!ReadFolders(info, config.folders))
        return false;
    config.maxRecordings = info.nMaxRecordings != 0 ? info.nMaxRecordings : kDefaultMaxRecordings;
    config.fileDurationUs = std::int64_t(info.nFileMinutes) * 60 * 1000000;
    config.overwrite = info.byOverwrite != 0;
    config.dayFolders = info.byDayFolders != 0;
    if (info.ullFileSizeBytes != 0)
        config.fileSizeLimit = info.ullFileSizeBytes;
    else if (info.nFileSizeGiB != 0)
        config.fileSizeLimit = std::uint64_t(info.nFileSizeGiB) << 30;
    config.freeSpaceLimit =
        info.ullFreeSpaceBytes != 0 ? info.ullFreeSpaceBytes : std::uint64_t(info.nFreeSpaceMiB) << 20;
    config.checkIntervalMs = info.nCheckIntervalMs != 0 ? info.nCheckIntervalMs : kDefaultCheckIntervalMs;
    config.message = info.pfnMessage;
    config.freeSpace = info.pfnFreeSpace;
    config.spaceUser = info.pSpaceUser;
    return true;
}

void DeliverMessages(RecStoreMessageCallback callback, MessageList& messages)
{
    MessageList taken;
    taken.swap(messages);
    if (!callback)
        return;
    for (tagStoreMessage& message : taken)
        callback(message.type, message.data.data(), message.length, message.user);
}

tagStoreMessage TextMessage(unsigned int type, const std::string& text, void* user)
{
    tagStoreMessage message;
    message.type = type;
    message.data.assign(text.begin(), text.end());
    message.data.push_back('\0');
    message.length = static_cast<unsigned int>(text.size());
    message.user = user;
    return message;
}

} // namespace RecStore
