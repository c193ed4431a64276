#include "ui/encoderconfig/storage/RaidConfigDlg.h"
#include "ui/configkit/PageLook.h"
#include "ui/widgets/dialogs/busy/HandOver.h"

#include "module/InfoMgr/CapabilitySet/Documents/RAID.h"
#include "ui/BusinessRelated/Notices.h"
#include "ui/configkit/CallRunner.h"
#include "ui/encoderconfig/storage/ArrayQuickConfigDlg.h"
#include "ui/encoderconfig/storage/CreateArrayDlg.h"
#include "ui/encoderconfig/storage/CreateVirtualDiskDlg.h"
#include "ui/encoderconfig/storage/MigrateArrayDlg.h"
#include "ui/encoderconfig/storage/RaidConfigLogic.h"
#include "ui/encoderconfig/storage/RebuildArrayDlg.h"
#include "ui/encoderconfig/storage/SetSpareDlg.h"
#include "ui/widgets/dialogs/message/WarningDlg.h"
#include "ui/widgets/dialogs/tooltip/ToolTip.h"

#include "ui_RaidConfigDlg.h"

#include <QApplication>
#include <QCloseEvent>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLayout>
#include <QPointer>
#include <QStyle>
#include <QThreadPool>
#include <QTimer>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <map>
#include <memory>

namespace
{
using RaidLogic = CRaidConfigLogic;

constexpr int kUpgradePollMilliseconds = 1000;
constexpr int kTaskPollMilliseconds = 1000;
constexpr uint8_t kTaskRunning = 1;

// The open RAID dialogs by their call runner's handle: a callback's user data is the handle,
// never the dialog, so a report that comes after the dialog went finds nothing.  UI thread.
std::map<int, QPointer<CRaidConfigDlg>>& RaidDialogs()
{
    static std::map<int, QPointer<CRaidConfigDlg>> dialogs;
    return dialogs;
}

void FillRaidTable(CTableView* table, int rows, const std::function<QStringList(int)>& rowTexts)
{
    table->Clear();
    for (int i = 0; i < rows; ++i)
    {
        const int row = table->AddBottomLevelItem();
        const QStringList texts = rowTexts(i);
        for (int column = 0; column < texts.size(); ++column)
            table->SetText(row, column, texts[column]);
    }
}

// Returns the width of all columns together.
int SetUpRaidTable(CTableView* table, const QStringList& headers, const std::vector<int>& widths)
{
    table->SetColumnCount(headers.size());
    table->SetHeaderLabels(headers);
    // A column is never narrower than its header's text.
    int total = 0;
    for (size_t column = 0; column < widths.size(); ++column)
    {
        const int index = static_cast<int>(column);
        const int width = std::max(widths[column], table->header()->sectionSizeHint(index));
        table->setColumnWidth(index, width);
        total += width;
    }
    return total;
}

int ValidRaidRow(const CTableView* table, int rows)
{
    const int row = table->currentIndex().isValid() ? table->currentIndex().row() : -1;
    return row >= 0 && row < rows ? row : -1;
}

void MakeFirstRaidRowCurrent(CTableView* table)
{
    if (table->GetRowCount() > 0)
        table->setCurrentIndex(table->model()->index(0, 0));
}

bool RaidDlgCapabilityPresent(const Dizid::RAID* capability)
{
    return capability != nullptr && capability->supported;
}
} // namespace

CRaidConfigDlg::CRaidConfigDlg(int userID, QWidget* parent, tagRaidSdk sdk)
    : CBaseDialog(parent, true, true, true, false, true),
      m_pUi(std::make_unique<DizidUiForMac::Ui_CRaidConfigDlgClass>()), m_iUserID(userID),
      m_pUpgradeTimer(new QTimer(this)), m_pTaskTimer(new QTimer(this)), m_sdk(std::move(sdk)),
      m_pRunner(new CCallRunner(this))
{
    m_pUi->setupUi(GetSetUpUiWidget());
    qDizid::ConfigKit::StyleHeadingsWhenPolished(GetSetUpUiWidget());
    // Under the tabs: what the last action did, whichever tab it came from.
    m_pResultLabel = new QLabel(GetSetUpUiWidget());
    m_pResultLabel->setObjectName(QStringLiteral("m_pResultLabel"));
    m_pResultLabel->setTextFormat(Qt::PlainText); // device texts and reasons, never markup
    m_pResultLabel->setWordWrap(true);
    m_pResultLabel->hide();
    m_pUi->mainLayout->addWidget(m_pResultLabel);
    // Two lines kept for the result even while none shows, so the tab's rows and the keys never
    // move under the pointer when one appears.
    QSizePolicy resultPolicy = m_pResultLabel->sizePolicy();
    resultPolicy.setRetainSizeWhenHidden(true);
    m_pResultLabel->setSizePolicy(resultPolicy);
    m_pResultLabel->setFixedHeight(2 * m_pResultLabel->fontMetrics().lineSpacing());
    setFixedSize(650, 535 + m_pResultLabel->height() + m_pUi->mainLayout->spacing());
    SetShowCloseBtn(true);
    SetCloseBtnBehavior(false);
    SetOKBtnBehavior(false);
    SetCancleBtnBehavior(false);
    SetUpTables();
    ConnectControls();
    // Installed after the call runner's filter, so a refused close never reaches the runner.
    installEventFilter(this);
    GetArrayInfo(m_arrayList);
    ShowPhysicalDiskTab();
    connect(m_pUi->m_pRaidConfigTableWgt, &QTabWidget::currentChanged, this,
            &CRaidConfigDlg::OnTabWidgetChanged);
    m_pUi->m_pRaidConfigTableWgt->setCurrentIndex(PhysicalDiskTab);
}

