// The "Preset", "Pattern" and "Patrol" tabs of the PTZ panel.
#include "module/InfoMgr/DeviceMgr/Device/Channel.h"
#include "module/Public/HandleException.h"
#include "ui/BusinessRelated/DragPayload.h"
#include "ui/ptz/PTZControlWnd.h"
#include "ui/ptz/PTZPanelRules.h"
#include "ui/ptz/PTZPatrolPointDlg.h"
#include "ui/ptz/ui_PTZControlWnd.h"
#include "ui/shell/services/BusinessInterfaceMgr.h"
#include "ui/widgets/base/Helper.h"
#include "ui/widgets/dialogs/busy/InputInfoDlg.h"
#include "ui/widgets/dialogs/message/WarningDlg.h"
#include "ui/widgets/dialogs/tooltip/ToolTip.h"

#include <QHeaderView>

#include <map>
#include <set>

using Dizid::CChannel;
using Dizid::CHandle;

namespace
{
const char* const s_selectionStyle =
    "CTableView::item:selected{background-color:rgb(200, 200, 200); color:rgb(0,0,0);}";
const char* const s_removeIcon = ":/images/button/Remove.png";
const char* const s_addIcon = ":/images/button/tool_btn_add.png";

QString DefaultPresetName(unsigned int presetNo)
{
    return CPTZControlWnd::tr("Preset ") + QString::number(presetNo);
}

void Notice(const QString& text, QWidget* parent, bool addEvent = false)
{
    CBusinessInterfaceMgr* notices = CBusinessInterfaceMgr::Instance();
    if (notices == nullptr)
        return;
    if (addEvent)
        notices->ShowInfoAtRightBottomANDAddEvent(text, parent);
    else
        notices->ShowInformationAtScreenRightBottom(text, parent, false);
}

std::string StoredPresetName(const CHandle<CChannel>& channel, unsigned int presetNo)
{
    try
    {
        return channel.Empty() ? std::string() : channel->GetPresetName(presetNo);
    }
    catch (const Dizid::CHandleException&)
    {
        return std::string();
    }
}
// Per channel, the presets its device said are not set (it refused to go there, or cleared
// them); shared by every panel of the channel, UI thread only.
std::map<uint32_t, std::set<unsigned int>>& UnsetPresets()
{
    static std::map<uint32_t, std::set<unsigned int>> unset;
    return unset;
}

uint32_t ChannelKey(const CHandle<CChannel>& channel)
{
    try
    {
        return channel.Empty() ? Dizid::INVALID_LSH : channel->GetLSH();
    }
    catch (const Dizid::CHandleException&)
    {
        return Dizid::INVALID_LSH;
    }
}
} // namespace

// ---- presets ----------------------------------------------------------------------------

void CPTZControlWnd::InitPresetTable()
{
    CTableView* table = m_pForm->m_pTreeViewPreset;
    table->SetColumnCount(2);
    table->SetHeaderLabels({tr("No."), tr("Name")});
    // As wide as its caption (which says what the numbers are) and numbers need, in the font shown.
    table->header()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
    // The name takes the rest of the row, no more: the narrow panel never scrolls sideways.
    table->header()->setSectionResizeMode(1, QHeaderView::Stretch);
    table->setStyleSheet(QString::fromLatin1(s_selectionStyle));
    for (unsigned int presetNo = 1; presetNo <= qDizid::kShownPresets; ++presetNo)
    {
        const int row = table->AddBottomLevelItem();
        table->SetText(row, 0, QString::asprintf("%02d", presetNo));
        table->SetText(row, 1, DefaultPresetName(presetNo));
    }
    table->setCurrentIndex(table->SetIndex(0, 0, QModelIndex()));
}

QString CPTZControlWnd::PresetDisplayName(unsigned int presetNo) const
{
    const CHandle<CChannel> channel = GetHChannel();
    const std::string stored = StoredPresetName(channel, presetNo);
    if (!stored.empty())
        return qDizid::ConvertToUnicode(stored.c_str(), false);
    const auto unset = UnsetPresets().find(ChannelKey(channel));
    if (unset != UnsetPresets().end() && unset->second.count(presetNo) != 0)
        return tr("Not set"); // the number column beside it says which preset
    return DefaultPresetName(presetNo);
}

