#include "ui/cameraconfig/AdvancedSnapshotCfg.h"

#include "module/InfoMgr/CapabilitySet/Documents/JpegCaptureAbility.h"
#include "ui/cameraconfig/AdvancedSnapshotCfgForm.h"
#include "ui/widgets/base/DeviceText.h"
#include "ui/configkit/FieldReveal.h"
#include "ui/widgets/dialogs/buttons/RankButton.h"
#include "ui/widgets/views/combo/ComboBox.h"
#include "ui/widgets/views/input/IntValidator.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <algorithm>

namespace
{

const int s_nIntervalListItems = 5;
const int s_nIntervalListFallback = 1; // "2s"
const unsigned s_nMostPicturesPerEvent = 255;
const uint32_t s_nJpegRecordSize = sizeof(tagDEZ_JPEG_CAPTURE_CFG);

// What a device that names no picture sizes offers.
AdvancedSnapshotCfg::SizeList FixedSizes()
{
    return {{1, QStringLiteral("QCIF")}, {0, QStringLiteral("CIF")}, {2, QStringLiteral("4CIF")}};
}

bool IsShownAndEnabled(const QWidget* field)
{
    return !field->isHidden() && field->isEnabled();
}

// A capability document's text (UTF-8) as the device's text it is: no control characters.
QString DocumentText(const std::string& text)
{
    return qDizid::DeviceText::Read(text.data(), text.size(), qDizid::DeviceText::Utf8());
}

} // namespace

AdvancedSnapshotCfg::AdvancedSnapshotCfg(QWidget* parent)
    : CAdvancedDialog(parent), m_pUi(std::make_unique<DizidUiForMac::Ui_AdvancedSnapshotCfgClass>())
{
    DizidUiForMac::Ui_AdvancedSnapshotCfgClass& ui = *m_pUi;
    ui.setupUi(GetSetUpUiWidget());
    setFixedSize(350, 380);
    QObject::disconnect(ConfirmButton(), &QPushButton::clicked, nullptr, nullptr);
    connect(ConfirmButton(), &QPushButton::clicked, this, &AdvancedSnapshotCfg::SlotSettings);
    connect(ui.m_pCheckBoxContinuous, &QCheckBox::stateChanged, this,
            &AdvancedSnapshotCfg::OnContinuousStateChanged);
    connect(ui.m_pCheckBoxEvent, &QCheckBox::stateChanged, this, &AdvancedSnapshotCfg::OnEventStateChanged);
    for (CComboBox* list : {ui.m_pTimeIntervalCmb, ui.m_pEventIntervalCmb})
    {
        for (int seconds = 1; seconds <= s_nIntervalListItems; ++seconds)
            list->addItem(tr("%1s").arg(seconds), seconds);
    }
    m_continuous = {ui.m_pCheckBoxContinuous,
                    ui.m_plabelContinuous,
                    ui.label,
                    ui.m_pTimeResolutionCmb,
                    ui.m_pTimeQualityRank,
                    ui.m_plabel_Interval_Combo,
                    ui.m_pTimeIntervalCmb,
                    ui.m_plabel_Interval_Editline,
                    ui.m_plineEditInterval_Continuous,
                    ui.m_label_Continuous_ms,
                    &tagDEZ_JPEG_CAPTURE_CFG::timingPictureSize,
                    &tagDEZ_JPEG_CAPTURE_CFG::timingQuality,
                    &tagDEZ_JPEG_CAPTURE_CFG::timingInterval};
    m_event = {ui.m_pCheckBoxEvent,
               ui.m_plabelEvent,
               ui.label_4,
               ui.m_pEventResolutionCmb,
               ui.m_pEventQualityRank,
               ui.m_plabel_EventInterval_Combo,
               ui.m_pEventIntervalCmb,
               ui.m_plabel_EventInterval_Lineedit,
               ui.m_plineEditInterval_Event,
               ui.m_plabel_Event_ms,
               &tagDEZ_JPEG_CAPTURE_CFG::eventPictureSize,
               &tagDEZ_JPEG_CAPTURE_CFG::eventQuality,
               &tagDEZ_JPEG_CAPTURE_CFG::eventInterval};
}

AdvancedSnapshotCfg::~AdvancedSnapshotCfg()
{
    m_pCapability = nullptr;
}

