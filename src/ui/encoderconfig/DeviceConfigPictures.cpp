// The Files page's picture side: the search over the device's picture finder, the viewer that
// steps through the pictures found, and the backup onto a device disk or export to this computer
// of the ticked pictures.
#include "ui/encoderconfig/DeviceConfig.h"

#include "ui/encoderconfig/DeviceConfigForms.h"

#include "module/InfoMgr/CapabilitySet/Ability/DeviceAbilityMgr.h"
#include "module/Public/Singleton.h"
#include "ui/encoderconfig/logic/SearchRules.h"
#include "ui/encoderconfig/search/RemoteSnapshotSearchThread.h"
#include "ui/encoderconfig/search/SearchDeadline.h"
#include "ui/encoderconfig/storage/ExportPicture.h"
#include "ui/encoderconfig/storage/RemoteBackup.h"
#include "ui/remotedevice/DeviceValues.h"
#include "ui/remotedevice/players/PicturePlayWnd.h"
#include "ui/widgets/dialogs/busy/BusyCall.h"
#include "ui/widgets/dialogs/busy/ThreadWait.h"
#include "ui/widgets/views/view/TableView.h"

#include <QComboBox>
#include <QDateTimeEdit>

#include <cstring>

using namespace qDizid::EncoderSearch;

namespace
{
constexpr int s_nPictureViewColumn = 4;
} // namespace

bool CDeviceConfig::IsSnapshotBackupDevice() const
{
    return Dizid::CSingleton<Dizid::CDeviceAbilityMgr>::Instance()->IsSupportSnapshotBackup(DeviceType());
}

void CDeviceConfig::OnSnapshotSearchClick()
{
    FlushSearchPages();
    ui->m_pSnapshotFileList->Clear();
    m_foundPictures.clear();
    CProgress progress(this);
    connect(this, &CDeviceConfig::SetProgressChanged, &progress,
            qOverload<ProgressInfo>(&CProgress::OnProgressChanged));
    connect(&progress, &CProgress::SignalCancel, this, &CDeviceConfig::OnCancelSearchSnapshot);
    tagDEZ_FIND_PICTURE_PARAM param;
    std::memset(&param, 0, sizeof param);
    param.pictureType = uint8_t(ui->m_pSnapshotTypeCmb->currentData().toInt());
    param.channel = uint32_t(ui->m_pSnapshotChannelCmb->currentData().toInt() + 1);
    const QDateTime startTime = ui->m_pSnapshotStartDateTime->dateTime();
    const QDateTime stopTime = ui->m_pSnapshotStopDateTime->dateTime();
    param.start = qDizid::DeviceValues::DeviceTime(startTime);
    param.stop = qDizid::DeviceValues::DeviceTime(stopTime);
    if (stopTime < startTime)
        return Notice(QObject::tr("The start time should be earlier than end time."), false);
    if (m_pSnapshotSearchThread->isRunning())
        return;
    m_pSnapshotSearchThread->SetSearchInfo(UserId(), param);
    if (!m_pSnapshotSearchThread->StartThread())
        return;
    WriteFileOperationLog(QT_TR_NOOP("Remote SnapshotFile Query"));
    // Giving up is this dialog's own decision, said once: the stopped worker's failure report is
    // not passed on after it.
    const auto failure = &RemoteSnapshotSearchThread::SignalSnapshotSearchException;
    const auto quiet = [this, failure]
    { disconnect(m_pSnapshotSearchThread, failure, this, &CDeviceConfig::OnSnapshotSearchException); };
    if (RunUntilAnswered(*this, progress, m_calls.searchAnswerMs, quiet))
        return;
    connect(m_pSnapshotSearchThread, failure, this, &CDeviceConfig::OnSnapshotSearchException);
    Notice(WithName(tr("The device did not answer the search.")), false);
}

void CDeviceConfig::OnSnapshotSearchException(int iExceptionType)
{
    emit SetProgressChanged(ProgressInfo{1, 1});
    switch (iExceptionType)
    {
    case 0:
        return Notice(tr("No file found."), false);
    case 1:
        return Notice(tr("No query file privilege."), false);
    case 2:
        return Notice(tr("Query remote snapshot file failed!"), false);
    default:
        return;
    }
}