void CPTZControlWnd::MarkPresetSet(unsigned int presetNo, bool set)
{
    const uint32_t key = ChannelKey(GetHChannel());
    if (key == Dizid::INVALID_LSH)
        return;
    const bool changed =
        set ? UnsetPresets()[key].erase(presetNo) != 0 : UnsetPresets()[key].insert(presetNo).second;
    m_pForm->m_pTreeViewPreset->SetText(static_cast<int>(presetNo) - 1, 1, PresetDisplayName(presetNo));
    if (changed)
        CPTZMgr::Instance()->UpdateState(this, PTZStatePresetName, static_cast<int>(presetNo));
}

int CPTZControlWnd::SelectedPresetRow() const
{
    const QModelIndex current = m_pForm->m_pTreeViewPreset->currentIndex();
    return current.isValid() ? current.row() : -1;
}

void CPTZControlWnd::OnUpdateTable()
{
    if (GetHChannel().Empty())
        return;
    for (unsigned int presetNo = 1; presetNo <= qDizid::kShownPresets; ++presetNo)
        m_pForm->m_pTreeViewPreset->SetText(static_cast<int>(presetNo) - 1, 1, PresetDisplayName(presetNo));
}

void CPTZControlWnd::OnSetTablesDefault()
{
    CTableView* table = m_pForm->m_pTreeViewPreset;
    for (unsigned int presetNo = 1; presetNo <= qDizid::kShownPresets; ++presetNo)
        table->SetText(static_cast<int>(presetNo) - 1, 1, DefaultPresetName(presetNo));
    table->setCurrentIndex(table->SetIndex(0, 0, QModelIndex()));
    m_pForm->m_pTreeViewPatrol->Clear();
}

void CPTZControlWnd::OnClickBtnPresetRun()
{
    const int row = SelectedPresetRow();
    if (!m_pCtrl->IsBound() || row < 0)
        return;
    const unsigned int presetNo = static_cast<unsigned int>(row) + 1;
    if (m_pCtrl->PTZPreset(DEZ_PTZ_GOTO_PRESET, presetNo))
    {
        MarkPresetSet(presetNo, true);
        StopAutoPattern3DPos(true, true, false);
    }
    else if (m_pCtrl->LastRefusal() == DEZ_ERR_OPERATION)
        MarkPresetSet(presetNo, false); // the device has no such preset: the list says so
}

void CPTZControlWnd::OnDoubleClickedPreset(const QModelIndex& index)
{
    if (!index.isValid())
        return;
    m_pForm->m_pTreeViewPreset->setCurrentIndex(index);
    OnClickBtnPresetRun();
}

void CPTZControlWnd::OnClickBtnPresetEdit()
{
    const int row = SelectedPresetRow();
    const CHandle<CChannel> channel = GetHChannel();
    if (!m_pCtrl->IsBound() || row < 0 || channel.Empty())
        return;
    const std::string stored = StoredPresetName(channel, static_cast<unsigned int>(row) + 1);
    CInputInfoDlg dialog(this);
    MoveWndAtSuitedPos(this, &dialog);
    dialog.SetTitle(stored.empty() ? tr("Add Preset") : tr("Modify Preset"));
    dialog.SetName(qDizid::ConvertToUnicode(stored.c_str(), false));
    connect(&dialog, &CInputInfoDlg::ClickedOKSig, this, &CPTZControlWnd::OnSavePresetData);
    connect(this, &CPTZControlWnd::ClosePresetDlg, &dialog, &QDialog::accept);
    dialog.exec();
}