CRaidConfigDlg::~CRaidConfigDlg()
{
    if (m_lUpgradeHandle >= 0)
    {
        const tagRaidSdk sdk = m_sdk;
        const int handle = m_lUpgradeHandle;
        CHandOver::Start(*QThreadPool::globalInstance(), [sdk, handle] { sdk.closeUpgrade(handle); });
    }
}

void CRaidConfigDlg::SetUpTables()
{
    m_nWidestTable = std::max(
        {SetUpRaidTable(
             m_pUi->m_pPhysicalDiskList,
             {tr("HDD No."), tr("Capacity(GB)"), tr("Array"), tr("Type"), tr("Status"), tr("Serial No.")},
             // The type's longest text is "Global Spare Disk".
             {80, 100, 100, 140, 80, 140}),
         SetUpRaidTable(m_pUi->m_pArrayList,
                        {tr("Index"), tr("Name"), tr("Free Space(GB)/Capacity(GB)"), tr("Physical Disk"),
                         tr("Spare Disk"), tr("Status"), tr("Type"), tr("Task")},
                        {40, 80, 100, 80, 60, 60, 60, 80}),
         SetUpRaidTable(
             m_pUi->m_pVirtualDiskList,
             {tr("Index"), tr("Name"), tr("Capacity(GB)"), tr("Array"), tr("Status"), tr("Type"), tr("Task")},
             {40, 100, 100, 80, 80, 80, 80})});
    CPathComboBox* path = m_pUi->m_pUpgradeFileCmb;
    path->SetFileMode(QFileDialog::ExistingFile);
    path->SetPathTitle(tr("Open Upgrade File"));
    path->SetFilter(tr("Upgrade Files") + " (*.*)" + ";;" + tr("Upgrade Files") + " (*.vur)");
    m_pUpgradeTimer->setInterval(kUpgradePollMilliseconds);
}

void CRaidConfigDlg::ConnectControls()
{
    connect(this, &CBaseDialog::ClickedCloseBtnSig, this, &CRaidConfigDlg::OnClose);
    connect(this, &CBaseDialog::ClickedOKBtnSig, this, [this] { OnConfirmOrCancel(true); });
    connect(this, &CBaseDialog::ClickedCancleBtnSig, this, [this] { OnConfirmOrCancel(false); });
    connect(m_pUi->m_pBtnRescan, &QPushButton::clicked, this, &CRaidConfigDlg::OnRescan);
    connect(m_pUi->m_pQuickCfgBtn, &QPushButton::clicked, this, &CRaidConfigDlg::OnQuickConfigClick);
    connect(m_pUi->m_pCreateArrayBtn, &QPushButton::clicked, this, &CRaidConfigDlg::OnCreateArrayClick);
    connect(m_pUi->m_pSetSpareBtn, &QPushButton::clicked, this, &CRaidConfigDlg::OnSetSpareClick);
    connect(m_pUi->m_pPhysicalDiskList->selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this] { UpdatePhysicalDiskSelectInfo(); });
    connect(this, &CRaidConfigDlg::RescanInfo, this, &CRaidConfigDlg::OnRescanInfo);
    connect(m_pUi->m_pBtnUnplugSavely, &QPushButton::clicked, this, &CRaidConfigDlg::OnUnplugSavely);
    connect(m_pUi->m_pDeleteArrayBtn, &QPushButton::clicked, this, &CRaidConfigDlg::OnDeleteArray);
    connect(m_pUi->m_pRebuildArrayBtn, &QPushButton::clicked, this, &CRaidConfigDlg::OnRebuildArray);
    connect(m_pUi->m_pMigrateArrayBtn, &QPushButton::clicked, this, &CRaidConfigDlg::OnMigrateArray);
    connect(m_pUi->m_pCreateVDBtn, &QPushButton::clicked, this, &CRaidConfigDlg::OnCreateVirtualDisk);
    connect(m_pUi->m_pArrayList->selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this] { UpdateArraySelectInfo(); });
    connect(this, &CRaidConfigDlg::UnplugSavelyInfo, this, &CRaidConfigDlg::OnUnplugSavelyInfo);
    connect(m_pUi->m_pFixBtn, &QPushButton::clicked, this, &CRaidConfigDlg::OnFixVirtualDisk);
    connect(m_pUi->m_pDeleteVDBtn, &QPushButton::clicked, this, &CRaidConfigDlg::OnDeleteVirtualDisk);
    connect(m_pUi->m_pVirtualDiskList->selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this] { UpdateVirtualDiskSelectInfo(); });
    connect(m_pUi->m_pAutoRebuildCheckBtn, &QCheckBox::stateChanged, this,
            &CRaidConfigDlg::OnAutoRebuildStateChanged);
    connect(m_pUi->m_pUpgradeBtn, &QPushButton::clicked, this, &CRaidConfigDlg::OnUpgradeClick);
    connect(m_pUpgradeTimer, &QTimer::timeout, this, &CRaidConfigDlg::OnUpgradeTimer);
    m_pTaskTimer->setInterval(kTaskPollMilliseconds);
    connect(m_pTaskTimer, &QTimer::timeout, this, &CRaidConfigDlg::OnTaskTimer);
}

void CRaidConfigDlg::SetRaidCapability(const Dizid::RAID* capability, unsigned int abilityError)
{
    m_pRaidAbility = capability;
    m_uAbilityError = abilityError;
}

