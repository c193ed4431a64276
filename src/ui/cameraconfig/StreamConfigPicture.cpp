// The Picture page of the camera configuration page: the picture values are written to the
// device as the sliders move (only while the camera is previewed), one write in flight per
// slider on the call runner's pool, the latest value sent after it; the effect modes and their
// defaults; "Default".
#include "ui/cameraconfig/StreamConfig.h"

#include "module/InfoMgr/CapabilitySet/Ability/DeviceAbilityMgr.h"
#include "module/Public/Singleton.h"
#include "ui/cameraconfig/PictureState.h"
#include "ui/cameraconfig/StreamConfigForm.h"
#include "ui/configkit/CallRunner.h"
#include "ui/configkit/ConfigPage.h"
#include "ui/configkit/PageLook.h"
#include "ui/shell/services/ErrorInfoMgr.h"
#include "ui/widgets/controls/Slider.h"
#include "ui/widgets/dialogs/busy/BusyCall.h"
#include "ui/widgets/dialogs/buttons/PushButton.h"
#include "ui/widgets/views/combo/ComboBox.h"

#include <QLabel>
#include <QToolButton>

#include <cstring>
#include <optional>

using namespace qDizid::CameraConfig;

namespace
{

const int s_nOpLogPicture = 600;
// The four levelled values' sliders.
const int s_nSliderMin = 1;
const int s_nSliderMax = 10;

int32_t& ValueAt(Dizid::_tagPictureColor& values, int type)
{
    int32_t* members[] = {&values.brightness, &values.contrast,  &values.saturation,
                          &values.hue,        &values.sharpness, &values.noiseReduction};
    return *members[type];
}

// The device's values of a mode as the page keeps them: levels for the first four.
Dizid::_tagPictureColor PictureOf(const tagDEZ_VIDEO_EFFECT& answer)
{
    const std::array<int, 4> levels =
        LevelsInARow({int(answer.brightness), int(answer.contrast), int(answer.saturation), int(answer.hue)});
    Dizid::_tagPictureColor values;
    values.brightness = levels[0];
    values.contrast = levels[1];
    values.saturation = levels[2];
    values.hue = levels[3];
    values.sharpness = int32_t(answer.sharpness);
    values.noiseReduction = int32_t(answer.noiseReduction);
    return values;
}

void PutEffectValues(const tagDEZ_VIDEO_EFFECT& values, tagDEZ_VIDEO_INPUT_EFFECT& effect)
{
    effect.brightness = values.brightness;
    effect.contrast = values.contrast;
    effect.saturation = values.saturation;
    effect.hue = values.hue;
    effect.sharpness = values.sharpness;
    effect.noiseReduction = values.noiseReduction;
}

Dizid::_tagPictureColor PictureOfRecord(const tagDEZ_VIDEO_INPUT_EFFECT& effect)
{
    tagDEZ_VIDEO_EFFECT values{};
    values.brightness = effect.brightness;
    values.contrast = effect.contrast;
    values.saturation = effect.saturation;
    values.hue = effect.hue;
    values.sharpness = effect.sharpness;
    values.noiseReduction = effect.noiseReduction;
    return PictureOf(values);
}

bool HasEffectModes(int deviceType)
{
    return Dizid::CSingleton<Dizid::CDeviceAbilityMgr>::Instance()->IsSupportVideoEffectModeSettings(
        deviceType);
}

} // namespace

std::array<CSlider*, PictureValueCount> CStreamConfig::PictureSliders() const
{
    return {m_pUi->m_pSlider_Brightness, m_pUi->m_pSlider_Contrast,  m_pUi->m_pSlider_Saturation,
            m_pUi->m_pSlider_Hue,        m_pUi->m_pSlider_Sharpness, m_pUi->m_pSlider_Noisa};
}