void CPTZControlWnd::OnSavePresetData(const QString& name, const QPoint& position)
{
    const int row = SelectedPresetRow();
    const CHandle<CChannel> channel = GetHChannel();
    if (!m_pCtrl->IsBound() || row < 0 || channel.Empty())
        return;
    CTableView* table = m_pForm->m_pTreeViewPreset;
    for (int other = 0; other < qDizid::kShownPresets; ++other)
    {
        if (other != row && table->GetText(other, 1) == name)
        {
            CToolTip::showText(position, tr("This preset name already exists."), this);
            return;
        }
    }
    // Logged by the command layer once the device took it, never before.
    const unsigned int presetNo = static_cast<unsigned int>(row) + 1;
    if (m_pCtrl->PTZPreset(DEZ_PTZ_SET_PRESET, presetNo))
    {
        try
        {
            channel->SetPresetName(qDizid::ConvertFromUnicodeQString(name, false), presetNo);
        }
        catch (const Dizid::CHandleException&)
        {
        }
        MarkPresetSet(presetNo, true);
        StopAutoPattern3DPos(true, true, false);
        CPTZMgr::Instance()->UpdateState(this, PTZStatePresetName, static_cast<int>(presetNo));
    }
    emit ClosePresetDlg();
}

void CPTZControlWnd::OnClickBtnPresetRemove()
{
    const int row = SelectedPresetRow();
    const CHandle<CChannel> channel = GetHChannel();
    if (!m_pCtrl->IsBound() || row < 0 || channel.Empty())
        return;
    const unsigned int presetNo = static_cast<unsigned int>(row) + 1;
    const std::string stored = StoredPresetName(channel, presetNo);
    const QString name =
        stored.empty() ? DefaultPresetName(presetNo) : qDizid::ConvertToUnicode(stored.c_str(), false);
    if (CWarningDlg::AskDestructive(tr("Information"), tr("Are you sure want to delete?"), this) != 1)
        return;
    if (!m_pCtrl->PTZPreset(DEZ_PTZ_CLEAR_PRESET, presetNo))
    {
        Notice(tr("Delete preset failed: ") + name, this, true);
        return;
    }
    try
    {
        channel->SetPresetName(std::string(), presetNo);
    }
    catch (const Dizid::CHandleException&)
    {
    }
    MarkPresetSet(presetNo, false);
    StopAutoPattern3DPos(true, true, false);
    CPTZMgr::Instance()->UpdateState(this, PTZStatePresetName, static_cast<int>(presetNo));
    Notice(tr("Delete preset success."), this);
}

// ---- pattern ----------------------------------------------------------------------------

void CPTZControlWnd::UpdateBtnsPattern()
{
    const qDizid::tagPatternButtons buttons =
        qDizid::PatternButtonsFor(m_pCtrl->IsRecordPattern(), m_pCtrl->IsRunPattern());
    m_pForm->m_pBtnPatternRun->setEnabled(buttons.run);
    m_pForm->m_pBtnPatternStop->setEnabled(buttons.stop);
    m_pForm->m_pBtnPatternStart->setEnabled(buttons.startRecord);
    m_pForm->m_pBtnPatternEnd->setEnabled(buttons.stopRecord);
}

bool CPTZControlWnd::PatternCommand(unsigned int cmd, std::atomic<bool> CChannel::*flag, bool on)
{
    if (!m_pCtrl->IsBound() || !m_pCtrl->PTZTrack(cmd))
        return false;
    CPTZControl::SetChannelFlag(GetHChannel(), flag, on);
    UpdateBtnsPattern();
    return true;
}

void CPTZControlWnd::OnClickBtnPatternStart()
{
    if (PatternCommand(DEZ_PTZ_TRACK_RECORD, &CChannel::m_recordPattern, true))
        StopAutoPattern3DPos(true, true, false);
}

void CPTZControlWnd::OnClickBtnPatternEnd()
{
    PatternCommand(DEZ_PTZ_TRACK_STOP, &CChannel::m_recordPattern, false);
}

void CPTZControlWnd::OnClickBtnPatternRun()
{
    if (!m_pCtrl->IsBound())
        return;
    if (m_pCtrl->IsRecordPattern())
    {
        if (CBusinessInterfaceMgr* notices = CBusinessInterfaceMgr::Instance())
            notices->ShowMessageInfo(tr("Information"), tr("Please stop recording pattern!"), this);
        return;
    }
    if (PatternCommand(DEZ_PTZ_TRACK_RUN, &CChannel::m_runPattern, true))
        StopAutoPattern3DPos(true, false, false);
}

void CPTZControlWnd::OnStopRunPattern()
{
    PatternCommand(DEZ_PTZ_TRACK_STOP, &CChannel::m_runPattern, false);
}

// ---- patrol -----------------------------------------------------------------------------

