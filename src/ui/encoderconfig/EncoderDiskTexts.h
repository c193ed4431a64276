// The HDD page's texts of the disk codes and its choice of storage modes: pure functions of the
// device's answers, for the page and for table tests.
#pragma once

#include <QString>

#include <vector>

namespace qDizid
{
namespace EncoderConfig
{

// A disk's status in the disk configuration; empty for a code not known.
QString DiskStatusText(int code);
// A disk slot's state in the work state.
QString DiskStateText(int code);
QString DiskAttributeText(int code);
QString DiskTypeText(int code);

enum StorageMode
{
    StorageGroups = 0,
    StorageQuota = 1,
    StorageDrawFrame = 2,
};

struct tagStorageInput
{
    bool basicRead = false;
    bool softwarePresent = false;
    bool groupConfig = false; // "HDgroupConfig"
    bool noDiskQuota = false; // "NotSupportDiskQuota"
    bool drawFrame = false;   // "DrawFrameRecord"
    bool quotaByType = false; // the device type takes quotas
};

struct tagStorageModes
{
    std::vector<int> offered; // the modes the box lists, in order
    bool groupButton = false;
    bool quotaButton = false;
    bool drawFrameButton = false;
    bool frameShown = true;
};
tagStorageModes StorageModes(const tagStorageInput& input);
// Whether the channel quotas are read.
bool QuotasRead(const tagStorageInput& input);

} // namespace EncoderConfig
} // namespace qDizid