void CRaidConfigDlg::SetDeviceX86NVR(bool x86)
{
    m_bX86NVR = x86;
    for (QWidget* hidden :
         std::initializer_list<QWidget*>{m_pUi->m_pBtnUnplugSavely, m_pUi->m_pBtnRescan, m_pUi->m_plabelArray,
                                         m_pUi->m_pLabelArrayNum, m_pUi->m_plabelVD, m_pUi->m_pLabelVDNumber})
        hidden->hide();
    m_pUi->m_plabelInterType->setVisible(!x86);
    m_pUi->m_pInterfaceTypeLabel->setVisible(!x86);
    if (RaidDlgCapabilityPresent(m_pRaidAbility))
        return SetRaidAbility();
    Say(tr("Failure to obtain raid capability set! Error code:") + QString::number(m_uAbilityError), false);
}

void CRaidConfigDlg::SetRaidAbility()
{
    const Dizid::RAID& raid = *m_pRaidAbility;
    m_pUi->m_pAutoRebuildCheckBtn->setEnabled(raid.RaidAutoRebuild.supported);
    if (!raid.RaidAutoRebuild.supported)
        disconnect(m_pUi->m_pAutoRebuildCheckBtn, &QCheckBox::stateChanged, this,
                   &CRaidConfigDlg::OnAutoRebuildStateChanged);
    for (QWidget* upgrade : std::initializer_list<QWidget*>{
             m_pUi->m_plabelUpdate, m_pUi->m_pline, m_pUi->m_plabelUpdateFile, m_pUi->m_pUpgradeFileCmb,
             m_pUi->m_plabelProgress, m_pUi->m_pUpgradeProgressBar, m_pUi->m_pUpgradeBtn})
        upgrade->setVisible(raid.AdapterUpgrade.supported);
    m_pUi->m_pRebuildArrayBtn->setVisible(raid.RebuildArray.supported);
    m_pUi->m_pMigrateArrayBtn->setVisible(raid.MigrateArray.supported);
    if (raid.RaidMode.supported)
        m_raidModes = raid.RaidMode.range;
    m_pUi->m_pBtnUnplugSavely->setVisible(raid.StopArray.supported);
    m_pUi->m_pBtnRescan->setVisible(raid.ScanArray.supported);
    for (QWidget* row : std::initializer_list<QWidget*>{m_pUi->m_plabelArray, m_pUi->m_pLabelArrayNum,
                                                        m_pUi->m_plabelVD, m_pUi->m_pLabelVDNumber})
        row->show();
    m_pUi->m_pLabelArrayNum->setText(QString::number(raid.MaxArrayCount));
    m_pUi->m_pLabelVDNumber->setText(QString::number(raid.MaxCreateVdCount));
}

bool CRaidConfigDlg::IsBusy() const
{
    return m_lUpgradeHandle >= 0 || m_bRescanning || m_bUnplugging;
}

void CRaidConfigDlg::OnClose()
{
    if (!IsBusy())
        reject();
}

void CRaidConfigDlg::OnConfirmOrCancel(bool confirm)
{
    if (IsBusy())
        return;
    if (confirm)
        accept();
    else
        reject();
}

// The dialog as wide as its widest table, so Status and Task need no scrolling: the captions the
// columns must show are wider than the form's tables.  Measured as it first shows, laid out.
void CRaidConfigDlg::FitToTables()
{
    for (QWidget* level :
         {static_cast<QWidget*>(this), GetSetUpUiWidget(), m_pUi->m_pRaidConfigTableWgt->currentWidget()})
    {
        if (level->layout() != nullptr)
            level->layout()->activate();
    }
    const auto* table = qobject_cast<const CTableView*>(
        m_pUi->m_pRaidConfigTableWgt->currentWidget()->findChild<CTableView*>());
    if (table == nullptr)
        return;
    const int room = table->width() - 2 * table->frameWidth() -
                     table->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, table);
    if (m_nWidestTable > room)
        setFixedSize(width() + m_nWidestTable - room, height());
}

bool CRaidConfigDlg::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == this && event->type() == QEvent::Show && !m_bFitted)
    {
        m_bFitted = true;
        FitToTables();
    }
    if (watched == this && event->type() == QEvent::Close && IsBusy())
    {
        event->ignore();
        return true;
    }
    return CBaseDialog::eventFilter(watched, event);
}

// ---- device calls -------------------------------------------------------------------------

bool CRaidConfigDlg::Call(const std::function<bool()>& call, QString* error)
{
    tagRaidCallResult result;
    const bool finished = m_pRunner->Run(GetTitle(),
                                         [&](const tagBatchControl&)
                                         {
                                             result.ok = call();
                                             result.error = result.ok ? 0 : m_sdk.lastError();
                                         });
    if (finished && !result.ok && error != nullptr)
        *error = GetDudizavuErrorInfo(result.error);
    return finished && result.ok;
}

bool CRaidConfigDlg::Fetch(const std::function<bool()>& call, const QString& message)
{
    QString error;
    if (Call(call, &error))
        return true;
    if (!error.isNull())
        Say(message + " " + error, true);
    return false;
}

bool CRaidConfigDlg::GetPhysicalDiskInfo(tagDEZ_PHY_DISK_LIST& list)
{
    tagDEZ_PHY_DISK_LIST fetched{};
    if (!Fetch([&] { return m_sdk.getDiskList(m_iUserID, fetched); },
               tr("Failed to get the information of physical disk!")))
        return false;
    list = fetched;
    return true;
}

bool CRaidConfigDlg::GetArrayInfo(tagDEZ_ARRAY_LIST& list)
{
    tagDEZ_ARRAY_LIST fetched{};
    if (!Fetch([&] { return m_sdk.getArrayList(m_iUserID, fetched); },
               tr("Failed to get the information of array!")))
        return false;
    list = fetched;
    return true;
}

bool CRaidConfigDlg::GetVirtualDiskInfo(tagDEZ_VD_LIST& list)
{
    auto fetched = std::make_unique<tagDEZ_VD_LIST>();
    if (!Fetch([&] { return m_sdk.getVirtualDiskList(m_iUserID, *fetched); },
               tr("Failed to get the information of virtual disk!")))
        return false;
    list = *fetched;
    return true;
}

