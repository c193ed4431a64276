#include "ui/BusinessRelated/DiskSpace.h"

#include "module/InfoMgr/SystemCfgMgr/SystemCfg/SystemCfgMgr.h"
#include "module/Public/Singleton.h"
#include "platform/HostKit/HostKit.h"
#include "ui/widgets/base/Helper.h"

#include <QDir>
#include <QFileInfo>

namespace
{

Dizid::tagSystemParamData Settings()
{
    Dizid::tagSystemParamData settings;
    Dizid::CSingleton<Dizid::CSystemCfgMgr>::Instance()->GetSystemParam(settings);
    return settings;
}

// Measured on the folder's own file system: a folder under another mount point (a second
// disk, a removable drive) must not be judged by the root file system.
bool ReadSpace(const QString& folder, unsigned long long& total, unsigned long long& free)
{
    const QString existing = qDizid::ExistingFolderOf(folder);
    if (existing.isEmpty())
        return false;
    return GetLocalDriveSpace(qDizid::ConvertFromUnicodeQString(existing, false).c_str(), &total, &free) == 0;
}

} // namespace

namespace qDizid
{

QString ExistingFolderOf(const QString& folder)
{
    if (!QDir::isAbsolutePath(folder))
        return QString();
    QString path = QDir::cleanPath(folder);
    while (!QFileInfo(path).isDir())
    {
        const QString parent = QFileInfo(path).path();
        if (parent == path)
            return QString();
        path = parent;
    }
    return path;
}

} // namespace qDizid

QString GetRecordPath()
{
    return qDizid::ConvertToUnicode(Settings().VideoFile, false);
}

QString GetSnapshotPicPath()
{
    return qDizid::ConvertToUnicode(Settings().CaptureFile, false);
}

int CheckHDSpace(const QString& folder, unsigned long long size)
{
    unsigned long long total = 0;
    unsigned long long free = 0;
    if (!ReadSpace(folder, total, free))
        return qDizid::SpaceUnknown;
    return free < size ? qDizid::SpaceNotEnough : qDizid::SpaceEnough;
}

int CheckVedioSpace(const QString& folder)
{
    return CheckHDSpace(folder.isEmpty() ? GetRecordPath() : folder, qDizid::s_nVideoSpaceBytes);
}

int CheckSnapshotSpace(const QString& folder)
{
    return CheckHDSpace(folder.isEmpty() ? GetSnapshotPicPath() : folder, qDizid::s_nSnapshotSpaceBytes);
}

bool GetHDSpace(const QString& folder, unsigned long long& total, unsigned long long& free)
{
    unsigned long long readTotal = 0;
    unsigned long long readFree = 0;
    if (!ReadSpace(folder, readTotal, readFree))
        return false;
    total = readTotal;
    free = readFree;
    return true;
}