AdvancedSnapshotCfg::SizeQuery AdvancedSnapshotCfg::DeviceSizeQuery()
{
    return [](int user, int channel, void* answer, unsigned answerSize)
    {
        int32_t input = channel;
        return DEZ_GetDeviceAbility(user, DEZ_PIC_CAPTURE_ABILITY, reinterpret_cast<char*>(&input),
                                    sizeof(input), static_cast<char*>(answer), answerSize) != 0;
    };
}

bool AdvancedSnapshotCfg::NeedsDeviceSizes(const Dizid::JpegCaptureAbility* capability)
{
    return capability == nullptr || !capability->supported || !capability->SchedCapture.TimingCap.supported;
}

AdvancedSnapshotCfg::SizeList AdvancedSnapshotCfg::AskDeviceSizes(const SizeQuery& query, int login,
                                                                  int channel)
{
    auto answer = std::make_unique<tagDEZ_COMPRESSIONCFG_ABILITY>();
    std::memset(answer.get(), 0, sizeof(*answer));
    if (query && query(login, channel, answer.get(), unsigned(sizeof(*answer))))
        return SizesFromAnswer(*answer);
    return FixedSizes();
}

int AdvancedSnapshotCfg::SdkQualityToRankValue(int quality)
{
    switch (quality)
    {
    case 2:
        return 1;
    case 1:
        return 2;
    default:
        return 3;
    }
}

int AdvancedSnapshotCfg::RankValueToSdkQuality(int rank)
{
    switch (rank)
    {
    case 1:
        return 2;
    case 2:
        return 1;
    default:
        return 0;
    }
}

AdvancedSnapshotCfg::SizeList
AdvancedSnapshotCfg::SizesFromAnswer(const tagDEZ_COMPRESSIONCFG_ABILITY& answer)
{
    SizeList sizes;
    const uint32_t lists = std::min<uint32_t>(answer.listCount, DEZ_MAX_ABILITY_LISTS);
    for (uint32_t list = 0; list < lists; ++list)
    {
        const DEZ_ABILITY_LIST& sizeList = answer.lists[list];
        if (sizeList.type != DEZ_ABILITY_JPEG_SIZES)
            continue;
        const uint32_t items = std::min<uint32_t>(sizeList.itemCount, DEZ_MAX_ABILITY_ITEMS);
        for (uint32_t item = 0; item < items; ++item)
        {
            const DEZ_ABILITY_ITEM& size = sizeList.items[item];
            sizes.emplace_back(int(size.value), qDizid::DeviceText::Read(size.description));
        }
    }
    return sizes;
}

void AdvancedSnapshotCfg::SetSnapshotParam(int login, int channel, CRecordRef<tagDEZ_JPEG_CAPTURE_CFG> record,
                                           const Dizid::JpegCaptureAbility* capability,
                                           bool continuousOffered, bool pictureSizeOffered)
{
    m_login = login;
    m_channel = channel;
    m_record = record;
    m_pCapability = capability;
    m_continuousOffered = continuousOffered;
    m_pictureSizeOffered = pictureSizeOffered;
    InitUiParam();
    if (m_fields.Count() == 0) // declared once; the rows read the record and the gates at each load
        BindFields();
    m_fields.Load();
}

void AdvancedSnapshotCfg::ReadModes(tagCaptureKind& kind, const Dizid::MinMaxOrRangeElement& interval,
                                    const std::string& unit)
{
    const bool present = m_pCapability != nullptr && m_pCapability->supported;
    const std::vector<int>& values = interval.range.range;
    kind.hasSwitch = present && std::find(values.begin(), values.end(), 0) != values.end();
    kind.numberMode = present && interval.minMax.min != interval.minMax.max;
    kind.switchBox->setVisible(kind.hasSwitch);
    kind.title->setVisible(!kind.hasSwitch);
    if (!present)
        return;
    kind.minimum = int(interval.minMax.min);
    kind.maximum = int(interval.minMax.max);
    kind.listLabel->setVisible(!kind.numberMode);
    kind.intervalList->setVisible(!kind.numberMode);
    if (!kind.numberMode)
        return;
    for (QWidget* row : {static_cast<QWidget*>(kind.numberLabel), static_cast<QWidget*>(kind.intervalField),
                         static_cast<QWidget*>(kind.unit)})
        row->show();
    kind.intervalField->setValidator(new CIntValidator(0, kind.maximum, kind.intervalField));
    kind.intervalField->setToolTip(tr("Interval ranges from %1 to %2.").arg(kind.minimum).arg(kind.maximum));
    // The capability document's text, never markup.
    kind.unit->setTextFormat(Qt::PlainText);
    kind.unit->setText(DocumentText(unit));
}