void CStreamConfig::SetPictureRowVisible(int type, bool visible)
{
    for (QWidget* part : {static_cast<QWidget*>(m_pUi->m_pPictureLabels[type]),
                          static_cast<QWidget*>(m_pUi->m_pPictureDecrease[type]),
                          static_cast<QWidget*>(PictureSliders()[size_t(type)]),
                          static_cast<QWidget*>(m_pUi->m_pPictureEnlarge[type]),
                          static_cast<QWidget*>(m_pUi->m_pPictureLevels[type])})
        part->setVisible(visible);
}

void CStreamConfig::InitPicturePage()
{
    for (CSlider* slider : {m_pUi->m_pSlider_Brightness, m_pUi->m_pSlider_Contrast,
                            m_pUi->m_pSlider_Saturation, m_pUi->m_pSlider_Hue})
    {
        slider->setRange(s_nSliderMin, s_nSliderMax);
        slider->SetShowToolTip(true);
    }
    qDizid::ConfigKit::ShowDescription(m_pUi->m_pPictureSettingsInfoLabel, tr("Configure video parameters "),
                                       tr("(e.g., brightness, hue, contrast, saturation, etc.)."));
    m_pUi->m_pVideoEffectModeLabel->hide();
    m_pUi->m_pVideoEffectModeCmb->hide();
    SetVideoEffectControlVisiable(EffectStandard);
    InitVideoEffectModeCmb();
    connect(m_pUi->m_pVideoEffectModeCmb, &QComboBox::currentIndexChanged, this,
            &CStreamConfig::OnVideoEffectModeChange);
    SetEffectChangeConnect(true);
    const auto sliders = PictureSliders();
    // Each slider's level shows beside it, whoever moves it (the user, a load, Default).
    for (size_t type = 0; type < sliders.size(); ++type)
    {
        QLabel* level = m_pUi->m_pPictureLevels[type];
        level->setNum(sliders[type]->value());
        connect(sliders[type], &QSlider::valueChanged, level, qOverload<int>(&QLabel::setNum));
    }
    for (int type = ValueBrightness; type <= ValueHue; ++type)
        connect(sliders[size_t(type)], &CSlider::SignalSliderChangedReleased, this,
                &CStreamConfig::OnSliderChangedReleased);
    // The minus and plus keys step their slider one step, as a key press on the slider would.
    for (int type = 0; type < PictureValueCount; ++type)
    {
        CSlider* slider = sliders[size_t(type)];
        for (QToolButton* key : {m_pUi->m_pPictureDecrease[type], m_pUi->m_pPictureEnlarge[type]})
        {
            const QAbstractSlider::SliderAction step = key == m_pUi->m_pPictureDecrease[type]
                                                           ? QAbstractSlider::SliderSingleStepSub
                                                           : QAbstractSlider::SliderSingleStepAdd;
            connect(key, &QToolButton::clicked, slider,
                    [slider, step]
                    {
                        const int before = slider->value();
                        slider->triggerAction(step);
                        if (slider->value() != before)
                            emit slider->SignalSliderChangedReleased(slider->value());
                    });
        }
    }
    connect(m_pUi->m_pbtnPictureDefault, &QPushButton::clicked, this, &CStreamConfig::OnBtnPictureDefault);
    connect(m_pUi->m_pBtnCCDParam, &QPushButton::clicked, this, &CStreamConfig::OnBtnCCDParamClick);
    SetPictureEnabled();
}

void CStreamConfig::SetPictureDevice(tagPictureDevice device)
{
    m_pPicture->device = std::move(device);
}

bool CStreamConfig::IsPreviewing() const
{
    return m_pPicture->previewing;
}

void CStreamConfig::ResetPicture()
{
    m_pPicture->Reset();
    SetPictureEnabled();
}

// The picture values reach the device only while the camera is previewed.
void CStreamConfig::SetPictureEnabled()
{
    for (CSlider* slider : PictureSliders())
        slider->setEnabled(m_pPicture->previewing);
    for (int type = 0; type < PictureValueCount; ++type)
    {
        m_pUi->m_pPictureDecrease[type]->setEnabled(m_pPicture->previewing);
        m_pUi->m_pPictureEnlarge[type]->setEnabled(m_pPicture->previewing);
    }
    m_pUi->m_pbtnPictureDefault->setEnabled(m_pPicture->previewing);
}

