// The Files and Log pages: record-file and device-log searches, their workers' rows and the
// player of a found file.
#include "ui/nvrconfig/NVRConfig.h"

#include "module/InfoMgr/CapabilitySet/Ability/DeviceAbilityMgr.h"
#include "module/Public/Singleton.h"
#include "ui/nvrconfig/NvrConfigForms.h"
#include "ui/nvrconfig/NvrConfigParts.h"
#include "ui/remotedevice/RemoteLogTrans.h"
#include "ui/remotedevice/players/RemotePlayWnd.h"
#include "ui/widgets/dialogs/busy/BusyCall.h"
#include "ui/widgets/dialogs/busy/ThreadWait.h"
#include "ui/widgets/dialogs/message/WarningDlg.h"
#include "ui/widgets/views/view/ColumnFit.h"

#include <QHeaderView>

#include <cstring>

using namespace qDizid::NvrPages;

namespace
{
const char* const s_szViewIcon = ":/images/MainView/ButtonIcon/StartViewing.png";
const int s_nFileViewColumn = 6;

void AppendRow(QTableWidget* table, const QStringList& texts)
{
    const int row = table->rowCount();
    table->insertRow(row);
    for (int column = 0; column < texts.size(); ++column)
    {
        auto* item = new QTableWidgetItem(texts[column]);
        item->setToolTip(texts[column]); // whole, where the column's width shortens it
        table->setItem(row, column, item);
    }
}

// A search's span: today from its first to its last second.
void SetDayEdits(QDateTimeEdit* start, QDateTimeEdit* stop)
{
    const QDate today = QDate::currentDate();
    start->setDateTime(QDateTime(today, QTime(0, 0, 0)));
    stop->setDateTime(QDateTime(today, QTime(23, 59, 59)));
}

void ScrollToLastRow(QTableWidget* table)
{
    if (table->rowCount() > 0)
        table->scrollToItem(table->item(table->rowCount() - 1, 0), QAbstractItemView::EnsureVisible);
}
} // namespace

void CNVRConfig::InitialFileControls()
{
    DizidUiForMac::tagNvrConfigForms& ui = *m_pUi;
    ui.label_20->hide();
    ui.m_pcomboBoxAttribute->hide();
    FillCombo(ui.m_pcomboBoxAttribute, {{tr("All"), 0}, {tr("Unlocked"), 1}, {tr("Locked"), 2}});
    SetHeaders(
        ui.m_pFileTableView,
        {tr("ID"), tr("File Name"), tr("Size"), tr("Start Time"), tr("Stop Time"), tr("Status"), tr("View")},
        {50, 180, 50, 130, 130, 50, 50});
    ui.m_pFileTableView->setColumnHidden(5, true);
    const QStringList fileTimes{QStringLiteral("0000-00-00 00:00:00")};
    qDizid::FitColumns(ui.m_pFileTableView->horizontalHeader(), 1, {{3, fileTimes}, {4, fileTimes}});
    SetDayEdits(ui.m_pFileStartDateTimeEdit, ui.m_pFileStopDateTimeEdit);
    connect(ui.m_pFileSearchBtn, &QPushButton::clicked, this, &CNVRConfig::QueryRemoteFile);
    connect(ui.m_pFileTableView, &QTableWidget::cellClicked, this,
            [this](int row, int column)
            { OnRecordFileListClick(m_pUi->m_pFileTableView->model()->index(row, column)); });
}

void CNVRConfig::InitialLogControls()
{
    DizidUiForMac::tagNvrConfigForms& ui = *m_pUi;
    for (QWidget* widget :
         std::initializer_list<QWidget*>{ui.m_pMainTypecomboBox, ui.m_pMinorTypecomboBox,
                                         ui.m_pLogStartDateTimeEdit, ui.m_pLogStopDateTimeEdit})
        widget->setEnabled(false);
    FillCombo(ui.m_pQueryModecomboBox,
              {{tr("All"), 0}, {tr("By Type"), 1}, {tr("By Time"), 2}, {tr("By Type and Time"), 3}});
    InitMainLogType();
    ui.m_pMinorTypecomboBox->view()->setMinimumWidth(260);
    SetHeaders(ui.m_pLogTreeView,
               {tr("ID"), tr("Operation time"), tr("Major Type"), tr("Minor Type"), tr("Remote Operator"),
                tr("Local Operator"), tr("Remote Host Address"), tr("Channel Name"), tr("Description")},
               {80, 120, 80, 120, 80, 80, 80, 80, 480});
    qDizid::FitColumns(ui.m_pLogTreeView->horizontalHeader(), 8,
                       {{1, {QStringLiteral("0000-00-00 00:00:00")}}});
    SetDayEdits(ui.m_pLogStartDateTimeEdit, ui.m_pLogStopDateTimeEdit);
    connect(ui.m_pLogSearchBtn, &QPushButton::clicked, this, &CNVRConfig::QueryRemoteLog);
    connect(ui.m_pQueryModecomboBox, qOverload<int>(&QComboBox::currentIndexChanged), this,
            &CNVRConfig::QueryModeChange);
    connect(ui.m_pMainTypecomboBox, qOverload<int>(&QComboBox::currentIndexChanged), this,
            &CNVRConfig::MainTypeChange);
}

