// The Log page's device-log search with its export file, the device-side log backup of the HDD
// page, and the Files page's record-file search, playing and backup.  Searches are opened off
// the UI thread; their workers hand the rows over a page at a time while a modal progress dialog
// shows how far they are and offers Cancel.
#include "ui/encoderconfig/DeviceConfig.h"

#include "ui/encoderconfig/DeviceConfigForms.h"

#include "module/Playback/PlaybackPicture.h"
#include "module/Public/Singleton.h"
#include "platform/Dudizavu/Dudizavu.h"
#include "platform/Dudizavu/DudizavuLog.h"
#include "ui/encoderconfig/logic/SearchRules.h"
#include "ui/encoderconfig/search/RemoteLogWriteThread.h"
#include "ui/encoderconfig/search/SearchDeadline.h"
#include "ui/encoderconfig/storage/BackupRules.h"
#include "ui/encoderconfig/storage/DeviceLogBackup.h"
#include "ui/encoderconfig/storage/RemoteBackup.h"
#include "ui/remotedevice/DeviceValues.h"
#include "ui/remotedevice/players/PicturePlayWnd.h"
#include "ui/remotedevice/players/RemotePlayWnd.h"
#include "ui/shell/services/ErrorInfoMgr.h"
#include "ui/widgets/dialogs/busy/BusyCall.h"
#include "ui/widgets/dialogs/busy/ChaseDialog.h"
#include "ui/widgets/dialogs/busy/LogBackup.h"
#include "ui/widgets/dialogs/busy/ThreadWait.h"
#include "ui/widgets/dialogs/message/ErrorBox.h"
#include "ui/widgets/dialogs/message/WarningDlg.h"
#include "ui/widgets/views/model/TreeViewItem.h"
#include "ui/widgets/views/view/TableView.h"

#include <QCoreApplication>
#include <QDateTimeEdit>
#include <QEvent>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QStandardItemModel>
#include <QTimer>

#include <cstring>

using namespace qDizid::EncoderSearch;

namespace qDizid::EncoderSearch
{
bool RunUntilAnswered(CDeviceConfig& dialog, CProgress& progress, int answerMs,
                      const std::function<void()>& givingUp)
{
    QTimer deadline;
    deadline.setSingleShot(true);
    bool expired = false;
    QObject::connect(&dialog, &CDeviceConfig::SetProgressChanged, &deadline, &QTimer::stop);
    QObject::connect(&deadline, &QTimer::timeout, &progress,
                     [&]
                     {
                         expired = true;
                         if (givingUp)
                             givingUp();
                         progress.reject();
                     });
    deadline.start(answerMs);
    progress.exec();
    return !expired;
}
} // namespace qDizid::EncoderSearch

namespace
{
// The operation-log code of remote file searches and backups.
constexpr int s_nRemoteFileOperationLog = 1216;
const char* const s_szViewIconPath = ":/images/MainView/ButtonIcon/StartViewing.png";

enum SearchEventType
{
    RemoteLogEventType = 1001,
    RemoteFileEventType = 1002,
    RemoteSnapshotEventType = 1003,
};

// One page of a search's rows, posted by the dialog to itself.
template <class Rows, int PageEventType>
class CSearchPageEvent : public QEvent
{
public:
    CSearchPageEvent(Rows rows, int current, int total)
        : QEvent(QEvent::Type(PageEventType)), m_rows(std::move(rows)), m_iCurrent(current), m_iTotal(total)
    {
    }
    const Rows& GetKvp() const { return m_rows; }

