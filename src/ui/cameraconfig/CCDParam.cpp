#include "ui/cameraconfig/CCDParam.h"

#include "module/InfoMgr/CapabilitySet/CapabilityApp/CapabilityApp.h"
#include "module/InfoMgr/ConfigService/StreamCfgBusiness.h"
#include "ui/cameraconfig/CCDParamForm.h"
#include "ui/cameraconfig/CameraEnv.h"
#include "ui/configkit/CallRunner.h"
#include "ui/widgets/controls/Slider.h"
#include "ui/widgets/dialogs/buttons/PushButton.h"
#include "ui/widgets/dialogs/frame/BaseDialog.h"
#include "ui/widgets/dialogs/message/WarningDlg.h"
#include "ui/widgets/dialogs/tooltip/ToolTip.h"
#include "ui/widgets/views/combo/ComboBox.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QScopedValueRollback>
#include <QStackedWidget>

#include <algorithm>
#include <cstring>

namespace
{

bool SameRecord(const tagDEZ_CAMERAPARAM_FIELDS& left, const tagDEZ_CAMERAPARAM_FIELDS& right)
{
    return std::memcmp(&left, &right, sizeof(left)) == 0;
}

} // namespace

tagCCDParamCalls tagCCDParamCalls::Device()
{
    tagCCDParamCalls calls;
    calls.write = [](int user, int channel, tagDEZ_CAMERAPARAMCFG& record)
    { return Dizid::CStreamCfgBusiness().SetCCDParameters(user, channel, &record); };
    calls.capability = [](int user, int channel, Dizid::CameraPara& capability, unsigned int& error)
    { return Dizid::CCapabilityApp::GetCameraParam(capability, error, user, {channel}); };
    calls.notice = qDizid::CameraConfig::tagCameraEnv::InfoModel().notice;
    return calls;
}

CCDParam::CCDParam(QWidget* parent, tagCCDParamCalls calls)
    : CMutiroleDialog(parent), m_pUi(std::make_unique<DizidUiForMac::Ui_CCDParamClass>()),
      m_calls(std::move(calls))
{
    m_pUi->setupUi(this);
    // The window around the form: the dialog frame adds its title bar to this size.
    resize(868, 600);
    m_pRunner = new CCallRunner(this);
    m_pUi->m_pStackedWidget->setCurrentIndex(0);
    ConnectControls();
    CSlider* const sliders[] = {m_pUi->m_pSliderBrightness,         m_pUi->m_pSliderContrast,
                                m_pUi->m_pSliderSaturation,         m_pUi->m_pSliderHue,
                                m_pUi->m_pSliderSharpness,          m_pUi->m_pSliderGain,
                                m_pUi->m_pSliderWhiteBalanceRGain,  m_pUi->m_pSliderWhiteBalanceBGain,
                                m_pUi->m_pSliderAutoApertureLevel,  m_pUi->m_pSliderWDRLevel1,
                                m_pUi->m_pSliderWDRLevel2,          m_pUi->m_pSliderWDRContrast,
                                m_pUi->m_pSliderDayToNight,         m_pUi->m_pSliderNightToDay,
                                m_pUi->m_pSliderDayNightFilterTime, m_pUi->m_pSliderGammaCorrectionLevel,
                                m_pUi->m_pSliderDNRLevel,           m_pUi->m_pSliderDNRSpeciralLevel,
                                m_pUi->m_pSliderDNRTemporalLevel,   m_pUi->m_pSliderBackLightLevel};
    for (CSlider* slider : sliders)
    {
        slider->SetShowToolTip(true);
        connect(slider, &QSlider::valueChanged, slider,
                [slider] { slider->setProperty(s_pszStoredKept, false); });
    }
}

CCDParam::~CCDParam() = default;