void CNVRConfig::ShowDeviceInfo_File()
{
    FillCameraList(m_pUi->m_pcomboBoxChannel);
}

void CNVRConfig::QueryRemoteFile()
{
    SetResultLine(QString());
    // One search at a time: no handle is opened while the worker runs.
    if (m_pFileThread->isRunning() || m_pUi->m_pcomboBoxChannel->currentIndex() < 0)
        return;
    m_pUi->m_pFileTableView->setRowCount(0);
    const QDateTime start = m_pUi->m_pFileStartDateTimeEdit->dateTime();
    const QDateTime stop = m_pUi->m_pFileStopDateTimeEdit->dateTime();
    if (stop < start)
        return Notice(tr("The start time should be earlier than end time."), false);
    DEZ_FILECOND condition;
    std::memset(&condition, 0, sizeof(condition));
    condition.channel = m_pUi->m_pcomboBoxChannel->currentData().toUInt() + 1;
    condition.fileType = DEZ_RECTYPE_ALL;
    const int lock = m_pUi->m_pcomboBoxAttribute->currentData().toInt();
    condition.lockCondition = lock == 1 ? DEZ_LOCK_UNLOCKED : lock == 2 ? DEZ_LOCK_LOCKED : DEZ_LOCK_ALL;
    condition.start = qDizid::NvrRules::DeviceTime(start);
    condition.stop = qDizid::NvrRules::DeviceTime(stop);
    const std::function<int(int, const DEZ_FILECOND&)> findFile = m_actions.findFile;
    int handle = -1;
    const tagActionOutcome opened = RunAction(tr("Searching..."),
                                              [findFile, condition, &handle](int user)
                                              {
                                                  handle = findFile(user, condition);
                                                  return handle >= 0;
                                              });
    if (!opened.ok)
        return Notice(WithName(IsNoPrivilege(opened.error)
                                   ? tr("No privilege to query files.")
                                   : tr("Search failed! Error:") + QString::number(opened.error)),
                      true);
    m_pFileThread->SetFileInfo(handle);
    // As the log search: the search shows how far it got and may be cancelled, and nothing else
    // is started meanwhile.
    CProgress progress(this);
    progress.SetProgressText(tr("Searching the NVR for record files..."));
    connect(
        m_pFileThread, &RemoteFileSearchThread::SignalFound, &progress,
        [&progress](int found)
        { progress.SetProgressText(tr("Searching the NVR for record files: %1 found so far.").arg(found)); });
    connect(this, &CNVRConfig::SetProgressChanged, &progress,
            qOverload<ProgressInfo>(&CProgress::OnProgressChanged));
    connect(m_pFileThread, &RemoteFileSearchThread::SetFileInfoToView, &progress,
            [&progress](const RemoteFileRows&, int delivered, int total) {
                progress.SetProgressText(tr("Listing the files found: %1 of %2.").arg(delivered).arg(total));
            });
    connect(&progress, &CProgress::SignalCancel, this, &CNVRConfig::OnCancelFindFile);
    // A search that ends without a last page (the device went away) closes the dialog too.
    connect(m_pFileThread, &QThread::finished, &progress, &QDialog::accept);
    if (!m_pFileThread->StartThread())
        return;
    progress.exec();
    m_iLastFileChannel = int(condition.channel);
}

void CNVRConfig::OnCancelFindFile()
{
    m_pFileThread->stop();
    // The worker ends with its device call: the window keeps painting meanwhile.
    if (m_pFileThread->isRunning())
        CBusyCall::Run(this, tr("Please wait..."), [this](const CBusyToken&) { WaitThread(*m_pFileThread); });
}

void CNVRConfig::OnSetFileInfoToView(RemoteFileRows rows, int delivered, int total)
{
    QTableWidget* table = m_pUi->m_pFileTableView;
    const QIcon view(QString::fromLatin1(s_szViewIcon));
    for (const tagRemoteFileRow& row : rows)
    {
        AppendRow(table, row.texts);
        // The View cell carries the record the row plays.
        auto* cell = new QTableWidgetItem(view, QString());
        cell->setData(Qt::UserRole,
                      QByteArray(reinterpret_cast<const char*>(&row.record), sizeof row.record));
        table->setItem(table->rowCount() - 1, s_nFileViewColumn, cell);
    }
    ScrollToLastRow(table);
    m_pFileThread->StartNow();
    ProgressInfo progress;
    progress.iCurrent = delivered;
    progress.iTotal = total;
    emit SetProgressChanged(progress);
}

