#include "ui/alarms/panel/AlarmEvent.h"

#include "module/Alarm/Core/Arming/AlarmMgr.h"
#include "module/InfoMgr/DataProcess/EmailDataProcess.h"
#include "module/InfoMgr/LocalLogMgr/LocalLogMgr/LocalLogMgr.h"
#include "module/InfoMgr/SystemCfgMgr/SystemCfg/SystemCfgMgr.h"
#include "module/Public/Singleton.h"
#include "ui/BusinessRelated/CurrentUser.h"
#include "ui/BusinessRelated/EmailSender.h"
#include "ui/BusinessRelated/PrivilegeChecks.h"
#include "ui/alarms/panel/AlarmDataBackup.h"
#include "ui/alarms/panel/AlarmModel.h"
#include "ui/alarms/panel/AlarmPreview.h"
#include "ui/alarms/panel/AlarmRoles.h"
#include "ui/models/ModelManager.h"
#include "ui/models/lists/EventModel.h"
#include "ui/shell/services/BusinessInterfaceMgr.h"
#include "ui/shell/window/pages/ViewStoregeManager.h"
#include "ui/widgets/base/FittedLabel.h"
#include "ui/widgets/base/Helper.h"
#include "ui/widgets/dialogs/message/WarningDlg.h"
#include "ui/widgets/views/view/ColumnFit.h"
#include "ui/widgets/views/view/TableView.h"

#include "ui_AlarmEvent.h"

#include <QCursor>
#include <QHeaderView>
#include <QMenu>
#include <QRegularExpression>
#include <QSortFilterProxyModel>
#include <QTimer>

#include <algorithm>

using Dizid::CSingleton;

namespace
{
namespace Role = qDizid::AlarmRole;

const char* const s_szListOn =
    "color: rgb(255, 255, 255); border: none; background-color: rgb(118, 118, 118);";
const char* const s_szListOff = "color: rgb(255, 255, 255); border: none; background-color: rgb(79, 79, 79);";
constexpr int s_nEmailPage = 3;

QString ImageButtonStyle(const char* image, const char* hover)
{
    return QStringLiteral("QPushButton{border-image: url(%1);} QPushButton:hover{border-image: url(%2);}")
        .arg(QLatin1String(image), QLatin1String(hover));
}

bool IsDefaultEmail(const Dizid::tagEmailData& mail)
{
    return mail.SMTPAddr[0] == '\0' && mail.SMTPUserName[0] == '\0' && mail.SMTPPwd[0] == '\0' &&
           mail.EmailFrom[0] == '\0' && mail.EmailTo[0] == '\0' && mail.SMTPPort == 25 && !mail.IsSSL;
}

bool Confirmed(const QString& title, const QString& text, QWidget* parent)
{
    return CWarningDlg::CheckMessageInfo(title, text, parent) == QDialog::Accepted;
}

// A list cleared cannot come back: only a click on Confirm clears it.
bool ConfirmedByClick(const QString& title, const QString& text, QWidget* parent)
{
    return CWarningDlg::AskDestructive(title, text, parent) == 1;
}

CBusinessInterfaceMgr* Notices()
{
    return CBusinessInterfaceMgr::Instance();
}
} // namespace