bool CRaidConfigDlg::GetArrayAllocInfo(int arrayNumber, tagDEZ_ARRAY_SPACE_ALLOC_INFO& info)
{
    tagDEZ_ARRAY_SPACE_ALLOC_INFO fetched{};
    if (!Fetch([&] { return m_sdk.getArrayAlloc(m_iUserID, arrayNumber, fetched); },
               tr("Failed to get array capacity allocation information!")))
        return false;
    info = fetched;
    return true;
}

bool CRaidConfigDlg::GetAdapterInfo(tagDEZ_RAID_ADAPTER_INFO& adapter)
{
    tagDEZ_RAID_ADAPTER_INFO fetched{};
    if (!Fetch([&] { return m_sdk.getAdapter(m_iUserID, fetched); },
               tr("Failed to get the information of RAID adapter!")))
        return false;
    adapter = fetched;
    return true;
}

bool CRaidConfigDlg::MayConfigure()
{
    if (HasDeviceRight())
        return true;
    Say(tr("No remote config privilege."), true);
    return false;
}

void CRaidConfigDlg::Say(const QString& text, bool withEvent)
{
    m_pResultLabel->setText(text);
    m_pResultLabel->setVisible(!text.isEmpty());
    // A reason longer than the kept room: the dialog grows by what it lacks, never squeezes the tab.
    const int needed = m_pResultLabel->heightForWidth(m_pResultLabel->width());
    if (needed > m_pResultLabel->height())
    {
        const int more = needed - m_pResultLabel->height();
        m_pResultLabel->setFixedHeight(needed);
        setFixedSize(width(), height() + more);
    }
    qDizid::NoticeConfigResult(text, withEvent, this);
}

void CRaidConfigDlg::BeginAction()
{
    m_pResultLabel->clear();
    m_pResultLabel->hide();
    qDizid::WithdrawConfigResult();
}

void CRaidConfigDlg::ReportChange(bool ok, const QString& error, const QString& success,
                                  const QString& failure)
{
    if (ok)
        Say(success, false);
    else if (!error.isNull())
        Say(failure + " " + error, true);
}

void CRaidConfigDlg::SetCurrentPageEnabled(bool enabled)
{
    if (QWidget* page = m_pUi->m_pRaidConfigTableWgt->currentWidget())
        page->setEnabled(enabled);
}

void CRaidConfigDlg::OnTabWidgetChanged(int iTabIndex)
{
    switch (iTabIndex)
    {
    case PhysicalDiskTab:
        return ShowPhysicalDiskTab();
    case ArrayTab:
        return ShowArrayTab();
    case VirtualDiskTab:
        return ShowVirtualDiskTab();
    case AdapterTab:
        return ShowAdapterTab();
    default:
        return;
    }
}

// ---- physical disks -----------------------------------------------------------------------

void CRaidConfigDlg::ShowPhysicalDiskTab()
{
    for (QWidget* button : std::initializer_list<QWidget*>{m_pUi->m_pQuickCfgBtn, m_pUi->m_pCreateArrayBtn,
                                                           m_pUi->m_pSetSpareBtn, m_pUi->m_pBtnRescan})
        button->setEnabled(false);
    if (!GetPhysicalDiskInfo(m_phyDiskList))
        return SetCurrentPageEnabled(false);
    SetCurrentPageEnabled(true);
    UpdatePhysicalDiskInfo();
    if (m_pUi->m_pPhysicalDiskList->GetRowCount() == 0)
        return;
    MakeFirstRaidRowCurrent(m_pUi->m_pPhysicalDiskList);
    UpdatePhysicalDiskSelectInfo();
}

void CRaidConfigDlg::UpdatePhysicalDiskInfo()
{
    FillRaidTable(m_pUi->m_pPhysicalDiskList, RaidLogic::DiskRows(m_phyDiskList),
                  [this](int i) { return RaidLogic::DiskRow(m_phyDiskList.entries[i]); });
}

int CRaidConfigDlg::GetPhysicalDiskSelectIndex() const
{
    return ValidRaidRow(m_pUi->m_pPhysicalDiskList, RaidLogic::kMaxDisks);
}

void CRaidConfigDlg::UpdatePhysicalDiskSelectInfo()
{
    const int row = GetPhysicalDiskSelectIndex();
    if (row < 0)
        return;
    const RaidLogic::tagSpareButton spare = RaidLogic::SpareButton(GetPhysicalDiskType(m_phyDiskList, row));
    m_pUi->m_pSetSpareBtn->setEnabled(spare.enabled);
    m_pUi->m_pSetSpareBtn->setText(spare.undoes ? tr("Non-Spare") : tr("Set Spare"));
    for (QWidget* button : std::initializer_list<QWidget*>{m_pUi->m_pQuickCfgBtn, m_pUi->m_pCreateArrayBtn,
                                                           m_pUi->m_pBtnRescan})
        button->setEnabled(true);
}

void CRaidConfigDlg::OnQuickConfigClick()
{
    BeginAction();
    if (!MayConfigure())
        return;
    {
        CArrayQuickConfigDlg dialog(m_iUserID, this, m_sdk);
        dialog.SetDeviceRight([this] { return HasDeviceRight(); });
        dialog.SetTitle(tr("Quick Config"));
        dialog.exec();
    }
    ShowPhysicalDiskTab();
}

