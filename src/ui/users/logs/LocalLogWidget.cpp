#include "ui/users/logs/LocalLogWidget.h"
#include "ui/widgets/dialogs/busy/ThreadWait.h"

#include <QAbstractItemView>
#include <QDateTime>
#include <QStandardItemModel>

#include <ctime>

#include "module/Alarm/Core/Records/AlarmType.h"
#include "module/InfoMgr/LocalLogMgr/LocalLogMgr/LocalLogMgr.h"
#include "module/Public/Singleton.h"
#include "ui/BusinessRelated/CurrentUser.h"
#include "ui/BusinessRelated/Notices.h"
#include "ui/users/logs/LogFilterLists.h"
#include "ui/users/logs/LogMediaHooks.h"
#include "ui/users/logs/LogTableColumns.h"
#include "ui/users/logs/search/LocalLogEvent.h"
#include "ui/users/logs/search/LogSearchThread.h"
#include "ui/users/logs/search/LogSubTypeModel.h"
#include "ui/users/logs/search/LogTypeModel.h"
#include "ui/users/logs/search/LogWriteThread.h"
#include "ui/widgets/base/Helper.h"
#include "ui/widgets/dialogs/busy/ChaseDialog.h"
#include "ui/widgets/dialogs/busy/LogBackup.h"
#include "ui/widgets/views/model/UserModel.h"
#include "ui_LocalLogWidget.h"

namespace
{
constexpr unsigned kAll = 0xFFFFFFFFu;
constexpr int kServerColumn = 4;
constexpr int kDetailColumn = 5;
constexpr int kNotationColumn = 7;

unsigned CurrentCode(const QComboBox* combo, int role = Qt::UserRole)
{
    return combo->currentData(role).toUInt();
}

// Operation categories and alarm types whose rows belong to one camera.
bool IsCameraSubType(unsigned kind, unsigned code)
{
    using namespace Dizid;
    static const QList<unsigned> operations = {kAll,
                                               OpLogCategory::NetworkPreview,
                                               OpLogCategory::Ptz,
                                               OpLogCategory::VoiceTalk,
                                               OpLogCategory::Synchronization,
                                               OpLogCategory::ChannelParameters,
                                               OpLogCategory::Playback};
    static const QList<unsigned> alarms = {kAll,
                                           AlarmType::Semaphore,
                                           AlarmType::SignalLoss,
                                           AlarmType::MotionDetection,
                                           AlarmType::MaskAlarm,
                                           AlarmType::VidoSignalExcepted,
                                           AlarmType::RecordExcepted,
                                           AlarmType::VcaTraversePlane,
                                           AlarmType::VcaIntrusion,
                                           AlarmType::UploadFaceSnap,
                                           AlarmType::Defocus,
                                           AlarmType::SceneChange,
                                           AlarmType::AudioException,
                                           AlarmType::AudioMutation};
    if (kind == LogKind::OperationLog)
        return operations.contains(code);
    if (kind == LogKind::AlarmLog)
        return alarms.contains(code);
    return false;
}
} // namespace

CLocalLogWidget::CLocalLogWidget(QWidget* parent)
    : CBaseFrame(parent), m_pUi(std::make_unique<DizidUiForMac::Ui_CLocalLogWidgetClass>()),
      m_pSearchThread(std::make_unique<CLogSearchThread>())
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("DizidUiForMac__CLocalLogWidgetClass"));
    m_pUi->setupUi(this);
    InitFrame();
}

CLocalLogWidget::~CLocalLogWidget()
{
    m_pSearchThread->stop();
    WaitThread(*m_pSearchThread);
    DropArrivedRows();
}

