#include "ui/encoderconfig/channels/HolidayTempModel.h"

#include "module/Public/Singleton.h"
#include "ui/configkit/CallRunner.h"
#include "ui/encoderconfig/channels/DeviceText.h"
#include "ui/encoderconfig/channels/HolidayLogic.h"
#include "ui/widgets/base/ClientLanguageProperty.h"
#include "ui/widgets/base/ClientPropertyMgr.h"

#include <QIcon>

#include <cstring>
#include <memory>

namespace
{
constexpr int s_nColumns = 6;
constexpr int s_nButtonRole = 134; // a button cell of the table view

QLocale ClientLocale()
{
    const ClientLanguageProperty* language =
        Dizid::CSingleton<ClientPropertyMgr>::Instance()->GetClientCurLanguageProperty();
    return language != nullptr ? language->m_locale : QLocale();
}

QStandardItem* Cell(const QString& text)
{
    auto* item = new QStandardItem(text);
    item->setEditable(false);
    return item;
}

struct tagReadResult
{
    bool ok = false;
    std::shared_ptr<tagDEZ_HOLIDAY_PARAM_CFG> table;
};

bool ReadTable(const tagConfigSdk& sdk, int loginId, tagDEZ_HOLIDAY_PARAM_CFG& table)
{
    std::memset(&table, 0, sizeof table);
    unsigned int returned = 0;
    return sdk.get(loginId, DEZ_GET_HOLIDAY_PARAM_CFG, -1, &table, sizeof table, &returned);
}
} // namespace

CHolidayTempModel::CHolidayTempModel(int loginId, QObject* parent, tagConfigSdk sdk)
    : QStandardItemModel(parent), m_loginId(loginId), m_sdk(std::move(sdk))
{
}

CHolidayTempModel::~CHolidayTempModel() = default;

void CHolidayTempModel::Load(CCallRunner& runner, std::function<void(bool)> done)
{
    const tagConfigSdk sdk = m_sdk;
    const int loginId = m_loginId;
    runner.Start<tagReadResult>(
        [sdk, loginId](const tagBatchControl&)
        {
            tagReadResult result;
            result.table = std::make_shared<tagDEZ_HOLIDAY_PARAM_CFG>();
            result.ok = ReadTable(sdk, loginId, *result.table);
            return result;
        },
        [this, done](tagReadResult result)
        {
            if (result.ok)
                Apply(*result.table);
            if (done)
                done(result.ok);
        });
}

void CHolidayTempModel::Apply(const tagDEZ_HOLIDAY_PARAM_CFG& table)
{
    m_table.SetLoaded(&table, sizeof table);
    Reload();
}

void CHolidayTempModel::Reload()
{
    setColumnCount(s_nColumns);
    const QString headers[s_nColumns] = {tr("Index"),      tr("Holiday Name"), tr("Status"),
                                         tr("Start Date"), tr("End Date"),     tr("Edit")};
    for (int column = 0; column < s_nColumns; ++column)
        setHeaderData(column, Qt::Horizontal, headers[column], Qt::EditRole);
    for (int row = 0; row < DEZ_MAX_HOLIDAYS; ++row)
    {
        const tagDEZ_HOLIDAY_PARAM& holiday = Table().holidayEntries[row];
        setItem(row, 0, Cell(QString::number(row + 1)));
        setItem(row, 1, Cell(Dizid::DeviceText::Show(holiday.holidayName)));
        setItem(row, 2, Cell(holiday.holidayEnabled != 0 ? tr("Open") : tr("Close")));
        setItem(row, 3, Cell(DateText(holiday, true)));
        setItem(row, 4, Cell(DateText(holiday, false)));
        // The cell says what a click on it does; the icon, where the build carries it, adds to it.
        QStandardItem* edit = Cell(tr("Edit"));
        edit->setData(QIcon(QStringLiteral(":/images/MainView/PTZ/modify.png")), Qt::DecorationRole);
        edit->setData(true, s_nButtonRole);
        setItem(row, 5, edit);
    }
}