CAlarmEvent::CAlarmEvent(QWidget* parent)
    : CAlarmPanelBase(parent), m_pUi(std::make_unique<DizidUiForMac::Ui_CAlarmEventClass>())
{
    m_pUi->setupUi(this);
    m_pAlarmModel = new CAlarmModel(this);
    m_pEventModel =
        CSingleton<CModelManager>::Instance()->GetModelAs<CEventModel>(CModelManager::EventModelId);
    if (m_pEventModel == nullptr)
        m_pEventModel = new QStandardItemModel(this); // no shared list: an empty one of its own
    m_pAlarmProxy = new QSortFilterProxyModel(this);
    m_pAlarmProxy->setSourceModel(m_pAlarmModel);
    m_pAlarmProxy->setFilterKeyColumn(qDizid::ColContent);
    m_pAlarmProxy->setFilterRole(Role::KindTag);
    m_pEventProxy = new QSortFilterProxyModel(this);
    m_pEventProxy->setSourceModel(m_pEventModel);
    SetupTable();
    HideAlarmEventList();
    m_pBackup = std::make_unique<CAlarmDataBackup>();
    ConnectControls();
    for (QCheckBox* box : {m_pUi->pMotionChBox, m_pUi->pVideoChBox, m_pUi->pInputChBox, m_pUi->pDeviceChBox})
        box->setChecked(true);
    // The rows go to the shared list, which outlives this page; the page never takes them away.
    if (qobject_cast<CEventModel*>(m_pEventModel) != nullptr)
        CSingleton<CModelManager>::Instance()->ConnectEventList();
    // A result told only as a notice (a success, mostly) is newer than the last event row: the
    // label shows it, so an older failure never stands after a later success.
    // A withdrawn text leaves the label as a cleared list leaves it: empty.
    if (Notices() != nullptr)
    {
        connect(Notices(), &CBusinessInterfaceMgr::SignalShowInformationAtScreenRightBottom, this,
                [this](const QString& text, QPointer<QWidget>, bool) { SetTitle(text); });
        connect(Notices(), &CBusinessInterfaceMgr::SignalWithdrawInformation, this,
                [this](const QString& text)
                {
                    if (m_strTitle == text)
                        SetTitle(QString());
                });
    }
}

CAlarmEvent::~CAlarmEvent() = default;

CTableView* CAlarmEvent::Table() const
{
    return m_pUi->pAlarmView;
}

CAlarmPreview* CAlarmEvent::Preview() const
{
    return findChild<CAlarmPreview*>(QString(), Qt::FindDirectChildrenOnly);
}

void CAlarmEvent::SetupTable()
{
    CTableView* table = Table();
    table->SetOpenMouseState(true);
    table->setSortingEnabled(true);
    table->setAutoScroll(false);
    table->setSelectionMode(QAbstractItemView::ContiguousSelection);
    table->setContextMenuPolicy(Qt::CustomContextMenu);
    SetListStyle(true);
    // IDs sort by number (their sort role), so the newest alarm is on top past ten rows.
    m_pAlarmProxy->setSortRole(int(Role::SortOrSource));
    table->sortByColumn(qDizid::ColId, Qt::DescendingOrder);
    connect(table, &QWidget::customContextMenuRequested, this, &CAlarmEvent::RightMouseResponse);
    connect(m_pAlarmModel, &CAlarmModel::SignalOutoPreview, this, &CAlarmEvent::OnAutoPreview);
    connect(m_pAlarmProxy, &QAbstractItemModel::rowsInserted, this, &CAlarmEvent::OnAlarmRowInserted);
    connect(m_pEventProxy, &QAbstractItemModel::rowsInserted, this, &CAlarmEvent::OnEventRowInserted);
    // A repeated alarm's row grows by its count ("(3 times)"): the column grows with it.
    connect(m_pAlarmModel, &QAbstractItemModel::rowsInserted, this,
            [this](const QModelIndex&, int first, int last) { FitContentColumn(first, last); });
    connect(m_pAlarmModel, &QAbstractItemModel::dataChanged, this,
            [this](const QModelIndex& topLeft, const QModelIndex& bottomRight)
            {
                if (topLeft.column() <= qDizid::ColContent && bottomRight.column() >= qDizid::ColContent)
                    FitContentColumn(topLeft.row(), bottomRight.row());
            });
    m_pUi->m_pAlarmAutoPreviewBtn->setToolTip(tr("Open AutoPreview"));
    m_pUi->m_pClearAlarmBtn->setToolTip(tr("Clear Info"));
    m_pUi->m_pVoiceBtn->setToolTip(tr("Open Sound"));
    m_pUi->m_pLockBtn->setToolTip(tr("Auto Hide"));
    m_pUi->btnMaxsize->setToolTip(tr("Maximize"));
    m_pUi->btnShowHideContent->setToolTip(tr("Show"));
    SetLockLook(false);
}

