#include "ui/users/logs/LogMediaHooks.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QModelIndex>

#include "module/InfoMgr/FileMgr/FileMgr/FileMgr.h"
#include "module/Public/Singleton.h"
#include "ui/BusinessRelated/Notices.h"
#include "ui/users/logs/search/LogSearchThread.h"
#include "ui/widgets/base/Helper.h"

std::function<void(QWidget*, const std::string&, const CLogMediaHooks::tagCameraContext&)>
    CLogMediaHooks::PlayClip;
std::function<void(QWidget*, const QString&)> CLogMediaHooks::ShowSnapshot;

namespace
{

unsigned CellKey(const QModelIndex& cell, int role)
{
    const QVariant value = cell.data(role);
    return value.isValid() ? value.toUInt() : Dizid::INVALID_LSH;
}

bool IsOnDisk(const QString& path)
{
    return !path.isEmpty() && QFileInfo(path).isFile();
}

void NotAvailable(QWidget* owner, const QString& path)
{
    qDizid::NoticeToast(
        QCoreApplication::translate("CLogMediaHooks", "%1 cannot be opened: no viewer is installed.")
            .arg(path),
        owner);
}

// The catalogue row of the key and its path; false, with a notice naming the path (empty
// without a row), when the row or its file is missing.
template <class Record, class Find>
bool FindOnDisk(QWidget* owner, unsigned key, Find find, Record& record, QString& path,
                const QString& missing)
{
    const bool found = (Dizid::CSingleton<Dizid::CFileMgr>::Instance()->*find)(record, key);
    path = found ? qDizid::ConvertToUnicode(record.FilePath, false) : QString();
    if (found && IsOnDisk(path))
        return true;
    qDizid::NoticeToast(path + missing, owner);
    return false;
}

void OpenClip(QWidget* owner, const QModelIndex& cell, unsigned key, bool withCamera, const QString& missing)
{
    Dizid::tagClipFileData clip;
    QString path;
    if (!FindOnDisk(owner, key, &Dizid::CFileMgr::FindClipFileByLSH, clip, path, missing))
        return;
    if (!CLogMediaHooks::PlayClip)
        return NotAvailable(owner, path);
    CLogMediaHooks::tagCameraContext camera;
    if (withCamera)
    {
        camera.deviceLSH = CellKey(cell, CLogSearchThread::RoleDeviceLSH);
        camera.groupLSH = CellKey(cell, CLogSearchThread::RoleGroupLSH);
        camera.cameraLSH = CellKey(cell, CLogSearchThread::RoleCameraLSH);
    }
    CLogMediaHooks::PlayClip(owner, clip.FilePath, camera);
}

void OpenSnapshot(QWidget* owner, unsigned key, const QString& missing)
{
    Dizid::tagSnapshotFileData snapshot;
    QString path;
    if (!FindOnDisk(owner, key, &Dizid::CFileMgr::FindSnapshotFileByLSH, snapshot, path, missing))
        return;
    if (!CLogMediaHooks::ShowSnapshot)
        return NotAvailable(owner, path);
    CLogMediaHooks::ShowSnapshot(owner, path);
}
} // namespace

namespace qDizid
{
void OpenLogRowMedia(QWidget* owner, const QModelIndex& cell, bool withCamera, const QString& missingSuffix)
{
    const unsigned clip = CellKey(cell, CLogSearchThread::RoleClipLSH);
    const unsigned snapshot = CellKey(cell, CLogSearchThread::RoleSnapshotLSH);
    if (clip != Dizid::INVALID_LSH)
        OpenClip(owner, cell, clip, withCamera, missingSuffix);
    else if (snapshot != Dizid::INVALID_LSH)
        OpenSnapshot(owner, snapshot, missingSuffix);
}
} // namespace qDizid