QString CHolidayTempModel::DateText(const tagDEZ_HOLIDAY_PARAM& holiday, bool start) const
{
    const QLocale locale = m_locale ? *m_locale : ClientLocale();
    const DEZ_HOLIDAY_DATES& dates = holiday.holidayDates;
    switch (holiday.holidayMode)
    {
    case Dizid::HolidayByMonth:
        return start ? GetMonthDayName(locale, dates.byMonth.startMonth, dates.byMonth.startDay)
                     : GetMonthDayName(locale, dates.byMonth.endMonth, dates.byMonth.endDay);
    case Dizid::HolidayByWeek:
    {
        const int month = start ? dates.byWeek.startMonth : dates.byWeek.endMonth;
        const int week = start ? dates.byWeek.startWeekOfMonth : dates.byWeek.endWeekOfMonth;
        const int weekday = start ? dates.byWeek.startWeekday : dates.byWeek.endWeekday;
        if (month < 1 || month > 12)
            return QString();
        return locale.standaloneMonthName(month, QLocale::LongFormat) + GetIndexOfWeek(week) +
               locale.standaloneDayName(weekday, QLocale::LongFormat);
    }
    case Dizid::HolidayByDate:
    {
        const uint16_t year = start ? dates.byDate.startYear : dates.byDate.endYear;
        const int month = start ? dates.byDate.startMonth : dates.byDate.endMonth;
        const int day = start ? dates.byDate.startDay : dates.byDate.endDay;
        return QStringLiteral("%1-%2-%3").arg(year).arg(month).arg(day);
    }
    }
    return QString();
}

tagDEZ_HOLIDAY_PARAM* CHolidayTempModel::GetHolidayParm(int index)
{
    return &Table().holidayEntries[index];
}

bool CHolidayTempModel::PraseCross(int index, tagDEZ_HOLIDAY_PARAM& holiday)
{
    return Dizid::CHolidayLogic::Crosses(Table(), index, holiday);
}

bool CHolidayTempModel::SetHolidayParm(int index, tagDEZ_HOLIDAY_PARAM& holiday)
{
    if (!IsLoaded() || index < 0 || index >= DEZ_MAX_HOLIDAYS || PraseCross(index, holiday))
        return false;
    std::memcpy(&Table().holidayEntries[index], &holiday, sizeof holiday);
    Reload();
    return true;
}

bool CHolidayTempModel::SetHolidayParmCfg()
{
    // A table never read is never dirty, so never written.
    if (!m_table.IsDirty())
        return true;
    if (!m_sdk.set(m_loginId, DEZ_SET_HOLIDAY_PARAM_CFG, -1, m_table.WorkingBytes(),
                   unsigned(m_table.Size())))
        return false;
    m_table.Commit();
    return true;
}

bool CHolidayTempModel::Save(CCallRunner& runner, const QString& title)
{
    bool saved = false;
    const bool finished =
        runner.Run(title, [this, &saved](const tagBatchControl&) { saved = SetHolidayParmCfg(); });
    return finished && saved;
}

QString CHolidayTempModel::GetMonthDayName(QLocale locale, int month, int day) const
{
    // An entry never set holds zeros: it has no date to show.
    if (month < 1 || month > 12 || day < 1)
        return QString();
    if (locale.language() == QLocale::Chinese)
        return QString::number(month) + tr("month") + " " + QString::number(day) + tr("Day2");
    if (locale.language() == QLocale::English)
        return QString::number(day) + "." + locale.standaloneMonthName(month, QLocale::ShortFormat);
    return locale.standaloneMonthName(month, QLocale::LongFormat) + " " + QString::number(day);
}

QString CHolidayTempModel::GetIndexOfWeek(int week) const
{
    switch (week)
    {
    case 1:
        return tr(" First Week ");
    case 2:
        return tr(" Second Week ");
    case 3:
        return tr(" Third Week ");
    case 4:
        return tr(" Fourth Week ");
    case 5:
        return tr(" The Last Week ");
    }
    return QString();
}
