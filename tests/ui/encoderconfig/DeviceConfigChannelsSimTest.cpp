// The Channels page's actions on a recorder of the capability site, through the SDK: IP channels
// removed, added and changed, a camera's address and password, the custom protocols and the zero
// channel's order, each read back from the simulator's state folder.
#include "EncoderFixture.h"
#include "EncoderShots.h"

#include "support/DevSimTestSuite.h"
#include "support/DialogDriver.h"
#include "support/Pump.h"
#include "support/QuestionDriver.h"
#include "support/StallProbe.h"
#include "ui/encoderconfig/channels/HolidayConfig.h"
#include "ui/encoderconfig/channels/IPCConfig.h"
#include "ui/encoderconfig/channels/IPCCustomProtocol.h"
#include "ui/encoderconfig/channels/IPCParameter.h"
#include "ui/encoderconfig/channels/IPCPawwsord.h"
#include "ui/encoderconfig/channels/RemoteControlSet.h"
#include "ui/encoderconfig/channels/ZeroOrder.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QTreeView>

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <fstream>
#include <iterator>
#include <memory>
#include <sstream>

using namespace EncoderTest;
using DizidTest::OnDialog;

namespace
{
constexpr int s_nChannelsPage = 2;
constexpr int s_nZeroPage = 12;

class CDeviceConfigChannelsSimTest : public Dizid::Test::CDevSimLoginSuite<Dizid::Test::tagCapabilitySite>
{
protected:
    std::unique_ptr<CDeviceConfig> Open(const std::string& device, int page)
    {
        Sim().Command("cfgwrites " + device + " reset");
        tagEncoderDeviceCalls calls = tagEncoderDeviceCalls::Device();
        calls.loginName = [](int) { return std::optional<std::string>("admin"); };
        calls.mayConfigure = [](int) { return true; };
        calls.deviceName = [device](int) { return QString::fromStdString(device); };
        auto dialog = std::make_unique<CDeviceConfig>(LoggedIn(device), nullptr, calls);
        EXPECT_TRUE(dialog->ShowDeviceInfo()) << device;
        QObject::connect(dialog.get(), &CDeviceConfig::SignalNotice,
                         [this](const QString& text) { m_notices << text; });
        dialog->show();
        Find<QListWidget>(*dialog, "m_pListWidget")->setCurrentRow(page);
        return dialog;
    }

    // The set commands the device received since the last question.
    std::vector<unsigned long long> Written(const std::string& device)
    {
        std::istringstream lines(Sim().Command("cfgwrites " + device));
        std::vector<unsigned long long> commands;
        std::string line;
        while (std::getline(lines, line))
            if (!line.empty() && std::isdigit(static_cast<unsigned char>(line[0])))
                commands.push_back(std::stoull(line));
        return commands;
    }

    // A record as the device keeps it in its state folder.
    template <class Record>
    std::unique_ptr<Record> Stored(const std::string& device, unsigned int slot, int channel)
    {
        return StateRecord<Record>(Sim().StateDir(), device, slot, channel);
    }

    QStringList m_notices;
};

template <class Widget>
Widget* Field(QWidget* dialog, const char* name)
{
    auto* widget = dialog->findChild<Widget*>(QString::fromLatin1(name));
    EXPECT_NE(widget, nullptr) << name;
    return widget;
}

// The IP channel dialog's method, address, port and password; the rest as the dialog offers.
void FillCamera(CIPCParameter* dialog, int method, const char* address, const char* port,
                const char* password)
{
    Field<QComboBox>(dialog, "m_pcomboBoxMode")->setCurrentIndex(method);
    Field<QLineEdit>(dialog, "m_plineEditAddr")->setText(QString::fromLatin1(address));
    Field<QLineEdit>(dialog, "m_plineEditPort")->setText(QString::fromLatin1(port));
    Field<QLineEdit>(dialog, "m_plineEditName")->setText(QStringLiteral("admin"));
    Field<QLineEdit>(dialog, "m_plineEditPass")->setText(QString::fromLatin1(password));
    Field<QLineEdit>(dialog, "m_plineEditChannelNO")->setText(QStringLiteral("1"));
}

std::string FieldString(const char* field, size_t size)
{
    return std::string(field, strnlen(field, size));
}

// The device's channel number of IP channel 0 on the recorder.
int FirstIpChannel(const tagDEZ_IPPARACFG_V40& record)
{
    return static_cast<int>(record.ipChanStart);
}
} // namespace

