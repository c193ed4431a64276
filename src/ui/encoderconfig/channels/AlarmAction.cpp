#include "ui/encoderconfig/channels/AlarmAction.h"

#include "module/InfoMgr/CapabilitySet/Ability/DeviceAbilityMgr.h"
#include "module/Public/Singleton.h"
#include "ui/configkit/PageLook.h"
#include "ui/encoderconfig/channels/LinkList.h"
#include "ui_AlarmAction.h"

#include <QPushButton>

using Dizid::CAlarmLinkLogic;
using Dizid::tagPtzAction;
namespace LinkList = Dizid::LinkList;

CAlarmAction::CAlarmAction(QWidget* parent)
    : CBaseDialog(parent, true, true, true, false, true),
      m_pUi(std::make_unique<DizidUiForMac::Ui_DlgAlarmAction>())
{
    m_pUi->setupUi(GetSetUpUiWidget());
    // Tall enough for both link lists at their least height above the dialog's keys.
    setFixedSize(480, 650);
    SetShowCloseBtn(true);
    qDizid::ConfigKit::StyleHeadings(this);
    for (QSpinBox* spin : {m_pUi->m_pspinBox_Preset, m_pUi->m_pspinBox_Patrol, m_pUi->m_pspinBox_Pattern})
        spin->setEnabled(false);
    LinkList::Prepare(m_pUi->m_ptableWidget_Alarmout);
    LinkList::Prepare(m_pUi->m_ptableWidget_Record);

    connect(m_pUi->m_pcomboBox_Channel, qOverload<int>(&QComboBox::currentIndexChanged), this,
            &CAlarmAction::GetChannelNO);
    connect(m_pUi->m_pcheckBox_Preset, &QCheckBox::stateChanged, this, &CAlarmAction::ChangeStatePreset);
    connect(m_pUi->m_pcheckBox_Patrol, &QCheckBox::stateChanged, this, &CAlarmAction::ChangeStatePatrol);
    connect(m_pUi->m_pcheckBox_Pattern, &QCheckBox::stateChanged, this, &CAlarmAction::ChangeStatePattern);
    connect(m_pUi->m_pcheckBox_Alarmout, &QCheckBox::stateChanged, this, &CAlarmAction::SetAlarmOutState);
    connect(m_pUi->m_ptableWidget_Record->model(), &QAbstractItemModel::dataChanged, this,
            &CAlarmAction::OnClickTree);
    disconnect(ConfirmButton(), &QPushButton::clicked, nullptr, nullptr);
    connect(ConfirmButton(), &QPushButton::clicked, this, &CAlarmAction::SaveAlarmActionInfo);
}

CAlarmAction::~CAlarmAction() = default;

Dizid::tagAlarmSources CAlarmAction::Sources() const
{
    Dizid::tagAlarmSources sources;
    sources.device = &m_struDeviceCfg;
    sources.ipChannels = m_bIPParaCfgV40 ? m_pIPParaCfgV40 : nullptr;
    sources.oldIpChannels = m_bIPParaCfgV31 ? &m_struIPParaCfgV31 : nullptr;
    sources.outputs = m_struAlarmOutCfg;
    sources.ipOutputs = &m_struIPAlarmOutCfg;
    return sources;
}

void CAlarmAction::ShowAlarmActionInfo(bool bSupportFtp)
{
    m_bSupportFtp = bSupportFtp;
    LinkList::ShowHandling(LinkList::HandlingBoxesOf(GetSetUpUiWidget()),
                           CAlarmLinkLogic::Handling(m_struAlarmInCfg.handlingMethods, bSupportFtp));
    m_pUi->m_pPicToFtpAlarmCheck->setVisible(bSupportFtp);
    SetAlarmOutState();

    const Dizid::tagAlarmSources sources = Sources();
    m_outputRows = CAlarmLinkLogic::OutputRows(sources);
    m_channelRows = CAlarmLinkLogic::ChannelRows(sources);
    LinkList::Fill(m_pUi->m_ptableWidget_Alarmout, m_outputRows,
                   CAlarmLinkLogic::Checks(m_struAlarmInCfg.alarmOutputLinks, m_outputRows));
    LinkList::Fill(m_pUi->m_ptableWidget_Record, m_channelRows,
                   CAlarmLinkLogic::Checks(m_struAlarmInCfg.recordChannelLinks, m_channelRows));
    {
        const QSignalBlocker blocker(m_pUi->m_pcomboBox_Channel);
        for (const Dizid::tagLinkRow& row : m_channelRows)
            m_pUi->m_pcomboBox_Channel->addItem(row.text, row.position);
    }
    m_iCurrentPosition = m_channelRows.empty() ? 0 : m_channelRows.front().position;
    ShowPTZInfo();

    if (Dizid::CSingleton<Dizid::CDeviceAbilityMgr>::Instance()->IsDecoderDevice(m_struDeviceCfg.devType))
        HideForDecoder();
    if (m_struDeviceCfg.devType == CAlarmLinkLogic::s_nPcNvrType)
        m_pUi->m_pcheckBox_Monitor->hide();
}