void CPTZControlWnd::InitPatrolTable()
{
    for (int route = 1; route <= qDizid::kPatrolRoutes; ++route)
        m_pForm->m_pComboPatrol->addItem(tr("Track") + QString(" %1").arg(route));
    CTableView* table = m_pForm->m_pTreeViewPatrol;
    table->SetColumnCount(5);
    // The key, point number, dwell time and speed as wide as they are; the preset's name takes
    // the rest of the narrow panel.
    table->header()->setStretchLastSection(false);
    table->header()->setMinimumSectionSize(8); // a one-digit number needs no more
    table->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    table->header()->setSectionResizeMode(2, QHeaderView::Stretch);
    table->header()->hide();
    table->setStyleSheet(QString::fromLatin1(s_selectionStyle));
    AppendPatrolAddRow();
}

unsigned char CPTZControlWnd::CurrentRoute() const
{
    return static_cast<unsigned char>(m_pForm->m_pComboPatrol->currentIndex() + 1);
}

void CPTZControlWnd::AppendPatrolAddRow()
{
    CTableView* table = m_pForm->m_pTreeViewPatrol;
    const int row = table->AddBottomLevelItem();
    table->SetButtonState(row, 0, QString(), QIcon(QString::fromLatin1(s_addIcon)));
}

void CPTZControlWnd::SetPatrolPointRow(int row, int pointNo, int presetNo, int dwell, int speed)
{
    CTableView* table = m_pForm->m_pTreeViewPatrol;
    table->SetButtonState(row, 0, QString(), QIcon(QString::fromLatin1(s_removeIcon)));
    table->SetText(row, 1, QString::asprintf("%d", pointNo));
    table->SetUserDefineData(row, 1, presetNo, Qt::UserRole);
    table->SetText(row, 2, m_pForm->m_pTreeViewPreset->GetText(presetNo - 1, 1));
    table->SetText(row, 3, QString::asprintf("%d", dwell) + "s");
    table->SetText(row, 4, QString::asprintf("%d", speed));
}

void CPTZControlWnd::GetPatrolInfo()
{
    if (!m_pCtrl->IsBound())
        return;
    CTableView* table = m_pForm->m_pTreeViewPatrol;
    table->Clear();
    DEZ_CRUISE_RET route{};
    if (m_pCtrl->GetPTZCruise(CurrentRoute(), route))
    {
        const std::vector<qDizid::tagPatrolPoint> points = qDizid::PatrolPointsOf(route);
        for (const qDizid::tagPatrolPoint& point : points)
        {
            const int row = table->AddBottomLevelItem();
            SetPatrolPointRow(row, point.pointNo, point.presetNo, point.dwell, point.speed);
            // Only the last point can be removed.
            if (point.pointNo != static_cast<int>(points.size()))
                table->SetButtonState(row, 0, false);
        }
    }
    AppendPatrolAddRow();
    table->setCurrentIndex(table->SetIndex(0, 0, QModelIndex()));
    table->viewport()->update();
}

void CPTZControlWnd::OnPatrolTableClicked(const QModelIndex& index)
{
    if (!m_pCtrl->IsBound() || !index.isValid())
        return;
    const int addRow = m_pForm->m_pTreeViewPatrol->GetRowCount() - 1;
    if (index.row() == addRow)
        AddPatrolPoint(addRow);
    else
        RemovePatrolPoint(index.row());
}

// Runs the dialog until its fields are filled (an empty field is refused, never sent as -1);
// false when cancelled.
bool CPTZControlWnd::AskPatrolPoint(CPTZPatrolPointDlg& dialog)
{
    for (;;)
    {
        if (dialog.exec() != QDialog::Accepted)
            return false;
        if (!dialog.HasTime())
            Notice(tr("Time can't be empty."), this);
        else if (!dialog.HasSpeed())
            Notice(tr("Speed can't be empty."), this);
        else
            return true;
    }
}

