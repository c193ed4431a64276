#include "ui/encoderconfig/storage/RaidConfig.h"

#include "module/Public/ErrorMgr.h"
#include "module/Public/Singleton.h"
#include "ui/BusinessRelated/Notices.h"
#include "ui/shell/services/ErrorInfoMgr.h"
#include "ui/widgets/dialogs/message/WarningDlg.h"

#include <QObject>

#include <algorithm>
#include <iterator>

namespace
{
constexpr uint16_t kNoArray = 0xFFFF;
constexpr uint16_t kNoProgress = 0xFFFF;

struct tagLevel
{
    int code;
    const char* name;
};

// The levels in the order every list shows them.
constexpr tagLevel kLevels[] = {{1, "RAID0"}, {2, "RAID1"},  {5, "RAID5"}, {3, "RAID10"}, {4, "RAID1E"},
                                {6, "RAID6"}, {7, "RAID50"}, {8, "JBOD"},  {9, "RAID60"}};

QString FromTable(const std::vector<QString>& table, int value)
{
    return value >= 0 && value < static_cast<int>(table.size()) ? table[value] : QString();
}

bool HasBit(int bits, int code)
{
    return (bits & (1 << (code - 1))) != 0;
}

QString LevelPiece(const tagLevel& level)
{
    return QLatin1String(level.name) + QStringLiteral("  ");
}

QString RunningTaskText(const tagDEZ_BGA_INFO& task)
{
    // Every task the device reports a share of shows it: a rebuild is the one an installer waits on.
    const QString progress =
        task.taskProgress != kNoProgress ? QStringLiteral("(%1%)").arg(task.taskProgress) : QString();
    switch (task.taskKind)
    {
    case 1:
        return QObject::tr("Rebuild") + progress;
    case 2:
        return QObject::tr("Check Consistency and Fix") + progress;
    case 4:
        return QObject::tr("Check Consistency") + progress;
    case 8:
        return QObject::tr("Quick Init") + progress;
    case 16:
        return QObject::tr("Background Init") + progress;
    case 32:
        return QObject::tr("Migrate") + progress;
    case 64:
        return QObject::tr("Foreground Init") + progress;
    case 128:
        return QObject::tr("Copy Back") + progress;
    default:
        return QStringLiteral("bga[%1] bagState[%2]").arg(task.taskKind).arg(task.taskState);
    }
}
} // namespace

const std::vector<int>& CRaidConfig::LevelOrder()
{
    static const std::vector<int> order = []
    {
        std::vector<int> codes;
        for (const tagLevel& level : kLevels)
            codes.push_back(level.code);
        return codes;
    }();
    return order;
}

QString CRaidConfig::GetPhysicalDiskTypeStr(int type)
{
    switch (type)
    {
    case 1:
        return QObject::tr("Global Spare Disk");
    case 2:
        return QObject::tr("Array Spare Disk");
    case 3:
        return QObject::tr("Raid Disk");
    default:
        return QObject::tr("General");
    }
}

QString CRaidConfig::GetPhysicalDiskStatus(int status)
{
    return FromTable({QObject::tr("Normal"), QObject::tr("Exception")}, status);
}

QString CRaidConfig::GetArrayStatusStr(int status)
{
    return FromTable({QObject::tr("Online"), QObject::tr("Disk Lost"), QObject::tr("Out of Line"),
                      QObject::tr("Degraded"), QObject::tr("Exception"), QObject::tr("Sub Normal"),
                      QObject::tr("Foreign")},
                     status);
}

QString CRaidConfig::GetVirtualDiskStatusStr(int status)
{
    return FromTable({QObject::tr("Normal"), QObject::tr("Degraded"), QObject::tr("Deleted"),
                      QObject::tr("Disk Lost"), QObject::tr("Out off Line"), QObject::tr("Sub Normal"),
                      QObject::tr("Foreign"), QObject::tr("Exception")},
                     status);
}

QString CRaidConfig::GetArrayTypeStr(int code)
{
    const auto found = std::find_if(std::begin(kLevels), std::end(kLevels),
                                    [code](const tagLevel& level) { return level.code == code; });
    return QLatin1String(found != std::end(kLevels) ? found->name : "RAID0");
}

QString CRaidConfig::GetRaidTypeStr(int bits)
{
    QString text;
    for (const tagLevel& level : kLevels)
    {
        if (HasBit(bits, level.code))
            text += level.code == 9 ? QLatin1String(level.name) : LevelPiece(level);
    }
    return text;
}

QString CRaidConfig::GetRaidTypeStrByAbility(std::vector<int> codes)
{
    QString text;
    for (const tagLevel& level : kLevels)
    {
        if (std::find(codes.begin(), codes.end(), level.code) != codes.end())
            text += LevelPiece(level);
    }
    return text;
}

QString CRaidConfig::GetInterfaceTypeStr(int bits)
{
    static const char* const kPieces[] = {"SATA  ", "PATA  ", "SAS  ", "ATAPI  ", "TAPE  ", "SES"};
    QString text;
    for (int i = 0; i < static_cast<int>(std::size(kPieces)); ++i)
    {
        if ((bits & (1 << i)) != 0)
            text += QLatin1String(kPieces[i]);
    }
    return text;
}

int CRaidConfig::GetPhysicalDiskType(const tagDEZ_PHY_DISK_LIST& list, int index)
{
    if (index < 0 || index >= static_cast<int>(std::size(list.entries)))
        return -1;
    const PhysicalDiskEntry& disk = list.entries[index];
    if (disk.diskType != 0)
        return disk.diskType;
    return disk.arrayNumber == kNoArray ? 0 : -1;
}

QString CRaidConfig::GetProcessBgaInfoStr(const tagDEZ_BGA_INFO& task)
{
    switch (task.taskState)
    {
    case 0:
        return QObject::tr("No Task");
    case 1:
        return RunningTaskText(task);
    case 2:
        return QObject::tr("Task Abort");
    case 3:
        return QObject::tr("Task Pause");
    default:
        return QString();
    }
}

QString CRaidConfig::GetDudizavuErrorInfo(unsigned int code)
{
    using Dizid::CErrorMgr;
    const uint32_t module = CErrorMgr::CreateModuleCode(CErrorMgr::MainDeviceAction, CErrorMgr::SubDeviceSdk);
    return Dizid::CSingleton<CErrorInfoMgr>::Instance()->GetErrorInfo(module, code);
}

bool CRaidConfig::MayChangeDevice(QWidget* dialog) const
{
    if (HasDeviceRight())
        return true;
    qDizid::NoticeWithEvent(QObject::tr("No remote config privilege."), dialog);
    return false;
}

bool CRaidConfig::ConfirmVirtualDiskDeletion(QWidget* parent)
{
    return CWarningDlg::AskDestructive(QObject::tr("Delete Virtual Disk"),
                                       QObject::tr("Delete virtual disk will make all the data of the "
                                                   "virtual disk lost,are you sure you want to continue?"),
                                       parent) == 1;
}