void CAlarmAction::HideForDecoder()
{
    for (QWidget* widget :
         {static_cast<QWidget*>(m_pUi->label_74), static_cast<QWidget*>(m_pUi->frame_15),
          static_cast<QWidget*>(m_pUi->label_76), static_cast<QWidget*>(m_pUi->m_pcomboBox_Channel),
          static_cast<QWidget*>(m_pUi->m_pcheckBox_Preset), static_cast<QWidget*>(m_pUi->m_pspinBox_Preset),
          static_cast<QWidget*>(m_pUi->m_pcheckBox_Patrol), static_cast<QWidget*>(m_pUi->m_pspinBox_Patrol),
          static_cast<QWidget*>(m_pUi->m_pcheckBox_Pattern), static_cast<QWidget*>(m_pUi->m_pspinBox_Pattern),
          static_cast<QWidget*>(m_pUi->m_pcheckBox_Email), static_cast<QWidget*>(m_pUi->m_pcheckBox_Monitor),
          static_cast<QWidget*>(m_pUi->label_75), static_cast<QWidget*>(m_pUi->m_ptableWidget_Record)})
        widget->hide();
    setFixedSize(380, 440);
}

void CAlarmAction::ShowPTZInfo()
{
    m_pUi->m_pspinBox_Preset->setRange(1, 255);
    m_pUi->m_pspinBox_Patrol->setRange(1, 16);
    m_pUi->m_pspinBox_Pattern->setRange(1, 6);
    const tagPtzAction action = CAlarmLinkLogic::PtzAction(m_struAlarmInCfg, m_iCurrentPosition);
    m_pUi->m_pcheckBox_Preset->setChecked(action.kind == tagPtzAction::Preset);
    m_pUi->m_pcheckBox_Patrol->setChecked(action.kind == tagPtzAction::Patrol);
    m_pUi->m_pcheckBox_Pattern->setChecked(action.kind == tagPtzAction::Pattern);
    m_pUi->m_pspinBox_Preset->setValue(action.preset);
    m_pUi->m_pspinBox_Patrol->setValue(action.patrol);
    m_pUi->m_pspinBox_Pattern->setValue(action.pattern);
}

tagPtzAction CAlarmAction::ShownPtz() const
{
    tagPtzAction action;
    if (m_pUi->m_pcheckBox_Preset->isChecked())
        action.kind = tagPtzAction::Preset;
    else if (m_pUi->m_pcheckBox_Patrol->isChecked())
        action.kind = tagPtzAction::Patrol;
    else if (m_pUi->m_pcheckBox_Pattern->isChecked())
        action.kind = tagPtzAction::Pattern;
    action.preset = m_pUi->m_pspinBox_Preset->value();
    action.patrol = m_pUi->m_pspinBox_Patrol->value();
    action.pattern = m_pUi->m_pspinBox_Pattern->value();
    return action;
}

void CAlarmAction::GetChannelNO(int index)
{
    const int position = m_pUi->m_pcomboBox_Channel->itemData(index).toInt();
    if (position == m_iCurrentPosition)
        return;
    CAlarmLinkLogic::StorePtzAction(m_struAlarmInCfg, m_iCurrentPosition, ShownPtz());
    m_iCurrentPosition = position;
    ShowPTZInfo();
}

void CAlarmAction::ChangePtzState(int kind)
{
    QCheckBox* boxes[] = {m_pUi->m_pcheckBox_Preset, m_pUi->m_pcheckBox_Patrol, m_pUi->m_pcheckBox_Pattern};
    QSpinBox* spins[] = {m_pUi->m_pspinBox_Preset, m_pUi->m_pspinBox_Patrol, m_pUi->m_pspinBox_Pattern};
    const bool checked = boxes[kind]->isChecked();
    spins[kind]->setEnabled(checked);
    if (!checked)
        return;
    for (int other = 0; other < 3; ++other)
    {
        if (other == kind)
            continue;
        boxes[other]->setChecked(false);
        spins[other]->setEnabled(false);
    }
}

void CAlarmAction::ChangeStatePreset()
{
    ChangePtzState(0);
}

void CAlarmAction::ChangeStatePatrol()
{
    ChangePtzState(1);
}

void CAlarmAction::ChangeStatePattern()
{
    ChangePtzState(2);
}

void CAlarmAction::SetAlarmOutState()
{
    m_pUi->m_ptableWidget_Alarmout->setEnabled(m_pUi->m_pcheckBox_Alarmout->isChecked());
}

void CAlarmAction::OnClickTree(QModelIndex, QModelIndex)
{
    if (m_struDeviceCfg.devType != CAlarmLinkLogic::s_nPcNvrType || m_bLimiting)
        return;
    // Unchecking rows changes the model again: the guard keeps that from re-entering.
    m_bLimiting = true;
    const std::vector<bool> checks = LinkList::Checks(m_pUi->m_ptableWidget_Record);
    const std::vector<bool> kept =
        CAlarmLinkLogic::KeepFirstChecked(checks, CAlarmLinkLogic::s_nPcNvrRecordLimit);
    if (kept != checks)
        LinkList::SetChecks(m_pUi->m_ptableWidget_Record, kept);
    m_bLimiting = false;
}

void CAlarmAction::SaveAlarmActionInfo()
{
    m_struAlarmInCfg.handlingMethods =
        CAlarmLinkLogic::HandlingBits(LinkList::ShownHandling(LinkList::HandlingBoxesOf(GetSetUpUiWidget())),
                                      m_struAlarmInCfg.handlingMethods, m_bSupportFtp);
    CAlarmLinkLogic::StoreChecks(m_struAlarmInCfg.alarmOutputLinks, CAlarmLinkLogic::s_nOutputPositions,
                                 m_outputRows, LinkList::Checks(m_pUi->m_ptableWidget_Alarmout));
    CAlarmLinkLogic::StoreChecks(m_struAlarmInCfg.recordChannelLinks, CAlarmLinkLogic::s_nChannelPositions,
                                 m_channelRows, LinkList::Checks(m_pUi->m_ptableWidget_Record));
    CAlarmLinkLogic::StorePtzAction(m_struAlarmInCfg, m_iCurrentPosition, ShownPtz());
    accept();
}