void CCDParam::ConnectControls()
{
    using Combo = QComboBox;
    connect(m_pUi->m_pBtnSave, &QPushButton::clicked, this, &CCDParam::OnSave);
    connect(m_pUi->m_pListWidget, &QListWidget::currentRowChanged, this, &CCDParam::OnListItemChanged);
    connect(m_pUi->m_pBtnDefault, &QPushButton::clicked, this, &CCDParam::OnBtnDefault);
    const std::pair<QComboBox*, void (CCDParam::*)(int)> lists[] = {
        {m_pUi->m_pComboBoxExposureTime, &CCDParam::OnExposureTimeChanged},
        {m_pUi->m_pComboBoxIrisMode, &CCDParam::OnIrisModeChanged},
        {m_pUi->m_pComboBoxWDRMode, &CCDParam::OnWDRModeChanged},
        {m_pUi->m_pComboBoxDayNightFilterMode, &CCDParam::OnDayNightFilterChanged},
        {m_pUi->m_pComboBoxGammaCorrection, &CCDParam::OnGammaCorrectionChanged},
        {m_pUi->m_pComboBoxBackLightMode, &CCDParam::OnBackLightChanged},
        {m_pUi->m_pComboBoxDNRMode, &CCDParam::OnDNRChanged}};
    for (const auto& list : lists)
        connect(list.first, qOverload<int>(&Combo::currentIndexChanged), this, list.second);
    connect(m_pUi->m_pLineEditExposureTime, &QLineEdit::textChanged, this,
            [this]
            {
                if (!m_bLoading)
                    m_bExposureTimeKept = false;
            });
}

bool CCDParam::SetParams(const int& userId, const unsigned int& channel, const QByteArray& deviceName,
                         const Dizid::CameraPara& capability, const tagDEZ_CAMERAPARAMCFG& device)
{
    if (userId < 0 || channel == 0xFFFFFFFF)
        return false;
    m_iUserId = userId;
    m_uChannel = channel;
    m_strDeviceName = deviceName;
    m_capability = capability;
    m_newCapability = capability;
    const tagDEZ_CAMERAPARAM_FIELDS record = CameraParamFields(device);
    m_loadedParam = record;
    m_workParam = record;
    m_origPowerLineFrequency = record.powerLineFrequency;
    m_origLocalOutput = record.localOutput;
    m_origLineEncode = record.lineEncode;
    InitCCDParam();
    return true;
}

const Dizid::CameraParaChannelEntry* CCDParam::Entry() const
{
    if (m_iEntryIndex < 0 || m_iEntryIndex >= int(m_capability.ChannelList.size()))
        return nullptr;
    return &m_capability.ChannelList[size_t(m_iEntryIndex)];
}

void CCDParam::InitCCDParam()
{
    const QScopedValueRollback<bool> loading(m_bLoading, true);
    const auto& entries = m_capability.ChannelList;
    const auto found = std::find_if(entries.begin(), entries.end(),
                                    [this](const Dizid::CameraParaChannelEntry& entry)
                                    { return entry.ChannelNumber == m_uChannel; });
    m_iEntryIndex = found == entries.end() ? -1 : int(found - entries.begin());
    // Without an entry nothing is shown to edit: every row is hidden and Save has nothing to
    // collect.
    int first = -1;
    for (int row = 0; row < RowCount; ++row)
    {
        const bool shown = Entry() != nullptr && InitRow(row);
        if (!shown)
            m_pUi->m_pListWidget->item(row)->setHidden(true);
        else if (first < 0)
            first = row;
    }
    if (first < 0)
    {
        m_pUi->m_pStackedWidget->hide();
        m_pUi->m_pBtnDefault->setEnabled(false);
        m_pUi->m_pBtnSave->setEnabled(false);
        return;
    }
    m_pUi->m_pListWidget->setCurrentRow(first);
    OnListItemChanged(first);
}

bool CCDParam::InitRow(int row)
{
    switch (row)
    {
    case RowVideo:
        return InitVideoParameters();
    case RowWhiteBalance:
        return InitWhiteBalance();
    case RowExposure:
        return InitExposure();
    case RowWdr:
        return InitWDR();
    case RowDayNight:
        return InitDayNightFilter();
    case RowGamma:
        return InitGammaCorrection();
    case RowNoise:
        return InitDigitalNoiseReduction();
    case RowBackLight:
        return InitBackLight();
    case RowOther:
        return InitOther();
    default:
        return false;
    }
}

void CCDParam::TransCCDParam()
{
    if (Entry() == nullptr)
        return;
    TransVideoParameters();
    TransWhiteBalance();
    TransExposure();
    TransWDR();
    TransDayNightFilter();
    TransGammaCorrection();
    TransDigitalNoiseReduction();
    TransBackLight();
    TransOther();
}