    Rows m_rows;
    int m_iCurrent;
    int m_iTotal;
};
using RemoteLogEvent = CSearchPageEvent<RemoteLogRows, RemoteLogEventType>;
using RemoteFileEvent = CSearchPageEvent<RemoteFileRows, RemoteFileEventType>;
using RemoteSnapshotEvent = CSearchPageEvent<SnapshotRows, RemoteSnapshotEventType>;

bool IsSearchNoPrivilege(unsigned int error)
{
    return error == DEZ_ERR_NO_PRIVILEGE || error == DEZ_ERR_NO_RIGHT;
}

// What a search the device would not open says: its refusal of the right, else the failure with
// the device's reason (an empty table alone would read as nothing found).  Empty when cancelled.
QString SearchOpenFailure(unsigned int error, const QString& noPrivilege)
{
    if (IsSearchNoPrivilege(error))
        return noPrivilege;
    if (error == DEZ_ERR_NONE)
        return QString();
    const QString reason = Dizid::CSingleton<CErrorInfoMgr>::Instance()->GetDudizavuErrorInfo(error);
    return QObject::tr("Search failed!") + (reason.isEmpty() ? QString() : QLatin1Char(' ') + reason);
}

// Rows of texts, with a check box in the first column when asked.
CTreeViewItem* TextRow(const QStringList& texts, bool checkBox)
{
    auto* item = new CTreeViewItem();
    item->InsertColumns(0, texts.size());
    for (int column = 0; column < texts.size(); ++column)
        item->SetData(column, Qt::DisplayRole, texts[column]);
    if (checkBox)
        item->SetData(0, Qt::CheckStateRole, int(Qt::Unchecked));
    return item;
}

// The View cell: a button without text showing the viewing icon.
void AddViewButton(CTreeViewItem* item, int column)
{
    if (item->ColumnCount() <= column)
        item->InsertColumns(item->ColumnCount(), column + 1 - item->ColumnCount());
    item->SetData(column, Qt::DecorationRole, QIcon(QString::fromLatin1(s_szViewIconPath)));
    item->SetData(column, qDizid::RoleButtonEnabled, true);
}

void ScrollToLast(CTableView* table)
{
    if (table->GetRowCount() > 0)
        table->scrollTo(table->model()->index(table->GetRowCount() - 1, 0));
}

// What a list the device cut at its most says below it; nothing for a list it gave whole.  A
// search of the whole log lists the newest entries, and is told how to reach the earlier ones
// (its mode has no times to narrow).
void ShowCutNote(QLabel* note, int rows, bool timed = true)
{
    const bool cut = rows >= DEZ_MAX_RESULTS_PER_SEARCH;
    const QString advice =
        timed ? CDeviceConfig::tr("Only the first %1 entries are listed; narrow the time span.")
              : CDeviceConfig::tr(
                    "Only the newest %1 entries are listed; search by time for the earlier ones.");
    note->setText(cut ? advice.arg(DEZ_MAX_RESULTS_PER_SEARCH) : QString());
    note->setVisible(cut);
}

bool IsTicked(const CTableView* table, int row)
{
    return table->GetUserDefineData(row, 0, Qt::CheckStateRole).toInt() == Qt::Checked;
}
} // namespace

void CDeviceConfig::InitialSearchActions()
{
    qRegisterMetaType<RemoteLogRows>("RemoteLogRows");
    qRegisterMetaType<RemoteFileRows>("RemoteFileRows");
    qRegisterMetaType<ProgressInfo>("ProgressInfo");
    m_pLogSearchThread = new RemoteLogSearchThread(this);
    m_pFileSearchThread = new RemoteFileSearchThread(this);
    m_pPlaybackPicture = new Dizid::CPlaybackPicture();
    m_pSnapshotSearchThread = new RemoteSnapshotSearchThread(m_pPlaybackPicture, this);
    connect(m_pLogSearchThread, &RemoteLogSearchThread::SetLogInfoToView, this,
            &CDeviceConfig::OnSetLogInfoToView);
    connect(m_pLogSearchThread, &RemoteLogSearchThread::SetLogInfoNullToView, this,
            &CDeviceConfig::OnSetLogInfoNullToView);
    connect(m_pFileSearchThread, &RemoteFileSearchThread::SetFileInfoToView, this,
            &CDeviceConfig::OnSetFileInfoToView);
    connect(m_pFileSearchThread, &RemoteFileSearchThread::SetFileInfoNullToView, this,
            &CDeviceConfig::OnSetFileInfoNullToView);
    // A file the device repeats is listed once, so the rows alone no longer tell a cut list.
    connect(m_pFileSearchThread, &RemoteFileSearchThread::SearchCut, this,
            [this](int, bool atLimit)
            { ShowCutNote(ui->m_plabel_FileCut, atLimit ? DEZ_MAX_RESULTS_PER_SEARCH : 0); });
    connect(m_pSnapshotSearchThread, &RemoteSnapshotSearchThread::SignalSetSnapshotInfo, this,
            &CDeviceConfig::OnSetSnapshotInfo);
    connect(m_pSnapshotSearchThread, &RemoteSnapshotSearchThread::SignalSnapshotSearchException, this,
            &CDeviceConfig::OnSnapshotSearchException);
}

