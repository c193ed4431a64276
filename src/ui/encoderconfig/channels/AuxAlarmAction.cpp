#include "ui/encoderconfig/channels/AuxAlarmAction.h"

#include "ui/configkit/PageLook.h"
#include "ui/encoderconfig/channels/LinkList.h"
#include "ui_AuxAlarmAction.h"

#include <QPushButton>

#include <cstring>

using Dizid::CAlarmLinkLogic;
namespace LinkList = Dizid::LinkList;

CAuxAlarmAction::CAuxAlarmAction(QWidget* parent)
    : CBaseDialog(parent, true, true, true, false, true),
      m_pUi(std::make_unique<DizidUiForMac::Ui_CAuxAlarmAction>())
{
    m_pUi->setupUi(GetSetUpUiWidget());
    setFixedSize(450, 480);
    SetShowCloseBtn(true);
    qDizid::ConfigKit::StyleHeadings(this);
    LinkList::Prepare(m_pUi->m_ptableWidget_Alarmout);
    LinkList::Prepare(m_pUi->m_ptableWidget_Record);
    disconnect(ConfirmButton(), &QPushButton::clicked, nullptr, nullptr);
    connect(ConfirmButton(), &QPushButton::clicked, this, &CAuxAlarmAction::OnSaveActionInfo);
    connect(m_pUi->m_pcheckBox_Alarmout, &QCheckBox::stateChanged, this,
            &CAuxAlarmAction::OnAlarmCheckChanged);
}

CAuxAlarmAction::~CAuxAlarmAction() = default;

CAuxAlarmAction::tagLinks CAuxAlarmAction::LinksOfKind()
{
    switch (m_iKind)
    {
    case Pir:
        return {&m_struPirAlarm.handlingMethods, m_struPirAlarm.alarmOutputLinks,
                m_struPirAlarm.recordChannelLinks};
    case Wireless:
        return {&m_struWirelessAlarm.handlingMethods, m_struWirelessAlarm.alarmOutputLinks,
                m_struWirelessAlarm.recordChannelLinks};
    case Emergency:
        return {&m_struEmergencyAlarm.handlingMethods, m_struEmergencyAlarm.alarmOutputLinks,
                m_struEmergencyAlarm.recordChannelLinks};
    }
    return {};
}

void CAuxAlarmAction::ShowActionInfo(int kind)
{
    m_iKind = kind;
    const tagLinks links = LinksOfKind();
    if (links.handlingMethods == nullptr)
        return;
    uint32_t bits = 0;
    std::memcpy(&bits, links.handlingMethods, sizeof bits);
    {
        // Showing sets the boxes without touching the output list's state.
        const QSignalBlocker blocker(m_pUi->m_pcheckBox_Alarmout);
        LinkList::ShowHandling(LinkList::HandlingBoxesOf(GetSetUpUiWidget()),
                               CAlarmLinkLogic::Handling(bits, true));
    }
    Dizid::tagAlarmSources sources;
    sources.device = &m_struDeviceCfg;
    m_channelRows = CAlarmLinkLogic::ChannelRows(sources);
    m_outputRows = CAlarmLinkLogic::AuxOutputRows(m_struAlarmOutCfg);
    LinkList::Fill(m_pUi->m_ptableWidget_Record, m_channelRows,
                   CAlarmLinkLogic::Checks(links.channelLinks, m_channelRows));
    LinkList::Fill(m_pUi->m_ptableWidget_Alarmout, m_outputRows,
                   CAlarmLinkLogic::Checks(links.outputLinks, m_outputRows));
}

void CAuxAlarmAction::OnAlarmCheckChanged(int)
{
    m_pUi->m_ptableWidget_Alarmout->setEnabled(m_pUi->m_pcheckBox_Alarmout->isChecked());
}

void CAuxAlarmAction::OnSaveActionInfo()
{
    const tagLinks links = LinksOfKind();
    if (links.handlingMethods != nullptr)
    {
        uint32_t stored = 0;
        std::memcpy(&stored, links.handlingMethods, sizeof stored);
        const uint32_t bits = CAlarmLinkLogic::HandlingBits(
            LinkList::ShownHandling(LinkList::HandlingBoxesOf(GetSetUpUiWidget())), stored, true, true);
        std::memcpy(links.handlingMethods, &bits, sizeof bits);
        CAlarmLinkLogic::StoreChecks(links.outputLinks, CAlarmLinkLogic::s_nOutputPositions, m_outputRows,
                                     LinkList::Checks(m_pUi->m_ptableWidget_Alarmout));
        CAlarmLinkLogic::StoreChecks(links.channelLinks, CAlarmLinkLogic::s_nChannelPositions, m_channelRows,
                                     LinkList::Checks(m_pUi->m_ptableWidget_Record));
    }
    accept();
}