void CNVRConfig::EndSearchProgress()
{
    ProgressInfo done;
    done.iCurrent = done.iTotal = 1;
    emit SetProgressChanged(done);
}

void CNVRConfig::OnSetFileInfoNullToView()
{
    EndSearchProgress();
    Notice(tr("No file found!"), false);
}

void CNVRConfig::OnFileSearchComplete(int listed)
{
    Notice(tr("Record files found: %1.").arg(listed), false);
}

void CNVRConfig::OnFileSearchRepeated(int listed)
{
    EndSearchProgress();
    Notice(tr("Record files found: %1. The NVR gave them again and again up to its limit of %2 answers to "
              "one search; the list holds every file it gave.")
               .arg(listed)
               .arg(DEZ_MAX_RESULTS_PER_SEARCH),
           false);
}

void CNVRConfig::OnFileSearchCut(int listed, bool atLimit)
{
    EndSearchProgress();
    if (atLimit)
        return Notice(tr("%1 record files are listed, but the NVR gives at most %2 answers to one search, so "
                         "there are more files in this span. Narrow the time span for the rest.")
                          .arg(listed)
                          .arg(DEZ_MAX_RESULTS_PER_SEARCH),
                      true);
    Notice(tr("The search stopped after %1 record files without reaching its end, so the list is not "
              "complete. Search again, or narrow the time span.")
               .arg(listed),
           true);
}

void CNVRConfig::OnRecordFileListClick(const QModelIndex& index)
{
    if (!index.isValid() || index.column() != s_nFileViewColumn)
        return;
    DEZ_FINDDATA_V30 record;
    std::memset(&record, 0, sizeof record);
    const QTableWidgetItem* cell = m_pUi->m_pFileTableView->item(index.row(), s_nFileViewColumn);
    const QByteArray bytes = cell != nullptr ? cell->data(Qt::UserRole).toByteArray() : QByteArray();
    if (bytes.size() == int(sizeof record))
        std::memcpy(&record, bytes.constData(), sizeof record);
    if (m_pPlayWnd == nullptr)
        m_pPlayWnd = new CRemotePlayWnd(this);
    if (!m_pPlayWnd->isVisible())
        m_pPlayWnd->show();
    m_pPlayWnd->OnStopPlay();
    m_pPlayWnd->SetParams(Login().Id(), std::string(), 0xFFFFFFFFu, 0xFFFFFFFFu,
                          unsigned(m_iLastFileChannel));
    m_pPlayWnd->SetPlaybackFile(record);
    m_pPlayWnd->OnStartPlay();
}

void CNVRConfig::AddMainLogTypeItem(const QString& text, int type)
{
    const Dizid::CDeviceAbilityMgr* abilities = Dizid::CSingleton<Dizid::CDeviceAbilityMgr>::Instance();
    if (abilities->IsSupportMainLogType(m_deviceCfg.Working().devType, type))
        m_pUi->m_pMainTypecomboBox->addItem(text, type);
}

void CNVRConfig::InitMainLogType()
{
    QComboBox* majors = m_pUi->m_pMainTypecomboBox;
    majors->clear();
    majors->addItem(tr("All"), 0);
    AddMainLogTypeItem(tr("Alarm"), DEZ_LOG_MAJOR_ALARM);
    AddMainLogTypeItem(tr("Exception"), DEZ_LOG_MAJOR_EXCEPTION);
    AddMainLogTypeItem(tr("Operation"), DEZ_LOG_MAJOR_OPERATION);
    AddMainLogTypeItem(tr("Information"), DEZ_LOG_MAJOR_INFORMATION);
    MainTypeChange();
}

void CNVRConfig::MainTypeChange()
{
    const int major = m_pUi->m_pMainTypecomboBox->currentData().toInt();
    if (major < 0 || major > DEZ_LOG_MAJOR_INFORMATION)
        return;
    QComboBox* minors = m_pUi->m_pMinorTypecomboBox;
    minors->clear();
    minors->addItem(tr("All"), 0);
    for (const auto& item : Dizid::CRemoteLogTrans::SearchMinorTypes(major))
    {
        minors->addItem(item.first, item.second);
        minors->setItemData(minors->count() - 1, item.first, Qt::ToolTipRole);
    }
}