TEST_F(CDeviceConfigChannelsSimTest, IpChannelsAreRemovedAddedAndChangedOnTheRecorder)
{
    auto dialog = Open("nvr202", s_nChannelsPage);
    auto* digital = Find<QListWidget>(*dialog, "m_pDigitalView");
    ASSERT_EQ(digital->count(), 8);
    {
        // Every channel is in use: nothing opens.
        const auto none = OnDialog<CIPCParameter>([](CIPCParameter* ip) { ip->reject(); });
        dialog->AddIPC();
        EXPECT_FALSE(none.Answered());
        EXPECT_EQ(m_notices.last(), "Channel number already achieved maximum.");
    }
    digital->setCurrentRow(7);
    {
        const auto yes = DizidTest::AnswerQuestion(true);
        dialog->DeleteIPC();
        EXPECT_TRUE(yes.Answered());
    }
    ASSERT_EQ(digital->count(), 7);
    EXPECT_EQ(digital->currentRow(), 6);
    {
        const auto add = OnDialog<CIPCParameter>(
            [](CIPCParameter* ip)
            {
                // The recorder offers adding modes for this channel: the manual one is chosen.
                auto* modes = Field<QComboBox>(ip, "m_pcomboBoxNICType");
                EXPECT_TRUE(
                    DizidTest::PumpUntil([modes] { return modes->isVisible() && modes->count() == 2; }));
                modes->setCurrentIndex(modes->findData(1));
                FillCamera(ip, 0, "127.0.0.77", "8000", "cam-pass-1");
                ip->SlotSettings();
            });
        dialog->AddIPC();
        ASSERT_TRUE(add.Answered());
    }
    ASSERT_EQ(digital->count(), 8);
    EXPECT_EQ(digital->item(7)->text(), "IP Camera 08");
    dialog->ClickSaveBtn();
    EXPECT_EQ(m_notices.last(), "Save successful.");
    EXPECT_EQ(Written("nvr202"),
              (std::vector<unsigned long long>{DEZ_SET_IPPARACFG_V40, DEZ_SET_POE_CHANNEL_ADD_MODE}));
    {
        const int number =
            FirstIpChannel(*Stored<tagDEZ_IPPARACFG_V40>("nvr202", DEZ_GET_IPPARACFG_V40, 0)) + 7;
        EXPECT_EQ(Stored<tagDEZ_POE_CHANNEL_ADD_MODE>("nvr202", DEZ_GET_POE_CHANNEL_ADD_MODE, number)->mode,
                  1);
    }
    {
        const auto stored = Stored<tagDEZ_IPPARACFG_V40>("nvr202", DEZ_GET_IPPARACFG_V40, 0);
        const int device = stored->ipChanSources[7].direct.srcDevIndex - 1;
        ASSERT_GE(device, 0);
        const DEZ_IPDEVINFO& camera = stored->ipDevices[device];
        EXPECT_EQ(FieldString(camera.ipDevAddress.ipv4, 16), "127.0.0.77");
        EXPECT_EQ(FieldString(camera.ipDevPassword, 16), "cam-pass-1");
        EXPECT_EQ(camera.ipDevPort, 8000);
    }

    // The first channel by domain name; its stored password is never shown and stays.
    digital->setCurrentRow(0);
    {
        const auto modify = OnDialog<CIPCParameter>(
            [](CIPCParameter* ip)
            {
                EXPECT_TRUE(Field<QLineEdit>(ip, "m_plineEditPass")->text().isEmpty());
                FillCamera(ip, 1, "camera-one.invalid", "8001", "");
                ip->SlotSettings();
            });
        dialog->ModifyIPC();
        ASSERT_TRUE(modify.Answered());
    }
    // A camera another channel already takes keeps the dialog open.
    digital->setCurrentRow(1);
    {
        bool stayed = false;
        const auto duplicate = OnDialog<CIPCParameter>(
            [&stayed](CIPCParameter* ip)
            {
                FillCamera(ip, 0, "127.0.0.77", "8000", "");
                ip->SlotSettings();
                stayed = ip->isVisible() && ip->result() != QDialog::Accepted;
                ip->reject();
            });
        dialog->ModifyIPC();
        ASSERT_TRUE(duplicate.Answered());
        EXPECT_TRUE(stayed);
        EXPECT_EQ(digital->currentRow(), 1);
    }
    dialog->ClickSaveBtn();
    EXPECT_EQ(m_notices.last(), "Save successful.");
    EXPECT_EQ(Written("nvr202"), std::vector<unsigned long long>{DEZ_SET_IPPARACFG_V40});
    {
        const auto stored = Stored<tagDEZ_IPPARACFG_V40>("nvr202", DEZ_GET_IPPARACFG_V40, 0);
        const DEZ_IPDEVINFO& camera = stored->ipDevices[stored->ipChanSources[0].direct.srcDevIndex - 1];
        EXPECT_EQ(FieldString(camera.ipDevDomain, 64), "camera-one.invalid");
        EXPECT_EQ(camera.ipDevPort, 8001);
    }
    dialog->ClickSaveBtn();
    EXPECT_TRUE(Written("nvr202").empty()) << "an unchanged dialog sends nothing";
    dialog->OnClose();
}