void CPTZControlWnd::AddPatrolPoint(int addRow)
{
    if (addRow >= qDizid::kMaxPatrolPoints)
    {
        Notice(tr("The total patrol path number has already achieved maximum."), this);
        return;
    }
    CPTZPatrolPointDlg dialog(this, tr("Add patrol point"), m_pForm->m_pTreeViewPreset->model());
    if (!AskPatrolPoint(dialog))
        return;
    const int pointNo = addRow + 1;
    const auto preset = static_cast<unsigned short>(dialog.PresetNo());
    const size_t taken =
        m_pCtrl->PTZCruiseSteps(CurrentRoute(), static_cast<unsigned char>(pointNo),
                                {{DEZ_PTZ_CRUISE_EDIT_BEGIN, preset},
                                 {DEZ_PTZ_CRUISE_SET_PRESET, preset},
                                 {DEZ_PTZ_CRUISE_SET_DWELL, static_cast<unsigned short>(dialog.Time())},
                                 {DEZ_PTZ_CRUISE_SET_SPEED, static_cast<unsigned short>(dialog.Speed())},
                                 {DEZ_PTZ_CRUISE_EDIT_END, preset}});
    // The closing command's answer does not matter: the point is complete after its speed.
    if (taken < 4)
        return;
    CTableView* table = m_pForm->m_pTreeViewPatrol;
    if (addRow > 0)
    {
        table->SetButtonState(addRow - 1, 0, false);
    }
    SetPatrolPointRow(addRow, pointNo, dialog.PresetNo(), dialog.Time(), dialog.Speed());
    AppendPatrolAddRow();
    StopAutoPattern3DPos(true, true, false);
}

void CPTZControlWnd::RemovePatrolPoint(int row)
{
    CTableView* table = m_pForm->m_pTreeViewPatrol;
    if (row != table->GetRowCount() - 2)
        return;
    // The row goes only once the device removed the point, so table and route stay alike.
    if (!m_pCtrl->PTZCruise(DEZ_PTZ_CRUISE_REMOVE_POINT, CurrentRoute(), static_cast<unsigned char>(row + 1),
                            1))
        return;
    table->RemoveItem(row);
    if (row > 0)
    {
        table->SetButtonState(row - 1, 0, QString(), QIcon(QString::fromLatin1(s_removeIcon)));
    }
    StopAutoPattern3DPos(true, true, false);
}

void CPTZControlWnd::ModifyPatrolPoint(int row)
{
    CTableView* table = m_pForm->m_pTreeViewPatrol;
    if (!m_pCtrl->IsBound() || row < 0 || row >= table->GetRowCount() - 1)
        return;
    CPTZPatrolPointDlg dialog(this, tr("Modify patrol point"), m_pForm->m_pTreeViewPreset->model());
    QString time = table->GetText(row, 3);
    time.chop(1);
    dialog.SetValues(table->GetText(row, 2), time.toInt(), table->GetText(row, 4).toInt());
    if (!AskPatrolPoint(dialog))
        return;
    const auto preset = static_cast<unsigned short>(dialog.PresetNo());
    const size_t taken =
        m_pCtrl->PTZCruiseSteps(CurrentRoute(), static_cast<unsigned char>(row + 1),
                                {{DEZ_PTZ_CRUISE_SET_PRESET, preset},
                                 {DEZ_PTZ_CRUISE_SET_DWELL, static_cast<unsigned short>(dialog.Time())},
                                 {DEZ_PTZ_CRUISE_SET_SPEED, static_cast<unsigned short>(dialog.Speed())}});
    if (taken < 3)
        return;
    table->SetText(row, 2, dialog.PresetName());
    table->SetText(row, 3, QString::asprintf("%d", dialog.Time()) + "s");
    table->SetText(row, 4, QString::asprintf("%d", dialog.Speed()));
    table->SetUserDefineData(row, 1, dialog.PresetNo(), Qt::UserRole);
    StopAutoPattern3DPos(true, true, false);
}

void CPTZControlWnd::OnDoubleClickedPatrol(const QModelIndex& index)
{
    if (index.isValid())
        ModifyPatrolPoint(index.row());
}

void CPTZControlWnd::OnClickBtnPatrolEdit()
{
    const QModelIndex current = m_pForm->m_pTreeViewPatrol->currentIndex();
    if (current.isValid())
        ModifyPatrolPoint(current.row());
}