void CLocalLogWidget::InitFrame()
{
    // The user list is the page's own UserModel: it is reloaded when the user switches.
    const QDate today = QDate::currentDate();
    m_pUi->pStartTime->setDateTime(QDateTime(today, QTime(0, 0, 0)));
    m_pUi->pEndTime->setDateTime(QDateTime(today, QTime(23, 59, 59)));
    m_pUi->pLogTypeCbox->setModel(new CLogTypeModel(this));
    m_pSubTypeModel = new CLogSubTypeModel(this);
    m_pUi->pMinorTypeCbox->setModel(m_pSubTypeModel);
    connect(m_pUi->pLogTypeCbox, qOverload<int>(&QComboBox::currentIndexChanged), this,
            &CLocalLogWidget::OnLogTypeChanged);
    connect(m_pUi->pMinorTypeCbox, &QComboBox::currentTextChanged, this,
            &CLocalLogWidget::OnMinorTypeChanged);
    m_pUsers = new UserModel(nullptr);
    m_pUsers->setParent(this);
    m_pUi->pUserCbox->setModel(m_pUsers);
    m_pUi->pUserCbox->setModelColumn(1);
    m_pCameras = new QStandardItemModel(this);
    m_pUi->pStreamCBox->setModel(m_pCameras);
    connect(m_pUi->pGroupCbox, qOverload<int>(&QComboBox::currentIndexChanged), this,
            &CLocalLogWidget::OnGroupIndexChanged);
    m_pGroups = new QStandardItemModel(this);
    qDizid::FillLogGroupList(*m_pGroups);
    m_pUi->pGroupCbox->setModel(m_pGroups);
    InitResultTable();
    qRegisterMetaType<QList<CTreeViewItem*>>("QList<CTreeViewItem*>");
    connect(m_pSearchThread.get(), &CLogSearchThread::SetInfoToView, this, &CLocalLogWidget::OnSetInfoToView,
            Qt::QueuedConnection);
    connect(m_pUi->pLocalLogTreeView, &CTableView::ClickedBtn, this, &CLocalLogWidget::OnClickAction);
    // The note's line stays reserved: a note appearing never shrinks the table under the user.
    m_pUi->pResultLabel->setFixedHeight(m_pUi->pResultLabel->fontMetrics().height() + 4);
    m_pUi->pResultLabel->clear();
    OnLogTypeChanged(Dizid::LogKind::AlarmLog);
}

void CLocalLogWidget::InitResultTable()
{
    CTableView* table = m_pUi->pLocalLogTreeView;
    table->SetHeaderLabels({tr("ID"), tr("Operation Time"), tr("Contents"), tr("User Name"),
                            tr("Server Name"), tr("Alarm Detail"), tr("Action"), tr("Alarm Notation")});
    qDizid::SetLogColumnWidths(table, {50, 130, 200, 120, 120, 200, 50});
    table->SetOpenMouseState(true);
}

bool CLocalLogWidget::IsClose()
{
    OnUpdate();
    return true;
}

void CLocalLogWidget::OnUpdate()
{
    // A new user sees other users and maybe other groups.
    m_pUsers->Reload();
    m_pUi->pLogTypeCbox->setCurrentIndex(0);
    m_pUi->pUserCbox->setCurrentIndex(0);
    qDizid::FillLogGroupList(*m_pGroups);
    m_pUi->pGroupCbox->setCurrentIndex(0);
    OnGroupIndexChanged(0);
    m_pUi->pStreamCBox->setCurrentIndex(0);
    const QDate today = QDate::currentDate();
    m_pUi->pStartTime->setDateTime(QDateTime(today, QTime(0, 0, 0)));
    m_pUi->pEndTime->setDateTime(QDateTime(today, QTime(23, 59, 59)));
    m_pUi->pLocalLogTreeView->Clear();
    m_pUi->pResultLabel->clear();
}

void CLocalLogWidget::OnLogTypeChanged(int iIndex)
{
    CTableView* table = m_pUi->pLocalLogTreeView;
    table->Clear();
    m_pUi->pResultLabel->clear();
    const bool alarm = iIndex == Dizid::LogKind::AlarmLog;
    table->SetHeaderLabel(kDetailColumn, alarm ? tr("Alarm Detail") : tr("Channel Name"));
    table->setColumnHidden(kNotationColumn, !alarm);
    table->setColumnHidden(kServerColumn, alarm);
    table->setColumnWidth(CLogSearchThread::s_nActionColumn, 50);
    QComboBox* minor = m_pUi->pMinorTypeCbox;
    minor->view()->setFixedWidth(iIndex == Dizid::LogKind::SystemLog ? minor->width() : 200);
    m_pSubTypeModel->OnLogTypeChanged(iIndex);
}

void CLocalLogWidget::OnMinorTypeChanged(const QString& text)
{
    if (text.isEmpty())
        return;
    const bool related = IsRelatedWithStream();
    m_pUi->pGroupCbox->setEnabled(related);
    m_pUi->pStreamCBox->setEnabled(related);
}

bool CLocalLogWidget::IsRelatedWithStream() const
{
    return IsCameraSubType(CurrentCode(m_pUi->pLogTypeCbox), CurrentCode(m_pUi->pMinorTypeCbox));
}

