#include "ui/encoderconfig/channels/HolidayConfig.h"

#include "ui/BusinessRelated/Notices.h"
#include "ui/configkit/FieldReveal.h"
#include "ui/configkit/FormRows.h"
#include "ui/encoderconfig/channels/DeviceRegExpValidator.h"
#include "ui/encoderconfig/channels/HolidayTempModel.h"
#include "ui_HolidayConfig.h"

#include <QPushButton>

using Dizid::CHolidayLogic;
namespace Kit = qDizid::ConfigKit;

namespace
{
using tagHoliday = tagDEZ_HOLIDAY_PARAM;

// 1-based value of a combo, 0 without a current item.
int Value(const QComboBox* combo)
{
    return combo->currentIndex() + 1;
}

// The first field of the mode's span.
QWidget* StartField(const DizidUiForMac::Ui_UiHolidayConfig& ui, int mode)
{
    switch (mode)
    {
    case Dizid::HolidayByDate:
        return ui.m_pStartDateEdit;
    case Dizid::HolidayByWeek:
        return ui.m_pStartWeekMonthComboBox;
    default:
        return ui.m_pStartMonthComboBox;
    }
}

// The combos' items carry the values they stand for: the mode from 0, the dates' parts from 1.
void NumberItems(QComboBox* combo, int first)
{
    for (int index = 0; index < combo->count(); ++index)
        combo->setItemData(index, first + index);
}

// A part of a by-month or by-week date (month, day, week, weekday), by its 1-based code.  A part
// never set (0, as in a holiday not yet edited) shows the list's first item, as a fresh form does,
// so the box shows a choice that typed digits and the arrows move from; a code past the list shows
// itself and is kept.
template <class Access>
tagField DatePartRow(QComboBox* combo, CRecordRef<tagHoliday> holiday, Access access, const QString& label)
{
    tagField row = Kit::DataCombo(combo, holiday, access, label);
    row.load = [=, load = row.load]
    {
        load();
        if (Kit::AsNumber(Kit::Member(holiday, access)) == 0)
            Kit::ShowChoice(combo, 0, 0);
    };
    return row;
}

// A date of the by-date span; the record's fields are packed, so they are copied by value.
tagField DateRow(QDateEdit* edit, CRecordRef<tagHoliday> holiday, bool start, const QString& label)
{
    auto load = [=]
    {
        const auto& span = holiday.Working().holidayDates.byDate;
        const uint16_t year = start ? span.startYear : span.endYear;
        edit->setDate(
            QDate(year, start ? span.startMonth : span.endMonth, start ? span.startDay : span.endDay));
    };
    auto store = [=]
    {
        auto& span = holiday.Working().holidayDates.byDate;
        const QDate date = edit->date();
        const auto year = static_cast<uint16_t>(date.year());
        (start ? span.startMonth : span.endMonth) = static_cast<uint8_t>(date.month());
        (start ? span.startDay : span.endDay) = static_cast<uint8_t>(date.day());
        if (start)
            span.startYear = year;
        else
            span.endYear = year;
    };
    return {edit, label, load, store, {}, Kit::WatchSignal(edit, &QDateEdit::dateChanged)};
}

} // namespace

CHolidayConfig::CHolidayConfig(CHolidayTempModel* model, int row, QWidget* parent)
    : CBaseDialog(parent, true, true, true, false, true),
      m_pUi(std::make_unique<DizidUiForMac::Ui_UiHolidayConfig>()), m_pHolidayModel(model),
      m_holidayIndex(row)
{
    SetTitle(tr("Edit Holiday"));
    SetShowCloseBtn(true);
    auto& ui = *m_pUi;
    ui.setupUi(GetSetUpUiWidget());
    ui.m_pLEditHolidayName->setValidator(CDeviceRegExpValidator::ForDevice(32, this));
    NumberItems(ui.m_pComboBoxMode, 0);
    for (QComboBox* part :
         {ui.m_pStartMonthComboBox, ui.m_pStartDayComboBox, ui.m_pEndMonthComboBox, ui.m_pEndDayComboBox,
          ui.m_pStartWeekMonthComboBox, ui.m_pStartIndexComboBox, ui.m_pStartWeekComboBox,
          ui.m_pEndWeekMonthComboBox, ui.m_pEndIndexComboBox, ui.m_pEndWeekComboBox})
        NumberItems(part, 1);
    AddRows();
    connect(ui.m_pComboBoxMode, qOverload<int>(&QComboBox::currentIndexChanged), this,
            &CHolidayConfig::OnSlotCurrentIndexChanged);
    SetHolidayConfig(row);
    disconnect(ConfirmButton(), &QPushButton::clicked, nullptr, nullptr);
    connect(ConfirmButton(), &QPushButton::clicked, this, &CHolidayConfig::OnSlotSaveConfig);
    setFixedSize(420, 300);
}

