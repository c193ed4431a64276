#include "ui/netdialogs/NTPSettings.h"

#include "ui/configkit/FieldReveal.h"
#include "ui/configkit/Fields.h"
#include "ui/netdialogs/FieldRefusal.h"
#include "ui/widgets/base/Helper.h"

#include "ui_DlgNTPSettings.h"

#include <QIntValidator>
#include <QKeyEvent>
#include <QListView>
#include <QPushButton>

#include <cstring>

namespace
{
namespace Kit = qDizid::ConfigKit;

// A number typed in a line as the device keeps it: what is no number is 0 (the checks of an
// enabled NTP refuse it first).  A device that holds 0 has none set: the line stays empty rather
// than show a value its own checks refuse.
template <class Field>
tagField TypedNumber(QLineEdit* edit, CRecordRef<DEZ_NTPPARA> ntp, Field DEZ_NTPPARA::*member,
                     const QString& label)
{
    return {edit,
            label,
            [=]
            {
                const Field value = ntp.Working().*member;
                edit->setText(value == 0 ? QString() : QString::number(value));
            },
            [=] { ntp.Working().*member = static_cast<Field>(edit->text().trimmed().toUShort()); },
            {},
            Kit::WatchSignal(edit, &QLineEdit::textChanged)};
}
} // namespace