void CAlarmEvent::ConnectControls()
{
    connect(m_pUi->m_pClearAlarmBtn, &QToolButton::clicked, this, &CAlarmEvent::OnClear);
    connect(m_pUi->m_pVoiceBtn, &QToolButton::clicked, this, &CAlarmEvent::OnVoiceBtnClicked);
    connect(m_pUi->m_pAlarmAutoPreviewBtn, &QToolButton::clicked, this,
            &CAlarmEvent::OnAutoPreviewBtnClicked);
    connect(m_pUi->m_pBtnAlarm, &QToolButton::clicked, this, &CAlarmEvent::OnAlarmbtnClicked);
    connect(m_pUi->m_pBtnEvents, &QToolButton::clicked, this, &CAlarmEvent::OnEventBtnClicked);
    for (QCheckBox* box : {m_pUi->pMotionChBox, m_pUi->pVideoChBox, m_pUi->pInputChBox, m_pUi->pDeviceChBox})
        connect(box, &QCheckBox::stateChanged, this, &CAlarmEvent::OnStateChanged);
    connect(Table(), &CTableView::ClickedBtn, this, &CAlarmEvent::OnClickAction);
    connect(Table(), &CTableView::SignalEditingFinished, this, &CAlarmEvent::OnEditingFinished);
    connect(m_pUi->m_pLockBtn, &QPushButton::clicked, this, &CAlarmEvent::OnLock);
    m_pAutoHideTimer = new QTimer(this);
    m_pAutoHideTimer->setSingleShot(true);
    connect(m_pAutoHideTimer, &QTimer::timeout, this, &CAlarmEvent::OnAutoHide);
    connect(Table()->header(), &QHeaderView::sortIndicatorChanged, this, &CAlarmEvent::OnSortTable);
}

void CAlarmEvent::SetListStyle(bool alarms)
{
    m_pUi->m_pBtnAlarm->setStyleSheet(QLatin1String(alarms ? s_szListOn : s_szListOff));
    m_pUi->m_pBtnEvents->setStyleSheet(QLatin1String(alarms ? s_szListOff : s_szListOn));
    CTableView* table = Table();
    if (table->selectionModel() != nullptr)
        disconnect(table->selectionModel(), nullptr, this, nullptr);
    table->setModel(alarms ? m_pAlarmProxy : m_pEventProxy);
    // The given widths first, then every caption and time stamp whole and the text column taking
    // what the row leaves.
    const QStringList timeSample = {QStringLiteral("0000-00-00 00:00:00")};
    if (alarms)
    {
        const int widths[] = {30, 140, 60, 200, 200, 60, 60};
        for (int column = 0; column < int(std::size(widths)); ++column)
            table->setColumnWidth(column, widths[column]);
        qDizid::FitColumns(table->header(), qDizid::ColDetail, {{qDizid::ColTime, timeSample}});
        FitContentColumn(0, m_pAlarmModel->rowCount() - 1);
    }
    else
    {
        table->setColumnWidth(0, 120);
        qDizid::FitColumns(table->header(), 1, {{0, timeSample}});
    }
    connect(table->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &CAlarmEvent::OnSelectionChanged);
}

// ---- showing, hiding, tab mode ----

void CAlarmEvent::ShowAlarmEventList()
{
    m_bRaised = true;
    setFixedHeight(kRaisedHeight);
    Table()->setVisible(true);
    m_pUi->pFrameDown->setVisible(true);
    SetShowHideLook(true);
    emit Raise(true);
}

void CAlarmEvent::HideAlarmEventList()
{
    m_bRaised = false;
    Table()->setVisible(false);
    m_pUi->pFrameDown->setVisible(false);
    SetShowHideLook(false);
    emit Raise(false);
}

void CAlarmEvent::SetShowHideLook(bool raised)
{
    CPushButton* button = m_pUi->btnShowHideContent;
    if (raised)
        button->setStyleSheet(
            ImageButtonStyle(":/images/AlarmEvent/hide.png", ":/images/AlarmEvent/HideOn.png"));
    else
        button->setStyleSheet(
            ImageButtonStyle(":/images/AlarmEvent/show.png", ":/images/AlarmEvent/ShowOn.png"));
    button->setToolTip(raised ? tr("Hide") : tr("Show"));
}