void CCDParam::OnListItemChanged(int row)
{
    if (row < 0)
        return;
    if (m_pUi->m_pStackedWidget->currentIndex() != row)
        m_pUi->m_pStackedWidget->setCurrentIndex(row);
    m_pUi->m_pBtnDefault->setEnabled(row == RowVideo);
}

void CCDParam::Notice(const QString& text, bool withEvent)
{
    if (m_calls.notice)
        m_calls.notice(text, this, withEvent);
}

bool CCDParam::WriteRecord(const tagDEZ_CAMERAPARAM_FIELDS& fields)
{
    const int user = m_iUserId;
    const int channel = int(m_uChannel);
    tagDEZ_CAMERAPARAMCFG record = CameraParamRecord(fields);
    int result = -1;
    const bool finished = m_pRunner->Run(tr("Saving..."), [&](const tagBatchControl&)
                                         { result = m_calls.write(user, channel, record); });
    return finished && result >= 0;
}

void CCDParam::ShowExposureTimeRefused()
{
    m_pUi->m_pStackedWidget->setCurrentIndex(RowExposure);
    m_pUi->m_pListWidget->setCurrentRow(RowExposure);
    QLineEdit* edit = m_pUi->m_pLineEditExposureTime;
    CToolTip::showText(edit->mapToGlobal(QPoint(0, 0)), tr("Input exposure time is not correct."), edit);
}

void CCDParam::OnSave()
{
    if (!CheckCustomExposureTime())
        return ShowExposureTimeRefused();
    TransCCDParam();
    if (SameRecord(m_workParam, m_loadedParam))
        return Notice(tr("Save successful!"));
    if (!WriteRecord(m_workParam))
        return Notice(tr("Save failed!"));
    const bool powerLineChanged = m_workParam.powerLineFrequency != m_loadedParam.powerLineFrequency;
    Notice(powerLineChanged ? tr("Save successful.") : tr("Save successful!"));
    m_loadedParam = m_workParam;
    RereadCapability();
}

void CCDParam::RereadCapability()
{
    const int user = m_iUserId;
    const int channel = int(m_uChannel);
    Dizid::CameraPara answer;
    unsigned int error = 0;
    bool supported = false;
    m_pRunner->Run(tr("Loading..."), [&](const tagBatchControl&)
                   { supported = m_calls.capability(user, channel, answer, error) && answer.supported; });
    m_uCapabilityError = error;
    if (!supported)
    {
        m_newCapability = m_capability;
        return Notice(tr(" Network anomalies, %1 fails to obtain capability set. Error code: %2.")
                          .arg(QString::fromLocal8Bit(m_strDeviceName))
                          .arg(m_uCapabilityError),
                      true);
    }
    // Every answer counts as new: the groups are set up again from it and the saved record.
    m_newCapability = answer;
    const int row = m_pUi->m_pListWidget->currentRow();
    ClearComboxValues();
    m_capability = m_newCapability;
    InitCCDParam();
    if (row >= 0 && !m_pUi->m_pListWidget->item(row)->isHidden())
        m_pUi->m_pListWidget->setCurrentRow(row);
}

void CCDParam::ClearComboxValues()
{
    QComboBox* const lists[] = {m_pUi->m_pcomboBoxSharpness,
                                m_pUi->m_pComboBoxWhiteBalanceMode,
                                m_pUi->m_pComboBoxWhiteBalanceMode_B,
                                m_pUi->m_pComboBoxExposureMode,
                                m_pUi->m_pComboBoxExposureTime,
                                m_pUi->m_pComboBoxIrisMode,
                                m_pUi->m_pComboBoxWDRMode,
                                m_pUi->m_pComboBoxWDRLevel1,
                                m_pUi->m_pComboBoxDayNightFilterMode,
                                m_pUi->m_pComboBoxDayToNight,
                                m_pUi->m_pComboBoxNightToDay,
                                m_pUi->m_pComboBoxDayNightFilterTime,
                                m_pUi->m_pComboBoxGammaCorrection,
                                m_pUi->m_pComboBoxDNRMode,
                                m_pUi->m_pComboBoxDNRLevel,
                                m_pUi->m_pComboBoxBackLightMode,
                                m_pUi->m_pComboBoxBackLightMode_Y,
                                m_pUi->m_pComboBoxBackLightMode_B,
                                m_pUi->m_pComboBoxBackLightLevel,
                                m_pUi->m_pComboBoxPowerLineFrequency,
                                m_pUi->m_pComboBoxMirror,
                                m_pUi->m_pComboBoxDigitalZoom,
                                m_pUi->m_pComboBoxDeadPixelDetect,
                                m_pUi->m_pComboBoxEPTZ,
                                m_pUi->m_pComboBoxLocalOutput,
                                m_pUi->m_pComboBoxModeLineEncode,
                                m_pUi->m_pComboBoxModeTrans,
                                m_pUi->m_pComboBoxSceneMode};
    for (QComboBox* list : lists)
        list->clear();
}