TEST_F(CDeviceConfigChannelsSimTest, ACameraTakesItsAddressAndPasswordAtOnceAndAWrongOldOneIsNamed)
{
    auto dialog = Open("nvr202", s_nChannelsPage);
    auto* digital = Find<QListWidget>(*dialog, "m_pDigitalView");
    ASSERT_EQ(digital->count(), 8);
    // Give channel 3's camera a password first, through the channel dialog.
    digital->setCurrentRow(2);
    {
        const auto modify = OnDialog<CIPCParameter>(
            [](CIPCParameter* ip)
            {
                FillCamera(ip, 0, "127.0.0.83", "8000", "first-pass");
                ip->SlotSettings();
            });
        dialog->ModifyIPC();
        ASSERT_TRUE(modify.Answered());
    }
    {
        // The address dialog: its change is written at once with the page's pending record.
        const auto net = OnDialog<CIPCConfig>(
            [](CIPCConfig* config)
            {
                EXPECT_EQ(Field<QLineEdit>(config, "m_plineEdit_IP")->text(), "127.0.0.83");
                Field<QLineEdit>(config, "m_plineEdit_IP")->setText("127.0.0.84");
                Field<QLineEdit>(config, "m_plineEdit_Port")->setText("8010");
                config->SlotSettings();
            });
        dialog->OnShowIPCConfig();
        ASSERT_TRUE(net.Answered());
    }
    const auto record = Stored<tagDEZ_IPPARACFG_V40>("nvr202", DEZ_GET_IPPARACFG_V40, 0);
    const int number = FirstIpChannel(*record) + 2;
    {
        const auto written = Written("nvr202");
        EXPECT_EQ(written.size(), 2u);
        const auto net = Stored<tagDEZ_IPC_NETCFG>("nvr202", DEZ_SET_IPC_NETCFG, number);
        EXPECT_EQ(FieldString(net->ipv4Address, 16), "127.0.0.84");
        const uint16_t port = net->port;
        EXPECT_EQ(port, 8010);
        const DEZ_IPDEVINFO& camera = record->ipDevices[record->ipChanSources[2].direct.srcDevIndex - 1];
        EXPECT_EQ(FieldString(camera.ipDevAddress.ipv4, 16), "127.0.0.84");
        EXPECT_EQ(FieldString(camera.ipDevPassword, 16), "first-pass");
    }
    const auto password = [&dialog](const char* old, const char* fresh)
    {
        const auto change = OnDialog<CIPCPawwsord>(
            [old, fresh](CIPCPawwsord* box)
            {
                Field<QLineEdit>(box, "m_plineEdit_OldPassword")->setText(QString::fromLatin1(old));
                Field<QLineEdit>(box, "m_plineEdit_NewPassword")->setText(QString::fromLatin1(fresh));
                Field<QLineEdit>(box, "m_plineEdit_ConfirmPassword")->setText(QString::fromLatin1(fresh));
                box->SlotSettings();
            });
        dialog->OnShowIPCPasswordCfg();
        return change.Answered();
    };
    digital->setCurrentRow(2);
    ASSERT_TRUE(password("first-pass", "second-pass"));
    EXPECT_EQ(Written("nvr202"), std::vector<unsigned long long>{DEZ_SET_IPC_PASSWD});
    {
        const auto stored = Stored<tagDEZ_IPPARACFG_V40>("nvr202", DEZ_GET_IPPARACFG_V40, 0);
        const DEZ_IPDEVINFO& camera = stored->ipDevices[stored->ipChanSources[2].direct.srcDevIndex - 1];
        EXPECT_EQ(FieldString(camera.ipDevPassword, 16), "second-pass");
    }

    // A wrong old password: the refusal names the channel, the page's other change is written.
    digital->setCurrentRow(5);
    {
        const auto modify = OnDialog<CIPCParameter>(
            [](CIPCParameter* ip)
            {
                FillCamera(ip, 0, "127.0.0.86", "8000", "");
                ip->SlotSettings();
            });
        dialog->ModifyIPC();
        ASSERT_TRUE(modify.Answered());
    }
    digital->setCurrentRow(2);
    m_notices.clear();
    ASSERT_TRUE(password("not-the-one", "third-pass"));
    EXPECT_EQ(Written("nvr202"),
              (std::vector<unsigned long long>{DEZ_SET_IPPARACFG_V40, DEZ_SET_IPC_PASSWD}));
    EXPECT_TRUE(m_notices.filter("IP Camera 03").size() == 1) << m_notices.join('|').toStdString();
    ASSERT_FALSE(m_notices.isEmpty());
    EXPECT_TRUE(m_notices.last().contains("IPC Password")) << m_notices.last().toStdString();
    EXPECT_EQ(m_notices.filter("successful").size(), 0);
    const auto stored = Stored<tagDEZ_IPPARACFG_V40>("nvr202", DEZ_GET_IPPARACFG_V40, 0);
    const DEZ_IPDEVINFO& changed = stored->ipDevices[stored->ipChanSources[5].direct.srcDevIndex - 1];
    EXPECT_EQ(FieldString(changed.ipDevAddress.ipv4, 16), "127.0.0.86");
    const DEZ_IPDEVINFO& kept = stored->ipDevices[stored->ipChanSources[2].direct.srcDevIndex - 1];
    EXPECT_EQ(FieldString(kept.ipDevPassword, 16), "second-pass");
    // The refused change is still pending: closing asks, and is told not to save.
    const auto question = DizidTest::AnswerQuestion(false);
    dialog->OnClose();
}