namespace qDizid
{

namespace
{
const int s_nFirstMinuteZone = 2001;
const int s_nMaxInterval = 10080;

struct tagMinuteZone
{
    int code;
    int hours;
    int minutes;
};
const tagMinuteZone s_minuteZones[] = {{2001, -4, 30}, {2002, -3, 30}, {2003, 3, 30}, {2004, 4, 30},
                                       {2005, 5, 30},  {2006, 5, 45},  {2007, 6, 30}, {2008, 9, 30}};

QString NtpTr(const char* text)
{
    return QCoreApplication::translate("CNTPSettings", text);
}
} // namespace

const std::vector<tagTimeZoneRow>& TimeZoneRows()
{
    static const std::vector<tagTimeZoneRow> rows = {
        {QT_TRANSLATE_NOOP("CNTPSettings", "(GMT-12:00)Eniwetok, Kwajalein"), -12},
        {QT_TRANSLATE_NOOP("CNTPSettings", "(GMT-11:00) Midway Island, Samoa"), -11},
        {QT_TRANSLATE_NOOP("CNTPSettings", "(GMT-10:00) Hawaii"), -10},
        {QT_TRANSLATE_NOOP("CNTPSettings", "(GMT-09:00) Alaska"), -9},
        {QT_TRANSLATE_NOOP("CNTPSettings", "(GMT-08:00) Pacific Time (US & Canada), Tijuana"), -8},
        {QT_TRANSLATE_NOOP("CNTPSettings", "(GMT-07:00) Mountain Time (US & Canada), Arizona"), -7},
        {QT_TRANSLATE_NOOP("CNTPSettings", "(GMT-06:00) Central Time (US & Canada), Mexico City"), -6},
        {QT_TRANSLATE_NOOP("CNTPSettings", "(GMT-05:00) Eastern Time (US & Canada), Bogota, Lima, Qto"), -5},
        {QT_TRANSLATE_NOOP("CNTPSettings", "(GMT-04:30) Caracas"), 2001},
        {QT_TRANSLATE_NOOP("CNTPSettings", "(GMT-04:00) Atlantic Time (Canada), Caracas, La Paz"), -4},
        {QT_TRANSLATE_NOOP("CNTPSettings", "(GMT-03:30) Newfoundland"), 2002},
        {QT_TRANSLATE_NOOP("CNTPSettings", "(GMT-03:00) Brassila, Buenos Aires, Georgetown, Falkland Is"),
         -3},
        {QT_TRANSLATE_NOOP("CNTPSettings", "(GMT-02:00) Mid-Atlantic, Ascension Is., St. Helena"), -2},
        {QT_TRANSLATE_NOOP("CNTPSettings", "(GMT-01:00) Azores, Cape Verde Islands"), -1},
        {QT_TRANSLATE_NOOP("CNTPSettings", "(GMT) Dublin, Edinburgh, London"), 0},
        {QT_TRANSLATE_NOOP("CNTPSettings", "(GMT) Casablanca, Monrovia, Lisbon"), 0},
        {QT_TRANSLATE_NOOP("CNTPSettings", "(GMT+01:00) Amsterdam, Berlin, Brussels, Madrid, Paris, Rome"),
         1},
        {QT_TRANSLATE_NOOP("CNTPSettings", "(GMT+02:00) Cairo, Helsinki, Kaliningrad, South Africa"), 2},
        {QT_TRANSLATE_NOOP("CNTPSettings", "(GMT+03:00) Baghdad, Riyadh, Moscow, Nairobi"), 3},
        {QT_TRANSLATE_NOOP("CNTPSettings", "(GMT+03:30) Teheran"), 2003},
        {QT_TRANSLATE_NOOP("CNTPSettings", "(GMT+04:00) Abu Dhabi, Baku, Muscat, Tbilisi"), 4},
        {QT_TRANSLATE_NOOP("CNTPSettings", "(GMT+04:30) Kabul"), 2004},
        {QT_TRANSLATE_NOOP("CNTPSettings", "(GMT+05:00) Ekaterinburg, Islamabad, Karachi, Tashkent"), 5},
        {QT_TRANSLATE_NOOP("CNTPSettings", "(GMT+05:30) Madras, Bombay, New Delhi"), 2005},
        {QT_TRANSLATE_NOOP("CNTPSettings", "(GMT+05:45) Kathmandu"), 2006},
        {QT_TRANSLATE_NOOP("CNTPSettings", "(GMT+06:00) Almaty, Colombo, Dhaka, Novosibirsk"), 6},
        {QT_TRANSLATE_NOOP("CNTPSettings", "(GMT+06:30) Rangoon"), 2007},
        {QT_TRANSLATE_NOOP("CNTPSettings", "(GMT+07:00) Bangkok, Hanoi, Jakarta"), 7},
        {QT_TRANSLATE_NOOP("CNTPSettings", "(GMT+08:00) Beijing, Hong Kong, Perth, Singapore, Taipei"), 8},
        {QT_TRANSLATE_NOOP("CNTPSettings", "(GMT+09:00) Osaka, Sapporo, Seoul, Tokyo, Yakutsk"), 9},
        {QT_TRANSLATE_NOOP("CNTPSettings", "(GMT+09:30) Darwin, Arteleku"), 2008},
        {QT_TRANSLATE_NOOP("CNTPSettings", "(GMT+10:00) Canberra, Guam, Melbourne, Sydney, Vladivostok"), 10},
        {QT_TRANSLATE_NOOP("CNTPSettings", "(GMT+11:00) Magadan, New Caledonia, Solomon Islands"), 11},
        {QT_TRANSLATE_NOOP("CNTPSettings", "(GMT+12:00) Auckland, Wellington, Fiji, Marshall Island"), 12},
        {QT_TRANSLATE_NOOP("CNTPSettings", "(GMT+13:00) Nuku'alofa"), 13}};
    return rows;
}

std::pair<int, int> TimeZoneOffset(int code)
{
    if (code < s_nFirstMinuteZone)
        return {code, 0};
    for (const tagMinuteZone& zone : s_minuteZones)
    {
        if (zone.code == code)
            return {zone.hours, zone.minutes};
    }
    return {0, 0};
}

int TimeZoneCode(int hours, int minutes)
{
    if (minutes == 0)
        return hours;
    for (const tagMinuteZone& zone : s_minuteZones)
    {
        if (zone.hours == hours && zone.minutes == minutes)
            return zone.code;
    }
    return 0;
}

QString NtpServerRefusal(const QString& server)
{
    if (server.isEmpty())
        return NtpTr("Server name cannot be empty.");
    if (server.contains(QLatin1Char('\'')))
        return NtpTr("Server name cannot contain the following symbol (').");
    return QString();
}

QString NtpPortRefusal(const QString& port)
{
    if (port.isEmpty())
        return NtpTr("Port cannot be empty.");
    return port.toUShort() == 0 ? NtpTr("Port range is 1 to 65535.") : QString();
}

QString NtpIntervalRefusal(const QString& interval)
{
    if (interval.isEmpty())
        return NtpTr("Interval cannot be empty.");
    const unsigned int minutes = interval.toUShort();
    return minutes == 0 || minutes > s_nMaxInterval
               ? NtpTr("Synchronization interval ranges from 1 to 10080.")
               : QString();
}

} // namespace qDizid