void CRaidConfigDlg::OnCreateArrayClick()
{
    BeginAction();
    if (!MayConfigure())
        return;
    {
        CCreateArrayDlg dialog(m_iUserID, m_iSupportRaidType, &m_phyDiskList, m_pRaidAbility, this, m_sdk);
        dialog.SetDeviceRight([this] { return HasDeviceRight(); });
        dialog.SetTitle(tr("Create Array"));
        dialog.exec();
    }
    ShowPhysicalDiskTab();
}

void CRaidConfigDlg::OnSetSpareClick()
{
    BeginAction();
    const int row = GetPhysicalDiskSelectIndex();
    if (row < 0)
        return;
    const RaidLogic::tagSpareButton spare = RaidLogic::SpareButton(GetPhysicalDiskType(m_phyDiskList, row));
    if (!spare.enabled || !MayConfigure())
        return;
    const int diskNumber = m_phyDiskList.entries[row].diskNumber;
    if (spare.undoes)
    {
        SpareDiskRequest request{};
        request.diskNumber = static_cast<uint16_t>(diskNumber);
        request.spareType = 0;
        QString error;
        if (Call([&] { return m_sdk.setSpareDisk(m_iUserID, request); }, &error))
            return ShowPhysicalDiskTab();
        if (!error.isNull())
            Say(tr("Failed to set the disk as Non-spare disk!") + " " + error, true);
        return;
    }
    // A failed fetch has told its error already (taken on the worker); a cancelled one tells nothing.
    if (!GetArrayInfo(m_arrayList))
        return;
    int result = 0;
    {
        CSetSpareDlg dialog(m_iUserID, diskNumber, &m_arrayList, m_pRaidAbility, this, m_sdk);
        dialog.SetDeviceRight([this] { return HasDeviceRight(); });
        dialog.SetTitle(tr("Set Spare"));
        result = dialog.exec();
    }
    if (result == QDialog::Accepted)
        ShowPhysicalDiskTab();
}

// ---- rescan and safe unplug ---------------------------------------------------------------

void CRaidConfigDlg::DeliverState(void* user, bool rescan, unsigned int state)
{
    const int handle = static_cast<int>(reinterpret_cast<intptr_t>(user));
    CCallRunner::Deliver(handle,
                         [handle, rescan, state]
                         {
                             const auto found = RaidDialogs().find(handle);
                             if (found == RaidDialogs().end() || found->second.isNull())
                                 return;
                             if (rescan)
                                 emit found->second->RescanInfo(static_cast<long>(state));
                             else
                                 emit found->second->UnplugSavelyInfo(static_cast<long>(state));
                         });
}

void CRaidConfigDlg::RescanCallback(int, unsigned int state, void* user)
{
    DeliverState(user, true, state);
}

void CRaidConfigDlg::UnplugSavelyCallback(int, unsigned int state, void* user)
{
    DeliverState(user, false, state);
}

void CRaidConfigDlg::OnRescan()
{
    BeginAction();
    if (!MayConfigure())
        return;
    const int handle = m_pRunner->Handle();
    RaidDialogs()[handle] = this;
    void* user = reinterpret_cast<void*>(static_cast<intptr_t>(handle));
    Call([&] { return m_sdk.scanRaidStart(m_iUserID, &CRaidConfigDlg::RescanCallback, user); }, nullptr);
}

void CRaidConfigDlg::OnUnplugSavely()
{
    BeginAction();
    const int row = GetArraySelectIndex();
    if (row < 0 || !MayConfigure())
        return;
    const int handle = m_pRunner->Handle();
    RaidDialogs()[handle] = this;
    void* user = reinterpret_cast<void*>(static_cast<intptr_t>(handle));
    const int arrayNumber = m_arrayList.entries[row].arrayNumber;
    Call([&]
         { return m_sdk.pullDiskStart(m_iUserID, arrayNumber, &CRaidConfigDlg::UnplugSavelyCallback, user); },
         nullptr);
}

void CRaidConfigDlg::OnRescanInfo(long dwState)
{
    const RaidLogic::tagCallbackOutcome outcome =
        RaidLogic::CallbackOutcome(RaidLogic::Operation::Rescan, dwState);
    if (!outcome.status.isNull())
        m_pUi->m_plabelRescanInfo->setText(outcome.status);
    m_bRescanning = outcome.busy;
    if (!outcome.reload)
        return;
    m_pUi->m_pPhysicalDiskList->Clear();
    const bool fetched = GetPhysicalDiskInfo(m_phyDiskList);
    m_pUi->m_pRaidConfigTableWgt->setTabEnabled(PhysicalDiskTab, fetched);
    if (fetched)
        UpdatePhysicalDiskInfo();
}

void CRaidConfigDlg::OnUnplugSavelyInfo(long dwState)
{
    const RaidLogic::tagCallbackOutcome outcome =
        RaidLogic::CallbackOutcome(RaidLogic::Operation::Unplug, dwState);
    if (!outcome.status.isNull())
        m_pUi->m_plabelUnplugInfo->setText(outcome.status);
    m_bUnplugging = outcome.busy;
    if (!outcome.reload)
        return;
    m_pUi->m_pArrayList->Clear();
    const bool fetched = GetArrayInfo(m_arrayList);
    m_pUi->m_pRaidConfigTableWgt->setTabEnabled(ArrayTab, fetched);
    if (fetched)
        UpdateArrayInfo();
}

// ---- arrays -------------------------------------------------------------------------------

void CRaidConfigDlg::ShowArrayTab()
{
    for (QWidget* button : std::initializer_list<QWidget*>{
             m_pUi->m_pDeleteArrayBtn, m_pUi->m_pRebuildArrayBtn, m_pUi->m_pMigrateArrayBtn,
             m_pUi->m_pCreateVDBtn, m_pUi->m_pBtnUnplugSavely})
        button->setEnabled(false);
    if (!GetArrayInfo(m_arrayList))
        return SetCurrentPageEnabled(false);
    SetCurrentPageEnabled(true);
    UpdateArrayInfo();
    MakeFirstRaidRowCurrent(m_pUi->m_pArrayList);
    UpdateArraySelectInfo();
}