TEST_F(CDeviceConfigChannelsSimTest, CustomProtocolsZeroOrderAndAnalogSwitchReachTheRecorder)
{
    auto dialog = Open("dvr194", s_nChannelsPage);
    {
        // Every one of the sixteen protocols renamed: each record written once.
        const auto protocols = OnDialog<CIPCCustomProtocol>(
            [](CIPCCustomProtocol* box)
            {
                QStringList warnings;
                box->m_showWarning = [&warnings](const QString& text) { warnings << text; };
                auto* list = Field<QComboBox>(box, "m_pCustomProcomboBox");
                for (int protocol = 0; protocol < list->count(); ++protocol)
                {
                    list->setCurrentIndex(protocol);
                    Field<QLineEdit>(box, "m_pProNamelineEdit")
                        ->setText(QStringLiteral("proto-%1").arg(protocol + 1));
                }
                QTest::keyClick(box, Qt::Key_Return);
                EXPECT_TRUE(warnings.isEmpty()) << warnings.join('|').toStdString();
            });
        dialog->OnShowCustomProCfg();
        ASSERT_TRUE(protocols.Answered());
    }
    // Analog channel 2 switched off: the device restarts itself after the save.
    auto* analog = Find<QListWidget>(*dialog, "m_pAnalogView");
    ASSERT_EQ(analog->count(), 4);
    analog->setCurrentRow(1);
    auto* switcher = Find<QPushButton>(*dialog, "m_pAnalogChannelBtn");
    EXPECT_EQ(switcher->text(), "Disable");
    dialog->SetAnalogChannel();
    EXPECT_EQ(switcher->text(), "Enable");

    // The zero channel's first window shows analog channel 3.
    Find<QListWidget>(*dialog, "m_pListWidget")->setCurrentRow(s_nZeroPage);
    auto* mode = Find<QComboBox>(*dialog, "m_pcomboBox_zero_mode");
    mode->setCurrentIndex(mode->findData(1)); // 2*2
    {
        const auto order = OnDialog<CZeroOrder>(
            [](CZeroOrder* box)
            {
                auto* first = Field<QComboBox>(box, "m_comboBox_1");
                first->setCurrentIndex(first->findData(3));
                QTest::keyClick(box, Qt::Key_Return);
            });
        dialog->ZeroChannelSet();
        ASSERT_TRUE(order.Answered());
    }
    dialog->ClickSaveBtn();
    EXPECT_TRUE(m_notices.contains("Save settings successful. Device is rebooting now..."))
        << m_notices.join('|').toStdString();
    const auto written = Written("dvr194");
    EXPECT_EQ(std::count(written.begin(), written.end(), DEZ_SET_CUSTOM_PRO_CFG), 16);
    EXPECT_EQ(std::count(written.begin(), written.end(), DEZ_SET_IPPARACFG_V40), 1);
    EXPECT_EQ(std::count(written.begin(), written.end(), DEZ_SET_ZERO_PREVIEWCFG), 1);
    for (int protocol = 1; protocol <= 16; ++protocol)
    {
        const auto stored = Stored<DEZ_CUSTOM_PROTOCAL>("dvr194", DEZ_GET_CUSTOM_PRO_CFG, protocol);
        EXPECT_EQ(FieldString(stored->protocolName, 16), "proto-" + std::to_string(protocol));
    }
    const auto channels = Stored<tagDEZ_IPPARACFG_V40>("dvr194", DEZ_GET_IPPARACFG_V40, 0);
    EXPECT_EQ(channels->analogEnabled[1], 0);
    EXPECT_EQ(channels->analogEnabled[0], 1);
    const auto zero = Stored<DEZ_PREVIEWCFG_V30>("dvr194", DEZ_GET_ZERO_PREVIEWCFG, 0);
    EXPECT_EQ(zero->splitMode, 1);
    EXPECT_EQ(zero->windowChannel[0], 3);
    dialog->OnClose();
}