void CAlarmEvent::SetLockLook(bool autoHide)
{
    CPushButton* button = m_pUi->m_pLockBtn;
    if (autoHide)
        button->setStyleSheet(ImageButtonStyle(":/images/AlarmEvent/ding_release.png",
                                               ":/images/AlarmEvent/ding_release_hover.png"));
    else
        button->setStyleSheet(
            ImageButtonStyle(":/images/AlarmEvent/ding.png", ":/images/AlarmEvent/ding_hover.png"));
}

void CAlarmEvent::on_btnShowHideContent_clicked()
{
    setVisible(true);
    m_pUi->btnMaxsize->setVisible(true);
    m_pUi->btnShowHideContent->setVisible(true);
    if (m_bRaised)
        HideAlarmEventList();
    else
        ShowAlarmEventList();
}

void CAlarmEvent::OnAlarmbtnClicked()
{
    if (!m_bAlarmList)
    {
        m_bAlarmList = true;
        SetListStyle(true);
    }
    if (!m_bTabMode)
        ShowAlarmEventList();
}

void CAlarmEvent::OnEventBtnClicked()
{
    if (m_bAlarmList)
    {
        m_bAlarmList = false;
        SetListStyle(false);
    }
    if (!m_bTabMode)
        ShowAlarmEventList();
}

void CAlarmEvent::EnterTabMode()
{
    m_pUi->btnMaxsize->setVisible(false);
    m_pUi->btnShowHideContent->setVisible(false);
    m_pUi->m_pLockBtn->setVisible(false);
    Table()->setVisible(true);
    m_pUi->pFrameDown->setVisible(true);
    setFixedHeight(QWIDGETSIZE_MAX);
    m_bAutoHide = false;
    m_bTabMode = true;
}

void CAlarmEvent::on_btnMaxsize_clicked()
{
    m_bRaised = false;
    EnterTabMode();
    emit ShowAlarmToTab(GetType());
    emit ShowMaxSize();
}

void CAlarmEvent::OnMaxsizeState()
{
    EnterTabMode();
    emit ShowMaxSize();
}

void CAlarmEvent::OnCloseTab()
{
    setVisible(true);
    m_pUi->btnMaxsize->setVisible(true);
    m_pUi->btnShowHideContent->setVisible(true);
    m_pUi->m_pLockBtn->setVisible(true);
    HideAlarmEventList();
    SetLockLook(false);
    m_bTabMode = false;
    SetUnseen(0);
}

void CAlarmEvent::OnLock()
{
    if (m_bTabMode)
    {
        m_bAutoHide = false;
        return;
    }
    m_bAutoHide = !m_bAutoHide;
    SetLockLook(m_bAutoHide);
    m_pUi->m_pLockBtn->setToolTip(m_bAutoHide ? tr("Lock") : tr("Auto Hide"));
}

void CAlarmEvent::OnAutoHide()
{
    if (!m_bTabMode && m_bAutoHide && m_bRaised)
        HideAlarmEventList();
}

void CAlarmEvent::enterEvent(QEnterEvent* event)
{
    CAlarmPanelBase::enterEvent(event);
    if (m_bTabMode || !m_bAutoHide)
        return;
    m_pAutoHideTimer->stop();
    if (!m_bRaised)
        ShowAlarmEventList();
}

void CAlarmEvent::leaveEvent(QEvent* event)
{
    CAlarmPanelBase::leaveEvent(event);
    if (!m_bTabMode && m_bAutoHide && m_bRaised)
        m_pAutoHideTimer->start(kAutoHideMs);
}

// ---- tool buttons, sorting, filter ----

void CAlarmEvent::OnVoiceBtnClicked()
{
    const bool on = !m_pAlarmModel->IsVoiceOpened();
    m_pAlarmModel->SetOpenVoice(on);
    m_pUi->m_pVoiceBtn->setIcon(QIcon(QLatin1String(on ? ":/images/public/Volume/OpenSound.png"
                                                       : ":/images/public/Volume/CloseSound.png")));
    m_pUi->m_pVoiceBtn->setToolTip(on ? tr("Close Sound") : tr("Open Sound"));
}

