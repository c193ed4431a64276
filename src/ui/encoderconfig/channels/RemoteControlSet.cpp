#include "ui/encoderconfig/channels/RemoteControlSet.h"

#include "ui/BusinessRelated/Notices.h"
#include "ui/configkit/CallRunner.h"
#include "ui/configkit/FieldReveal.h"
#include "ui/configkit/Fields.h"
#include "ui/widgets/dialogs/message/ErrorBox.h"
#include "ui/widgets/dialogs/message/WarningDlg.h"
#include "ui/widgets/views/input/IntValidator.h"
#include "ui_RemoteControlSet.h"

using Dizid::CRemoteControlLogic;

CRemoteControlSet::CRemoteControlSet(QWidget* parent, Dizid::tagRemoteControlSdk sdk)
    : CBaseDialog(parent, true, true, true, false, true),
      m_pUi(std::make_unique<DizidUiForMac::Ui_CRemoteControlSet>()), m_sdk(std::move(sdk)),
      m_pRunner(new CCallRunner(this))
{
    m_pUi->setupUi(GetSetUpUiWidget());
    setFixedSize(600, 250);
    SetShowCloseBtn(true);
    m_showError = [this](const QString& text) { qDizid::ShowErrorBox(tr("Error"), text, this); };
    connect(m_pUi->m_pBtnArmSet, &QPushButton::clicked, this, &CRemoteControlSet::OnOneKeyArm);
    connect(m_pUi->m_pBtnStudySet, &QPushButton::clicked, this, &CRemoteControlSet::OnOneKeyStudy);
    connect(m_pUi->m_pcomboBoxDelayTime, qOverload<int>(&QComboBox::currentIndexChanged), this,
            &CRemoteControlSet::OnDelayTimeChanged);
    connect(m_pUi->m_pcomboBoxStudyType, qOverload<int>(&QComboBox::currentIndexChanged), this,
            &CRemoteControlSet::OnChangeStudyMode);
    connect(m_pUi->m_pcomboBoxArmType, qOverload<int>(&QComboBox::currentIndexChanged), this,
            &CRemoteControlSet::OnChangeArmType);
    InitControls();
    BindFields();
}

void CRemoteControlSet::BindFields()
{
    namespace Kit = qDizid::ConfigKit;
    const CRecordRef<tagDEZ_REMOTECONTROL_ALARM_PARAM> arm(m_arm);
    const CRecordRef<tagDEZ_WIRELESS_ALARM_STUDY_PARAM> detector(m_detector);
    const tagDEZ_REMOTECONTROL_ALARM_PARAM armRecord = CRemoteControlLogic::ArmRecord();
    const tagDEZ_WIRELESS_ALARM_STUDY_PARAM detectorRecord = CRemoteControlLogic::DetectorRecord();
    m_arm.SetLoaded(&armRecord, sizeof armRecord);
    m_detector.SetLoaded(&detectorRecord, sizeof detectorRecord);
    QComboBox* type = m_pUi->m_pcomboBoxArmType;
    QComboBox* presets = m_pUi->m_pcomboBoxDelayTime;
    QLineEdit* custom = m_pUi->m_plineEditDelayTime;
    const auto delay = [presets, custom]
    { return CRemoteControlLogic::Delay(presets->currentData().toInt(), custom->text()); };
    const auto arming = [type] { return type->currentData().toInt() == Dizid::RemoteArm; };
    // Only arming takes a delay: a disarm sends none, whatever the delay fields show.
    const tagField delayRow{
        presets,
        tr("Delay Time"),
        [arm, presets] { presets->setCurrentIndex(presets->findData(int(arm.Working().armDelay))); },
        [arm, arming, delay] { arm.Working().armDelay = uint16_t(arming() ? delay().value_or(0) : 0); },
        {},
        Kit::WatchSignal(presets, qOverload<int>(&QComboBox::currentIndexChanged))};
    m_armFields
        .Add(Kit::Rule(custom, tr("Delay Time"),
                       [arming, delay]
                       { return arming() && !delay() ? CRemoteControlLogic::DelayRefusal() : QString(); }))
        .Add(delayRow);
    m_detectorFields.Add(Kit::DataCombo(m_pUi->m_pcomboBoxStudy, detector,
                                        &tagDEZ_WIRELESS_ALARM_STUDY_PARAM::detectorIndex,
                                        tr("Wireless Magnetic Door Detector")));
    m_armFields.Load();
    m_detectorFields.Load();
}

CRemoteControlSet::~CRemoteControlSet() = default;