void CRaidConfigDlg::UpdateArrayInfo()
{
    FillRaidTable(m_pUi->m_pArrayList, RaidLogic::ArrayRows(m_arrayList),
                  [this](int i) { return RaidLogic::ArrayRow(m_arrayList.entries[i]); });
    WatchTasks();
}

int CRaidConfigDlg::GetArraySelectIndex() const
{
    return ValidRaidRow(m_pUi->m_pArrayList, RaidLogic::ArrayRows(m_arrayList));
}

void CRaidConfigDlg::UpdateArraySelectInfo()
{
    const bool valid = GetArraySelectIndex() >= 0;
    for (QWidget* button : std::initializer_list<QWidget*>{
             m_pUi->m_pDeleteArrayBtn, m_pUi->m_pRebuildArrayBtn, m_pUi->m_pMigrateArrayBtn,
             m_pUi->m_pCreateVDBtn, m_pUi->m_pBtnUnplugSavely})
        button->setEnabled(valid);
}

void CRaidConfigDlg::OnDeleteArray()
{
    BeginAction();
    const int row = GetArraySelectIndex();
    if (row < 0)
        return;
    if (CWarningDlg::AskDestructive(
            tr("Delete Array"),
            tr("Delete array will make all the data of the array lost,are you sure you want to continue?"),
            this) != 1)
        return;
    if (!MayConfigure())
        return;
    const int arrayNumber = m_arrayList.entries[row].arrayNumber;
    QString error;
    const bool ok = Call([&] { return m_sdk.deleteArray(m_iUserID, arrayNumber); }, &error);
    ReportChange(ok, error, tr("Delete array succeed."), tr("Failed to delete array!"));
    if (ok)
        ShowArrayTab();
}

void CRaidConfigDlg::OnRebuildArray()
{
    BeginAction();
    const int row = GetArraySelectIndex();
    if (row < 0 || !MayConfigure() || !GetPhysicalDiskInfo(m_phyDiskList))
        return;
    int result = 0;
    {
        CRebuildArrayDlg dialog(m_iUserID, &m_arrayList.entries[row], &m_phyDiskList, this, m_sdk);
        dialog.SetDeviceRight([this] { return HasDeviceRight(); });
        dialog.SetTitle(tr("Rebuild Array"));
        result = dialog.exec();
    }
    if (result == QDialog::Accepted)
        ShowArrayTab();
}

void CRaidConfigDlg::OnMigrateArray()
{
    BeginAction();
    const int row = GetArraySelectIndex();
    if (row < 0 || !MayConfigure() || !GetPhysicalDiskInfo(m_phyDiskList))
        return;
    const std::vector<int> targets =
        RaidLogic::MigrateTargets(m_pRaidAbility, m_arrayList.entries[row].raidType);
    int result = 0;
    {
        CMigrateArrayDlg dialog(m_iUserID, &m_arrayList.entries[row], &m_phyDiskList, targets, m_pRaidAbility,
                                this, m_sdk);
        dialog.SetDeviceRight([this] { return HasDeviceRight(); });
        dialog.SetTitle(tr("Migrate Array"));
        result = dialog.exec();
    }
    if (result == QDialog::Accepted)
        ShowArrayTab();
}

void CRaidConfigDlg::OnCreateVirtualDisk()
{
    BeginAction();
    const int row = GetArraySelectIndex();
    if (row < 0 || !MayConfigure() || !GetVirtualDiskInfo(m_vdList))
        return;
    auto allocation = std::make_unique<tagDEZ_ARRAY_SPACE_ALLOC_INFO>();
    if (!GetArrayAllocInfo(m_arrayList.entries[row].arrayNumber, *allocation))
        return;
    int result = 0;
    {
        CCreateVirtualDiskDlg dialog(m_iUserID, row, &m_arrayList, &m_vdList, allocation.get(),
                                     m_pRaidAbility, this, m_sdk);
        dialog.SetDeviceRight([this] { return HasDeviceRight(); });
        dialog.SetTitle(tr("Create Virtual Disk"));
        result = dialog.exec();
    }
    if (result == QDialog::Accepted)
        ShowArrayTab();
    UpdateArrayInfo();
    MakeFirstRaidRowCurrent(m_pUi->m_pArrayList);
    UpdateArraySelectInfo();
}

// ---- virtual disks ------------------------------------------------------------------------

void CRaidConfigDlg::ShowVirtualDiskTab()
{
    m_pUi->m_pFixBtn->setEnabled(false);
    m_pUi->m_pDeleteVDBtn->setEnabled(false);
    if (!GetVirtualDiskInfo(m_vdList))
        return SetCurrentPageEnabled(false);
    SetCurrentPageEnabled(true);
    UpdateVirtualDiskInfo();
    MakeFirstRaidRowCurrent(m_pUi->m_pVirtualDiskList);
    UpdateVirtualDiskSelectInfo();
}

void CRaidConfigDlg::UpdateVirtualDiskInfo()
{
    FillRaidTable(m_pUi->m_pVirtualDiskList, RaidLogic::VirtualDiskRows(m_vdList),
                  [this](int i) { return RaidLogic::VirtualDiskRow(m_vdList.entries[i], m_arrayList); });
    WatchTasks();
}

