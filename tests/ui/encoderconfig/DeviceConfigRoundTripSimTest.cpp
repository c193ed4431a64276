// The encoder dialog's round trip on the capability site, as a table over its pages and
// sub-dialogs: one field changed and confirmed writes one record, and every byte of it but the
// changed field's is the one the device answered before (no drift through scales, lists or
// levels).
#include "EncoderFixture.h"

#include "platform/DevWire/DevWire.h"
#include "support/DevSimTestSuite.h"
#include "support/DialogDriver.h"
#include "support/Pump.h"
#include "support/QuestionDriver.h"
#include "support/RecordDrift.h"
#include "support/UiThreadWatch.h"
#include "support/UserChange.h"
#include "ui/encoderconfig/channels/AlarmAction.h"
#include "ui/netdialogs/DDNSSettings.h"
#include "ui/netdialogs/NTPSettings.h"
#include "ui/netdialogs/NetAdvanceSettings.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>

#include <gtest/gtest.h>

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

using namespace EncoderTest;
using namespace qDizid::EncoderConfig;

namespace
{
using tagSpan = DizidTest::tagRecordSpan;

struct tagRoundTrip
{
    const char* device;
    int page;
    const char* what;
    std::function<void(CDeviceConfig&)> change;
    unsigned int getCommand;
    int channel;
    tagSpan changed;
    std::function<void(int user)> prepare = nullptr; // the device's state the row starts from
    tagSpan follows = {0, 0};                        // a field the change decides as well
};

// Another value in the field, as a user gives it.
void Change(QWidget* field, const QString& first = QString(), const QString& second = QString())
{
    if (!DizidTest::ChangeAsUser(field, first, second))
        FAIL() << "no other value in " << (field != nullptr ? field->objectName().toStdString() : "no field");
}

std::function<void(CDeviceConfig&)> ChangeField(const char* name, const char* first = "",
                                                const char* second = "")
{
    return [name, first, second](CDeviceConfig& dialog)
    { Change(Find(dialog, name), QString::fromUtf8(first), QString::fromUtf8(second)); };
}

// The alarm input armed on the device, so that its handling can be set.
std::function<void(int)> ArmInput(int input)
{
    return [input](int user)
    {
        auto record = std::make_unique<DEZ_ALARMINCFG_V30>();
        unsigned int returned = 0;
        ASSERT_TRUE(DizidTest::OffUiThread(
            [&]
            {
                return DEZ_GetDVRConfig(user, DEZ_GET_ALARMINCFG_V30, input, record.get(), sizeof(*record),
                                        &returned) == DEZ_TRUE;
            }));
        record->armed = 1;
        ASSERT_TRUE(DizidTest::OffUiThread(
            [&]
            {
                return DEZ_SetDVRConfig(user, DEZ_SET_ALARMINCFG_V30, input, record.get(), sizeof(*record)) ==
                       DEZ_TRUE;
            }));
    };
}

// A dialog of the Network page its key opens, one text of it changed and confirmed.
template <class Dialog>
std::function<void(CDeviceConfig&)> ChangeInDialog(const char* key, const char* field, const char* first,
                                                   const char* second)
{
    return [=](CDeviceConfig& dialog)
    {
        const auto confirmed = DizidTest::OnDialog<Dialog>(
            [=](Dialog* shown)
            {
                auto* line = shown->template findChild<QLineEdit*>(QString::fromLatin1(field));
                ASSERT_NE(line, nullptr) << field;
                line->setText(line->text() == first ? QString::fromLatin1(second)
                                                    : QString::fromLatin1(first));
                shown->window()->template findChild<QPushButton*>(QStringLiteral("m_pConfirmBtn"))->click();
            });
        Find<QPushButton>(dialog, key)->click();
        EXPECT_TRUE(confirmed.Answered()) << "no dialog behind " << key;
    };
}

// ATM input on, from the IP network, with its second type.
std::function<void(int)> AtmOnIpNetwork()
{
    return [](int user)
    {
        auto format = std::make_unique<tagDEZ_ATM_FRAMEFORMAT_V30>();
        ASSERT_TRUE(DizidTest::OffUiThread([&] { return DEZ_GetAtmFrameFormat_V30(user, 0, format.get()); }));
        format->enabled = 1;
        format->inputMode = 1;
        format->protocolType = 41; // IP-FRAME-B
        ASSERT_TRUE(DizidTest::OffUiThread([&] { return DEZ_SetAtmFrameFormat_V30(user, 0, format.get()); }));
    };
}

// The alarm input's handling dialog opened from its Settings key, one box of it changed and confirmed.
std::function<void(CDeviceConfig&)> ChangeInAlarmActions(const char* box)
{
    return [box](CDeviceConfig& dialog)
    {
        const auto confirmed = DizidTest::OnDialog<CAlarmAction>(
            [box](CAlarmAction* shown)
            {
                auto* check = shown->findChild<QCheckBox*>(QString::fromLatin1(box));
                ASSERT_NE(check, nullptr) << box;
                check->click();
                auto* ok = shown->findChild<QPushButton*>(QStringLiteral("m_pConfirmBtn"));
                ASSERT_NE(ok, nullptr);
                ok->click();
            });
        Find<QPushButton>(dialog, "m_ppushButton_AlarmInActionSet")->click();
        EXPECT_TRUE(confirmed.Answered()) << "no handling dialog";
    };
}

class CDeviceConfigRoundTripSimTest : public Dizid::Test::CDevSimLoginSuite<Dizid::Test::tagCapabilitySite>
{
protected:
    std::unique_ptr<CDeviceConfig> Open(int user)
    {
        tagEncoderDeviceCalls calls = tagEncoderDeviceCalls::Device();
        calls.loginName = [](int) { return std::optional<std::string>("admin"); };
        calls.mayConfigure = [](int) { return true; };
        auto dialog = std::make_unique<CDeviceConfig>(user, nullptr, calls);
        EXPECT_TRUE(dialog->ShowDeviceInfo());
        dialog->show();
        QObject::connect(dialog.get(), &CDeviceConfig::SignalNotice,
                         [this](const QString& text) { m_notices << text; });
        return dialog;
    }