void CStreamConfig::InitVideoEffectModeCmb()
{
    FillEffectModes(FixedEffectModes());
}

void CStreamConfig::FillEffectModes(const std::vector<int>& modes)
{
    const std::pair<int, QString> texts[] = {{EffectStandard, tr("Standard")},
                                             {EffectMode1, tr("Mode1")},
                                             {EffectMode2, tr("Mode2")},
                                             {EffectMode3, tr("Mode3")},
                                             {EffectCustom, tr("Custom")}};
    QComboBox* list = m_pUi->m_pVideoEffectModeCmb;
    list->clear();
    for (int mode : modes)
    {
        for (const auto& text : texts)
        {
            if (text.first == mode)
                list->addItem(text.second, mode);
        }
    }
}

void CStreamConfig::SetEffectChangeConnect(bool connectSliders)
{
    auto& connections = m_pPicture->sliderConnections;
    for (QMetaObject::Connection& connection : connections)
        disconnect(connection);
    if (!connectSliders)
        return;
    const auto sliders = PictureSliders();
    void (CStreamConfig::*handlers[])(int) = {
        &CStreamConfig::OnSliderBrightnessValueChanged, &CStreamConfig::OnSliderContrastValueChanged,
        &CStreamConfig::OnSliderSaturationValueChanged, &CStreamConfig::OnSliderHueValueChanged,
        &CStreamConfig::OnSliderSharonessValueChanged,  &CStreamConfig::OnSliderNoiseValueChanged};
    for (size_t i = 0; i < sliders.size(); ++i)
        connections[i] = connect(sliders[i], &QSlider::valueChanged, this, handlers[i]);
}

void CStreamConfig::PutOnSliders(const Dizid::_tagPictureColor& values, int count)
{
    SetEffectChangeConnect(false);
    Dizid::_tagPictureColor shown = values;
    const auto sliders = PictureSliders();
    for (int type = 0; type < count; ++type)
        sliders[size_t(type)]->setValue(ValueAt(shown, type));
    SetEffectChangeConnect(true);
}

// ---- loading and showing ----------------------------------------------------------------

void CStreamConfig::GetStreamConfig_Picture()
{
    if (m_nUserId < 0)
        return;
    tagPictureState& state = *m_pPicture;
    const tagPictureDevice device = state.device;
    const int user = CurrentUserId();
    const int channel = m_nChannel;
    const bool effectModes = HasEffectModes(DeviceType());
    Dizid::VideoPicAbility ability;
    Dizid::CameraPara cameraAbility;
    tagDEZ_CAMERAPARAMCFG cameraParams{};
    tagDEZ_VIDEO_INPUT_EFFECT effect{};
    bool effectRead = false;
    unsigned int abilityError = 0;
    m_pRunner->Run(tr("Loading..."),
                   [&](const tagBatchControl&)
                   {
                       unsigned int error = 0;
                       device.videoPicAbility(user, channel, ability, error);
                       device.cameraParams(user, channel, cameraAbility, abilityError);
                       cameraParams.size = sizeof(cameraParams);
                       device.readCameraParams(user, channel, cameraParams);
                       // A camera of the newer effect record shows its values from it.
                       effectRead = (effectModes || IsNewEffectCamera(ability)) &&
                                    device.readInputEffect(user, channel, effect) == 0;
                   });
    state.ability = ability;
    state.abilityRead = true;
    state.cameraAbility = cameraAbility;
    state.cameraParams = cameraParams;
    state.effect = effect;
    state.effectRead = effectRead;
    // Offered where the camera's capability lists image parameters (a device without them
    // refuses it with error 23).
    m_pUi->m_pBtnCCDParam->setVisible(DeviceType() != DevicePerChannelPtz);
    // A key greyed says why: a capability read without an error lists no image parameters.
    m_pUi->m_pBtnCCDParam->setEnabled(cameraAbility.supported);
    m_pUi->m_pBtnCCDParam->setToolTip(
        cameraAbility.supported
            ? QString()
            : ImageParametersRefusal(abilityError != 0 ? abilityError : DEZ_ERR_UNSUPPORTED));
}