void CDeviceConfig::ConnectLogSearch()
{
    for (const auto& [button, slot] :
         {std::pair{ui->m_pLogSearchBtn, &CDeviceConfig::QueryRemoteLog},
          std::pair{ui->m_pBtnBackupRemoteLog, &CDeviceConfig::OnClickRemoteLogBackup}})
    {
        button->setEnabled(true);
        connect(button, &QPushButton::clicked, this, slot);
    }
    connect(ui->m_pQueryModecomboBox, qOverload<int>(&QComboBox::currentIndexChanged), this,
            &CDeviceConfig::QueryModeChange);
    connect(ui->m_pMainTypecomboBox, qOverload<int>(&QComboBox::currentIndexChanged), this,
            &CDeviceConfig::MainTypeChange);
    MainTypeChange();
}

void CDeviceConfig::ConnectFileSearch()
{
    const std::pair<QPushButton*, void (CDeviceConfig::*)()> buttons[] = {
        {ui->m_pFileSearchBtn, &CDeviceConfig::QueryRemoteFile},
        {ui->m_pFileBackupBtn, &CDeviceConfig::BackupFile},
        {ui->m_pSnapshotSearchBtn, &CDeviceConfig::OnSnapshotSearchClick},
        {ui->m_pBtnExportPic, &CDeviceConfig::OnExportPicture}};
    for (const auto& [button, slot] : buttons)
    {
        button->setEnabled(true);
        connect(button, &QPushButton::clicked, this, slot);
    }
    connect(ui->m_pRecordFileRadio, &QRadioButton::clicked, this, &CDeviceConfig::OnRecordFileRadioClick);
    connect(ui->m_pSnapshotFileRadio, &QRadioButton::clicked, this, &CDeviceConfig::OnSnapshotFileRadioClick);
    connect(ui->m_pFileTableView, &CTableView::ClickedBtn, this, &CDeviceConfig::OnRecordFileListClick);
    connect(ui->m_pSnapshotFileList, &CTableView::ClickedBtn, this, &CDeviceConfig::OnSnapshotListClick);
}

void CDeviceConfig::EndSearches()
{
    for (CPagedSearchThread* worker :
         std::initializer_list<CPagedSearchThread*>{m_pLogSearchThread, m_pFileSearchThread})
    {
        if (worker != nullptr)
        {
            worker->stop();
            WaitThread(*worker);
        }
    }
    // The picture worker uses the finder: it ends first.
    delete std::exchange(m_pSnapshotSearchThread, nullptr);
    delete std::exchange(m_pPlaybackPicture, nullptr);
}

namespace
{
// The rows of a file or picture page, each with its check box and View button; keep gets each
// row's record, in list order.
template <class Rows, class Keep>
QList<CTreeViewItem*> CheckedRows(const Rows& rows, int viewColumn, Keep keep)
{
    QList<CTreeViewItem*> items;
    for (const auto& row : rows)
    {
        CTreeViewItem* item = TextRow(row.texts, true);
        AddViewButton(item, viewColumn);
        items.append(item);
        keep(row);
    }
    return items;
}

QList<CTreeViewItem*> LogRows(const RemoteLogRows& rows, bool withDescription)
{
    QList<CTreeViewItem*> items;
    for (QStringList texts : rows)
    {
        if (!withDescription && !texts.isEmpty())
            texts.last().clear();
        CTreeViewItem* item = TextRow(texts, false);
        if (!texts.isEmpty())
            item->SetData(texts.size() - 1, Qt::ToolTipRole, texts.last());
        items.append(item);
    }
    return items;
}
} // namespace