CNTPSettings::CNTPSettings(QWidget* parent)
    : CBaseDialog(parent, true, true, true, false, true),
      m_pUi(std::make_unique<DizidUiForMac::Ui_DlgNTPSettings>()),
      m_copy({DEZ_GET_NTPCFG, DEZ_SET_NTPCFG, -1, tr("NTP")}, sizeof(DEZ_NTPPARA))
{
    std::memset(&m_ntpParam, 0, sizeof(m_ntpParam));
    m_pUi->setupUi(GetSetUpUiWidget());
    setFixedSize(510, 290);
    SetShowCloseBtn(true);
    m_pUi->m_pcheckBox_Adjust->hide();
    ConfirmButton()->disconnect(SIGNAL(clicked()));
    connect(ConfirmButton(), &QPushButton::clicked, this, &CNTPSettings::SlotSettings);
    for (const qDizid::tagTimeZoneRow& row : qDizid::TimeZoneRows())
        m_pUi->m_pcomboBox_Zone->addItem(tr(row.text), row.code);
    // The zones' long names open whole in the list; the closed box shortens one its row cannot hold.
    m_pUi->m_pcomboBox_Zone->view()->setMinimumWidth(400);
    m_pUi->m_pcomboBox_Zone->SetTextElideMode(Qt::ElideRight);
    m_pUi->m_pspinBox_Hour->setRange(-12, 13);
    m_pUi->m_pspinBox_Minutes->setRange(0, 59);
    m_pUi->m_pspinBox_Hour->setEnabled(false);
    m_pUi->m_pspinBox_Minutes->setEnabled(false);
    // No cap by characters: the device counts bytes of its codec, and a cap would cut pasted text in
    // silence.  Confirm refuses, at the field, a name beyond the field's bytes.
    m_pUi->m_plineEdit_Port->setValidator(new QIntValidator(1, 65535, this));
    m_pUi->m_plineEdit_Port->setToolTip(tr("NTP port ranges from 1 to 65535."));
    m_pUi->m_plineEdit_Time->setValidator(new QIntValidator(1, 10080, this));
    m_pUi->m_plineEdit_Time->setToolTip(tr("NTP synchronization interval ranges from 1 to 10080."));
    connect(m_pUi->m_pcheckBox_Enable, &QCheckBox::stateChanged, this, &CNTPSettings::SetAllState);
    connect(m_pUi->m_pcomboBox_Zone, qOverload<int>(&QComboBox::currentIndexChanged), this,
            &CNTPSettings::GetZoneTime);
    AddFields();
}

