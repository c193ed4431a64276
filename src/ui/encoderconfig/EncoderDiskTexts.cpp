#include "ui/encoderconfig/EncoderDiskTexts.h"

#include <QCoreApplication>

#include <map>

namespace qDizid
{
namespace EncoderConfig
{
namespace
{
QString DiskText(const std::map<int, const char*>& table, int code)
{
    const auto found = table.find(code);
    return found == table.end() ? QString() : QCoreApplication::translate("CDeviceConfig", found->second);
}
} // namespace

QString DiskStatusText(int code)
{
    static const std::map<int, const char*> texts = {
        {0, QT_TRANSLATE_NOOP("CDeviceConfig", "Normal Status")},
        {1, QT_TRANSLATE_NOOP("CDeviceConfig", "Raw")},
        {2, QT_TRANSLATE_NOOP("CDeviceConfig", "Error")},
        {3, QT_TRANSLATE_NOOP("CDeviceConfig", "SMART State")},
        {4, QT_TRANSLATE_NOOP("CDeviceConfig", "Unmatched")},
        {5, QT_TRANSLATE_NOOP("CDeviceConfig", "Sleep")},
        {6, QT_TRANSLATE_NOOP("CDeviceConfig", "Off Line")},
        {7, QT_TRANSLATE_NOOP("CDeviceConfig", "Normal and Scalable")},
        {14, QT_TRANSLATE_NOOP("CDeviceConfig", "No HDD Found ")}};
    return DiskText(texts, code);
}

QString DiskStateText(int code)
{
    static const std::map<int, const char*> texts = {
        {0, QT_TRANSLATE_NOOP("CDeviceConfig", "Active")},
        {1, QT_TRANSLATE_NOOP("CDeviceConfig", "Hibernation")},
        {2, QT_TRANSLATE_NOOP("CDeviceConfig", "Error")},
        {3, QT_TRANSLATE_NOOP("CDeviceConfig", "Hibernation Error")},
        {4, QT_TRANSLATE_NOOP("CDeviceConfig", "Raw")},
        {5, QT_TRANSLATE_NOOP("CDeviceConfig", "Off Line")},
        {6, QT_TRANSLATE_NOOP("CDeviceConfig", "Formatting HDD ")},
        {14, QT_TRANSLATE_NOOP("CDeviceConfig", "No HDD Found ")}};
    return DiskText(texts, code);
}

QString DiskAttributeText(int code)
{
    static const std::map<int, const char*> texts = {
        {0, QT_TRANSLATE_NOOP("CDeviceConfig", "Read-Write")},
        {1, QT_TRANSLATE_NOOP("CDeviceConfig", "Redundant Disk")},
        {2, QT_TRANSLATE_NOOP("CDeviceConfig", "Read-only Disk")}};
    return DiskText(texts, code);
}

QString DiskTypeText(int code)
{
    static const std::map<int, const char*> texts = {{0, QT_TRANSLATE_NOOP("CDeviceConfig", "Local")},
                                                     {1, QT_TRANSLATE_NOOP("CDeviceConfig", "ESATA")},
                                                     {2, QT_TRANSLATE_NOOP("CDeviceConfig", "NAS")},
                                                     {3, QT_TRANSLATE_NOOP("CDeviceConfig", "iSCSI")},
                                                     {4, QT_TRANSLATE_NOOP("CDeviceConfig", "Virtual Disk")}};
    return DiskText(texts, code);
}

bool QuotasRead(const tagStorageInput& input)
{
    return input.basicRead ? !input.noDiskQuota : input.quotaByType;
}

tagStorageModes StorageModes(const tagStorageInput& input)
{
    tagStorageModes modes;
    const bool software = input.basicRead && input.softwarePresent;
    modes.groupButton = !software || input.groupConfig;
    if (modes.groupButton)
        modes.offered.push_back(StorageGroups);
    modes.quotaButton = QuotasRead(input);
    if (modes.quotaButton)
        modes.offered.push_back(StorageQuota);
    modes.drawFrameButton = software && input.drawFrame;
    if (modes.drawFrameButton)
        modes.offered.push_back(StorageDrawFrame);
    modes.frameShown = !modes.offered.empty();
    return modes;
}

} // namespace EncoderConfig
} // namespace qDizid