void CStreamConfig::ShowStreamInfo_Picture()
{
    const tagPictureState& state = *m_pPicture;
    const Dizid::VideoInputEffect& effect = state.ability.VideoInputEffect;
    if (state.ability.supported)
    {
        const Dizid::MinMaxElement* four[] = {&effect.bright, &effect.contrast, &effect.saturation,
                                              &effect.hue};
        for (int type = ValueBrightness; type <= ValueHue; ++type)
        {
            // A row shows whole, its minus and plus keys with it, as the sharpness and noise
            // rows do; an absent element leaves its row as it was.
            if (four[type]->supported)
                SetPictureRowVisible(type, true);
        }
        const std::pair<int, const Dizid::MinMaxElement*> ranged[] = {
            {ValueSharpness, &effect.sharpness}, {ValueNoiseReduction, &effect.denoising}};
        for (const auto& row : ranged)
        {
            SetPictureRowVisible(row.first, row.second->supported);
            if (!row.second->supported)
                continue;
            CSlider* slider = PictureSliders()[size_t(row.first)];
            const QSignalBlocker quiet(slider);
            slider->setRange(int(row.second->min), int(row.second->max));
            slider->SetShowToolTip(true);
        }
    }
    else
    {
        SetPictureRowVisible(ValueSharpness, false);
        SetPictureRowVisible(ValueNoiseReduction, false);
    }
    const bool effectModes = HasEffectModes(DeviceType());
    m_pUi->m_pVideoEffectModeLabel->setVisible(effectModes);
    m_pUi->m_pVideoEffectModeCmb->setVisible(effectModes);
    if (!effectModes)
        return SetVideoEffectControlVisiable(EffectCustom);
    QComboBox* list = m_pUi->m_pVideoEffectModeCmb;
    {
        const QSignalBlocker quiet(list);
        if (state.ability.supported)
            FillEffectModes(EffectModesOffered(effect.mode.opt));
        else if (list->count() != int(FixedEffectModes().size()))
            InitVideoEffectModeCmb();
        list->setCurrentIndex(list->findData(int(state.effect.effectMode)));
    }
    // A record that could not be read offers no mode to change.
    list->setEnabled(state.effectRead);
    SetVideoEffectControlVisiable(state.effect.effectMode);
}

void CStreamConfig::SetVideoEffectControlVisiable(int mode)
{
    const tagModeRows rows = RowsForMode(m_pPicture->ability, m_pPicture->cameraAbility, m_nChannel, mode);
    m_pUi->m_pbtnPictureDefault->setVisible(rows.defaultButton);
    if (!rows.touch)
        return;
    for (int type = ValueBrightness; type <= ValueHue; ++type)
        SetPictureRowVisible(type, rows.rows[size_t(type)]);
    if (rows.hidesSharpnessAndNoise)
    {
        SetPictureRowVisible(ValueSharpness, false);
        SetPictureRowVisible(ValueNoiseReduction, false);
    }
}

void CStreamConfig::ShowVideoEffect()
{
    tagPictureState& state = *m_pPicture;
    state.values.brightness = state.values.contrast = state.values.saturation = state.values.hue = 0;
    if (m_nCamera < 0 || m_nUserId < 0)
        return;
    const auto read = state.device.readFourValues;
    const auto readRecord = state.device.readInputEffect;
    const int user = CurrentUserId();
    const int channel = m_nChannel;
    Dizid::_tagPictureColor values = state.values;
    // A camera of the newer record shows it; one whose record could not be read shows the
    // stream's four values rather than a record of zeros.
    const bool fromRecord = IsNewEffectCamera(state.ability) && state.effectRead;
    tagDEZ_VIDEO_INPUT_EFFECT record = state.effect;
    int recordRead = -1;
    // Read at every preview start and after the image parameter dialog: the sliders show what
    // the device holds now (their own writes, the dialog's, another client's), not the record
    // read with the page.  A short call that must not grey the whole page each time the camera
    // starts playing; input waits meanwhile, as under any call.
    CBusyCall::Run(
        this, tr("Loading..."),
        [&](const CBusyToken&)
        {
            read(user, channel, values);
            if (fromRecord)
                recordRead = readRecord(user, channel, record);
        },
        false, CBusyCall::PageLock::ModalOnly);
    if (recordRead == 0)
        state.effect = record;
    state.values.brightness = values.brightness;
    state.values.contrast = values.contrast;
    state.values.saturation = values.saturation;
    state.values.hue = values.hue;
    Dizid::_tagPictureColor shown = state.values;
    if (fromRecord)
        shown = PictureOfRecord(state.effect);
    const int count = fromRecord ? int(PictureValueCount) : 4;
    for (int type = 0; type < count; ++type)
        state.released[size_t(type)] = state.accepted[size_t(type)] = ValueAt(shown, type);
    PutOnSliders(shown, count);
}