CHolidayConfig::~CHolidayConfig() = default;

void CHolidayConfig::AddRows()
{
    using namespace Dizid;
    auto& ui = *m_pUi;
    const CRecordRef<tagHoliday> holiday(m_copy);
    const QString start = tr("Start Date");
    const QString end = tr("End Date");
    // The editor's checks first, in their order: the name, then the chosen mode's span, said at
    // the span's first field.
    m_fields.Add(Kit::CheckChain({{ui.m_pLEditHolidayName, tr("Holiday Name")},
                                  {StartField(ui, HolidayByMonth), start},
                                  {StartField(ui, HolidayByWeek), start},
                                  {StartField(ui, HolidayByDate), start}},
                                 [this]() -> std::optional<Kit::tagRefusalAt>
                                 {
                                     const tagHolidayForm form = Form();
                                     const auto refusal = CHolidayLogic::Check(form);
                                     if (!refusal)
                                         return std::nullopt;
                                     const int span = form.mode < 0 ? HolidayByMonth : form.mode;
                                     return Kit::tagRefusalAt{refusal->atName ? 0 : 1 + span, refusal->text};
                                 }));
    m_fields
        .Add(
            Kit::Check(ui.m_pChkBoxEnableHoliday, holiday, &tagHoliday::holidayEnabled, tr("Enable Holiday")))
        .Add(Kit::TrimmedDeviceText(ui.m_pLEditHolidayName, holiday, &tagHoliday::holidayName,
                                    tr("Holiday Name")))
        .Add(Kit::DataCombo(ui.m_pComboBoxMode, holiday, &tagHoliday::holidayMode, tr("Mode")));
    // Only the chosen mode's span is loaded and stored: the other modes' bytes stay as they were.
    const auto inMode = [this](int mode) { return [this, mode] { return Mode() == mode; }; };
    const auto byMonth = [](tagHoliday & h) -> auto&
    {
        return h.holidayDates.byMonth;
    };
    const auto byWeek = [](tagHoliday & h) -> auto&
    {
        return h.holidayDates.byWeek;
    };
    const std::vector<tagField> spans[] = {
        {DatePartRow(
             ui.m_pStartMonthComboBox,
             holiday, [=](tagHoliday & h) -> auto& { return byMonth(h).startMonth; }, start),
         DatePartRow(
             ui.m_pStartDayComboBox, holiday, [=](tagHoliday & h) -> auto& { return byMonth(h).startDay; },
             start),
         DatePartRow(
             ui.m_pEndMonthComboBox, holiday, [=](tagHoliday & h) -> auto& { return byMonth(h).endMonth; },
             end),
         DatePartRow(
             ui.m_pEndDayComboBox, holiday, [=](tagHoliday & h) -> auto& { return byMonth(h).endDay; }, end)},
        {DatePartRow(
             ui.m_pStartWeekMonthComboBox,
             holiday, [=](tagHoliday & h) -> auto& { return byWeek(h).startMonth; }, start),
         DatePartRow(
             ui.m_pStartIndexComboBox,
             holiday, [=](tagHoliday & h) -> auto& { return byWeek(h).startWeekOfMonth; }, start),
         DatePartRow(
             ui.m_pStartWeekComboBox,
             holiday, [=](tagHoliday & h) -> auto& { return byWeek(h).startWeekday; }, start),
         DatePartRow(
             ui.m_pEndWeekMonthComboBox, holiday, [=](tagHoliday & h) -> auto& { return byWeek(h).endMonth; },
             end),
         DatePartRow(
             ui.m_pEndIndexComboBox,
             holiday, [=](tagHoliday & h) -> auto& { return byWeek(h).endWeekOfMonth; }, end),
         DatePartRow(
             ui.m_pEndWeekComboBox, holiday, [=](tagHoliday & h) -> auto& { return byWeek(h).endWeekday; },
             end)},
        {DateRow(ui.m_pStartDateEdit, holiday, true, start),
         DateRow(ui.m_pEndDateEdit, holiday, false, end)}};
    const QString crossed = QCoreApplication::translate("QObject", "The time cross.");
    for (int mode = HolidayByMonth; mode <= HolidayByDate; ++mode)
    {
        for (const tagField& row : spans[mode])
            m_fields.Add(Kit::When(inMode(mode), row));
        // Last: the stored span may not overlap another enabled holiday of its mode.
        m_fields.Add(Kit::When(inMode(mode), Kit::Rule(StartField(ui, mode), start,
                                                       [this, holiday, crossed] {
                                                           return m_pHolidayModel->PraseCross(
                                                                      m_holidayIndex, holiday.Working())
                                                                      ? crossed
                                                                      : QString();
                                                       })));
    }
}