void CAlarmEvent::OnAutoPreviewBtnClicked()
{
    const bool on = !m_pAlarmModel->IsAutoPreview();
    m_pAlarmModel->SetAutoPreview(on);
    m_pUi->m_pAlarmAutoPreviewBtn->setIcon(
        QIcon(QLatin1String(on ? ":/images/AlarmEvent/AlarmPreview.png" : ":/images/AlarmEvent/Alarm.png")));
    m_pUi->m_pAlarmAutoPreviewBtn->setToolTip(on ? tr("Close AutoPreview") : tr("Open AutoPreview"));
}

void CAlarmEvent::OnSortTable(int section, Qt::SortOrder order)
{
    if (!m_bAlarmList)
        return;
    // The view has sorted with the previous role by now: sort again with the column's own.
    m_pAlarmProxy->setSortRole(section == qDizid::ColId ? int(Role::SortOrSource) : int(Qt::DisplayRole));
    m_pAlarmProxy->sort(section, order);
}

void CAlarmEvent::OnStateChanged(int)
{
    const bool ticked[qDizid::kAlarmGroupCount] = {
        m_pUi->pMotionChBox->isChecked(), m_pUi->pVideoChBox->isChecked(), m_pUi->pInputChBox->isChecked(),
        m_pUi->pDeviceChBox->isChecked()};
    m_pAlarmProxy->setFilterRegularExpression(QRegularExpression(qDizid::AlarmFilterPattern(ticked)));
}

// The label takes the bar's free room; a longer message ends in "…" and reads whole in its tip.
void CAlarmEvent::SetTitle(const QString& text)
{
    m_strTitle = text;
    CFittedLabel::SetText(m_pUi->m_pInformationLabel, text);
}

void CAlarmEvent::OnUpdate()
{
    if (CAlarmPreview* preview = Preview())
        preview->close();
}

// ---- rows ----

int CAlarmEvent::InsertedRow(int first, int last) const
{
    const QHeaderView* header = Table()->header();
    if (header->sortIndicatorSection() != qDizid::ColId)
        return first;
    return header->sortIndicatorOrder() == Qt::DescendingOrder ? 0 : last;
}

// The model puts every new row on top, so its row 0 is the new one whenever the proxy has just
// taken it in: a stop row shares its start row's ID, and the sorted place alone may name the start.
int CAlarmEvent::NewAlarmRow(int first, int last) const
{
    const QModelIndex newest = m_pAlarmProxy->mapFromSource(m_pAlarmModel->index(0, 0));
    if (newest.isValid() && newest.row() >= first && newest.row() <= last)
        return 0;
    return m_pAlarmProxy->mapToSource(m_pAlarmProxy->index(InsertedRow(first, last), 0)).row();
}

void CAlarmEvent::FitContentColumn(int firstRow, int lastRow)
{
    if (!m_bAlarmList || Table()->model() != m_pAlarmProxy)
        return;
    for (int row = std::max(firstRow, 0); row <= lastRow && row < m_pAlarmModel->rowCount(); ++row)
        if (const QStandardItem* cell = m_pAlarmModel->item(row, qDizid::ColContent))
            qDizid::FitColumnToText(Table()->header(), qDizid::ColContent, cell->text());
}

void CAlarmEvent::OnAlarmRowInserted(const QModelIndex&, int first, int last)
{
    const int source = NewAlarmRow(first, last);
    if (source < 0)
        return;
    const QStandardItem* keys = m_pAlarmModel->item(source, qDizid::ColPreview);
    if (!keys->data(Role::StartRow).toBool())
    {
        const QString comment = m_pBackup->FindAlarmComment(
            keys->data(Role::Kind).toInt(), keys->data(Role::SortOrSource).toInt(),
            keys->data(Role::DeviceLSH).toUInt(), keys->data(Role::ChannelLSH).toUInt(),
            keys->data(Role::AlarmTime).toInt(), m_pAlarmModel->item(source, qDizid::ColDetail)->text());
        if (!comment.isEmpty())
            m_pAlarmModel->item(source, qDizid::ColNotation)->setText(comment);
    }
    m_strLastAlarm = m_pAlarmModel->NoticeText(source);
    SetTitle(m_strLastAlarm);
    if (m_bTabMode && !isVisible())
        SetUnseen(m_nUnseen + (last - first + 1));
}