// ---- mode, sliders, release, Default ----------------------------------------------------

void CStreamConfig::OnVideoEffectModeChange(int index)
{
    tagPictureState& state = *m_pPicture;
    if (m_nUserId < 0 || index < 0 || !state.effectRead)
        return;
    const int previousMode = state.effect.effectMode;
    const int previousKey = state.modeKey;
    const int mode = m_pUi->m_pVideoEffectModeCmb->itemData(index).toInt();
    SetVideoEffectControlVisiable(mode);
    m_pUi->pagePicture->update();
    const tagDEZ_VIDEO_INPUT_EFFECT before = state.effect;
    state.effect.effectMode = uint16_t(mode);
    state.modeKey = mode;
    const bool newEffect = IsNewEffectCamera(state.ability);
    if (newEffect)
    {
        if (state.defaults.count(mode) == 0)
            FetchDefaults(mode);
        if (state.defaults.count(mode) == 0)
            state.defaults[mode] = Dizid::_tagPictureColor();
        PutOnSliders(state.defaults[mode], PictureValueCount);
    }
    else if (mode == EffectCustom)
    {
        ShowVideoEffect();
    }
    const auto read = state.device.readInputEffect;
    const auto write = state.device.writeInputEffect;
    const int user = CurrentUserId();
    const int channel = m_nChannel;
    // The record is read again and only the mode (and the mode's defaults the device gave) change:
    // the sliders, the image parameter dialog or another client changed its values since the page
    // read it.
    const auto found = newEffect ? state.defaultBytes.find(mode) : state.defaultBytes.end();
    const std::optional<tagDEZ_VIDEO_EFFECT> values =
        found == state.defaultBytes.end() ? std::nullopt : std::make_optional(found->second);
    tagDEZ_VIDEO_INPUT_EFFECT record{};
    int result = -1;
    m_pRunner->Run(tr("Saving..."),
                   [&](const tagBatchControl&)
                   {
                       result = read(user, channel, record);
                       if (result != 0)
                           return;
                       record.effectMode = uint16_t(mode);
                       if (values)
                           PutEffectValues(*values, record);
                       result = write(user, channel, record);
                   });
    if (result == 0)
    {
        state.effect = record;
        if (newEffect)
        {
            Dizid::_tagPictureColor shown = state.defaults[mode];
            for (int type = 0; type < PictureValueCount; ++type)
                state.accepted[size_t(type)] = ValueAt(shown, type);
        }
        return;
    }
    // The device keeps its mode: so does the page.
    state.effect = before;
    state.modeKey = previousKey;
    QComboBox* list = m_pUi->m_pVideoEffectModeCmb;
    {
        const QSignalBlocker quiet(list);
        list->setCurrentIndex(list->findData(previousMode));
    }
    SetVideoEffectControlVisiable(previousMode);
    if (newEffect)
        PutOnSliders(PictureOfRecord(before), PictureValueCount);
    Notice(tr("Set camera parameters failed. "), true);
}

