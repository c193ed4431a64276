// "Save as" and e-mail of the selected local snapshots or clips.
#include "ui/MainView/browser/CopyFileThread.h"
#include "ui/MainView/browser/DisplayPicture.h"

#include "module/InfoMgr/UserMgr/User/UserMgr.h"
#include "module/Public/Singleton.h"
#include "ui/BusinessRelated/DiskSpace.h"
#include "ui/BusinessRelated/EmailSender.h"
#include "ui/pictures/PicDataModel.h"
#include "ui/shell/services/BusinessInterfaceMgr.h"
#include "ui/shell/services/ErrorInfoMgr.h"
#include "ui/widgets/dialogs/busy/ChaseDialog.h"
#include "ui/widgets/dialogs/message/WarningDlg.h"

#include <QCoreApplication>
#include <QFileDialog>
#include <QFileInfo>

#include <memory>

namespace
{
constexpr quint64 s_mailLimit = 5242880; // 5 MiB

quint64 TotalSize(const QStringList& paths)
{
    quint64 total = 0;
    for (const QString& path : paths)
        total += static_cast<quint64>(QFileInfo(path).size());
    return total;
}

CBusinessInterfaceMgr& Notices()
{
    return *CBusinessInterfaceMgr::Instance();
}
} // namespace

bool CDisplayPicture::MayBackUpAll(const QList<unsigned int>& ids)
{
    // Every selected item's camera is checked, not only the first one's.
    const int right = IsClipBrowser() ? Dizid::Right::BackupLocalRecord : Dizid::Right::BackupLocalSnapshot;
    const Dizid::CUserMgr& users = *Dizid::CSingleton<Dizid::CUserMgr>::Instance();
    for (unsigned int id : ids)
    {
        CDataItem* item = m_pSelectedDataModel->GetItem(id);
        if (item != nullptr && users.VerifyCurUserPermis(right, item->GetData(KeyCamera).toUInt()))
            continue;
        Notices().ShowInfoAtRightBottomANDAddEvent(
            IsClipBrowser() ? QCoreApplication::translate("QObject", "No backup record file privilege.")
                            : QCoreApplication::translate("QObject", "No backup capture file privilege."),
            this);
        return false;
    }
    return true;
}

bool CDisplayPicture::SaveAs()
{
    const QList<unsigned int> ids = SelectedOrNotice();
    if (ids.isEmpty())
        return false;
    if (!MayBackUpAll(ids))
        return false;
    return SaveAsFiles(SelectedPaths(ids), !IsClipBrowser(), true);
}

bool CDisplayPicture::GetSaveAsInfo(QStringList sources, QStringList& targets, bool isPicture)
{
    targets.clear();
    if (sources.isEmpty())
        return false;
    if (sources.size() == 1)
    {
        const QString filter = isPicture ? tr("Image Files") + QStringLiteral(" (*.png *.jpg *.jpeg *.bmp)")
                                         : tr("Video Files") + QStringLiteral(" (*.mp4)");
        QString name = QFileDialog::getSaveFileName(this, tr("Save as"), sources.first(), filter, nullptr,
                                                    QFileDialog::DontConfirmOverwrite |
                                                        QFileDialog::DontUseNativeDialog);
        if (name.isEmpty())
            return false;
        if (QFileInfo(name).suffix().isEmpty())
            name += isPicture ? QStringLiteral(".jpg") : QStringLiteral(".mp4");
        targets.append(name);
        return true;
    }
    QString folder = QFileDialog::getExistingDirectory(
        this, tr("Save as"), QFileInfo(sources.first()).absolutePath(),
        QFileDialog::ShowDirsOnly | QFileDialog::DontConfirmOverwrite | QFileDialog::DontUseNativeDialog);
    if (folder.isEmpty())
        return false;
    if (!folder.endsWith(QLatin1Char('/')))
        folder += QLatin1Char('/');
    for (const QString& source : sources)
        targets.append(folder + QFileInfo(source).fileName());
    return true;
}

bool CDisplayPicture::IsFileExist(QStringList targets, QStringList& existing)
{
    existing.clear();
    for (const QString& target : targets)
    {
        if (QFileInfo::exists(target))
            existing.append(target);
    }
    return !existing.isEmpty();
}

bool CDisplayPicture::SaveAsFiles(QStringList sources, bool isPicture, bool overwrite)
{
    QStringList targets;
    if (!GetSaveAsInfo(sources, targets, isPicture))
        return false;
    const int space = CheckHDSpace(QFileInfo(targets.first()).absolutePath(), TotalSize(sources));
    if (space == 2 || space == 3)
    {
        Notices().ShowInfoAtRightBottomANDAddEvent(
            Dizid::CSingleton<CErrorInfoMgr>::Instance()->GetUiErrorInfo(static_cast<unsigned int>(space)),
            this);
        return false;
    }
    QStringList existing;
    if (IsFileExist(targets, existing) &&
        CWarningDlg::AskDestructive(
            tr("Information"), tr("Some files already exist. Do you want to overwrite them?"), this) != 1)
        return false;
    auto chase =
        std::make_unique<ChaseDialog>(this, QStringLiteral(":/images/Loading.gif"), tr("Writing..."), true);
    connect(this, &CDisplayPicture::StopSaveChase, chase.get(), &ChaseDialog::OnImmediatelyStopChase);
    auto copier = std::make_unique<CCopyFileThread>();
    copier->SetFileInfo(sources, targets, overwrite);
    connect(copier.get(), &CCopyFileThread::SendSaveFinish, this, &CDisplayPicture::OnSaveAsFinished,
            Qt::QueuedConnection);
    connect(chase.get(), &ChaseDialog::SignalCancel, copier.get(), &CCopyFileThread::OnStopCopyFileThread,
            Qt::DirectConnection);
    copier->start();
    chase->exec();
    copier.reset(); // waits for the copy to end
    return true;
}

QString CDisplayPicture::GetFailedFileInfo(const QStringList& failed)
{
    QString text = tr("Files:");
    for (const QString& path : failed)
        text += QLatin1Char('\n') + QFileInfo(path).fileName();
    return text;
}

void CDisplayPicture::OnSaveAsFinished(bool bSuccess, QStringList listFailedFiles)
{
    emit StopSaveChase();
    if (bSuccess)
        Notices().ShowInformationAtScreenRightBottom(tr("Save as successed."), this, false);
    else
        Notices().ShowInformationAtScreenRightBottom(
            GetFailedFileInfo(listFailedFiles) + QLatin1Char('\n') + tr("Save as failed!"), this, false);
}

bool CDisplayPicture::SendEmailWithFile()
{
    const QList<unsigned int> ids = SelectedOrNotice();
    if (ids.isEmpty())
        return false;
    if (!MayBackUpAll(ids))
        return false;
    const QStringList paths = SelectedPaths(ids);
    if (TotalSize(paths) > s_mailLimit)
    {
        if (IsClipBrowser())
            Notices().ShowInfoAtRightBottomANDAddEvent(
                QCoreApplication::translate("CDisplayPlayBackVideo",
                                            "The size of file(s) should be less then 5M."),
                this);
        else
            Notices().ShowInformationAtScreenRightBottom(tr("The size of file(s) should be less than 5M."),
                                                         this, false);
        return false;
    }
    if (IsClipBrowser())
        SendEmail(QCoreApplication::translate("CDisplayPlayBackVideo", "Record"),
                  QCoreApplication::translate("CDisplayPlayBackVideo", "clip"), paths, this);
    else
        SendEmail(tr("Snapshot"), tr("Picture"), paths, this);
    return true;
}