void CPTZControlWnd::OnClickBtnPatrolRun()
{
    if (!m_pCtrl->IsBound())
        return;
    StopAutoPattern3DPos(true, true, false);
    m_pCtrl->PTZCruise(DEZ_PTZ_CRUISE_RUN, CurrentRoute(), 0, 0);
}

void CPTZControlWnd::OnClickBtnPatrolStop()
{
    if (m_pCtrl->IsBound() && m_pCtrl->PTZCruise(DEZ_PTZ_CRUISE_STOP, CurrentRoute(), 0, 0))
        StopAutoPattern3DPos(true, true, false);
}

void CPTZControlWnd::OnChangePatrolRoute(int)
{
    GetPatrolInfo();
}

void CPTZControlWnd::OnTabChanged(int)
{
    if (m_pForm->m_pTabWidget->currentWidget() == m_pForm->m_pTabCruise)
        GetPatrolInfo();
}

void CPTZControlWnd::ConnectTabs()
{
    m_pForm->m_pBtnPresetRun->setToolTip(tr("Call Preset"));
    m_pForm->m_pBtnPresetEdit->setToolTip(tr("Add/Modify Preset"));
    m_pForm->m_pBtnPresetRemove->setToolTip(tr("Remove Preset"));
    m_pForm->m_pBtnPatternRun->setToolTip(tr("Call Pattern"));
    m_pForm->m_pBtnPatternStop->setToolTip(tr("Stop Pattern"));
    m_pForm->m_pBtnPatternStart->setToolTip(tr("Start Recording Pattern"));
    m_pForm->m_pBtnPatternEnd->setToolTip(tr("Stop Recording Pattern"));
    m_pForm->m_pBtnPatrolRun->setToolTip(tr("Call Patrol"));
    m_pForm->m_pBtnPatrolStop->setToolTip(tr("Stop Patrol"));
    m_pForm->m_pBtnPatrolEdit->setToolTip(tr("Modify patrol point"));

    connect(m_pForm->m_pBtnPresetRun, &QPushButton::clicked, this, &CPTZControlWnd::OnClickBtnPresetRun);
    connect(m_pForm->m_pBtnPresetEdit, &QPushButton::clicked, this, &CPTZControlWnd::OnClickBtnPresetEdit);
    connect(m_pForm->m_pBtnPresetRemove, &QPushButton::clicked, this,
            &CPTZControlWnd::OnClickBtnPresetRemove);
    connect(m_pForm->m_pTreeViewPreset, &QTreeView::doubleClicked, this,
            &CPTZControlWnd::OnDoubleClickedPreset);
    connect(m_pForm->m_pBtnPatternStart, &QPushButton::clicked, this,
            &CPTZControlWnd::OnClickBtnPatternStart);
    connect(m_pForm->m_pBtnPatternEnd, &QPushButton::clicked, this, &CPTZControlWnd::OnClickBtnPatternEnd);
    connect(m_pForm->m_pBtnPatternRun, &QPushButton::clicked, this, &CPTZControlWnd::OnClickBtnPatternRun);
    connect(m_pForm->m_pBtnPatternStop, &QPushButton::clicked, this, &CPTZControlWnd::OnStopRunPattern);
    connect(m_pForm->m_pBtnPatrolRun, &QPushButton::clicked, this, &CPTZControlWnd::OnClickBtnPatrolRun);
    connect(m_pForm->m_pBtnPatrolStop, &QPushButton::clicked, this, &CPTZControlWnd::OnClickBtnPatrolStop);
    connect(m_pForm->m_pBtnPatrolEdit, &QPushButton::clicked, this, &CPTZControlWnd::OnClickBtnPatrolEdit);
    connect(m_pForm->m_pTreeViewPatrol, &CTableView::ClickedBtn, this, &CPTZControlWnd::OnPatrolTableClicked);
    connect(m_pForm->m_pTreeViewPatrol, &QTreeView::doubleClicked, this,
            &CPTZControlWnd::OnDoubleClickedPatrol);
    connect(m_pForm->m_pComboPatrol, qOverload<int>(&QComboBox::currentIndexChanged), this,
            &CPTZControlWnd::OnChangePatrolRoute);
    connect(m_pForm->m_pTabWidget, &QTabWidget::currentChanged, this, &CPTZControlWnd::OnTabChanged);
}