bool CStreamConfig::FetchDefaults(int mode)
{
    tagPictureState& state = *m_pPicture;
    const auto fetch = state.device.effectDefaults;
    const int user = CurrentUserId();
    const int channel = m_nChannel;
    tagDEZ_VIDEO_EFFECT answer{};
    bool fetched = false;
    m_pRunner->Run(tr("Loading..."),
                   [&](const tagBatchControl&) { fetched = fetch(user, channel, mode, answer); });
    if (!fetched)
        return false;
    state.defaults[mode] = PictureOf(answer);
    state.defaultBytes[mode] = answer;
    return true;
}

void CStreamConfig::OnSliderBrightnessValueChanged(int value)
{
    OnPictureSliderChanged(ValueBrightness, value);
}

void CStreamConfig::OnSliderContrastValueChanged(int value)
{
    OnPictureSliderChanged(ValueContrast, value);
}

void CStreamConfig::OnSliderSaturationValueChanged(int value)
{
    OnPictureSliderChanged(ValueSaturation, value);
}

void CStreamConfig::OnSliderHueValueChanged(int value)
{
    OnPictureSliderChanged(ValueHue, value);
}

void CStreamConfig::OnSliderSharonessValueChanged(int value)
{
    OnPictureSliderChanged(ValueSharpness, value);
}

void CStreamConfig::OnSliderNoiseValueChanged(int value)
{
    OnPictureSliderChanged(ValueNoiseReduction, value);
}

void CStreamConfig::OnPictureSliderChanged(int type, int value)
{
    if (!IsPreviewing())
        return;
    ValueAt(m_pPicture->values, type) = value;
    // The four-value call has no sharpness or noise reduction: those two always go one at a time.
    if (type >= ValueSharpness || SendsSingleValues(m_pPicture->ability))
        SetSingleCameraEffect(type);
    else
        SetCameraEffect();
}

void CStreamConfig::SetSingleCameraEffect(int type)
{
    tagDEZ_VIDEOPARA_V40 command;
    std::memset(&command, 0, sizeof(command));
    command.channel = uint32_t(m_nChannel);
    command.effect = uint32_t(type);
    Dizid::_tagPictureColor& values = m_pPicture->values;
    if (type >= ValueBrightness && type <= ValueHue)
        command.value = uint32_t(LevelByte(ValueAt(values, type)));
    else if (type == ValueSharpness || type == ValueNoiseReduction)
        command.value = uint32_t(ValueAt(values, type));
    const auto write = m_pPicture->device.writeSingleValue;
    const int user = CurrentUserId();
    const int channel = m_nChannel;
    SendPictureWrite(type, values, [write, user, channel, command] { return write(user, channel, command); });
}

void CStreamConfig::SetCameraEffect()
{
    // The four-value call carries the levels themselves.
    const Dizid::_tagPictureColor levels = m_pPicture->values;
    const auto write = m_pPicture->device.writeFourValues;
    const int user = CurrentUserId();
    const int channel = m_nChannel;
    SendPictureWrite(tagPictureState::s_nFourValues, levels,
                     [write, user, channel, levels] { return write(user, channel, levels); });
}

void CStreamConfig::SendPictureWrite(int key, const Dizid::_tagPictureColor& sent, std::function<int()> write)
{
    tagPictureState::tagSend& send = m_pPicture->sends[size_t(key)];
    if (send.busy)
    {
        send.pending = true;
        return;
    }
    send.busy = true;
    send.pending = false;
    const int generation = m_pPicture->generation;
    m_pRunner->Start<int>([write](const tagBatchControl&) { return write(); },
                          [this, key, generation, sent](int result)
                          { OnPictureWriteDone(key, generation, result, sent); });
}

void CStreamConfig::OnPictureWriteDone(int key, int generation, int result, Dizid::_tagPictureColor sent)
{
    tagPictureState& state = *m_pPicture;
    if (generation != state.generation)
        return;
    tagPictureState::tagSend& send = state.sends[size_t(key)];
    send.busy = false;
    const bool four = key == tagPictureState::s_nFourValues;
    if (result != 0)
    {
        send.pending = false;
        return ReportPictureWriteFailed(four ? -1 : key, result);
    }
    for (int type = four ? int(ValueBrightness) : key; type <= (four ? int(ValueHue) : key); ++type)
        state.accepted[size_t(type)] = ValueAt(sent, type);
    if (!send.pending)
        return;
    if (key == tagPictureState::s_nFourValues)
        SetCameraEffect();
    else
        SetSingleCameraEffect(key);
}