TEST_F(CDeviceConfigChannelsSimTest, TourOfTheChannelPageDialogs)
{
    const CAppStyle style;
    auto dialog = Open("dvr194", s_nChannelsPage);
    auto* digital = Find<QListWidget>(*dialog, "m_pDigitalView");
    ASSERT_GT(digital->count(), 0);
    digital->setCurrentRow(0);
    const auto shoot = [](const char* name)
    {
        return [name](QDialog* shown)
        {
            ShootWindow(*shown, name);
            shown->reject();
        };
    };
    {
        const auto shot = OnDialog<CIPCParameter>(shoot("channels-ip-channel"));
        dialog->ModifyIPC();
        EXPECT_TRUE(shot.Answered());
    }
    {
        const auto shot = OnDialog<CIPCConfig>(shoot("channels-camera-address"));
        dialog->OnShowIPCConfig();
        EXPECT_TRUE(shot.Answered());
    }
    {
        const auto shot = OnDialog<CIPCPawwsord>(shoot("channels-camera-password"));
        dialog->OnShowIPCPasswordCfg();
        EXPECT_TRUE(shot.Answered());
    }
    {
        const auto shot = OnDialog<CIPCCustomProtocol>(shoot("channels-custom-protocols"));
        dialog->OnShowCustomProCfg();
        EXPECT_TRUE(shot.Answered());
    }
    Find<QListWidget>(*dialog, "m_pListWidget")->setCurrentRow(s_nZeroPage);
    {
        const auto shot = OnDialog<CZeroOrder>(shoot("channels-zero-order"));
        dialog->ZeroChannelSet();
        EXPECT_TRUE(shot.Answered());
    }
    dialog->OnClose();
    EXPECT_TRUE(Written("dvr194").empty()) << "cancelled dialogs change nothing";
}

namespace
{
constexpr int s_nHolidayPage = 10;

// The holiday editor on a row: switched on, named, by month over the given days of January.
void EditHoliday(CDeviceConfig& dialog, int row, const char* name, int firstDay, int lastDay, bool* stayed)
{
    const auto edit = OnDialog<CHolidayConfig>(
        [=](CHolidayConfig* editor)
        {
            Field<QCheckBox>(editor, "m_pChkBoxEnableHoliday")->setChecked(true);
            Field<QLineEdit>(editor, "m_pLEditHolidayName")->setText(QString::fromLatin1(name));
            Field<QComboBox>(editor, "m_pComboBoxMode")->setCurrentIndex(0);
            Field<QComboBox>(editor, "m_pStartMonthComboBox")->setCurrentIndex(0);
            Field<QComboBox>(editor, "m_pEndMonthComboBox")->setCurrentIndex(0);
            Field<QComboBox>(editor, "m_pStartDayComboBox")->setCurrentIndex(firstDay - 1);
            Field<QComboBox>(editor, "m_pEndDayComboBox")->setCurrentIndex(lastDay - 1);
            QTest::keyClick(editor, Qt::Key_Return);
            *stayed = editor->isVisible();
            if (*stayed)
                editor->reject();
        });
    auto* table = Find<QTreeView>(dialog, "m_pHolidayTreeView");
    const QModelIndex cell = table->model()->index(row, 5);
    QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, table->visualRect(cell).center());
    EXPECT_TRUE(edit.Answered()) << "row " << row;
}
} // namespace

