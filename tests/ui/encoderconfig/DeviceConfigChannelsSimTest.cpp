// The encoder dialog's sub-dialogs on devices of the capability site, through the SDK: IP channels
// removed, added and changed (by address, domain, IP server and dynamic DNS), a camera's address and
// password, the custom protocols and the zero channel's order, alarm and auxiliary alarm linkage,
// the ATM frame format's slices, holidays, remote control and channel compression, each read back
// from the simulator's state folder.
#include "EncoderFixture.h"
#include "EncoderShots.h"
#include "EncoderToasts.h"

#include "platform/DevWire/DevWire.h"
#include "support/DevSimTestSuite.h"
#include "support/DialogDriver.h"
#include "support/Pump.h"
#include "support/QuestionDriver.h"
#include "support/StallProbe.h"
#include "support/UiThreadWatch.h"
#include "ui/encoderconfig/channels/AlarmAction.h"
#include "ui/encoderconfig/channels/AuxAlarmAction.h"
#include "ui/encoderconfig/channels/HolidayConfig.h"
#include "ui/encoderconfig/channels/IPCConfig.h"
#include "ui/encoderconfig/channels/IPCCustomProtocol.h"
#include "ui/encoderconfig/channels/IPCParameter.h"
#include "ui/encoderconfig/channels/IPCPawwsord.h"
#include "ui/encoderconfig/channels/PacketSet.h"
#include "ui/encoderconfig/channels/RemoteControlSet.h"
#include "ui/encoderconfig/channels/SCEServerCfgDlg.h"
#include "ui/encoderconfig/channels/TransactionSet.h"
#include "ui/encoderconfig/channels/TriggerSet.h"
#include "ui/encoderconfig/channels/ZeroOrder.h"
#include "ui/widgets/dialogs/tooltip/ToolTip.h"
#include "ui/widgets/views/view/TableView.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSpinBox>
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
    // The first PoE channel was taken off its port by hand.
    tagDEZ_POE_CHANNEL_ADD_MODE manual{};
    manual.size = sizeof manual;
    manual.mode = 1;
    const int user = LoggedIn("nvr202");
    ASSERT_TRUE(DizidTest::OffUiThread(
        [&] { return DEZ_SetDVRConfig(user, DEZ_SET_POE_CHANNEL_ADD_MODE, 33, &manual, sizeof manual); }));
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
    // The last channel sits on no PoE port: it may be removed, and is added without an adding mode.
    digital->setCurrentRow(7);
    EXPECT_TRUE(Find<QPushButton>(*dialog, "m_pDigitalRemBtn")->isEnabled());
    {
        const auto yes = DizidTest::AnswerQuestion(true);
        dialog->DeleteIPC();
        EXPECT_TRUE(yes.Answered());
    }
    ASSERT_EQ(digital->count(), 7);
    EXPECT_EQ(digital->currentRow(), 6);
    // A channel is free again: the refusal no longer stands in the dialog.
    auto* result = Find<QLabel>(*dialog, "m_pResultLabel");
    EXPECT_EQ(result->text(), "");
    EXPECT_TRUE(result->isHidden());
    {
        const auto add = OnDialog<CIPCParameter>(
            [](CIPCParameter* ip)
            {
                EXPECT_FALSE(Field<QComboBox>(ip, "m_pcomboBoxNICType")->isVisible());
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
    EXPECT_EQ(Written("nvr202"), std::vector<unsigned long long>{DEZ_SET_IPPARACFG_V40});
    {
        const auto stored = Stored<tagDEZ_IPPARACFG_V40>("nvr202", DEZ_GET_IPPARACFG_V40, 0);
        const int device = stored->ipChanSources[7].direct.srcDevIndex - 1;
        ASSERT_GE(device, 0);
        const DEZ_IPDEVINFO& camera = stored->ipDevices[device];
        EXPECT_EQ(FieldString(camera.ipDevAddress.ipv4, 16), "127.0.0.77");
        EXPECT_EQ(FieldString(camera.ipDevPassword, 16), "cam-pass-1");
        EXPECT_EQ(camera.ipDevPort, 8000);
    }

    // The first channel, on a PoE port: a camera by domain name, then handed back to its port; its
    // stored password is never shown, and a new address takes its password typed again.
    digital->setCurrentRow(0);
    EXPECT_FALSE(Find<QPushButton>(*dialog, "m_pDigitalRemBtn")->isEnabled()) << "a PoE channel stays";
    {
        const auto modify = OnDialog<CIPCParameter>(
            [](CIPCParameter* ip)
            {
                EXPECT_TRUE(Field<QLineEdit>(ip, "m_plineEditPass")->text().isEmpty());
                auto* modes = Field<QComboBox>(ip, "m_pcomboBoxNICType");
                auto* address = Field<QLineEdit>(ip, "m_plineEditAddr");
                EXPECT_TRUE(modes->isVisible());
                EXPECT_EQ(modes->count(), 2);
                EXPECT_TRUE(DizidTest::PumpUntil(
                    [modes, address] { return modes->currentData().toInt() == 1 && address->isEnabled(); }))
                    << "the recorder's manual mode is shown";
                FillCamera(ip, 1, "camera-one.invalid", "8001", "cam-pass-one");
                modes->setCurrentIndex(modes->findData(0));
                EXPECT_FALSE(address->isEnabled());
                ip->SlotSettings();
            });
        dialog->ModifyIPC();
        ASSERT_TRUE(modify.Answered());
    }
    // A camera another channel already takes keeps the dialog open.
    digital->setCurrentRow(1);
    {
        const tagToasts toasts;
        bool stayed = false;
        QString tip;
        const auto duplicate = OnDialog<CIPCParameter>(
            [&stayed, &tip](CIPCParameter* ip)
            {
                FillCamera(ip, 0, "127.0.0.77", "8000", "cam-pass-1");
                ip->SlotSettings();
                stayed = ip->isVisible() && ip->result() != QDialog::Accepted;
                tip = CToolTip::isVisible() ? CToolTip::text() : QString();
                CToolTip::HideTipImmediately();
                ip->reject();
            });
        dialog->ModifyIPC();
        ASSERT_TRUE(duplicate.Answered());
        EXPECT_TRUE(stayed);
        EXPECT_EQ(toasts.Last(), "This IP channel already exists.");
        EXPECT_EQ(tip, "This IP channel already exists.") << "said over the dialog too";
        EXPECT_EQ(digital->currentRow(), 1);
    }
    // Channel 7 goes, and takes a camera by its domain name.
    digital->setCurrentRow(6);
    {
        const auto yes = DizidTest::AnswerQuestion(true);
        dialog->DeleteIPC();
        ASSERT_TRUE(yes.Answered());
    }
    {
        const auto add = OnDialog<CIPCParameter>(
            [](CIPCParameter* ip)
            {
                EXPECT_EQ(Field<QComboBox>(ip, "m_pcomboBoxChannel")->currentData().toInt(), 6);
                FillCamera(ip, 1, "camera-seven.invalid", "8000", "cam-pass-7");
                ip->SlotSettings();
            });
        dialog->AddIPC();
        ASSERT_TRUE(add.Answered());
    }
    dialog->ClickSaveBtn();
    EXPECT_EQ(m_notices.last(), "Save successful.");
    EXPECT_EQ(Written("nvr202"),
              (std::vector<unsigned long long>{DEZ_SET_IPPARACFG_V40, DEZ_SET_POE_CHANNEL_ADD_MODE}));
    {
        const auto stored = Stored<tagDEZ_IPPARACFG_V40>("nvr202", DEZ_GET_IPPARACFG_V40, 0);
        const DEZ_IPDEVINFO& camera = stored->ipDevices[stored->ipChanSources[0].direct.srcDevIndex - 1];
        EXPECT_EQ(FieldString(camera.ipDevDomain, 64), "camera-one.invalid");
        EXPECT_EQ(camera.ipDevPort, 8001);
        const DEZ_IPDEVINFO& byDomain = stored->ipDevices[stored->ipChanSources[6].direct.srcDevIndex - 1];
        EXPECT_EQ(FieldString(byDomain.ipDevDomain, 64), "camera-seven.invalid");
        EXPECT_EQ(FieldString(byDomain.ipDevAddress.ipv4, 16), "0.0.0.0");
        EXPECT_EQ(FieldString(byDomain.ipDevPassword, 16), "cam-pass-7");
        const int number = FirstIpChannel(*stored);
        EXPECT_EQ(Stored<tagDEZ_POE_CHANNEL_ADD_MODE>("nvr202", DEZ_GET_POE_CHANNEL_ADD_MODE, number)->mode,
                  0);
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
                FillCamera(ip, 0, "127.0.0.86", "8000", "cam-pass-6");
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
    const auto question = DizidTest::AnswerCloseQuestion(CWarningDlg::CloseAnswer::Discard);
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
                // A refusal would keep the user on the protocol refused and the box open.
                auto* list = Field<QComboBox>(box, "m_pCustomProcomboBox");
                for (int protocol = 0; protocol < list->count(); ++protocol)
                {
                    list->setCurrentIndex(protocol);
                    EXPECT_EQ(list->currentIndex(), protocol);
                    Field<QLineEdit>(box, "m_pProNamelineEdit")
                        ->setText(QStringLiteral("proto-%1").arg(protocol + 1));
                }
                QTest::keyClick(box, Qt::Key_Return);
                EXPECT_EQ(box->result(), int(QDialog::Accepted));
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
    Written("dvr194"); // forgets the writes so far
    {
        // The switch restarts the recorder: the save asks first, and declined writes nothing.
        const auto declined = DizidTest::AnswerQuestion(false);
        dialog->ClickSaveBtn();
        ASSERT_TRUE(declined.Answered()) << "the recorder restarts without a question";
    }
    EXPECT_TRUE(Written("dvr194").empty());
    {
        const auto confirmed = DizidTest::AnswerQuestion(true);
        dialog->ClickSaveBtn();
        ASSERT_TRUE(confirmed.Answered());
    }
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

// The holiday editor on a row: switched on, named, by month over the given days of January.  A
// refused edit leaves in tip the tip shown over the editor.
void EditHoliday(CDeviceConfig& dialog, int row, const char* name, int firstDay, int lastDay, bool* stayed,
                 QString* tip = nullptr)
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
            if (tip != nullptr)
                *tip = CToolTip::isVisible() ? CToolTip::text() : QString();
            CToolTip::HideTipImmediately();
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
    QListWidgetItem* entry = Find<QListWidget>(*dialog, "m_pListWidget")->item(s_nHolidayPage);
    const QString title = entry->text();
    EditHoliday(*dialog, 0, "New Year", 1, 2, &stayed);
    EXPECT_FALSE(stayed);
    EXPECT_EQ(entry->text(), title + " *") << "the table differs";
    {
        const tagToasts toasts;
        QString tip;
        EditHoliday(*dialog, 1, "Overlap", 2, 3, &stayed, &tip);
        EXPECT_TRUE(stayed) << "2-3 January crosses 1-2 January";
        EXPECT_EQ(toasts.Last(), "The time cross.");
        EXPECT_EQ(tip, "The time cross.") << "said over the editor too";
    }
    dialog->ClickSaveBtn();
    EXPECT_EQ(m_notices.last(), "Save successful.");
    EXPECT_EQ(Written("dvr194"), std::vector<unsigned long long>{DEZ_SET_HOLIDAY_PARAM_CFG});
    EXPECT_EQ(entry->text(), title);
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
    EXPECT_TRUE(m_notices.last().contains("Save failed! Error item: Holiday."))
        << m_notices.last().toStdString();
    Written("dvr194");
    ASSERT_EQ(Sim().Command("deny dvr194 " + setHoliday + " off"), "ok");
    dialog->ClickSaveBtn();
    EXPECT_EQ(m_notices.last(), "Save successful.") << "the refused table is sent again";
    EXPECT_EQ(Written("dvr194"), std::vector<unsigned long long>{DEZ_SET_HOLIDAY_PARAM_CFG});
    const auto stored = Stored<tagDEZ_HOLIDAY_PARAM_CFG>("dvr194", DEZ_GET_HOLIDAY_PARAM_CFG, 0);
    EXPECT_EQ(FieldString(stored->holidayEntries[2].holidayName, 32), "Spring");

    // A holiday edited and not saved is asked about before the dialog closes (it was dropped
    // without a word); "no" closes without writing it.
    EditHoliday(*dialog, 3, "Summer", 20, 21, &stayed);
    {
        const auto no = DizidTest::AnswerQuestion(false);
        dialog->OnClose();
        EXPECT_TRUE(no.Answered());
    }
    EXPECT_TRUE(Written("dvr194").empty());
}

// A refresh writes the Channels page's share alone: a name typed on the General page and a holiday
// edited stay edits, shown and unsent, until the dialog's own save sends them.
TEST_F(CDeviceConfigChannelsSimTest, ARefreshWritesOnlyTheChannelsAndKeepsTheOtherPagesEdits)
{
    auto dialog = Open("dvr194", s_nHolidayPage);
    auto* table = Find<QTreeView>(*dialog, "m_pHolidayTreeView");
    ASSERT_TRUE(DizidTest::PumpUntil(
        [table] { return table->model() != nullptr && table->model()->rowCount() == 32; }));
    bool stayed = true;
    EditHoliday(*dialog, 0, "Kept", 1, 2, &stayed);
    ASSERT_FALSE(stayed);
    auto* pages = Find<QListWidget>(*dialog, "m_pListWidget");
    pages->setCurrentRow(1);
    auto* name = Find<QLineEdit>(*dialog, "m_plineEdit_DeviceName");
    name->setText("Typed before a refresh");
    pages->setCurrentRow(s_nChannelsPage);
    dialog->OnRefreshCamera();
    EXPECT_TRUE(Written("dvr194").empty()) << "only the Channels page's records, unchanged here";
    EXPECT_EQ(name->text(), "Typed before a refresh");
    EXPECT_TRUE(pages->item(1)->text().endsWith(" *")) << pages->item(1)->text().toStdString();
    EXPECT_TRUE(pages->item(s_nHolidayPage)->text().endsWith(" *"));

    dialog->ClickSaveBtn();
    EXPECT_EQ(m_notices.last(), "Save successful.");
    std::vector<unsigned long long> written = Written("dvr194");
    std::sort(written.begin(), written.end());
    std::vector<unsigned long long> expected = {DEZ_SET_DEVICECFG_V40, DEZ_SET_HOLIDAY_PARAM_CFG};
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(written, expected);
    const auto device = Stored<DEZ_DEVICECFG_V40>("dvr194", DEZ_GET_DEVICECFG_V40, 0);
    EXPECT_EQ(FieldString(device->devName, sizeof device->devName), "Typed before a refresh");
    const auto holidays = Stored<tagDEZ_HOLIDAY_PARAM_CFG>("dvr194", DEZ_GET_HOLIDAY_PARAM_CFG, 0);
    EXPECT_EQ(FieldString(holidays->holidayEntries[0].holidayName, 32), "Kept");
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
    {
        const auto restart = DizidTest::AnswerQuestion(true); // the switch restarts the recorder
        dialog->OnRefreshCamera();
        EXPECT_TRUE(restart.Answered());
    }
    watch.stop();
    Sim().Command("stall dvr194 0");
    EXPECT_GE(ticksWhileHeld, 10) << "ticks while the device held an answer";
    const auto channels = Stored<tagDEZ_IPPARACFG_V40>("dvr194", DEZ_GET_IPPARACFG_V40, 0);
    EXPECT_EQ(channels->analogEnabled[2], 0) << "the refresh wrote the page";
    dialog->OnClose();
}

namespace
{
// Chooses the adding method whose item data is given.
void ChooseMethod(CIPCParameter* dialog, int method)
{
    auto* methods = Field<QComboBox>(dialog, "m_pcomboBoxMode");
    methods->setCurrentIndex(methods->findData(method));
}
} // namespace

TEST_F(CDeviceConfigChannelsSimTest, APcRecorderReachesCamerasThroughAnIpServerAndTheDynamicDns)
{
    auto dialog = Open("pcnvr2301", s_nChannelsPage);
    auto* digital = Find<QListWidget>(*dialog, "m_pDigitalView");
    ASSERT_EQ(digital->count(), 4);
    // A recorder of this kind has no PoE ports: every channel may go.
    digital->setCurrentRow(0);
    EXPECT_TRUE(Find<QPushButton>(*dialog, "m_pDigitalRemBtn")->isEnabled());
    digital->setCurrentRow(3);
    {
        const auto yes = DizidTest::AnswerQuestion(true);
        dialog->DeleteIPC();
        ASSERT_TRUE(yes.Answered());
    }
    {
        const auto add = OnDialog<CIPCParameter>(
            [](CIPCParameter* ip)
            {
                EXPECT_EQ(Field<QComboBox>(ip, "m_pcomboBoxMode")->count(), 4);
                EXPECT_FALSE(Field<QComboBox>(ip, "m_pcomboBoxManufacturer")->isVisible());
                EXPECT_FALSE(Field<QComboBox>(ip, "m_pcomboBoxNICType")->isVisible());
                EXPECT_EQ(Field<QComboBox>(ip, "m_pcomboBoxChannel")->currentData().toInt(), 3);
                ChooseMethod(ip, 2);
                EXPECT_EQ(Field<QLineEdit>(ip, "m_plineEditPort")->text(), "7071");
                EXPECT_TRUE(Field<QLineEdit>(ip, "lineEditDeviceName")->isVisible());
                Field<QLineEdit>(ip, "lineEditServer")->setText("127.0.0.5");
                Field<QLineEdit>(ip, "lineEditDeviceName")->setText("cam-four");
                Field<QLineEdit>(ip, "lineEditSerial")->setText("DZ0004");
                Field<QLineEdit>(ip, "m_plineEditPass")->setText("server-pass");
                Field<QLineEdit>(ip, "m_plineEditChannelNO")->setText("2");
                ip->SlotSettings();
            });
        dialog->AddIPC();
        ASSERT_TRUE(add.Answered());
    }
    ASSERT_EQ(digital->count(), 4);
    digital->setCurrentRow(2);
    {
        const auto modify = OnDialog<CIPCParameter>(
            [](CIPCParameter* ip)
            {
                ChooseMethod(ip, 3);
                EXPECT_EQ(Field<QLineEdit>(ip, "m_plineEditPort")->text(), "80");
                EXPECT_FALSE(Field<QLineEdit>(ip, "lineEditServer")->text().isEmpty())
                    << "the service's own server is offered";
                EXPECT_TRUE(Field<QLineEdit>(ip, "lineEditDevDomain")->isVisible());
                Field<QLineEdit>(ip, "lineEditDevDomain")->setText("cam-three");
                Field<QLineEdit>(ip, "m_plineEditPass")->setText("dns-pass");
                Field<QLineEdit>(ip, "m_plineEditChannelNO")->setText("1");
                ip->SlotSettings();
            });
        dialog->ModifyIPC();
        ASSERT_TRUE(modify.Answered());
    }
    // The camera behind the IP server is renamed; channel 2 goes and takes one by the dynamic DNS.
    digital->setCurrentRow(3);
    {
        const auto modify = OnDialog<CIPCParameter>(
            [](CIPCParameter* ip)
            {
                EXPECT_EQ(Field<QComboBox>(ip, "m_pcomboBoxMode")->currentData().toInt(), 2);
                EXPECT_EQ(Field<QLineEdit>(ip, "lineEditDeviceName")->text(), "cam-four");
                Field<QLineEdit>(ip, "lineEditDeviceName")->setText("cam-four-b");
                ip->SlotSettings();
            });
        dialog->ModifyIPC();
        ASSERT_TRUE(modify.Answered());
    }
    digital->setCurrentRow(1);
    {
        const auto yes = DizidTest::AnswerQuestion(true);
        dialog->DeleteIPC();
        ASSERT_TRUE(yes.Answered());
    }
    {
        const auto add = OnDialog<CIPCParameter>(
            [](CIPCParameter* ip)
            {
                EXPECT_EQ(Field<QComboBox>(ip, "m_pcomboBoxChannel")->currentData().toInt(), 1);
                ChooseMethod(ip, 3);
                Field<QLineEdit>(ip, "lineEditDevDomain")->setText("cam-two");
                Field<QLineEdit>(ip, "m_plineEditChannelNO")->setText("1");
                ip->SlotSettings();
            });
        dialog->AddIPC();
        ASSERT_TRUE(add.Answered());
    }
    dialog->ClickSaveBtn();
    EXPECT_EQ(m_notices.last(), "Save successful.");
    EXPECT_EQ(Written("pcnvr2301"), std::vector<unsigned long long>{DEZ_SET_IPPARACFG_V40});
    {
        const auto stored = Stored<tagDEZ_IPPARACFG_V40>("pcnvr2301", DEZ_GET_IPPARACFG_V40, 0);
        const DEZ_STREAM_MODE& byServer = stored->ipChanSources[3];
        EXPECT_EQ(byServer.srcKind, DEZ_SOURCE_KIND_IPSERVER);
        EXPECT_EQ(FieldString(byServer.ipServer.serverAddress.ipv4, 16), "127.0.0.5");
        EXPECT_EQ(byServer.ipServer.serverPort, 7071);
        EXPECT_EQ(FieldString(byServer.ipServer.deviceName, 32), "cam-four-b");
        EXPECT_EQ(byServer.ipServer.nameLength, 10);
        EXPECT_EQ(FieldString(byServer.ipServer.serial, 48), "DZ0004");
        EXPECT_EQ(FieldString(byServer.ipServer.password, 16), "server-pass");
        EXPECT_EQ(byServer.ipServer.channel, 2);
        const DEZ_STREAM_MODE& byName = stored->ipChanSources[2];
        EXPECT_EQ(byName.srcKind, DEZ_SOURCE_KIND_VTDDNS);
        EXPECT_EQ(byName.vtDdns.serverPort, 80);
        EXPECT_EQ(FieldString(byName.vtDdns.deviceDomain, 32), "cam-three");
        EXPECT_EQ(byName.vtDdns.domainLength, 9);
        EXPECT_EQ(FieldString(byName.vtDdns.password, 16), "dns-pass");
        const DEZ_STREAM_MODE& added = stored->ipChanSources[1];
        EXPECT_EQ(added.srcKind, DEZ_SOURCE_KIND_VTDDNS);
        EXPECT_EQ(FieldString(added.vtDdns.deviceDomain, 32), "cam-two");
        EXPECT_EQ(added.vtDdns.channel, 1);
        // Channels behind a server are marked in use, with a number no direct channel carries.
        const DEZ_STREAM_MODE& direct = stored->ipChanSources[0];
        EXPECT_EQ(direct.srcKind, DEZ_SOURCE_KIND_DIRECT) << "the others untouched";
        for (const DEZ_STREAM_MODE* server : {&byServer, &added})
        {
            EXPECT_NE(server->direct.srcDevIndex, 0);
            EXPECT_NE(server->direct.srcDevIndex, direct.direct.srcDevIndex);
        }
    }
    // Opened again the channel shows its service and name, never its password.
    const QList<QListWidgetItem*> third = digital->findItems("IP Camera 03", Qt::MatchExactly);
    ASSERT_EQ(third.size(), 1);
    digital->setCurrentItem(third.front());
    {
        const auto again = OnDialog<CIPCParameter>(
            [](CIPCParameter* ip)
            {
                EXPECT_EQ(Field<QComboBox>(ip, "m_pcomboBoxMode")->currentData().toInt(), 3);
                EXPECT_EQ(Field<QLineEdit>(ip, "lineEditDevDomain")->text(), "cam-three");
                EXPECT_TRUE(Field<QLineEdit>(ip, "m_plineEditPass")->text().isEmpty());
                ip->reject();
            });
        dialog->ModifyIPC();
        ASSERT_TRUE(again.Answered());
    }
    dialog->ClickSaveBtn();
    EXPECT_TRUE(Written("pcnvr2301").empty()) << "a cancelled dialog sends nothing";
    dialog->OnClose();
}

namespace
{
constexpr int s_nAlarmPage = 4;

bool Checked(CTableView* list, int row)
{
    return list->SetIndex(row, 0, QModelIndex()).data(Qt::CheckStateRole).toInt() == Qt::Checked;
}
} // namespace

TEST_F(CDeviceConfigChannelsSimTest, AlarmInputLinkageLandsInTheInputRecordAtEachRowsPosition)
{
    auto dialog = Open("dvr194", s_nAlarmPage);
    {
        const auto link = OnDialog<CAlarmAction>(
            [](CAlarmAction* action)
            {
                Field<QCheckBox>(action, "m_pcheckBox_Audio")->setChecked(true);
                Field<QCheckBox>(action, "m_pcheckBox_Alarmout")->setChecked(true);
                auto* outputs = Field<CTableView>(action, "m_ptableWidget_Alarmout");
                ASSERT_GE(outputs->GetRowCount(), 2);
                EXPECT_EQ(outputs->GetText(1, 0), "A->2");
                outputs->SetCheckState(1, 0, true);
                auto* channels = Field<CTableView>(action, "m_ptableWidget_Record");
                ASSERT_EQ(channels->GetRowCount(), 6) << "four analog and two IP channels";
                channels->SetCheckState(2, 0, true);
                channels->SetCheckState(4, 0, true); // the first IP channel
                Field<QComboBox>(action, "m_pcomboBox_Channel")->setCurrentIndex(1);
                Field<QCheckBox>(action, "m_pcheckBox_Preset")->setChecked(true);
                Field<QSpinBox>(action, "m_pspinBox_Preset")->setValue(5);
                action->SaveAlarmActionInfo();
            });
        dialog->ShowAlarmInActionDlg();
        ASSERT_TRUE(link.Answered());
    }
    dialog->ClickSaveBtn();
    EXPECT_EQ(m_notices.last(), "Save successful.");
    EXPECT_EQ(Written("dvr194"), std::vector<unsigned long long>{DEZ_SET_ALARMINCFG_V30});
    const auto stored = Stored<DEZ_ALARMINCFG_V30>("dvr194", DEZ_GET_ALARMINCFG_V30, 0);
    const uint32_t handling = stored->handlingMethods;
    EXPECT_EQ(handling & 0x0A, 0x0Au) << "audio and alarm output";
    for (int position = 0; position < 96; ++position)
        EXPECT_EQ(stored->alarmOutputLinks[position], position == 1 ? 1 : 0) << "output " << position;
    EXPECT_EQ(stored->recordChannelLinks[2], 1);
    EXPECT_EQ(stored->recordChannelLinks[32], 1) << "the first IP channel at its own position";
    EXPECT_EQ(stored->recordChannelLinks[1], 0);
    EXPECT_EQ(stored->presetEnabled[1], 1);
    EXPECT_EQ(stored->presetNumber[1], 5);
    EXPECT_EQ(stored->presetEnabled[0], 0);
    dialog->OnClose();
}

TEST_F(CDeviceConfigChannelsSimTest, APcRecorderRecordsAtMostEightChannels)
{
    {
        auto dialog = Open("pcnvr2301", s_nAlarmPage);
        const auto link = OnDialog<CAlarmAction>(
            [](CAlarmAction* action)
            {
                auto* channels = Field<CTableView>(action, "m_ptableWidget_Record");
                ASSERT_EQ(channels->GetRowCount(), 12);
                for (int row = 0; row < 10; ++row)
                    channels->SetCheckState(row, 0, true);
                EXPECT_FALSE(Checked(channels, 8)) << "a ninth channel is not taken";
                EXPECT_TRUE(Field<QCheckBox>(action, "m_pcheckBox_Monitor")->isHidden());
                action->SaveAlarmActionInfo();
            });
        dialog->ShowAlarmInActionDlg();
        ASSERT_TRUE(link.Answered());
        dialog->ClickSaveBtn();
        EXPECT_EQ(m_notices.last(), "Save successful.");
        const auto stored = Stored<DEZ_ALARMINCFG_V30>("pcnvr2301", DEZ_GET_ALARMINCFG_V30, 0);
        int recorded = 0;
        for (uint8_t link : stored->recordChannelLinks)
            recorded += link != 0 ? 1 : 0;
        EXPECT_EQ(recorded, 8);
        EXPECT_EQ(stored->recordChannelLinks[7], 1);
        EXPECT_EQ(stored->recordChannelLinks[8], 0);
        dialog->OnClose();
    }
}

TEST_F(CDeviceConfigChannelsSimTest, ADecoderLinksOnlyHandlingAndItsOwnOutputs)
{
    auto dialog = Open("dec201", s_nAlarmPage);
    const auto link = OnDialog<CAlarmAction>(
        [](CAlarmAction* action)
        {
            EXPECT_TRUE(Field<CTableView>(action, "m_ptableWidget_Record")->isHidden());
            EXPECT_TRUE(Field<QComboBox>(action, "m_pcomboBox_Channel")->isHidden());
            EXPECT_TRUE(Field<QCheckBox>(action, "m_pcheckBox_Email")->isHidden());
            EXPECT_EQ(action->size(), QSize(380, 440));
            auto* outputs = Field<CTableView>(action, "m_ptableWidget_Alarmout");
            ASSERT_EQ(outputs->GetRowCount(), 2) << "the decoder's two alarm outputs";
            EXPECT_EQ(outputs->GetText(1, 0), "A->2");
            Field<QCheckBox>(action, "m_pcheckBox_Upcenter")->setChecked(true);
            Field<QCheckBox>(action, "m_pcheckBox_Alarmout")->setChecked(true);
            outputs->SetCheckState(1, 0, true);
            action->SaveAlarmActionInfo();
        });
    dialog->ShowAlarmInActionDlg();
    ASSERT_TRUE(link.Answered());
    dialog->ClickSaveBtn();
    EXPECT_EQ(m_notices.last(), "Save successful.");
    EXPECT_EQ(Written("dec201"), std::vector<unsigned long long>{DEZ_SET_ALARMINCFG_V30});
    const auto stored = Stored<DEZ_ALARMINCFG_V30>("dec201", DEZ_GET_ALARMINCFG_V30, 0);
    const uint32_t handling = stored->handlingMethods;
    EXPECT_EQ(handling & 0x0C, 0x0Cu) << "centre and alarm output";
    EXPECT_EQ(stored->alarmOutputLinks[0], 0);
    EXPECT_EQ(stored->alarmOutputLinks[1], 1);
    dialog->OnClose();
}

namespace
{
// The auxiliary alarm of a kind: its handling bits, outputs and channels as stored.
struct tagAuxStored
{
    uint32_t handling;
    uint8_t firstOutput;
    uint8_t secondChannel;
};

tagAuxStored AuxOf(const tagVLKIPC_AUX_ALARMCFG& record, int kind, int wireless)
{
    for (const DEZ_AUX_ALARM_ENTRY& entry : record.entries)
    {
        if (entry.alarmKind != kind)
            continue;
        switch (kind)
        {
        case CAuxAlarmAction::Pir:
            return {entry.settings.pir.handlingMethods, entry.settings.pir.alarmOutputLinks[0],
                    entry.settings.pir.recordChannelLinks[1]};
        case CAuxAlarmAction::Wireless:
        {
            const DEZ_WIRELESS_ALARM& alarm = entry.settings.wireless[wireless];
            return {alarm.handlingMethods, alarm.alarmOutputLinks[0], alarm.recordChannelLinks[1]};
        }
        default:
            return {entry.settings.emergency.handlingMethods, entry.settings.emergency.alarmOutputLinks[0],
                    entry.settings.emergency.recordChannelLinks[1]};
        }
    }
    return {0, 0, 0};
}
} // namespace

TEST_F(CDeviceConfigChannelsSimTest, EachAuxiliaryAlarmKindKeepsItsLinkageInItsOwnEntry)
{
    struct tagRow
    {
        const char* device;
        int kind;
        int wireless; // the wireless alarm chosen, for that kind
        const char* extraBox;
        uint32_t extraBit;
        bool outputs; // the device has alarm outputs of its own
    };
    const tagRow rows[] = {
        {"dvrpir", CAuxAlarmAction::Pir, 0, "m_pPicToFtpAlarmCheck", 0x200, false},
        {"dvr194", CAuxAlarmAction::Wireless, 2, "m_pWerelessAlarmCheck", 0x20, true},
        {"dvr194", CAuxAlarmAction::Emergency, 0, "m_pcheckBox_Upcenter", 0x4, true},
    };
    for (const tagRow& row : rows)
    {
        auto dialog = Open(row.device, s_nAlarmPage);
        auto* kinds = Find<QComboBox>(*dialog, "m_pcomboBox_AlarmType");
        kinds->setCurrentIndex(kinds->findData(row.kind));
        ASSERT_EQ(kinds->currentData().toInt(), row.kind) << row.device;
        if (row.kind == CAuxAlarmAction::Wireless)
            Find<QComboBox>(*dialog, "m_pcomboBox_AlarmInput")->setCurrentIndex(row.wireless);
        const auto link = OnDialog<CAuxAlarmAction>(
            [&row](CAuxAlarmAction* action)
            {
                Field<QCheckBox>(action, "m_pcheckBox_Audio")->setChecked(true);
                Field<QCheckBox>(action, row.extraBox)->setChecked(true);
                Field<QCheckBox>(action, "m_pcheckBox_Alarmout")->setChecked(true);
                auto* outputs = Field<CTableView>(action, "m_ptableWidget_Alarmout");
                EXPECT_EQ(outputs->GetRowCount() > 0, row.outputs);
                if (row.outputs)
                    outputs->SetCheckState(0, 0, true);
                Field<CTableView>(action, "m_ptableWidget_Record")->SetCheckState(1, 0, true);
                action->OnSaveActionInfo();
            });
        dialog->OnActionSet();
        ASSERT_TRUE(link.Answered()) << row.device << " kind " << row.kind;
        dialog->ClickSaveBtn();
        EXPECT_EQ(m_notices.last(), "Save successful.") << row.device << " kind " << row.kind;
        EXPECT_EQ(Written(row.device), std::vector<unsigned long long>{DEZ_SET_AUX_ALARMCFG});
        const auto stored = Stored<tagVLKIPC_AUX_ALARMCFG>(row.device, DEZ_GET_AUX_ALARMCFG, 1);
        const tagAuxStored aux = AuxOf(*stored, row.kind, row.wireless);
        EXPECT_EQ(aux.handling & (0x2 | 0x8 | row.extraBit), 0x2 | 0x8 | row.extraBit)
            << row.device << " kind " << row.kind;
        EXPECT_EQ(aux.firstOutput, row.outputs ? 1 : 0) << row.device << " kind " << row.kind;
        EXPECT_EQ(aux.secondChannel, 1) << row.device << " kind " << row.kind;
        if (row.kind == CAuxAlarmAction::Wireless)
        {
            EXPECT_EQ(AuxOf(*stored, row.kind, 0).handling, 0u) << "the other wireless alarms untouched";
        }
        dialog->OnClose();
    }
}

TEST_F(CDeviceConfigChannelsSimTest, ChannelCompressionKeepsACustomRateOf5000Kbps)
{
    Sim().Command("cfgwrites ipc31 reset");
    const auto open = [this](CSCEServerCfgDlg& compression)
    {
        compression.Init(LoggedIn("ipc31"));
        bool read = false;
        bool shown = false;
        compression.Show(
            [&](bool ok)
            {
                read = ok;
                shown = true;
            });
        compression.show();
        EXPECT_TRUE(DizidTest::PumpUntil([&shown] { return shown; }));
        return read;
    };
    {
        CSCEServerCfgDlg compression(nullptr);
        ASSERT_TRUE(open(compression));
        auto* rates = Field<QComboBox>(&compression, "m_pComboMaxBitrate");
        const int custom = rates->findData(-1);
        ASSERT_GE(custom, 0);
        rates->setCurrentIndex(custom);
        auto* rate = Field<QLineEdit>(&compression, "m_plineEditCustomiseMaxBitRate");
        EXPECT_TRUE(rate->isVisible());
        rate->setText("16385");
        compression.Save();
        EXPECT_TRUE(Written("ipc31").empty()) << "a rate beyond 16384 is refused";
        rate->setText("5000");
        compression.Save();
        EXPECT_TRUE(
            DizidTest::PumpUntil([&compression] { return compression.result() == QDialog::Accepted; }));
    }
    EXPECT_EQ(Written("ipc31"), std::vector<unsigned long long>{DEZ_SET_COMPRESSCFG_V30});
    const auto stored = Stored<DEZ_COMPRESSIONCFG_V30>("ipc31", DEZ_GET_COMPRESSCFG_V30, 1);
    const uint32_t bitrate = stored->main.videoBitrate;
    EXPECT_EQ(bitrate, 0x80000000u | (5000u << 10));
    CSCEServerCfgDlg again(nullptr);
    ASSERT_TRUE(open(again));
    EXPECT_EQ(Field<QComboBox>(&again, "m_pComboMaxBitrate")->currentData().toInt(), -1);
    EXPECT_EQ(Field<QLineEdit>(&again, "m_plineEditCustomiseMaxBitRate")->text(), "5000");
}

namespace
{
constexpr int s_nAtmPage = 14;
constexpr unsigned int s_nAtmFrameFormat = DevWire::kRecordAtmFrameFormat;

std::vector<uint8_t> AtmBytes(const tagDEZ_ATM_FRAMEFORMAT_V30& record)
{
    const auto* first = reinterpret_cast<const uint8_t*>(&record);
    return std::vector<uint8_t>(first, first + sizeof record);
}

// True when two records differ, and only in the bytes [first, end).
bool DiffersOnlyWithin(const std::vector<uint8_t>& before, const std::vector<uint8_t>& after, size_t first,
                       size_t end)
{
    for (size_t at = 0; at < before.size(); ++at)
        if (before[at] != after[at] && (at < first || at >= end))
            return false;
    return before != after;
}
} // namespace

TEST_F(CDeviceConfigChannelsSimTest, EachAtmDialogChangesOnlyItsSliceAndCancelNone)
{
    auto dialog = Open("atm87", s_nAtmPage);
    const auto confirmTransaction = [&dialog](const char* prefix)
    {
        const auto fields = OnDialog<CTransactionSet>(
            [prefix](CTransactionSet* box)
            {
                Field<QLineEdit>(box, "m_plineEditDisplay")->setText(QString::fromLatin1(prefix));
                box->OnSlotSettings();
            });
        dialog->OnClickTransactionSet();
        return fields.Answered();
    };
    const auto saved = [&]()
    {
        // An ATM change tells of its success in the restart question; declining keeps the device
        // up for the next step, and no failure is noticed.
        const auto restart = DizidTest::AnswerQuestion(false);
        m_notices.clear();
        dialog->ClickSaveBtn();
        EXPECT_TRUE(restart.Answered()) << "the restart question";
        EXPECT_TRUE(m_notices.isEmpty()) << m_notices.join('|').toStdString();
        EXPECT_EQ(Written("atm87"), std::vector<unsigned long long>{s_nAtmFrameFormat});
        return AtmBytes(*Stored<tagDEZ_ATM_FRAMEFORMAT_V30>("atm87", s_nAtmFrameFormat, 0));
    };
    ASSERT_TRUE(confirmTransaction("Card-1:"));
    const std::vector<uint8_t> first = saved();
    const auto* record = reinterpret_cast<const tagDEZ_ATM_FRAMEFORMAT_V30*>(first.data());
    EXPECT_EQ(FieldString(record->cardNumber.displayPrefix, 12), "Card-1:");
    EXPECT_EQ(record->reserved[0], 0xA5) << "the device's own bytes came back";
    EXPECT_EQ(FieldString(record->tradeActions[11].actionCode, 12), "A11");

    // Cancelled dialogs change nothing: nothing is sent.
    {
        const auto packet = OnDialog<CPacketSet>(
            [](CPacketSet* box)
            {
                Field<QLineEdit>(box, "m_plineEdit_Start_ID")->setText("BEGIN");
                box->reject();
            });
        dialog->OnClickPacketSet();
        ASSERT_TRUE(packet.Answered());
        const auto trigger = OnDialog<CTriggerSet>(
            [](CTriggerSet* box)
            {
                Field<QLineEdit>(box, "m_plineEdit_TimeDelay")->setText("30");
                box->reject();
            });
        dialog->OnClickChannelSet();
        ASSERT_TRUE(trigger.Answered());
        dialog->ClickSaveBtn();
        EXPECT_TRUE(Written("atm87").empty());
    }
    ASSERT_TRUE(confirmTransaction("Card-2:"));
    const std::vector<uint8_t> second = saved();
    EXPECT_TRUE(DiffersOnlyWithin(first, second, 264, 1632));
    EXPECT_TRUE(std::equal(first.begin() + 384 + 84 * 10, first.begin() + 384 + 84 * 12,
                           second.begin() + 384 + 84 * 10))
        << "trade actions 10 and 11 are never written";
    {
        const auto packet = OnDialog<CPacketSet>(
            [](CPacketSet* box)
            {
                Field<QLineEdit>(box, "m_plineEdit_Start_ID")->setText("BEGIN");
                QTest::keyClick(box, Qt::Key_Return);
            });
        dialog->OnClickPacketSet();
        ASSERT_TRUE(packet.Answered());
    }
    const std::vector<uint8_t> third = saved();
    EXPECT_TRUE(DiffersOnlyWithin(second, third, 192, 264));
    {
        const auto trigger = OnDialog<CTriggerSet>(
            [](CTriggerSet* box)
            {
                Field<QLineEdit>(box, "m_plineEdit_TimeDelay")->setText("30");
                box->SlotSettings();
            });
        dialog->OnClickChannelSet();
        ASSERT_TRUE(trigger.Answered());
    }
    const std::vector<uint8_t> fourth = saved();
    EXPECT_TRUE(DiffersOnlyWithin(third, fourth, 1632, 1712));
    const auto* last = reinterpret_cast<const tagDEZ_ATM_FRAMEFORMAT_V30*>(fourth.data());
    const uint32_t delay = last->trigger.delayTime;
    EXPECT_EQ(delay, 30u);
    dialog->OnClose();
}