void CRaidConfigDlg::WatchTasks()
{
    const int tab = m_pUi->m_pRaidConfigTableWgt->currentIndex();
    bool running = false;
    if (tab == ArrayTab)
        for (int i = 0; i < RaidLogic::ArrayRows(m_arrayList); ++i)
            running = running || m_arrayList.entries[i].backgroundTask.taskState == kTaskRunning;
    if (tab == VirtualDiskTab)
        for (int i = 0; i < RaidLogic::VirtualDiskRows(m_vdList); ++i)
            running = running || m_vdList.entries[i].backgroundTask.taskState == kTaskRunning;
    if (!running)
        m_pTaskTimer->stop();
    else if (!m_pTaskTimer->isActive())
        m_pTaskTimer->start();
}

void CRaidConfigDlg::OnTaskTimer()
{
    // Not under a busy call or a dialog opened from here: those read the lists in place.
    const QWidget* modal = QApplication::activeModalWidget();
    if (m_bTaskFetching || IsBusy() || (modal != nullptr && modal != this))
        return;
    const int tab = m_pUi->m_pRaidConfigTableWgt->currentIndex();
    if (tab != ArrayTab && tab != VirtualDiskTab)
        return m_pTaskTimer->stop();
    struct tagLists
    {
        bool ok = false;
        std::shared_ptr<tagDEZ_ARRAY_LIST> arrays = std::make_shared<tagDEZ_ARRAY_LIST>();
        std::shared_ptr<tagDEZ_VD_LIST> virtualDisks = std::make_shared<tagDEZ_VD_LIST>();
    };
    m_bTaskFetching = true;
    const tagRaidSdk sdk = m_sdk;
    const int user = m_iUserID;
    m_pRunner->Start<tagLists>(
        [sdk, user, tab](const tagBatchControl&)
        {
            tagLists lists;
            lists.ok = sdk.getArrayList(user, *lists.arrays) &&
                       (tab != VirtualDiskTab || sdk.getVirtualDiskList(user, *lists.virtualDisks));
            return lists;
        },
        [this, tab](tagLists lists)
        {
            m_bTaskFetching = false;
            if (!lists.ok || m_pUi->m_pRaidConfigTableWgt->currentIndex() != tab)
                return WatchTasks();
            CTableView* table = tab == ArrayTab ? m_pUi->m_pArrayList : m_pUi->m_pVirtualDiskList;
            const int row = table->currentIndex().isValid() ? table->currentIndex().row() : -1;
            m_arrayList = *lists.arrays;
            if (tab == ArrayTab)
                UpdateArrayInfo();
            else
            {
                m_vdList = *lists.virtualDisks;
                UpdateVirtualDiskInfo();
            }
            if (row >= 0 && row < table->GetRowCount())
                table->setCurrentIndex(table->model()->index(row, 0));
            if (tab == ArrayTab)
                UpdateArraySelectInfo();
            else
                UpdateVirtualDiskSelectInfo();
        });
}

int CRaidConfigDlg::GetVirtualDiskSelectIndex() const
{
    return ValidRaidRow(m_pUi->m_pVirtualDiskList, RaidLogic::VirtualDiskRows(m_vdList));
}

void CRaidConfigDlg::UpdateVirtualDiskSelectInfo()
{
    const int row = GetVirtualDiskSelectIndex();
    m_pUi->m_pDeleteVDBtn->setEnabled(row >= 0);
    m_pUi->m_pFixBtn->setEnabled(row >= 0 && m_vdList.entries[row].repairable != 0);
}

void CRaidConfigDlg::OnFixVirtualDisk()
{
    BeginAction();
    const int row = GetVirtualDiskSelectIndex();
    if (row < 0 || !MayConfigure())
        return;
    const int vdNumber = m_vdList.entries[row].vdNumber;
    QString error;
    const bool ok = Call([&] { return m_sdk.repairVirtualDisk(m_iUserID, vdNumber); }, &error);
    ReportChange(ok, error, tr("Fix virtual disk succeed."), tr("Failed to fix virtual disk!"));
    if (ok)
        ShowVirtualDiskTab();
}

void CRaidConfigDlg::OnDeleteVirtualDisk()
{
    BeginAction();
    const int row = GetVirtualDiskSelectIndex();
    if (row < 0)
        return;
    if (!ConfirmVirtualDiskDeletion(this) || !MayConfigure())
        return;
    const int vdNumber = m_vdList.entries[row].vdNumber;
    QString error;
    const bool ok = Call([&] { return m_sdk.deleteVirtualDisk(m_iUserID, vdNumber); }, &error);
    ReportChange(ok, error, tr("Delete virtual disk succeed."), tr("Failed to delete virtual disk!"));
    if (ok)
        ShowVirtualDiskTab();
}

// ---- adapter ------------------------------------------------------------------------------

void CRaidConfigDlg::ShowAdapterTab()
{
    if (!GetAdapterInfo(m_adapterInfo))
        return SetCurrentPageEnabled(false);
    SetCurrentPageEnabled(true);
    UpdateAdapterInfo();
}

void CRaidConfigDlg::ClearAdapterInfo()
{
    for (QLabel* value :
         {m_pUi->m_pVersionLabel, m_pUi->m_pInterfaceNumLabel, m_pUi->m_pInterfaceTypeLabel,
          m_pUi->m_pRaidTypeLabel, m_pUi->m_pMigrateSupportLabel, m_pUi->m_pExpandSupportLabel})
        value->clear();
    m_pUi->m_pUpgradeProgressBar->setValue(0);
}