void CLocalLogWidget::OnGroupIndexChanged(int index)
{
    const QVariant group = m_pGroups->index(index, 0).data(Qt::UserRole);
    qDizid::FillLogCameraList(*m_pCameras, group.isValid() ? group.toUInt() : kAll);
    m_pUi->pStreamCBox->setCurrentIndex(0);
}

bool CLocalLogWidget::IsRangeAccepted()
{
    const QDateTime start = m_pUi->pStartTime->dateTime();
    const QDateTime stop = m_pUi->pEndTime->dateTime();
    if (stop < start)
    {
        qDizid::NoticeToast(QObject::tr("The start time should be earlier than  end time."), this);
        return false;
    }
    if (start.addSecs(s_nMaxRangeSeconds) < stop)
    {
        qDizid::NoticeToast(QObject::tr("Only support the log query within one month period."), this);
        return false;
    }
    return true;
}

bool CLocalLogWidget::HasEmptyFilter() const
{
    for (const QComboBox* combo : {m_pUi->pLogTypeCbox, m_pUi->pMinorTypeCbox, m_pUi->pUserCbox,
                                   m_pUi->pGroupCbox, m_pUi->pStreamCBox})
    {
        if (combo->currentText().isEmpty())
            return true;
    }
    return false;
}

std::vector<unsigned> CLocalLogWidget::ChosenUsers() const
{
    const QComboBox* combo = m_pUi->pUserCbox;
    std::vector<unsigned> users;
    if (!combo->isEnabled())
        return users;
    const int column = combo->modelColumn();
    if (combo->count() < 2 || combo->currentIndex() != 0)
    {
        users.push_back(m_pUsers->index(combo->currentIndex(), column).data(UserModel::RoleUserLSH).toUInt());
        return users;
    }
    for (int row = 1; row < combo->count(); ++row)
        users.push_back(m_pUsers->index(row, column).data(UserModel::RoleUserLSH).toUInt());
    return users;
}

void CLocalLogWidget::WriteOperationLog(Dizid::OpLog::Code code, const char* content)
{
    Dizid::CSingleton<Dizid::CLocalLogMgr>::Instance()->AddOperationLog(
        kAll, kAll, kAll, time(nullptr), code, qDizid::ConvertFromUnicodeQString(tr(content), false),
        qDizid::CurrentUserLSH(), false, kAll, false, kAll);
}

void CLocalLogWidget::on_pSearchBtn_clicked()
{
    if (!IsRangeAccepted())
        return;
    m_iLastLogType = -1;
    DropArrivedRows();
    m_pUi->pLocalLogTreeView->Clear();
    m_pUi->pResultLabel->clear();
    CProgress progress(this);
    connect(this, &CLocalLogWidget::SetProgressChanged, &progress,
            qOverload<ProgressInfo>(&CProgress::OnProgressChanged), Qt::QueuedConnection);
    connect(&progress, &CProgress::SignalCancel, this, &CLocalLogWidget::OnCancelFindLog);
    if (HasEmptyFilter())
        return;
    m_iLastLogType = int(CurrentCode(m_pUi->pLogTypeCbox));
    const unsigned subType = CurrentCode(m_pUi->pMinorTypeCbox);
    unsigned group = kAll;
    unsigned camera = kAll;
    if (m_pUi->pGroupCbox->isEnabled())
    {
        group = CurrentCode(m_pUi->pGroupCbox);
        camera = CurrentCode(m_pUi->pStreamCBox);
    }
    const long begin = long(m_pUi->pStartTime->dateTime().toSecsSinceEpoch());
    const long end = long(m_pUi->pEndTime->dateTime().toSecsSinceEpoch());
    // The last search may still be winding down after its final rows arrived: a new one replaces it
    // instead of being dropped with the table already cleared.
    m_pSearchThread->stop();
    WaitThread(*m_pSearchThread);
    m_pSearchThread->SetLogInfo(unsigned(m_iLastLogType), subType, ChosenUsers(), group, camera, begin, end);
    WriteOperationLog(Dizid::OpLog::LogSearch, QT_TR_NOOP("Local Log Search"));
    if (m_pSearchThread->StartThread())
        progress.exec();
}

void CLocalLogWidget::OnSetInfoToView(QList<CTreeViewItem*> listItems, int iCurrent, int iTotal)
{
    QCoreApplication::postEvent(this, new LocalLogEvent(listItems, iCurrent, iTotal));
}