void CAlarmEvent::SetUnseen(int count)
{
    if (m_nUnseen == count)
        return;
    m_nUnseen = count;
    emit SignalUnseenAlarms(count);
}

void CAlarmEvent::showEvent(QShowEvent* event)
{
    SetUnseen(0);
    CAlarmPanelBase::showEvent(event);
}

void CAlarmEvent::OnEventRowInserted(const QModelIndex&, int first, int last)
{
    const QModelIndex row = m_pEventProxy->index(InsertedRow(first, last), 1);
    if (!row.isValid())
        return;
    // The row's tip keeps the notice's line breaks; its cell shows the text on one line.
    const QVariant whole = row.data(Qt::ToolTipRole);
    m_strLastEvent = whole.isValid() ? whole.toString() : row.data().toString();
    SetTitle(m_strLastEvent);
}

void CAlarmEvent::OnSelectionChanged(const QItemSelection&, const QItemSelection&)
{
    auto* proxy = m_bAlarmList ? m_pAlarmProxy : m_pEventProxy;
    QAbstractItemModel* source = proxy->sourceModel();
    for (const QModelIndex& selected : Table()->selectionModel()->selectedRows(0))
    {
        const int row = proxy->mapToSource(selected).row();
        for (int column = 0; column < source->columnCount(); ++column)
            source->setData(source->index(row, column), QColor(0, 0, 0, 255), Qt::ForegroundRole);
    }
}

void CAlarmEvent::OnClickAction(const QModelIndex& index)
{
    if (!m_bAlarmList)
        return;
    if (index.column() == qDizid::ColPreview)
        OpenPreview(index.data(Role::AlarmId).toUInt());
    else if (index.column() == qDizid::ColEmail)
        SendAlarmEmail();
}

void CAlarmEvent::OpenPreview(unsigned int alarmId)
{
    CAlarmPreview* preview = Preview();
    if (preview != nullptr)
    {
        preview->SetAlarmId(alarmId);
        preview->show();
        return;
    }
    ShowPreviewOverPanel(new CAlarmPreview(alarmId, m_pAlarmModel, this));
}

// A new preview opens over the panel whose alarm it shows, kept on the panel's screen; where the
// operator moved an open one, it stays.
void CAlarmEvent::ShowPreviewOverPanel(CAlarmPreview* preview)
{
    preview->show();
    const QRect area = qDizid::AvailableGeometry(qDizid::ScreenNumber(this));
    QRect placed(QPoint(0, 0), preview->frameGeometry().size());
    placed.moveCenter(QRect(mapToGlobal(QPoint(0, 0)), size()).center());
    placed.moveLeft(std::max(area.left(), std::min(placed.left(), area.right() + 1 - placed.width())));
    placed.moveTop(std::max(area.top(), std::min(placed.top(), area.bottom() + 1 - placed.height())));
    preview->move(placed.topLeft());
}

void CAlarmEvent::SendAlarmEmail()
{
    if (!g_VerifyPrivilege_NoInfo(Dizid::Right::SendEmail))
    {
        if (Notices() != nullptr)
            Notices()->ShowInfoAtRightBottomANDAddEvent(tr("No email privilege."), this);
        return;
    }
    Dizid::tagEmailData mail;
    CSingleton<Dizid::CSystemCfgMgr>::Instance()->GetEmail(mail);
    if (IsDefaultEmail(mail))
    {
        if (Confirmed(tr("Information"), tr("Do you want to configure email?"), this))
            CSingleton<CViewStoregeManager>::Instance()->ShowSystemOptionWidget(s_nEmailPage);
        return;
    }
    const QModelIndex current = Table()->currentIndex();
    QString body;
    for (int column = 0; column < qDizid::AlarmColumnCount; ++column)
        body += current.sibling(current.row(), column).data().toString() + QLatin1String("  ");
    SendEmail(tr("Alarm"), body, {}, this);
}

// ---- comments ----

void CAlarmEvent::OnEditingFinished(const QModelIndex& index)
{
    const int sourceRow = m_pAlarmProxy->mapToSource(index).row();
    if (!m_bAlarmList || sourceRow < 0 || index.column() != qDizid::ColNotation)
        return;
    const QString comment = m_pAlarmModel->item(sourceRow, qDizid::ColNotation)->text();
    KeepComment(sourceRow, comment);
    WriteAlarmLogComment(sourceRow, comment);
}