void CDeviceConfig::AppendSearchPage(CTableView* table, CPagedSearchThread* worker,
                                     const QList<CTreeViewItem*>& items, int current, int total)
{
    table->AddTopLevelItemsInOneReset(items);
    ScrollToLast(table);
    worker->StartNow();
    emit SetProgressChanged(ProgressInfo{current, total});
}

bool CDeviceConfig::HandleSearchEvent(QEvent* event)
{
    switch (int(event->type()))
    {
    case RemoteLogEventType:
    {
        const auto* page = static_cast<RemoteLogEvent*>(event);
        AppendSearchPage(ui->m_pLogTreeView, m_pLogSearchThread,
                         LogRows(page->GetKvp(), DeviceType() != s_nNoLogDescriptionType), page->m_iCurrent,
                         page->m_iTotal);
        return true;
    }
    case RemoteFileEventType:
    {
        const auto* page = static_cast<RemoteFileEvent*>(event);
        const auto keep = [this](const tagRemoteFileRow& row) { m_foundFiles.push_back(row.record); };
        AppendSearchPage(ui->m_pFileTableView, m_pFileSearchThread, CheckedRows(page->GetKvp(), 6, keep),
                         page->m_iCurrent, page->m_iTotal);
        return true;
    }
    case RemoteSnapshotEventType:
    {
        const auto* page = static_cast<RemoteSnapshotEvent*>(event);
        const auto keep = [this](const tagSnapshotRow& row) { m_foundPictures.push_back(row.picture); };
        AppendSearchPage(ui->m_pSnapshotFileList, m_pSnapshotSearchThread,
                         CheckedRows(page->GetKvp(), 4, keep), page->m_iCurrent, page->m_iTotal);
        return true;
    }
    default:
        return false;
    }
}

void CDeviceConfig::FlushSearchPages()
{
    // Rows of a cancelled search still on their way land before the table is emptied, not in
    // the next search's rows.
    QCoreApplication::sendPostedEvents(this, QEvent::MetaCall);
    for (const int type : {RemoteLogEventType, RemoteFileEventType, RemoteSnapshotEventType})
        QCoreApplication::sendPostedEvents(this, type);
}

bool CDeviceConfig::AcceptSelection(int ticked, int most, const QString& tooMany)
{
    switch (JudgeSelection(ticked, most))
    {
    case Selection::TooMany:
        Notice(tooMany, false);
        return false;
    case Selection::None:
        Notice(QObject::tr("Please select one file at least."), false);
        return false;
    case Selection::Fits:
        break;
    }
    return true;
}

void CDeviceConfig::WriteFileOperationLog(const char* text)
{
    if (m_calls.operationLog)
        m_calls.operationLog(UserId(), s_nRemoteFileOperationLog, QObject::tr(text));
}

// ---- device log ---------------------------------------------------------------------------------

void CDeviceConfig::QueryModeChange()
{
    const int mode = ui->m_pQueryModecomboBox->currentData().toInt();
    const bool byType = mode != DEZ_LOG_QUERY_ALL && mode != DEZ_LOG_QUERY_BY_TIME;
    const bool byTime = mode != DEZ_LOG_QUERY_ALL && mode != DEZ_LOG_QUERY_BY_TYPE;
    ui->m_pMainTypecomboBox->setEnabled(byType);
    ui->m_pMinorTypecomboBox->setEnabled(byType);
    ui->m_pLogStartDateTimeEdit->setEnabled(byTime);
    ui->m_pLogStopDateTimeEdit->setEnabled(byTime);
}

