#include "ui/encoderconfig/channels/HolidayConfig.h"

#include "ui/BusinessRelated/Notices.h"
#include "ui/encoderconfig/channels/DeviceRegExpValidator.h"
#include "ui/encoderconfig/channels/DeviceText.h"
#include "ui/encoderconfig/channels/HolidayTempModel.h"
#include "ui/widgets/dialogs/tooltip/ToolTip.h"
#include "ui_HolidayConfig.h"

#include <QPushButton>

#include <cstring>

using Dizid::CHolidayLogic;

namespace
{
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

// A refused span is said under the mode's start field, over this modal dialog where the installer
// looks, as well as in the notice with its event row.
void RefuseDates(QWidget* field, const QString& text, QWidget* dialog)
{
    CToolTip::showText(field->mapToGlobal(QPoint(0, field->height())), text, field);
    qDizid::NoticeToast(text, dialog);
}
} // namespace

CHolidayConfig::CHolidayConfig(CHolidayTempModel* model, int row, QWidget* parent)
    : CBaseDialog(parent, true, true, true, false, true),
      m_pUi(std::make_unique<DizidUiForMac::Ui_UiHolidayConfig>()), m_pHolidayModel(model),
      m_holidayIndex(row)
{
    SetTitle(tr("Edit Holiday"));
    SetShowCloseBtn(true);
    m_pUi->setupUi(GetSetUpUiWidget());
    m_pUi->m_pLEditHolidayName->setValidator(CDeviceRegExpValidator::ForDevice(32, this));
    std::memset(&m_holiday, 0, sizeof m_holiday);
    OnSlotCurrentIndexChanged(0);
    connect(m_pUi->m_pComboBoxMode, qOverload<int>(&QComboBox::currentIndexChanged), this,
            &CHolidayConfig::OnSlotCurrentIndexChanged);
    SetHolidayConfig(row);
    disconnect(ConfirmButton(), &QPushButton::clicked, nullptr, nullptr);
    connect(ConfirmButton(), &QPushButton::clicked, this, &CHolidayConfig::OnSlotSaveConfig);
    setFixedSize(420, 300);
}

CHolidayConfig::~CHolidayConfig() = default;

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
    std::memcpy(&m_holiday, m_pHolidayModel->GetHolidayParm(row), sizeof m_holiday);
    m_pUi->m_pLEditHolidayName->setText(Dizid::DeviceText::Show(m_holiday.holidayName));
    m_pUi->m_pChkBoxEnableHoliday->setChecked(m_holiday.holidayEnabled != 0);
    m_pUi->m_pComboBoxMode->setCurrentIndex(m_holiday.holidayMode <= 2 ? m_holiday.holidayMode : -1);
    const DEZ_HOLIDAY_DATES& dates = m_holiday.holidayDates;
    switch (m_holiday.holidayMode)
    {
    case Dizid::HolidayByMonth:
        m_pUi->m_pStartMonthComboBox->setCurrentIndex(dates.byMonth.startMonth - 1);
        m_pUi->m_pStartDayComboBox->setCurrentIndex(dates.byMonth.startDay - 1);
        m_pUi->m_pEndMonthComboBox->setCurrentIndex(dates.byMonth.endMonth - 1);
        m_pUi->m_pEndDayComboBox->setCurrentIndex(dates.byMonth.endDay - 1);
        break;
    case Dizid::HolidayByWeek:
        m_pUi->m_pStartWeekMonthComboBox->setCurrentIndex(dates.byWeek.startMonth - 1);
        m_pUi->m_pStartIndexComboBox->setCurrentIndex(dates.byWeek.startWeekOfMonth - 1);
        m_pUi->m_pStartWeekComboBox->setCurrentIndex(dates.byWeek.startWeekday - 1);
        m_pUi->m_pEndWeekMonthComboBox->setCurrentIndex(dates.byWeek.endMonth - 1);
        m_pUi->m_pEndIndexComboBox->setCurrentIndex(dates.byWeek.endWeekOfMonth - 1);
        m_pUi->m_pEndWeekComboBox->setCurrentIndex(dates.byWeek.endWeekday - 1);
        break;
    case Dizid::HolidayByDate:
    {
        const uint16_t startYear = dates.byDate.startYear; // packed fields: read by value
        const uint16_t endYear = dates.byDate.endYear;
        m_pUi->m_pStartDateEdit->setDate(QDate(startYear, dates.byDate.startMonth, dates.byDate.startDay));
        m_pUi->m_pEndDateEdit->setDate(QDate(endYear, dates.byDate.endMonth, dates.byDate.endDay));
        break;
    }
    }
}

Dizid::tagHolidayForm CHolidayConfig::Form() const
{
    Dizid::tagHolidayForm form;
    form.enabled = m_pUi->m_pChkBoxEnableHoliday->isChecked();
    form.name = m_pUi->m_pLEditHolidayName->text();
    form.mode = m_pUi->m_pComboBoxMode->currentIndex();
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
    const Dizid::tagHolidayForm form = Form();
    if (const auto refusal = CHolidayLogic::Check(form))
    {
        if (!refusal->atName)
            return RefuseDates(StartField(*m_pUi, form.mode), refusal->text, this);
        QLineEdit* name = m_pUi->m_pLEditHolidayName;
        name->setFocus(Qt::OtherFocusReason);
        return CToolTip::showText(mapToGlobal(name->pos()), refusal->text);
    }
    tagDEZ_HOLIDAY_PARAM holiday = m_holiday;
    CHolidayLogic::Store(holiday, form);
    if (!m_pHolidayModel->SetHolidayParm(m_holidayIndex, holiday))
        return RefuseDates(StartField(*m_pUi, form.mode),
                           QCoreApplication::translate("QObject", "The time cross."), this);
    m_holiday = holiday;
    accept();
}