void CCDParam::OnBtnDefault()
{
    const Dizid::CameraParaChannelEntry* entry = Entry();
    if (entry == nullptr)
        return;
    // The defaults go to a copy of the record on the device; the dialog takes them only once
    // the device has them.
    tagDEZ_CAMERAPARAM_FIELDS record = m_loadedParam;
    bool changed = false;
    const auto apply = [&](QWidget* control, bool hasDefault, unsigned int value, bool keepOtherwise,
                           uint8_t tagDEZ_CAMERAPARAM_FIELDS::*field)
    {
        if (control->isHidden() || (!hasDefault && keepOtherwise))
            return;
        const uint8_t wanted = uint8_t(hasDefault ? value : 50);
        if (record.*field != wanted)
            changed = true;
        record.*field = wanted;
    };
    const auto slider =
        [&](QWidget* control, const Dizid::MinMaxElement& element, uint8_t tagDEZ_CAMERAPARAM_FIELDS::*field)
    { apply(control, element.hasDefault, element.defaultValue, false, field); };
    slider(m_pUi->m_pSliderBrightness, entry->BrightnessLevel, &tagDEZ_CAMERAPARAM_FIELDS::brightness);
    slider(m_pUi->m_pSliderContrast, entry->ContrastLevel, &tagDEZ_CAMERAPARAM_FIELDS::contrast);
    slider(m_pUi->m_pSliderSaturation, entry->SaturationLevel, &tagDEZ_CAMERAPARAM_FIELDS::saturation);
    slider(m_pUi->m_pSliderHue, entry->HueLevel, &tagDEZ_CAMERAPARAM_FIELDS::hue);
    slider(m_pUi->m_pSliderSharpness, entry->SharpnessLevel.minMax, &tagDEZ_CAMERAPARAM_FIELDS::sharpness);
    const Dizid::RangeElement& sharpnessList = entry->SharpnessLevel.range;
    apply(m_pUi->m_pcomboBoxSharpness, sharpnessList.hasDefault, sharpnessList.defaultValue, true,
          &tagDEZ_CAMERAPARAM_FIELDS::sharpness);
    slider(m_pUi->m_pSliderGain, entry->GainLevel, &tagDEZ_CAMERAPARAM_FIELDS::gain);
    // A shown sharpness control always sends the defaults, as the device may hold another
    // sharpness than the one it reports.
    changed = changed || !m_pUi->m_pSliderSharpness->isHidden() || !m_pUi->m_pcomboBoxSharpness->isHidden();
    if (!changed)
        return;
    if (!WriteRecord(record))
        return Notice(tr("Save failed!"));
    uint8_t tagDEZ_CAMERAPARAM_FIELDS::*const video[] = {
        &tagDEZ_CAMERAPARAM_FIELDS::brightness, &tagDEZ_CAMERAPARAM_FIELDS::contrast,
        &tagDEZ_CAMERAPARAM_FIELDS::saturation, &tagDEZ_CAMERAPARAM_FIELDS::hue,
        &tagDEZ_CAMERAPARAM_FIELDS::sharpness,  &tagDEZ_CAMERAPARAM_FIELDS::gain};
    for (auto field : video)
        m_workParam.*field = record.*field;
    m_loadedParam = record;
    InitVideoParameters();
    Notice(tr("Default."));
}