void CDeviceConfig::QueryRemoteLog()
{
    FlushSearchPages();
    ui->m_pLogTreeView->Clear();
    ShowCutNote(ui->m_plabel_LogCut, 0);
    CProgress progress(this);
    connect(this, &CDeviceConfig::SetProgressChanged, &progress,
            qOverload<ProgressInfo>(&CProgress::OnProgressChanged));
    connect(&progress, &CProgress::SignalCancel, this, &CDeviceConfig::OnCancelFindLog);
    const int mode = ui->m_pQueryModecomboBox->currentData().toInt();
    const int major = ui->m_pMainTypecomboBox->currentData().toInt();
    const int minor = ui->m_pMinorTypecomboBox->currentData().toInt();
    const QDateTime startTime = ui->m_pLogStartDateTimeEdit->dateTime();
    const QDateTime stopTime = ui->m_pLogStopDateTimeEdit->dateTime();
    if ((mode == DEZ_LOG_QUERY_BY_TIME || mode == DEZ_LOG_QUERY_BY_TYPE_AND_TIME) && stopTime < startTime)
        return Notice(QObject::tr("The start time should be earlier than end time."), false);
    // One search at a time: none is opened while the worker still runs.
    if (m_pLogSearchThread->isRunning())
        return;
    const DEZ_TIME start = qDizid::DeviceValues::DeviceTime(startTime);
    const DEZ_TIME stop = qDizid::DeviceValues::DeviceTime(stopTime);
    int normal = -1;
    int smart = -1;
    const tagMaintenanceOutcome opened =
        RunMaintenance(tr("Searching..."),
                       [&](int user)
                       {
                           normal = DEZ_FindDVRLog_V30(user, mode, major, minor, &start, &stop, 0);
                           if (normal < 0)
                               return false;
                           smart = DEZ_FindDVRLog_V30(user, mode, major, minor, &start, &stop, 1);
                           return true;
                       });
    if (!opened.ok)
    {
        const QString failure = SearchOpenFailure(opened.error, tr("No query log privilege."));
        if (!failure.isEmpty())
            Notice(WithName(failure), true);
        return;
    }
    m_pLogSearchThread->SetQueryInfo(UserId(), normal, smart, mode, major, minor, &start, &stop);
    if (m_pLogSearchThread->StartThread() && !RunUntilAnswered(*this, progress, m_calls.searchAnswerMs))
        Notice(WithName(tr("The device did not answer the search.")), false);
    ShowCutNote(ui->m_plabel_LogCut, ui->m_pLogTreeView->GetRowCount(),
                mode == DEZ_LOG_QUERY_BY_TIME || mode == DEZ_LOG_QUERY_BY_TYPE_AND_TIME);
}

void CDeviceConfig::OnSetLogInfoToView(RemoteLogRows rows, int iCurrent, int iTotal)
{
    QCoreApplication::postEvent(this, new RemoteLogEvent(std::move(rows), iCurrent, iTotal));
}

void CDeviceConfig::OnSetLogInfoNullToView()
{
    emit SetProgressChanged(ProgressInfo{1, 1});
    Notice(tr("No log found!"), false);
}

void CDeviceConfig::OnCancelFindLog()
{
    m_pLogSearchThread->stop();
    // The search may be waiting on the device for its request in flight and then its close.
    CBusyCall::WaitForThread(*m_pLogSearchThread);
}

void CDeviceConfig::OnClickRemoteLogBackup()
{
    if (ui->m_pLogTreeView->GetRowCount() == 0)
        return Notice(tr("No log files can be backed up."), false);
    CLogBackup chooser(this);
    connect(&chooser, &CLogBackup::SignalAccepted, this, &CDeviceConfig::OnBackUp);
    chooser.exec();
}

void CDeviceConfig::OnBackUp(const QString& strXmlName)
{
    const QString path = LogExportPath(strXmlName);
    if (path.isEmpty())
        return;
    ChaseDialog busy(this, QStringLiteral(":/images/Loading.gif"), tr("Writing..."), true);
    connect(this, &CDeviceConfig::StopChase, &busy, &ChaseDialog::OnImmediatelyStopChase);
    CRemoteLogWriteThread writer;
    connect(
        &busy, &ChaseDialog::SignalCancel, &writer, [&writer] { writer.Stop(); }, Qt::DirectConnection);
    writer.m_pModel = ui->m_pLogTreeView->model();
    writer.m_strFileName = path;
    connect(&writer, &CRemoteLogWriteThread::SendWriteOver, this, &CDeviceConfig::OnWriteOver,
            Qt::QueuedConnection);
    writer.start();
    busy.exec();
}