    // The writes the device took since the last look, as "<command> <channel>".
    std::vector<std::string> Writes(const std::string& device)
    {
        std::vector<std::string> lines;
        const std::string answer = Sim().Command("cfgwrites " + device);
        size_t start = 0;
        for (size_t end = answer.find('\n'); end != std::string::npos; end = answer.find('\n', start))
        {
            lines.push_back(answer.substr(start, end - start));
            start = end + 1;
        }
        return lines;
    }

    // One row: the record read, the field changed and saved, the record read again.
    void RoundTrip(const tagRoundTrip& row)
    {
        const int user = LoggedIn(row.device);
        if (row.prepare)
            row.prepare(user);
        auto dialog = Open(user);
        Find<QListWidget>(*dialog, "m_pListWidget")->setCurrentRow(row.page);
        const std::vector<unsigned char> before =
            DizidTest::DeviceRecordBytes(user, row.getCommand, row.channel);
        ASSERT_FALSE(before.empty()) << "the record cannot be read";
        Writes(row.device);
        row.change(*dialog);
        m_notices.clear();
        {
            // A reboot the save offers is declined.
            const DizidTest::CReturnOnQuestions reflex;
            dialog->ClickSaveBtn();
        }
        const std::vector<std::string> writes = Writes(row.device);
        ASSERT_EQ(writes.size(), 1u) << "the records written: " << testing::PrintToString(writes) << " "
                                     << m_notices.join('|').toStdString();
        EXPECT_EQ(writes[0].substr(writes[0].find(' ') + 1), std::to_string(row.channel)) << writes[0];
        const std::vector<unsigned char> after =
            DizidTest::DeviceRecordBytes(user, row.getCommand, row.channel);
        ASSERT_EQ(after.size(), before.size());
        bool changedInside = false;
        const std::string drift =
            DizidTest::RecordDrift(before, after, row.changed, row.follows, changedInside);
        EXPECT_EQ(drift, "") << "bytes moved that nobody changed (" << writes[0] << ")";
        EXPECT_TRUE(changedInside) << "the change did not land (" << writes[0] << ")";
    }