void CAlarmEvent::KeepComment(int sourceRow, const QString& comment)
{
    const uint id = m_pAlarmModel->item(sourceRow, qDizid::ColId)->text().toUInt();
    bool partner = false;
    for (int row = 0; row < m_pAlarmModel->rowCount() && !partner; ++row)
    {
        if (row != sourceRow && m_pAlarmModel->item(row, qDizid::ColId)->text().toUInt() == id)
        {
            m_pAlarmModel->item(row, qDizid::ColNotation)->setText(comment);
            partner = true;
        }
    }
    const QStandardItem* keys = m_pAlarmModel->item(sourceRow, qDizid::ColPreview);
    const int kind = keys->data(Role::Kind).toInt();
    const int source = keys->data(Role::SortOrSource).toInt();
    const uint device = keys->data(Role::DeviceLSH).toUInt();
    const uint channel = keys->data(Role::ChannelLSH).toUInt();
    const long time = keys->data(Role::AlarmTime).toInt();
    const QString detail = m_pAlarmModel->item(sourceRow, qDizid::ColDetail)->text();
    if (!keys->data(Role::StartRow).toBool())
        m_pBackup->RemoveBackup(kind, source, device, channel, time, detail);
    else if (!partner)
        m_pBackup->BackupAlarmData(kind, source, device, channel, time, detail, comment);
}

void CAlarmEvent::WriteAlarmLogComment(int sourceRow, const QString& comment)
{
    const QStandardItem* keys = m_pAlarmModel->item(sourceRow, qDizid::ColPreview);
    const int source = keys->data(Role::SortOrSource).toInt();
    const uint32_t device = keys->data(Role::DeviceLSH).toUInt();
    CSingleton<Dizid::CLocalLogMgr>::Instance()->SetAlarmLogComment(
        qDizid::ConvertFromUnicodeQString(comment, false), source == 0 ? device : Dizid::INVALID_LSH,
        keys->data(Role::ChannelLSH).toUInt(), source == 1 ? device : Dizid::INVALID_LSH, Dizid::INVALID_LSH,
        time_t(keys->data(Role::AlarmTime).toInt()),
        Dizid::tagALarmLog::LogTypes(keys->data(Role::Kind).toInt()),
        qDizid::ConvertFromUnicodeQString(m_pAlarmModel->item(sourceRow, qDizid::ColDetail)->text(), false),
        qDizid::CurrentUserLSH());
}

// ---- menu, clearing, automatic preview ----

void CAlarmEvent::RightMouseResponse(const QPoint&)
{
    QMenu menu(this);
    connect(menu.addAction(tr("Clear")), &QAction::triggered, this, &CAlarmEvent::OnClear);
    menu.exec(QCursor::pos());
}

void CAlarmEvent::OnClear()
{
    if (m_bAlarmList)
        ClearAlarmList();
    else
        ClearEventList();
}

void CAlarmEvent::ClearAlarmList()
{
    if (m_pAlarmModel->rowCount() == 0 ||
        !ConfirmedByClick(tr("Information"), tr("Are you sure you want to clear alarm information?"), this))
        return;
    OnUpdate();
    m_pAlarmModel->ClearAlarm();
    CSingleton<Dizid::CAlarmMgr>::Instance()->ClearAlarms();
    SetTitle(QString());
}

void CAlarmEvent::ClearEventList()
{
    if (m_pEventModel->rowCount() == 0 ||
        !ConfirmedByClick(tr("Information"), tr("Are you sure you want to clear event information?"), this))
        return;
    m_pEventModel->removeRows(0, m_pEventModel->rowCount());
    SetTitle(QString());
}

void CAlarmEvent::OnAutoPreview()
{
    if (Preview() != nullptr)
        return;
    const QList<QModelIndex> cameras = m_pAlarmModel->GetValidPreviewIndexs();
    if (cameras.isEmpty())
        return;
    ShowPreviewOverPanel(
        new CAlarmPreview(cameras.first().data(Role::AlarmId).toUInt(), m_pAlarmModel, this));
}