void CDeviceConfig::OnWriteOver(int result, const QString& reason)
{
    emit StopChase();
    if (result == CRemoteLogWriteThread::Written)
        return Notice(tr("Backup successful."), false);
    if (result == CRemoteLogWriteThread::Cancelled)
        return Notice(tr("Backup cancelled."), false);
    // A file that could not be written whole is no backup: it is never reported as one.
    const QString opening =
        reason.isEmpty() ? tr("Open file failed!") : tr("Open file failed!") + " " + reason;
    qDizid::ShowErrorBox(tr("Error"),
                         result == CRemoteLogWriteThread::OpenFailed ? opening : tr("Unknown error."), this);
}

void CDeviceConfig::DeviceLogBackup()
{
    SetResultLine(QString());
    std::vector<int> disks;
    for (int row = 0; m_pHDDModel != nullptr && row < m_pHDDModel->rowCount(); ++row)
    {
        const QStandardItem* first = m_pHDDModel->item(row, 0);
        if (first != nullptr && first->data(Qt::CheckStateRole).toInt() == Qt::Checked)
            disks.push_back(first->text().toInt());
    }
    if (disks.empty())
    {
        CWarningDlg::ShowMessageInfo(tr("Information"), tr("Please select one disk at least."), this);
        return;
    }
    // A disk list the request cannot hold as it is is refused, never cut.
    const std::optional<tagDEZ_BACKUP_LOG_PARAM> request = qDizid::Backup::LogRequest(disks);
    if (!request)
    {
        const QString text = disks.size() > sizeof request->diskNumbers
                                 ? tr("At most %1 disks can take the log at once; %2 are selected.")
                                       .arg(sizeof request->diskNumbers)
                                       .arg(disks.size())
                                 : tr("A selected disk has a number the device cannot take.");
        CWarningDlg::ShowMessageInfo(tr("Information"), text, this);
        return;
    }
    CDeviceLogBackup backup(this);
    backup.SetTitle(tr("Backup Log"));
    backup.SetBackupLogInfo(UserId(), *request);
    backup.ShowBackup();
    backup.exec();
}

// ---- record files -------------------------------------------------------------------------------

void CDeviceConfig::OnRecordFileRadioClick()
{
    ui->m_pFileStackWidget->setCurrentIndex(0);
    m_bRecordFileMode = true;
    ui->m_pBtnExportPic->setVisible(false);
}

void CDeviceConfig::OnSnapshotFileRadioClick()
{
    ui->m_pFileStackWidget->setCurrentIndex(1);
    m_bRecordFileMode = false;
    ui->m_pBtnExportPic->setVisible(true);
}

void CDeviceConfig::BackupFile()
{
    if (m_bRecordFileMode)
        BackupRecordFile();
    else
        BackupSnapshotFile();
}

void CDeviceConfig::QueryRemoteFile()
{
    FlushSearchPages();
    ui->m_pFileTableView->Clear();
    ShowCutNote(ui->m_plabel_FileCut, 0);
    m_foundFiles.clear();
    CProgress progress(this);
    connect(this, &CDeviceConfig::SetProgressChanged, &progress,
            qOverload<ProgressInfo>(&CProgress::OnProgressChanged));
    connect(&progress, &CProgress::SignalCancel, this, &CDeviceConfig::OnCancelFindFile);
    DEZ_FILECOND condition;
    std::memset(&condition, 0, sizeof condition);
    condition.channel = uint32_t(ui->m_pcomboBoxChannel->currentData().toInt() + 1);
    condition.fileType = DEZ_RECTYPE_ALL;
    const int lock = ui->m_pcomboBoxAttribute->currentData().toInt();
    condition.lockCondition = lock == 0   ? DEZ_LOCK_ALL
                              : lock == 1 ? DEZ_LOCK_UNLOCKED
                              : lock == 2 ? DEZ_LOCK_LOCKED
                                          : 0;
    const QDateTime startTime = ui->m_pFileStartDateTimeEdit->dateTime();
    const QDateTime stopTime = ui->m_pFileStopDateTimeEdit->dateTime();
    condition.start = qDizid::DeviceValues::DeviceTime(startTime);
    condition.stop = qDizid::DeviceValues::DeviceTime(stopTime);
    if (stopTime < startTime)
        return Notice(QObject::tr("The start time should be earlier than end time."), false);
    if (m_pFileSearchThread->isRunning())
        return;
    int handle = -1;
    const tagMaintenanceOutcome opened = RunMaintenance(tr("Searching..."),
                                                        [&](int user)
                                                        {
                                                            handle = DEZ_FindFile_V30(user, &condition);
                                                            return handle >= 0;
                                                        });
    if (!opened.ok)
    {
        const QString failure = SearchOpenFailure(opened.error, tr("No query file privilege."));
        if (!failure.isEmpty())
            Notice(WithName(failure), true);
        return;
    }
    m_pFileSearchThread->SetFileInfo(handle);
    if (!m_pFileSearchThread->StartThread())
        return;
    WriteFileOperationLog(QT_TR_NOOP("Remote File Query"));
    if (!RunUntilAnswered(*this, progress, m_calls.searchAnswerMs))
        Notice(WithName(tr("The device did not answer the search.")), false);
    m_iFileQueryChannel = int(condition.channel);
}