void CNTPSettings::AddFields()
{
    DizidUiForMac::Ui_DlgNTPSettings& ui = *m_pUi;
    const CRecordRef<DEZ_NTPPARA> ntp(m_copy);
    QCheckBox* enable = ui.m_pcheckBox_Enable;
    // The checks of an enabled NTP on the typed texts come first, in their order.
    const auto whenEnabled = [enable](QLineEdit* edit, QString (*refusal)(const QString&))
    {
        return [enable, edit, refusal]
        { return enable->isChecked() ? refusal(edit->text().trimmed()) : QString(); };
    };
    QComboBox* zone = ui.m_pcomboBox_Zone;
    m_fields.Add(Kit::Check(enable, ntp, &DEZ_NTPPARA::enabled, enable->text()))
        .Add(Kit::Rule(ui.m_plineEdit_Server, tr("Server"),
                       whenEnabled(ui.m_plineEdit_Server, &qDizid::NtpServerRefusal)))
        .Add(Kit::Rule(ui.m_plineEdit_Port, tr("Port"),
                       whenEnabled(ui.m_plineEdit_Port, &qDizid::NtpPortRefusal)))
        .Add(Kit::Rule(ui.m_plineEdit_Time, tr("Interval"),
                       whenEnabled(ui.m_plineEdit_Time, &qDizid::NtpIntervalRefusal)))
        // The device counts bytes of its codec, not characters.
        .Add(Kit::TrimmedDeviceTextRow(ui.m_plineEdit_Server, ntp, &DEZ_NTPPARA::server, tr("Server")))
        .Add(TypedNumber(ui.m_plineEdit_Port, ntp, &DEZ_NTPPARA::port, tr("Port")))
        .Add(TypedNumber(ui.m_plineEdit_Time, ntp, &DEZ_NTPPARA::intervalMinutes, tr("Interval")))
        // The zone shown follows the stored offset; the offset stands, also when no zone has it.
        .Add({zone,
              tr("Time Zone"),
              [zone, ntp]
              {
                  const DEZ_NTPPARA& stored = ntp.Working();
                  zone->setCurrentIndex(
                      zone->findData(qDizid::TimeZoneCode(stored.utcHours, stored.utcMinutes)));
              },
              {},
              {},
              {}})
        .Add(Kit::Number(ui.m_pspinBox_Hour, ntp, &DEZ_NTPPARA::utcHours, tr("Hours")))
        .Add(Kit::Number(ui.m_pspinBox_Minutes, ntp, &DEZ_NTPPARA::utcMinutes, tr("Minutes")));
}

CNTPSettings::~CNTPSettings() = default;

void CNTPSettings::ShowNTPInfo()
{
    m_copy.SetLoaded(&m_ntpParam, sizeof(m_ntpParam));
    m_fields.Load();
    ShowAllState(m_ntpParam.enabled != 0);
}

void CNTPSettings::ShowAllState(bool enabled)
{
    for (QWidget* field : std::initializer_list<QWidget*>{m_pUi->m_plineEdit_Server, m_pUi->m_plineEdit_Port,
                                                          m_pUi->m_plineEdit_Time, m_pUi->m_pcomboBox_Zone})
        field->setEnabled(enabled);
    if (!enabled)
        m_pUi->m_pspinBox_Minutes->setEnabled(false);
}

void CNTPSettings::SetAllState()
{
    ShowAllState(m_pUi->m_pcheckBox_Enable->isChecked());
}

void CNTPSettings::GetZoneTime()
{
    const std::pair<int, int> offset = qDizid::TimeZoneOffset(m_pUi->m_pcomboBox_Zone->currentData().toInt());
    m_pUi->m_pspinBox_Hour->setValue(offset.first);
    m_pUi->m_pspinBox_Minutes->setValue(offset.second);
}

void CNTPSettings::SlotSettings()
{
    if (const std::optional<tagInvalidField> refused = m_fields.FirstInvalid())
        return qDizid::ConfigKit::ShowRefusal(*refused);
    m_ntpParam = m_copy.Working<DEZ_NTPPARA>();
    accept();
}

void CNTPSettings::keyPressEvent(QKeyEvent* event)
{
    if (qDizid::IsConfirmKey(event))
        return SlotSettings();
    CBaseDialog::keyPressEvent(event);
}