// A refused write puts its sliders back on the values the device last took (type -1: the four
// of the four-value call), so the sliders never show what the device does not hold; the notice
// gives the device's reason.
void CStreamConfig::ReportPictureWriteFailed(int type, int error)
{
    tagPictureState& state = *m_pPicture;
    const int first = type < 0 ? int(ValueBrightness) : type;
    const int last = type < 0 ? int(ValueHue) : type;
    for (int value = first; value <= last; ++value)
        ValueAt(state.values, value) = state.accepted[size_t(value)];
    SetEffectChangeConnect(false);
    const auto sliders = PictureSliders();
    for (int value = first; value <= last; ++value)
        sliders[size_t(value)]->setValue(ValueAt(state.values, value));
    SetEffectChangeConnect(true);
    const QString reason =
        error > 0 ? tr("Error code is %1.").arg(error) + QLatin1Char(' ') +
                        Dizid::CSingleton<CErrorInfoMgr>::Instance()->GetDeviceRefusal(unsigned(error))
                  : QString();
    Notice(tr("Set camera parameters failed. ") + reason, true);
}

void CStreamConfig::OnSliderChangedReleased(int value)
{
    const QString texts[] = {tr("Picture Settings: Brightness"), tr("Picture Settings: Contrast"),
                             tr("Picture Settings: Saturation"), tr("Picture Settings: Hue")};
    const auto sliders = PictureSliders();
    for (int type = ValueBrightness; type <= ValueHue; ++type)
    {
        if (sliders[size_t(type)] != sender() || m_pPicture->released[size_t(type)] == value)
            continue;
        m_pPicture->released[size_t(type)] = value;
        Log(s_nOpLogPicture, texts[type]);
    }
}

void CStreamConfig::OnBtnPictureDefault()
{
    if (!IsPreviewing())
        return;
    tagPictureState& state = *m_pPicture;
    if (IsNewEffectCamera(state.ability))
    {
        const int mode = state.modeKey;
        if (state.defaults.count(mode) != 0 || FetchDefaults(mode))
            state.values = state.defaults[mode];
        // Each slider that moves sends its value through its slot.
        const auto sliders = PictureSliders();
        for (int type = 0; type < PictureValueCount; ++type)
            sliders[size_t(type)]->setValue(ValueAt(state.values, type));
        return;
    }
    for (int type = ValueBrightness; type <= ValueHue; ++type)
        ValueAt(state.values, type) = s_nMiddleLevel;
    const Dizid::_tagPictureColor levels = state.values;
    const auto write = state.device.writeFourValues;
    const int user = CurrentUserId();
    const int channel = m_nChannel;
    int result = -1;
    m_pRunner->Run(tr("Saving..."), [&](const tagBatchControl&) { result = write(user, channel, levels); });
    if (result != 0)
        return ReportPictureWriteFailed(-1, result);
    const auto sliders = PictureSliders();
    for (int type = ValueBrightness; type <= ValueHue; ++type)
    {
        state.accepted[size_t(type)] = s_nMiddleLevel;
        sliders[size_t(type)]->setValue(s_nMiddleLevel);
    }
}

// ---- preview ----------------------------------------------------------------------------

void CStreamConfig::OnPreviewStarted()
{
    m_pPicture->previewing = true;
    m_pPicture->sends = {};
    ++m_pPicture->generation;
    SetPictureEnabled();
    ShowVideoEffect();
    SetDrawFunction(m_nCurrentPage);
    ConnectPtzControl(true);
}

void CStreamConfig::OnPreviewStopped()
{
    m_pPicture->previewing = false;
    SetPictureEnabled();
    ConnectPtzControl(false);
}

void CStreamConfig::OnPreviewFailed()
{
    OnPreviewStopped();
}