void AdvancedSnapshotCfg::InitUiParam()
{
    DizidUiForMac::Ui_AdvancedSnapshotCfgClass& ui = *m_pUi;
    for (const tagCaptureKind* kind : {&m_continuous, &m_event})
    {
        for (QWidget* row : {static_cast<QWidget*>(kind->numberLabel),
                             static_cast<QWidget*>(kind->intervalField), static_cast<QWidget*>(kind->unit)})
            row->hide();
    }
    if (!m_continuousOffered)
    {
        for (QWidget* control :
             {static_cast<QWidget*>(ui.m_pTimeResolutionCmb), static_cast<QWidget*>(ui.m_pTimeQualityRank),
              static_cast<QWidget*>(ui.m_pTimeIntervalCmb)})
            control->setEnabled(false);
    }
    static const Dizid::JpegCaptureAbility s_none;
    const Dizid::JpegCaptureAbility& capability = m_pCapability != nullptr ? *m_pCapability : s_none;
    const Dizid::TimingCap& timing = capability.SchedCapture.TimingCap;
    const Dizid::EventCap& event = capability.SchedCapture.EventCap;
    ReadModes(m_continuous, timing.interval, timing.intervalUnit);
    ReadModes(m_event, event.interval, event.intervalUnit);

    const bool count = capability.supported && event.capTimes.supported;
    ui.m_plabelCount->setVisible(count);
    ui.m_plineEditCount->setVisible(count);
    if (count)
    {
        m_countMinimum = int(event.capTimes.min);
        // The record keeps the count in one byte.
        m_countMaximum = int(std::min(event.capTimes.max, s_nMostPicturesPerEvent));
        ui.m_plineEditCount->setValidator(
            new CIntValidator(m_countMinimum, m_countMaximum, ui.m_plineEditCount));
        ui.m_plineEditCount->setToolTip(
            tr("Count ranges from %1 to %2.").arg(m_countMinimum).arg(m_countMaximum));
    }
    FillSizes();
    if (!m_pictureSizeOffered)
    {
        for (const tagCaptureKind* kind : {&m_continuous, &m_event})
        {
            kind->sizeList->hide();
            kind->sizeLabel->hide();
        }
    }
}

void AdvancedSnapshotCfg::FillSizes()
{
    DizidUiForMac::Ui_AdvancedSnapshotCfgClass& ui = *m_pUi;
    ui.m_pTimeResolutionCmb->clear();
    ui.m_pEventResolutionCmb->clear();
    if (!NeedsDeviceSizes(m_pCapability))
    {
        const Dizid::SchedCapture& sched = m_pCapability->SchedCapture;
        for (const Dizid::ResolutionEntry& entry : sched.TimingCap.ResolutionEntry)
            ui.m_pTimeResolutionCmb->addItem(DocumentText(entry.resolutionName), entry.index);
        for (const Dizid::ResolutionEntry& entry : sched.EventCap.ResolutionEntry)
            ui.m_pEventResolutionCmb->addItem(DocumentText(entry.resolutionName), entry.index);
        return;
    }
    for (const auto& size : m_deviceSizes ? *m_deviceSizes : FixedSizes())
    {
        ui.m_pTimeResolutionCmb->addItem(size.second, size.first);
        ui.m_pEventResolutionCmb->addItem(size.second, size.first);
    }
}

// Only a shown, enabled control is stored or checked; any other keeps the stored value (a kind
// switched off has interval 0).  The rows are in the order of the refusals: continuous interval,
// event interval, pictures per event.
void AdvancedSnapshotCfg::BindFields()
{
    BindKind(m_continuous);
    BindKind(m_event);
    QLineEdit* count = m_pUi->m_plineEditCount;
    auto refused = std::make_shared<bool>(false);
    m_fields.Add({count,
                  m_pUi->m_plabelCount->text(),
                  [this, count] { count->setText(QString::number(m_record->Working().eventCaptureCount)); },
                  [this, count, refused]
                  {
                      *refused = false;
                      if (!m_event.hasSwitch)
                          return;
                      if (IsShownAndEnabled(count))
                      {
                          const int pictures = count->text().trimmed().toInt();
                          *refused = pictures < m_countMinimum || pictures > m_countMaximum;
                          if (!*refused)
                              m_record->Working().eventCaptureCount = uint8_t(pictures);
                      }
                      m_record->Working().size = s_nJpegRecordSize;
                  },
                  [this, refused] {
                      return *refused
                                 ? tr("Count ranges from %1 to %2.").arg(m_countMinimum).arg(m_countMaximum)
                                 : QString();
                  },
                  {}});
}