void CCDParam::DialogCloseSlot()
{
    if (!MayClose())
        return;
    EmitClosingSignals();
    const QScopedValueRollback<bool> closing(m_bClosing, true);
    CMutiroleDialog::DialogCloseSlot();
}

bool CCDParam::MayClose()
{
    TransCCDParam();
    if (SameRecord(m_workParam, m_loadedParam))
        return true;
    switch (CWarningDlg::AskSaveDiscardStay(tr("Information"), tr("Settings modified, do you want to save?"),
                                            this))
    {
    case CWarningDlg::CloseAnswer::Save:
        return WriteEdits(tr("Save successful."));
    case CWarningDlg::CloseAnswer::Discard:
        return true;
    case CWarningDlg::CloseAnswer::Stay:
        break;
    }
    return false;
}

bool CCDParam::WriteEdits(const QString& success)
{
    if (!CheckCustomExposureTime())
    {
        ShowExposureTimeRefused();
        return false;
    }
    TransCCDParam();
    if (SameRecord(m_workParam, m_loadedParam))
        return true;
    if (!WriteRecord(m_workParam))
    {
        Notice(tr("Save failed!"));
        return false;
    }
    m_loadedParam = m_workParam;
    Notice(success);
    return true;
}

void CCDParam::OnConfirm()
{
    TransCCDParam();
    const bool powerLineChanged = m_workParam.powerLineFrequency != m_loadedParam.powerLineFrequency;
    if (!WriteEdits(powerLineChanged ? tr("Save successful.") : tr("Save successful!")))
        return;
    DialogCloseSlot();
}

void CCDParam::EmitClosingSignals()
{
    // Only what reached the device asks for a refresh or a reboot.
    m_bRefreshStream = m_bRefreshStream && m_loadedParam.powerLineFrequency != m_origPowerLineFrequency;
    m_bLocalOutputReboot = m_bLocalOutputReboot && m_loadedParam.localOutput != m_origLocalOutput;
    m_bLineEncodeReboot = m_bLineEncodeReboot && m_loadedParam.lineEncode != m_origLineEncode;
    if (m_bRefreshStream)
        emit RefreshStreamConfig();
    if (m_bLocalOutputReboot)
        emit LOPChangeReboot();
    if (m_bLineEncodeReboot)
        emit LCChangeReboot();
    if (m_bRefreshStream || m_bLocalOutputReboot || m_bLineEncodeReboot)
        emit IsNedReboot();
}

void CCDParam::showEvent(QShowEvent* event)
{
    CMutiroleDialog::showEvent(event);
    auto* frame = qobject_cast<CBaseDialog*>(window());
    if (frame == nullptr || frame == m_pFrame)
        return;
    m_pFrame = frame;
    frame->SetShowCloseBtn(true);
    frame->SetBottomVisible(true);
    frame->SetShowOKBtn(true);
    frame->SetShowCancelBtn(true);
    frame->SetOKBtnBehavior(false);
    frame->SetCancleBtnBehavior(false);
    frame->SetCloseBtnBehavior(false);
    connect(frame, &CBaseDialog::ClickedOKBtnSig, this, &CCDParam::OnConfirm, Qt::UniqueConnection);
    connect(frame, &CBaseDialog::ClickedCancleBtnSig, this, &CCDParam::DialogCloseSlot, Qt::UniqueConnection);
    frame->installEventFilter(this);
}

// Escape reaching the frame (its own keys focused), and a close from the window manager, go
// the way of the close key.
bool CCDParam::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != m_pFrame)
        return CMutiroleDialog::eventFilter(watched, event);
    if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape)
    {
        DialogCloseSlot();
        return true;
    }
    if (event->type() == QEvent::Close && !m_bClosing && m_pFrame->isVisible())
    {
        if (!MayClose())
        {
            event->ignore();
            return true;
        }
        EmitClosingSignals();
    }
    return CMutiroleDialog::eventFilter(watched, event);
}

void CCDParam::keyPressEvent(QKeyEvent* event)
{
    const int key = event->key();
    if (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Select)
        return;
    if (key == Qt::Key_Escape)
        return DialogCloseSlot();
    CMutiroleDialog::keyPressEvent(event);
}