TEST_F(CDeviceConfigChannelsSimTest, HolidaysAreWrittenOnceWhenChangedAndARefusedWriteIsRetried)
{
    auto dialog = Open("dvr194", s_nHolidayPage);
    auto* table = Find<QTreeView>(*dialog, "m_pHolidayTreeView");
    ASSERT_TRUE(DizidTest::PumpUntil(
        [table] { return table->model() != nullptr && table->model()->rowCount() == 32; }));
    bool stayed = true;
    EditHoliday(*dialog, 0, "New Year", 1, 2, &stayed);
    EXPECT_FALSE(stayed);
    EditHoliday(*dialog, 1, "Overlap", 2, 3, &stayed);
    EXPECT_TRUE(stayed) << "2-3 January crosses 1-2 January";
    dialog->ClickSaveBtn();
    EXPECT_EQ(m_notices.last(), "Save successful.");
    EXPECT_EQ(Written("dvr194"), std::vector<unsigned long long>{DEZ_SET_HOLIDAY_PARAM_CFG});
    {
        const auto stored = Stored<tagDEZ_HOLIDAY_PARAM_CFG>("dvr194", DEZ_GET_HOLIDAY_PARAM_CFG, 0);
        EXPECT_EQ(FieldString(stored->holidayEntries[0].holidayName, 32), "New Year");
        EXPECT_EQ(stored->holidayEntries[0].holidayEnabled, 1);
        EXPECT_EQ(stored->holidayEntries[1].holidayEnabled, 0);
    }
    dialog->ClickSaveBtn();
    EXPECT_TRUE(Written("dvr194").empty()) << "an unchanged table is not sent";

    const std::string setHoliday = std::to_string(DEZ_SET_HOLIDAY_PARAM_CFG);
    ASSERT_EQ(Sim().Command("deny dvr194 " + setHoliday + " 29"), "ok");
    EditHoliday(*dialog, 2, "Spring", 10, 12, &stayed);
    dialog->ClickSaveBtn();
    EXPECT_TRUE(m_notices.last().contains("Save failed! Error item:Holiday"))
        << m_notices.last().toStdString();
    Written("dvr194");
    ASSERT_EQ(Sim().Command("deny dvr194 " + setHoliday + " off"), "ok");
    dialog->ClickSaveBtn();
    EXPECT_EQ(m_notices.last(), "Save successful.") << "the refused table is sent again";
    EXPECT_EQ(Written("dvr194"), std::vector<unsigned long long>{DEZ_SET_HOLIDAY_PARAM_CFG});
    const auto stored = Stored<tagDEZ_HOLIDAY_PARAM_CFG>("dvr194", DEZ_GET_HOLIDAY_PARAM_CFG, 0);
    EXPECT_EQ(FieldString(stored->holidayEntries[2].holidayName, 32), "Spring");
    dialog->OnClose();
}