void CRemoteControlSet::SetInfo(int loginId, std::function<bool()> permitted)
{
    m_loginId = loginId;
    m_permitted = std::move(permitted);
}

void CRemoteControlSet::InitControls()
{
    m_pUi->m_plineEditDelayTime->setValidator(new CIntValidator(0, 300, this));
    m_pUi->m_plineEditDelayTime->setToolTip(tr("Delay time ranges from 0 to 300."));
    m_pUi->m_plineEditDelayTime->hide();
    m_pUi->m_plabelSecond->hide();
    m_pUi->m_pcomboBoxArmType->addItem(tr("Remote Control Arm"), int(Dizid::RemoteArm));
    m_pUi->m_pcomboBoxArmType->addItem(tr("Remote Control Disarm"), int(Dizid::RemoteDisarm));
    for (int seconds : {0, 10, 30, 60, 180, 300})
        m_pUi->m_pcomboBoxDelayTime->addItem(tr("%1s").arg(seconds), seconds);
    m_pUi->m_pcomboBoxDelayTime->addItem(tr("self-define"), -1);
    m_pUi->m_pcomboBoxStudyType->addItem(tr("Remote Control Study"), int(Dizid::RemoteStudy));
    m_pUi->m_pcomboBoxStudyType->addItem(tr("Wireless Magnetic Door Detector Study"),
                                         int(Dizid::WirelessDetectorStudy));
    for (int detector = 1; detector <= 8; ++detector)
        m_pUi->m_pcomboBoxStudy->addItem(QString::number(detector), detector);
    m_pUi->m_pcomboBoxStudy->hide();
}

void CRemoteControlSet::OnChangeArmType(int)
{
    const bool arm = m_pUi->m_pcomboBoxArmType->currentData().toInt() == Dizid::RemoteArm;
    m_pUi->m_pcomboBoxDelayTime->setEnabled(arm);
    m_pUi->m_plineEditDelayTime->setEnabled(arm);
}

void CRemoteControlSet::OnDelayTimeChanged(int index)
{
    if (index < 0)
        return;
    const bool custom = m_pUi->m_pcomboBoxDelayTime->currentData().toInt() == -1;
    m_pUi->m_plineEditDelayTime->setVisible(custom);
    m_pUi->m_plabelSecond->setVisible(custom);
}

void CRemoteControlSet::OnChangeStudyMode(int)
{
    m_pUi->m_pcomboBoxStudy->setVisible(m_pUi->m_pcomboBoxStudyType->currentData().toInt() !=
                                        Dizid::RemoteStudy);
}

void CRemoteControlSet::OnOneKeyArm()
{
    // Nothing carries over from one command to the next: each starts from the record as opened.
    const std::optional<tagInvalidField> refused = m_armFields.FirstInvalid();
    const tagDEZ_REMOTECONTROL_ALARM_PARAM record = m_arm.Working<tagDEZ_REMOTECONTROL_ALARM_PARAM>();
    m_arm.Revert();
    if (refused)
        return qDizid::ConfigKit::ShowRefusal(*refused);
    Send(CRemoteControlLogic::Arm(m_pUi->m_pcomboBoxArmType->currentData().toInt(), record));
}

void CRemoteControlSet::OnOneKeyStudy()
{
    m_detectorFields.Store();
    const tagDEZ_WIRELESS_ALARM_STUDY_PARAM record = m_detector.Working<tagDEZ_WIRELESS_ALARM_STUDY_PARAM>();
    m_detector.Revert();
    Send(CRemoteControlLogic::Study(m_pUi->m_pcomboBoxStudyType->currentData().toInt(), record));
}

void CRemoteControlSet::Send(const Dizid::tagRemoteRequest& request)
{
    // The right is asked again each time: it may have been withdrawn since the dialog opened.
    if (!m_permitted || !m_permitted())
        return m_showError(tr("No device parameter configuration privilege."));
    m_pUi->m_pBtnArmSet->setEnabled(false);
    m_pUi->m_pBtnStudySet->setEnabled(false);
    const Dizid::tagRemoteControlSdk sdk = m_sdk;
    const int user = m_loginId;
    m_pRunner->Start<bool>([sdk, user, request](const tagBatchControl&)
                           { return user >= 0 && sdk.send(user, request.command, request.record); },
                           [this, request](bool sent)
                           {
                               m_pUi->m_pBtnArmSet->setEnabled(true);
                               m_pUi->m_pBtnStudySet->setEnabled(true);
                               if (!sent)
                                   return m_showError(request.failure);
                               qDizid::NoticeToast(request.success, parentWidget());
                           });
}