void CDeviceConfig::OnSetFileInfoToView(RemoteFileRows rows, int iCurrent, int iTotal)
{
    QCoreApplication::postEvent(this, new RemoteFileEvent(std::move(rows), iCurrent, iTotal));
}

void CDeviceConfig::OnSetSnapshotInfo(SnapshotRows rows, int iCurrent, int iTotal)
{
    QCoreApplication::postEvent(this, new RemoteSnapshotEvent(std::move(rows), iCurrent, iTotal));
}

void CDeviceConfig::OnSetFileInfoNullToView()
{
    emit SetProgressChanged(ProgressInfo{1, 1});
    Notice(tr("No file found!"), false);
}

void CDeviceConfig::OnCancelFindFile()
{
    m_pFileSearchThread->stop();
    // The search may be waiting on the device for its request in flight and then its close.
    CBusyCall::WaitForThread(*m_pFileSearchThread);
}

void CDeviceConfig::OnRecordFileListClick(const QModelIndex& index)
{
    if (!index.isValid() || index.column() != 6)
        return;
    DEZ_FINDDATA_V30 record;
    std::memset(&record, 0, sizeof record);
    if (index.row() < int(m_foundFiles.size()))
        record = m_foundFiles[size_t(index.row())];
    if (m_pRemotePlayWnd == nullptr)
        m_pRemotePlayWnd = new CRemotePlayWnd(this);
    if (m_pRemotePlayWnd->isHidden())
        m_pRemotePlayWnd->show();
    m_pRemotePlayWnd->OnStopPlay();
    m_pRemotePlayWnd->SetParams(UserId(), std::string(), 0xFFFFFFFFu, 0xFFFFFFFFu,
                                unsigned(m_iFileQueryChannel));
    m_pRemotePlayWnd->SetPlaybackFile(record);
    m_pRemotePlayWnd->OnStartPlay();
}

void CDeviceConfig::BackupRecordFile()
{
    std::vector<DEZ_FINDDATA_V30> ticked;
    const CTableView* table = ui->m_pFileTableView;
    for (int row = 0; row < table->GetRowCount() && row < int(m_foundFiles.size()); ++row)
    {
        if (IsTicked(table, row))
            ticked.push_back(m_foundFiles[size_t(row)]);
    }
    const tagRecordBackup backup = RecordBackup(ticked);
    if (!AcceptSelection(backup.ticked, s_nMostRecordBackup, QObject::tr("Only support select 20 files.")))
        return;
    CRemoteBackup dialog(this);
    dialog.SetTitle(tr("Backup"));
    dialog.SetBackupRecordInfo(UserId(), int32_t(backup.totalMB), backup.request);
    dialog.ShowBackup(true);
    if (dialog.exec() == QDialog::Accepted)
        WriteFileOperationLog(QT_TR_NOOP("Remote File Backup"));
}