    QStringList m_notices;
};

} // namespace

TEST_F(CDeviceConfigRoundTripSimTest, OneFieldChangedWritesEveryOtherAsRead)
{
    const tagRoundTrip rows[] = {
        {"dvr194", PageGeneral, "device name",
         ChangeField("m_plineEdit_DeviceName", "Round trip", "Round trip 2"), DEZ_GET_DEVICECFG_V40, 0,
         DIZID_SPAN(DEZ_DEVICECFG_V40, devName)},
        {"dvr194", PageGeneral, "device number", ChangeField("m_plineEdit_DeviceNumber", "17", "18"),
         DEZ_GET_DEVICECFG_V40, 0, DIZID_SPAN(DEZ_DEVICECFG_V40, devNumber)},
        {"dvr194", PageGeneral, "overwrite", ChangeField("m_pcomboBox_RecordReplace"), DEZ_GET_DEVICECFG_V40,
         0, DIZID_SPAN(DEZ_DEVICECFG_V40, devOverwrite)},
        {"dvr194", PageGeneral, "menu output", ChangeField("m_pcomboBox_MenuOutPutMode"),
         DEZ_GET_MENU_OUTPUT_MODE, 0, DIZID_SPAN(tagDEZ_MENU_OUTPUT_MODE, mode)},
        {"dvr194", PageNetwork, "MTU", ChangeField("m_plineEdit_MTU", "1400", "1401"), DEZ_GET_NETCFG_MULTI,
         0, DIZID_SPAN(DEZ_NETCFG_MULTI, cards[0].mtu)},
        {"ipc31", PageNetwork, "MTU of one card", ChangeField("m_plineEdit_MTU", "1400", "1401"),
         DEZ_GET_NETCFG_V30, 0, DIZID_SPAN(DEZ_NETCFG_V30, netMtu)},
        {"ipc31", PageNetwork, "DNS of one card (advanced dialog)",
         ChangeInDialog<CNetAdvanceSettings>("pAdvanceBtn", "m_plineEdit_DNS1", "8.8.8.8", "8.8.4.4"),
         DEZ_GET_NETCFG_V30, 0, DIZID_SPAN(DEZ_NETCFG_V30, netDns1)},
        {"dvr194", PageNetwork, "DNS of two cards (advanced dialog)",
         ChangeInDialog<CNetAdvanceSettings>("pAdvanceBtn", "m_plineEdit_DNS1", "8.8.8.8", "8.8.4.4"),
         DEZ_GET_NETCFG_MULTI, 0, DIZID_SPAN(DEZ_NETCFG_MULTI, cards[0].dns1)},
        {"dvr194", PageNetwork, "NTP interval (dialog)",
         ChangeInDialog<CNTPSettings>("pNTPBtn", "m_plineEdit_Time", "90", "95"), DEZ_GET_NTPCFG, 0,
         DIZID_SPAN(DEZ_NTPPARA, intervalMinutes)},
        {"dvr194", PageNetwork, "DDNS server (dialog)",
         ChangeInDialog<CDDNSSettings>("pDDNSBtn", "m_plineEdit_ServerName", "a.example", "b.example"),
         DEZ_GET_DDNSCFG_V30, 0, DIZID_SPAN(DEZ_DDNSPARA_V30, ddnsEntries)},
        {"dvr194", PageAlarm, "input name", ChangeField("m_plineEdit_AlarmInName", "Gate", "Gate 2"),
         DEZ_GET_ALARMINCFG_V30, 0, DIZID_SPAN(DEZ_ALARMINCFG_V30, name)},
        {"dvr194", PageAlarm, "input sensor", ChangeField("m_pcomboBox_AlarmInStatus"),
         DEZ_GET_ALARMINCFG_V30, 0, DIZID_SPAN(DEZ_ALARMINCFG_V30, sensorType)},
        {"dvr194", PageAlarm, "input handling (sub-dialog)", ChangeInAlarmActions("m_pcheckBox_Audio"),
         DEZ_GET_ALARMINCFG_V30, 0, DIZID_SPAN(DEZ_ALARMINCFG_V30, handlingMethods), ArmInput(0)},
        {"dvr194", PageAlarm, "input armed", ChangeField("m_pcheckBox_AlarmInEnable"), DEZ_GET_ALARMINCFG_V30,
         0, DIZID_SPAN(DEZ_ALARMINCFG_V30, armed)},
        {"dvr194", PageAlarm, "output delay", ChangeField("m_pcomboBox_AlarmOutDelay"),
         DEZ_GET_ALARMOUTCFG_V30, 0, tagSpan{4 + DEZ_NAME_LEN, 4}},
        {"dvr194", PageException, "exception audio", ChangeField("m_pExceptioncheckBox_Audio"),
         DEZ_GET_EXCEPTIONCFG_V30, 0, DIZID_SPAN(DEZ_EXCEPTION_V30, handles)},
        {"dvr194", PageException, "exception alarm output", ChangeField("m_pExceptioncheckBox_Alarmout"),
         DEZ_GET_EXCEPTIONCFG_V30, 0, DIZID_SPAN(DEZ_EXCEPTION_V30, handles)},
        {"dvr194", PageOther, "serial data bits", ChangeField("m_pcomboBox_Databits"), DEZ_GET_RS232CFG_V30,
         0, DIZID_SPAN(DEZ_RS232CFG_V30, ports[0].dataBits)},
        {"dvr194", PageOther, "serial work mode", ChangeField("m_pcomboBox_Model"), DEZ_GET_RS232CFG_V30, 0,
         DIZID_SPAN(DEZ_RS232CFG_V30, ports[0].workMode)},
        {"dvr194", PageOther, "serial rate", ChangeField("m_pcomboBox_bps"), DEZ_GET_RS232CFG_V30, 0,
         DIZID_SPAN(DEZ_RS232CFG_V30, ports[0].baudRate)},
        {"dvr194", PageOther, "DST bias", ChangeField("m_pComboBoxDSTBias"), DEZ_GET_ZONEANDDST, 0,
         DIZID_SPAN(DEZ_ZONEANDDST, dstBias)},
        {"dvr194", PageOther, "DST start month", ChangeField("m_pStartMonthComboBox"), DEZ_GET_ZONEANDDST, 0,
         DIZID_SPAN(DEZ_ZONEANDDST, dstStart.month)},
        {"dvr194", PageZeroChannel, "zero frame rate", ChangeField("m_pcomboBox_zero_rate"),
         DEZ_GET_ZEROCHANCFG, 1, DIZID_SPAN(tagDEZ_ZEROCHANCFG, frameRate)},
        {"dvr194", PageZeroChannel, "zero bitrate", ChangeField("m_pcomboBox_zero_bitrate"),
         DEZ_GET_ZEROCHANCFG, 1, DIZID_SPAN(tagDEZ_ZEROCHANCFG, videoBitrate)},
        {"atm87", PageATM, "ATM input mode", ChangeField("m_pcomboBox_InputMode"),
         DevWire::kRecordAtmFrameFormat, 0, DIZID_SPAN(tagDEZ_ATM_FRAMEFORMAT_V30, inputMode),
         AtmOnIpNetwork(),
         // the types offered follow the mode
         DIZID_SPAN(tagDEZ_ATM_FRAMEFORMAT_V30, protocolType)},
        {"atm87", PageATM, "ATM type", ChangeField("m_pcomboBox_ATM_Type"), DevWire::kRecordAtmFrameFormat, 0,
         DIZID_SPAN(tagDEZ_ATM_FRAMEFORMAT_V30, protocolType), AtmOnIpNetwork()},
        {"atm87", PageATM, "ATM port", ChangeField("m_plineEdit_Port", "7002", "7003"),
         DevWire::kRecordAtmFrameFormat, 0, DIZID_SPAN(tagDEZ_ATM_FRAMEFORMAT_V30, atmPort),
         AtmOnIpNetwork()},
    };
    for (const tagRoundTrip& row : rows)
    {
        SCOPED_TRACE(std::string(row.device) + " " + row.what);
        RoundTrip(row);
    }
}