void CNVRConfig::QueryModeChange()
{
    const int mode = m_pUi->m_pQueryModecomboBox->currentData().toInt();
    const bool byType = mode != DEZ_LOG_QUERY_ALL && mode != DEZ_LOG_QUERY_BY_TIME;
    const bool byTime = mode != DEZ_LOG_QUERY_ALL && mode != DEZ_LOG_QUERY_BY_TYPE;
    m_pUi->m_pMainTypecomboBox->setEnabled(byType);
    m_pUi->m_pMinorTypecomboBox->setEnabled(byType);
    m_pUi->m_pLogStartDateTimeEdit->setEnabled(byTime);
    m_pUi->m_pLogStopDateTimeEdit->setEnabled(byTime);
}

void CNVRConfig::QueryRemoteLog()
{
    SetResultLine(QString());
    // One search at a time: no handle is opened while the worker runs.
    if (m_pLogThread->isRunning())
        return Notice(tr("A log search is still running."), false);
    DizidUiForMac::tagNvrConfigForms& ui = *m_pUi;
    ui.m_pLogTreeView->setRowCount(0);
    const int mode = ui.m_pQueryModecomboBox->currentData().toInt();
    const int major = ui.m_pMainTypecomboBox->currentData().toInt();
    const int minor = ui.m_pMinorTypecomboBox->currentData().toInt();
    const QDateTime startTime = ui.m_pLogStartDateTimeEdit->dateTime();
    const QDateTime stopTime = ui.m_pLogStopDateTimeEdit->dateTime();
    if ((mode == DEZ_LOG_QUERY_BY_TIME || mode == DEZ_LOG_QUERY_BY_TYPE_AND_TIME) && stopTime < startTime)
        return Notice(tr("The start time should be earlier than end time."), false);
    const DEZ_TIME start = qDizid::NvrRules::DeviceTime(startTime);
    const DEZ_TIME stop = qDizid::NvrRules::DeviceTime(stopTime);
    const auto findLog = m_actions.findLog;
    int normal = -1;
    int smart = -1;
    const tagActionOutcome opened = RunAction(tr("Searching..."),
                                              [&](int user)
                                              {
                                                  normal = findLog(user, mode, major, minor, start, stop, 0);
                                                  return normal >= 0;
                                              });
    if (!opened.ok && IsNoPrivilege(opened.error))
    {
        CWarningDlg::ShowMessageInfo(tr("Information"), tr("No query log privilege."), this);
        return;
    }
    RunAction(tr("Searching..."),
              [&](int user)
              {
                  smart = findLog(user, mode, major, minor, start, stop, 1);
                  return smart >= 0;
              });
    if (normal < 0 && smart < 0)
        return Notice(WithName(tr("Search failed! Error:") + QString::number(opened.error)), true);
    m_pLogThread->SetQueryInfo(Login().Id(), normal, smart, mode, major, minor, &start, &stop);
    CProgress progress(this);
    connect(this, &CNVRConfig::SetProgressChanged, &progress,
            qOverload<ProgressInfo>(&CProgress::OnProgressChanged));
    connect(&progress, &CProgress::SignalCancel, this, &CNVRConfig::OnCancelFindLog);
    // A search that ends without a last page (the device went away) closes the dialog too.
    connect(m_pLogThread, &QThread::finished, &progress, &QDialog::accept);
    m_pLogThread->StartThread();
    progress.exec();
}

void CNVRConfig::OnCancelFindLog()
{
    m_pLogThread->stop();
    // The worker ends with its device call: the window keeps painting meanwhile.
    if (m_pLogThread->isRunning())
        CBusyCall::Run(this, tr("Please wait..."), [this](const CBusyToken&) { WaitThread(*m_pLogThread); });
}

void CNVRConfig::OnSetLogInfoToView(RemoteLogRows rows, int delivered, int total)
{
    QTableWidget* table = m_pUi->m_pLogTreeView;
    for (const QStringList& row : rows)
    {
        AppendRow(table, row);
        if (!row.isEmpty()) // the description, often longer than its column
            table->item(table->rowCount() - 1, row.size() - 1)->setToolTip(row.last());
        // The table scrolls sideways: the type, operator, address and channel columns widen to
        // their texts instead of cutting them ("Informat..."); only the description may run on.
        for (int column = 2; column + 1 < int(row.size()); ++column)
            qDizid::FitColumnToText(table->horizontalHeader(), column, row.at(column));
    }
    ScrollToLastRow(table);
    m_pLogThread->StartNow();
    ProgressInfo progress;
    progress.iCurrent = delivered;
    progress.iTotal = total;
    emit SetProgressChanged(progress);
}

void CNVRConfig::OnLogSearchCut(int listed)
{
    EndSearchProgress();
    Notice(tr("The search stopped after %1 entries without reaching its end, so the list is not complete. "
              "Search by time, one span at a time, for the rest.")
               .arg(listed),
           true);
}

void CNVRConfig::OnSetLogInfoNullToView()
{
    EndSearchProgress();
    Notice(tr("No log found!"), false);
}