void AdvancedSnapshotCfg::BindKind(tagCaptureKind& kind)
{
    tagCaptureKind* const of = &kind;
    m_fields.Add(
        {kind.sizeList,
         kind.sizeLabel->text(),
         [this, of]
         {
             if (m_pictureSizeOffered)
                 of->sizeList->setCurrentIndex(
                     of->sizeList->findData(int(m_record->Working().*of->pictureSize)));
         },
         [this, of]
         {
             if (m_pictureSizeOffered && IsShownAndEnabled(of->sizeList) && of->sizeList->currentIndex() >= 0)
                 m_record->Working().*of->pictureSize = uint16_t(of->sizeList->currentData().toUInt());
         },
         {},
         {}});
    m_fields.Add(
        {kind.rank,
         kind.title->text(),
         [this, of] { of->rank->SetRank(unsigned(SdkQualityToRankValue(m_record->Working().*of->quality))); },
         [this, of]
         {
             if (of->rank->isEnabled())
                 m_record->Working().*of->quality = uint16_t(RankValueToSdkQuality(int(of->rank->GetRank())));
         },
         {},
         {}});
    auto refused = std::make_shared<bool>(false);
    m_fields.Add({kind.intervalField,
                  kind.title->text(),
                  [this, of] { LoadInterval(*of); },
                  [this, of, refused] { *refused = !StoreInterval(*of); },
                  [of, refused] {
                      return *refused ? tr("Interval ranges from %1 to %2.").arg(of->minimum).arg(of->maximum)
                                      : QString();
                  },
                  {}});
}

void AdvancedSnapshotCfg::LoadInterval(tagCaptureKind& kind)
{
    const uint32_t interval = m_record->Working().*kind.interval;
    if (kind.hasSwitch || kind.numberMode)
    {
        const QSignalBlocker quiet(kind.switchBox);
        kind.switchBox->setChecked(interval != 0);
        EnableKind(kind, interval != 0);
    }
    if (!kind.numberMode)
    {
        const int item = interval < 6 ? kind.intervalList->findData(int(interval)) : s_nIntervalListFallback;
        kind.intervalList->setCurrentIndex(item);
    }
    else
        kind.intervalField->setText(interval != 0 ? QString::number(interval) : QString());
}

bool AdvancedSnapshotCfg::StoreInterval(tagCaptureKind& kind)
{
    uint32_t& stored = m_record->Working().*kind.interval;
    if (kind.hasSwitch && !kind.switchBox->isChecked())
    {
        stored = 0;
        return true;
    }
    const bool fromList = kind.hasSwitch ? !kind.numberMode : !kind.intervalList->isHidden();
    if (fromList)
    {
        if (IsShownAndEnabled(kind.intervalList) && kind.intervalList->currentIndex() >= 0)
            stored = kind.intervalList->currentData().toUInt();
        return true;
    }
    if (!IsShownAndEnabled(kind.intervalField))
        return true;
    const int interval = kind.intervalField->text().trimmed().toInt();
    if (interval < kind.minimum || interval > kind.maximum)
        return false;
    stored = uint32_t(interval);
    return true;
}

void AdvancedSnapshotCfg::EnableKind(tagCaptureKind& kind, bool enable)
{
    for (QWidget* control :
         {static_cast<QWidget*>(kind.sizeList), static_cast<QWidget*>(kind.rank),
          static_cast<QWidget*>(kind.intervalList), static_cast<QWidget*>(kind.intervalField)})
        control->setEnabled(enable);
    if (&kind == &m_event)
        m_pUi->m_plineEditCount->setEnabled(enable);
}

void AdvancedSnapshotCfg::OnContinuousStateChanged(int state)
{
    if (state == Qt::Checked || state == Qt::Unchecked)
        EnableKind(m_continuous, state == Qt::Checked);
}

void AdvancedSnapshotCfg::OnEventStateChanged(int state)
{
    if (state == Qt::Checked || state == Qt::Unchecked)
        EnableKind(m_event, state == Qt::Checked);
}

void AdvancedSnapshotCfg::SlotSettings()
{
    const tagDEZ_JPEG_CAPTURE_CFG before = m_record->Working();
    if (const std::optional<tagInvalidField> refused = m_fields.FirstInvalid())
    {
        // Nothing of a refused OK stays in the page's record.
        m_record->Working() = before;
        return qDizid::ConfigKit::ShowRefusal(*refused);
    }
    accept();
}