int CHolidayConfig::Mode() const
{
    const QComboBox* mode = m_pUi->m_pComboBoxMode;
    return mode->currentIndex() < 0 ? -1 : mode->currentData().toInt();
}

void CHolidayConfig::OnSlotCurrentIndexChanged(int mode)
{
    if (mode < Dizid::HolidayByMonth || mode > Dizid::HolidayByDate)
        return;
    const bool byMonth = mode == Dizid::HolidayByMonth;
    const bool byWeek = mode == Dizid::HolidayByWeek;
    const bool byDate = mode == Dizid::HolidayByDate;
    m_pUi->m_pStartDateEdit->setVisible(byDate);
    m_pUi->m_pEndDateEdit->setVisible(byDate);
    for (QWidget* week :
         {m_pUi->m_pStartWeekMonthComboBox, m_pUi->m_pStartIndexComboBox, m_pUi->m_pStartWeekComboBox,
          m_pUi->m_pEndWeekMonthComboBox, m_pUi->m_pEndIndexComboBox, m_pUi->m_pEndWeekComboBox})
        week->setVisible(byWeek);
    for (QWidget* month : {m_pUi->m_pStartMonthComboBox, m_pUi->m_pStartDayComboBox,
                           m_pUi->m_pEndMonthComboBox, m_pUi->m_pEndDayComboBox})
        month->setVisible(byMonth);
}

void CHolidayConfig::SetHolidayConfig(int row)
{
    m_holidayIndex = row;
    m_copy.SetLoaded(m_pHolidayModel->GetHolidayParm(row), sizeof(tagHoliday));
    m_fields.Load();
    // Loading is silent: the spans shown follow the mode loaded (a mode past the list shows months).
    OnSlotCurrentIndexChanged(Dizid::HolidayByMonth);
    OnSlotCurrentIndexChanged(Mode());
}

Dizid::tagHolidayForm CHolidayConfig::Form() const
{
    Dizid::tagHolidayForm form;
    form.enabled = m_pUi->m_pChkBoxEnableHoliday->isChecked();
    form.name = m_pUi->m_pLEditHolidayName->text();
    form.mode = Mode();
    form.startDate = m_pUi->m_pStartDateEdit->date();
    form.endDate = m_pUi->m_pEndDateEdit->date();
    form.startMonth = Value(m_pUi->m_pStartMonthComboBox);
    form.startDay = Value(m_pUi->m_pStartDayComboBox);
    form.endMonth = Value(m_pUi->m_pEndMonthComboBox);
    form.endDay = Value(m_pUi->m_pEndDayComboBox);
    form.startWeekMonth = Value(m_pUi->m_pStartWeekMonthComboBox);
    form.startWeek = Value(m_pUi->m_pStartIndexComboBox);
    form.startWeekday = Value(m_pUi->m_pStartWeekComboBox);
    form.endWeekMonth = Value(m_pUi->m_pEndWeekMonthComboBox);
    form.endWeek = Value(m_pUi->m_pEndIndexComboBox);
    form.endWeekday = Value(m_pUi->m_pEndWeekComboBox);
    return form;
}

void CHolidayConfig::OnSlotSaveConfig()
{
    std::optional<tagInvalidField> refused = m_fields.FirstInvalid();
    if (!refused && !m_pHolidayModel->SetHolidayParm(m_holidayIndex, m_copy.Working<tagHoliday>()))
        refused = tagInvalidField{StartField(*m_pUi, Mode()), tr("Start Date"),
                                  QCoreApplication::translate("QObject", "The time cross.")};
    if (refused)
    {
        m_copy.Revert(); // a refusal leaves the holiday as it was
        // A refused span is also said in the notice with its event row.
        if (refused->widget != m_pUi->m_pLEditHolidayName)
            qDizid::NoticeToast(refused->reason, this);
        return Kit::ShowRefusal(*refused);
    }
    m_copy.Commit();
    accept();
}