void CRaidConfigDlg::UpdateAdapterInfo()
{
    ClearAdapterInfo();
    const RaidLogic::tagAdapterTexts texts = RaidLogic::AdapterTexts(m_adapterInfo, m_pRaidAbility);
    m_pUi->m_pVersionLabel->setText(texts.version);
    m_pUi->m_pInterfaceNumLabel->setText(texts.interfaceCount);
    m_pUi->m_pInterfaceTypeLabel->setText(texts.interfaceTypes);
    m_pUi->m_pRaidTypeLabel->setText(texts.raidTypes);
    m_pUi->m_pMigrateSupportLabel->setText(texts.migrate);
    m_pUi->m_pExpandSupportLabel->setText(texts.expand);
    QCheckBox* rebuild = m_pUi->m_pAutoRebuildCheckBtn;
    if (RaidDlgCapabilityPresent(m_pRaidAbility))
        rebuild->setVisible(m_pRaidAbility->RebuildArray.supported);
    if (!rebuild->isHidden())
        rebuild->setChecked(m_adapterInfo.autoRebuild == 1);
}

void CRaidConfigDlg::OnAutoRebuildStateChanged()
{
    BeginAction();
    QCheckBox* box = m_pUi->m_pAutoRebuildCheckBtn;
    const uint8_t wanted = box->isChecked() ? 1 : 0;
    if (wanted == m_adapterInfo.autoRebuild)
        return;
    if (!MayConfigure())
    {
        const QSignalBlocker blocker(box);
        box->setChecked(m_adapterInfo.autoRebuild == 1);
        return;
    }
    const uint8_t previous = m_adapterInfo.autoRebuild;
    m_adapterInfo.autoRebuild = wanted;
    const tagDEZ_RAID_ADAPTER_INFO record = m_adapterInfo;
    QString error;
    if (Call([&] { return m_sdk.setAdapter(m_iUserID, record); }, &error))
        return Say(tr("Save RAID adapter information succeed."), false);
    const QSignalBlocker blocker(box);
    box->setChecked(previous == 1);
    m_adapterInfo.autoRebuild = previous;
    if (!error.isNull())
        Say(tr("Failed to save RAID adapter information!") + " " + error, true);
}

void CRaidConfigDlg::SetUpgradeRunning(bool running)
{
    m_pUi->m_pUpgradeBtn->setEnabled(!running);
    ConfirmButton()->setEnabled(!running);
    if (auto* cancel = findChild<QPushButton*>(QStringLiteral("m_pCancelBtn")))
        cancel->setEnabled(!running);
    m_pUi->m_pRaidConfigTableWgt->setEnabled(!running);
}

void CRaidConfigDlg::OnUpgradeClick()
{
    BeginAction();
    if (!MayConfigure())
        return;
    const std::optional<std::string> path = RaidLogic::UpgradePath(m_pUi->m_pUpgradeFileCmb->currentText());
    if (!path)
    {
        QWidget* field = m_pUi->m_pUpgradeFileCmb;
        CToolTip::showText(mapToGlobal(field->mapTo(this, QPoint())),
                           tr("The path of the upgrade file is too long."), field);
        return;
    }
    char buffer[DEZ_UPGRADE_PATH_BYTES] = {};
    std::memcpy(buffer, path->data(), path->size());
    int handle = -1;
    unsigned int error = 0;
    const bool finished = m_pRunner->Run(tr("Upgrade"),
                                         [&](const tagBatchControl&)
                                         {
                                             handle = m_sdk.adapterUpgrade(m_iUserID, buffer);
                                             error = handle < 0 ? m_sdk.lastError() : 0;
                                         });
    if (!finished)
    {
        // Cancelled while the device answered: an upgrade it started is not followed.
        if (handle >= 0)
            CHandOver::Start(*QThreadPool::globalInstance(),
                             [sdk = m_sdk, handle] { sdk.closeUpgrade(handle); });
        return;
    }
    if (handle < 0)
        return Say(tr("Upgrade failed!") + " " + GetDudizavuErrorInfo(error), true);
    m_lUpgradeHandle = handle;
    m_pUi->m_pUpgradeProgressBar->setValue(0);
    SetUpgradeRunning(true);
    m_pUpgradeTimer->start();
}

void CRaidConfigDlg::OnUpgradeTimer()
{
    if (m_lUpgradeHandle < 0 || m_bPolling)
        return;
    m_bPolling = true;
    const tagRaidSdk sdk = m_sdk;
    const int handle = m_lUpgradeHandle;
    m_pRunner->Start<std::pair<int, int>>(
        [sdk, handle](const tagBatchControl&)
        {
            const int state = sdk.upgradeState(handle);
            return std::make_pair(state, state == 2 ? sdk.upgradeProgress(handle) : 0);
        },
        [this](std::pair<int, int> answer)
        {
            m_bPolling = false;
            const RaidLogic::tagUpgradeOutcome outcome = RaidLogic::UpgradeOutcome(answer.first);
            if (outcome.running)
                return m_pUi->m_pUpgradeProgressBar->setValue(std::max(answer.second, 0));
            EndUpgrade();
            if (outcome.progress >= 0)
                m_pUi->m_pUpgradeProgressBar->setValue(outcome.progress);
            if (outcome.notice)
                Say(outcome.text, true);
            if (outcome.succeeded)
                OfferReboot();
        });
}

void CRaidConfigDlg::EndUpgrade()
{
    // The timer stops before any box is shown, so no poll runs under it.
    m_pUpgradeTimer->stop();
    const int handle = m_lUpgradeHandle;
    m_lUpgradeHandle = -1;
    CHandOver::Start(*QThreadPool::globalInstance(), [sdk = m_sdk, handle] { sdk.closeUpgrade(handle); });
    SetUpgradeRunning(false);
}

void CRaidConfigDlg::OfferReboot()
{
    if (CWarningDlg::AskDestructive(tr("Information"),
                                    tr("Upgrade is successful, please reboot remote device."), this) != 1)
        return;
    QString error;
    if (Call([&] { return m_sdk.reboot(m_iUserID); }, &error))
        Say(tr("Reboot successful."), false);
    else
        Say(tr("Reboot failed!"), true);
}