TEST_F(CDeviceConfigChannelsSimTest, RemoteControlCommandsReachARecorderAndAreRefusedWhereUnsupported)
{
    const auto stateFile = [](const std::string& device, unsigned int command)
    {
        return QString::fromStdString(Sim().StateDir() + "/" + device + "/" + std::to_string(command) +
                                      "_0.rec");
    };
    QStringList errors;
    {
        CRemoteControlSet remote(nullptr);
        remote.m_showError = [&errors](const QString& text) { errors << text; };
        remote.SetInfo(LoggedIn("dvr194"), [] { return true; });
        remote.show();
        auto* arm = Field<QPushButton>(&remote, "m_pBtnArmSet");
        auto* study = Field<QPushButton>(&remote, "m_pBtnStudySet");
        arm->click();
        EXPECT_TRUE(DizidTest::PumpUntil(
            [&] { return QFile::exists(stateFile("dvr194", DEZ_REMOTECONTROL_ALARM)); }));
        EXPECT_TRUE(DizidTest::PumpUntil([arm] { return arm->isEnabled(); }));
        Field<QComboBox>(&remote, "m_pcomboBoxArmType")->setCurrentIndex(1);
        arm->click();
        EXPECT_TRUE(DizidTest::PumpUntil(
            [&] { return QFile::exists(stateFile("dvr194", DEZ_REMOTECONTROL_DISALARM)); }));
        EXPECT_TRUE(DizidTest::PumpUntil([study] { return study->isEnabled(); }));
        study->click();
        EXPECT_TRUE(DizidTest::PumpUntil(
            [&] { return QFile::exists(stateFile("dvr194", DEZ_REMOTECONTROL_STUDY)); }));
        EXPECT_TRUE(DizidTest::PumpUntil([study] { return study->isEnabled(); }));
        Field<QComboBox>(&remote, "m_pcomboBoxStudyType")->setCurrentIndex(1);
        Field<QComboBox>(&remote, "m_pcomboBoxStudy")->setCurrentIndex(6);
        study->click();
        EXPECT_TRUE(DizidTest::PumpUntil(
            [&] { return QFile::exists(stateFile("dvr194", DEZ_WIRELESS_ALARM_STUDY)); }));
        EXPECT_TRUE(errors.isEmpty()) << errors.join('|').toStdString();
        const auto armed = Stored<tagDEZ_REMOTECONTROL_ALARM_PARAM>("dvr194", DEZ_REMOTECONTROL_ALARM, 0);
        const uint32_t flag = armed->commandFlag; // a packed record: copied, never referenced
        EXPECT_EQ(flag, 1u);
        EXPECT_EQ(
            Stored<tagDEZ_WIRELESS_ALARM_STUDY_PARAM>("dvr194", DEZ_WIRELESS_ALARM_STUDY, 0)->detectorIndex,
            7);
        EXPECT_TRUE(DizidTest::PumpUntil([study] { return study->isEnabled(); }));
    }
    // A recorder without remote controls refuses: the failure is shown, nothing kept.
    CRemoteControlSet remote(nullptr);
    remote.m_showError = [&errors](const QString& text) { errors << text; };
    remote.SetInfo(LoggedIn("nvr202"), [] { return true; });
    remote.show();
    Field<QPushButton>(&remote, "m_pBtnArmSet")->click();
    EXPECT_TRUE(DizidTest::PumpUntil([&errors] { return !errors.isEmpty(); }));
    EXPECT_FALSE(QFile::exists(stateFile("nvr202", DEZ_REMOTECONTROL_ALARM)));
    EXPECT_TRUE(
        DizidTest::PumpUntil([&remote] { return Field<QPushButton>(&remote, "m_pBtnArmSet")->isEnabled(); }));
}

TEST_F(CDeviceConfigChannelsSimTest, ARefreshOnAStalledRecorderKeepsTheWindowTurning)
{
    auto dialog = Open("dvr194", s_nChannelsPage);
    auto* analog = Find<QListWidget>(*dialog, "m_pAnalogView");
    ASSERT_GT(analog->count(), 2);
    analog->setCurrentRow(2);
    dialog->SetAnalogChannel();
    Sim().Command("stall dvr194 2000"); // each answer held back 2 s
    // While the device holds its answers the UI thread keeps taking timer ticks (the figures
    // of its pauses belong to the benchmark).
    int ticksWhileHeld = 0;
    QTimer watch;
    QObject::connect(&watch, &QTimer::timeout,
                     [&] { ticksWhileHeld += DizidTest::HoldsStalledAnswer(Sim(), "dvr194") ? 1 : 0; });
    watch.start(20);
    dialog->OnRefreshCamera();
    watch.stop();
    Sim().Command("stall dvr194 0");
    EXPECT_GE(ticksWhileHeld, 10) << "ticks while the device held an answer";
    const auto channels = Stored<tagDEZ_IPPARACFG_V40>("dvr194", DEZ_GET_IPPARACFG_V40, 0);
    EXPECT_EQ(channels->analogEnabled[2], 0) << "the refresh wrote the page";
    dialog->OnClose();
}