void CLocalLogWidget::customEvent(QEvent* event)
{
    if (event->type() != QEvent::Type(LocalLogEvent::s_nType))
        return CBaseFrame::customEvent(event);
    auto* chunk = static_cast<LocalLogEvent*>(event);
    m_arrivedRows.append(chunk->TakeKvp());
    const bool last = chunk->GetCurrent() >= chunk->GetTotal();
    // A chunk already on its way when the search was cancelled is shown at once.
    if (last || !m_pSearchThread->isRunning())
        ShowArrivedRows();
    m_pSearchThread->StartNow();
    if (last)
        ShowSearchEnd();
    emit SetProgressChanged(ProgressInfo{chunk->GetCurrent(), chunk->GetTotal()});
}

void CLocalLogWidget::ShowArrivedRows()
{
    if (m_arrivedRows.isEmpty())
        return;
    CTableView* table = m_pUi->pLocalLogTreeView;
    table->AddTopLevelItemsInOneReset(m_arrivedRows);
    m_arrivedRows.clear();
    qDizid::WidenLogColumnsToRows(table, CLogSearchThread::s_nActionColumn);
    table->scrollTo(table->model()->index(table->GetRowCount() - 1, 0));
}

void CLocalLogWidget::DropArrivedRows()
{
    qDeleteAll(m_arrivedRows);
    m_arrivedRows.clear();
}

void CLocalLogWidget::ShowSearchEnd()
{
    if (!m_pSearchThread->IsCapped())
        return m_pUi->pResultLabel->clear();
    m_pUi->pResultLabel->setText(
        tr("The search reached the limit of %1 entries: later entries are not shown. "
           "Narrow the time range or the filters to see them.")
            .arg(CLogSearchThread::s_nMaxRows));
}

void CLocalLogWidget::OnCancelFindLog()
{
    m_pSearchThread->stop();
    WaitThread(*m_pSearchThread);
    ShowArrivedRows();
}

void CLocalLogWidget::OnClickAction(const QModelIndex& index)
{
    qDizid::OpenLogRowMedia(this, index, true, tr(" is not exist."));
}

void CLocalLogWidget::on_pBackupBtn_clicked()
{
    if (m_pUi->pLocalLogTreeView->GetRowCount() == 0)
        return qDizid::NoticeToast(tr("No log to backup."), this);
    CLogBackup dialog(this);
    connect(&dialog, &CLogBackup::SignalAccepted, this, &CLocalLogWidget::OnBackUp);
    dialog.exec();
}

void CLocalLogWidget::OnBackUp(const QString& strXmlName)
{
    if (strXmlName.isEmpty() || m_iLastLogType == -1)
        return;
    QString fileName = strXmlName;
    if (!fileName.contains(QLatin1String(".xml")))
        fileName += QLatin1String(".xml");
    ChaseDialog busy(this, QStringLiteral(":/images/Loading.gif"), tr("Writing..."), true);
    connect(this, &CLocalLogWidget::StopChase, &busy, &ChaseDialog::OnImmediatelyStopChase);
    CLogWriteThread writer;
    connect(
        &busy, &ChaseDialog::SignalCancel, &writer, [&writer] { writer.Stop(); }, Qt::DirectConnection);
    writer.m_strFileName = fileName;
    writer.m_iLogType = m_iLastLogType;
    writer.m_pModel = m_pUi->pLocalLogTreeView->model();
    connect(&writer, &CLogWriteThread::SendWriteOver, this, &CLocalLogWidget::OnWriteOver,
            Qt::QueuedConnection);
    WriteOperationLog(Dizid::OpLog::LogBackup, QT_TR_NOOP("Local Log Backup"));
    writer.start();
    busy.exec();
    WaitThread(writer);
}

void CLocalLogWidget::OnWriteOver(int result, const QString& reason)
{
    emit StopChase();
    if (result == CLogWriteThread::Written)
        qDizid::NoticeToast(tr("Backup successful."), this);
    else if (result == CLogWriteThread::Cancelled)
        qDizid::NoticeToast(tr("Backup cancelled."), this);
    else if (result == CLogWriteThread::OpenFailed)
        qDizid::NoticeWithEvent(
            reason.isEmpty() ? tr("Open file failed!") : tr("Open file failed!") + " " + reason, this);
    else
        qDizid::NoticeWithEvent(tr("Unknown error."), this);
}