void CDeviceConfig::OnCancelSearchSnapshot()
{
    m_pSnapshotSearchThread->StopSearch();
    // The search may be waiting on the device for its request in flight and then its close.
    CBusyCall::WaitForThread(*m_pSnapshotSearchThread);
}

void CDeviceConfig::OnSnapshotListClick(const QModelIndex& index)
{
    if (!index.isValid() || index.column() != s_nPictureViewColumn)
        return;
    m_iCurPictureIndex = index.row();
    if (m_pPicturePlayWnd == nullptr)
        m_pPicturePlayWnd = new CPicturePlayWnd(this);
    m_pPicturePlayWnd->SetParams(m_pPlaybackPicture, int(m_foundPictures.size()));
    m_pPicturePlayWnd->StartPlayByIndex(index.row());
    m_iPictureCount = m_pPicturePlayWnd->GetPictureSize();
    if (m_pPicturePlayWnd->isHidden())
        m_pPicturePlayWnd->show();
}

void CDeviceConfig::OnClickNextPicture()
{
    if (m_iPictureCount <= 0)
        return;
    m_iCurPictureIndex = m_iCurPictureIndex + 1 >= m_iPictureCount ? 0 : m_iCurPictureIndex + 1;
    SelectPictureRow();
}

void CDeviceConfig::OnClickBeforePicture()
{
    if (m_iPictureCount <= 0)
        return;
    m_iCurPictureIndex = m_iCurPictureIndex <= 0 ? m_iPictureCount - 1 : m_iCurPictureIndex - 1;
    SelectPictureRow();
}

void CDeviceConfig::SelectPictureRow()
{
    CTableView* list = ui->m_pSnapshotFileList;
    list->setCurrentIndex(list->model()->index(m_iCurPictureIndex, s_nPictureViewColumn));
}

void CDeviceConfig::BackupSnapshotFile()
{
    if (!m_calls.loginAddress || !m_calls.loginAddress(UserId()) || !IsSnapshotBackupDevice())
        return;
    std::vector<const Dizid::CPictureFile*> ticked;
    const CTableView* list = ui->m_pSnapshotFileList;
    for (int row = 0; row < list->GetRowCount() && row < int(m_foundPictures.size()); ++row)
    {
        if (list->GetUserDefineData(row, 0, Qt::CheckStateRole).toInt() == Qt::Checked)
            ticked.push_back(&m_foundPictures[size_t(row)]);
    }
    const tagPictureBackup backup = PictureBackup(ticked);
    if (!AcceptSelection(backup.ticked, s_nMostPictureBackup, QObject::tr("Only support select 50 files.")))
        return;
    CRemoteBackup dialog(this);
    dialog.SetTitle(tr("Backup"));
    dialog.SetBackupSnapshotInfo(UserId(), int32_t(backup.totalKB), backup.request);
    dialog.ShowBackup(false);
    if (dialog.exec() == QDialog::Accepted)
        WriteFileOperationLog(QT_TR_NOOP("Remote SnapshotFile Backup"));
}

void CDeviceConfig::OnExportPicture()
{
    if (!IsSnapshotBackupDevice())
        return;
    const CTableView* list = ui->m_pSnapshotFileList;
    if (list->GetRowCount() == 0)
        return Notice(tr("No log files can be backed up."), false);
    std::vector<Dizid::CPictureFile> ticked;
    int64_t totalBytes = 0;
    for (int row = 0; row < list->GetRowCount() && row < int(m_foundPictures.size()); ++row)
    {
        if (list->GetUserDefineData(row, 0, Qt::CheckStateRole).toInt() == Qt::Checked)
        {
            ticked.push_back(m_foundPictures[size_t(row)]);
            totalBytes += m_foundPictures[size_t(row)].m_dwFileSize;
        }
    }
    // The export folder is named after the device's address.
    const std::optional<std::string> address =
        m_calls.loginAddress ? m_calls.loginAddress(UserId()) : std::nullopt;
    if (!address)
        return;
    CExportPicture dialog(ticked, totalBytes, UserId(), QString::fromStdString(*address),
                          ui->m_pSnapshotChannelCmb->currentText(), this);
    if (dialog.exec() == QDialog::Accepted)
        WriteFileOperationLog(QT_TR_NOOP("Remote SnapshotFile Backup"));
}
