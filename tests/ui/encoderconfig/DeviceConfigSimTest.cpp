// The dialog on every device of the capability site, through the SDK: it opens, lists the pages
// the device's type offers, shows the device's own values, measures its network rates and
// writes nothing; saves reach the device, and its reset and reboot keys act on it.
#include "EncoderFixture.h"

#include "support/DevSimTestSuite.h"
#include "support/Pump.h"
#include "support/QtPrint.h"
#include "support/QuestionDriver.h"
#include "support/UiThreadWatch.h"

#include <QCheckBox>
#include <QFile>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstddef>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <optional>
#include <sstream>
#include <vector>

using namespace EncoderTest;

namespace
{
class CDeviceConfigSimTest : public Dizid::Test::CDevSimLoginSuite<Dizid::Test::tagCapabilitySite>
{
protected:
    std::unique_ptr<CDeviceConfig> Open(const std::string& device)
    {
        const int user = LoggedIn(device);
        tagEncoderDeviceCalls calls = tagEncoderDeviceCalls::Device();
        // The test's log-ins are the SDK's alone; the device manager does not hold them.
        calls.loginName = [](int) { return std::optional<std::string>("admin"); };
        calls.mayConfigure = [](int) { return true; };
        auto dialog = std::make_unique<CDeviceConfig>(user, nullptr, calls);
        EXPECT_TRUE(dialog->ShowDeviceInfo()) << device;
        return dialog;
    }

    unsigned long long ConfigWrites(const std::string& device)
    {
        const auto numbers = Dizid::Test::CDevSimProcess::AnswerNumbers(Sim().Command("cfgwrites " + device));
        return numbers.empty() ? ~0ull : numbers.back();
    }
};

struct tagSiteRow
{
    const char* device;
    const char* serial;
    // Status General Channels Network Alarm User HDD Exception Files Log Holiday Other Zero Resource ATM;
    // '.' where the device's capability documents decide.
    const char* pages;
};
} // namespace

TEST_F(CDeviceConfigSimTest, EveryDeviceOpensWithItsPagesAndWritesNothing)
{
    const tagSiteRow rows[] = {
        {"dvr194", "DZ7216HQ20200101CCWR000101", "111111111111.10"},
        {"dvr2301", "DZ8116HQ20200101CCWR000102", "1111.1111100.00"},
        {"nvr202", "DZ7608N20200101CCRR000103", "110111111101.00"},
        {"nvr200", "DZ9000N20200101CCRR000105", "110111111101.00"},
        {"ipc31", "DZ2CD2142F20200101CCCH000106", "110111111101.00"},
        {"enc11", "DZ6704HF20200101CCWR000109", "110111111101.00"},
        {"atm87", "DZ7204ATM20200101CCWR000110", "110111111101.01"},
        {"nvr199", "DZ9616NX8620200101CCRR000111", "111111111111.10"},
        {"dvrnodoc", "DZ7204HN20200101CCWR000116", "111111111111.10"},
        {"dvroverride", "DZ7204HO20200101CCWR000117", "111111111111010"},
        // PIR alarms alone bring the Alarm page; channels without a card choice still open.
        {"dvrpir", "DZ7204HP20200101CCWR000118", "111111111111.10"},
        {"dvrnonic", "DZ7204HS20200101CCWR000119", "111111111111.10"},
    };
    for (const tagSiteRow& row : rows)
    {
        Sim().Command(std::string("cfgwrites ") + row.device + " reset");
        auto dialog = Open(row.device);
        const std::string shown = ShownPages(*dialog);
        const std::string expected = row.pages;
        ASSERT_EQ(shown.size(), expected.size());
        for (size_t page = 0; page < shown.size(); ++page)
        {
            if (expected[page] != '.')
            {
                EXPECT_EQ(shown[page], expected[page]) << row.device << " page " << page << ": " << shown;
            }
        }
        EXPECT_EQ(Text(*dialog, "m_plineEdit_SerialNumber"), row.serial) << row.device;
        auto* list = Find<QListWidget>(*dialog, "m_pListWidget");
        for (int page = 0; page < list->count(); ++page)
            list->setCurrentRow(page);
        dialog->OnClose();
        EXPECT_EQ(ConfigWrites(row.device), 0u) << row.device;
    }
}

namespace
{
std::string RatesSite()
{
    return DIZID_ENCODER_RATES_SITE;
}

class CDeviceConfigRatesSimTest
    : public Dizid::Test::CDevSimLoginSuite<Dizid::Test::tagProfileSite<&RatesSite>>
{
protected:
    std::unique_ptr<CDeviceConfig> Open(const std::string& device)
    {
        tagEncoderDeviceCalls calls = tagEncoderDeviceCalls::Device();
        calls.loginName = [](int) { return std::optional<std::string>("admin"); };
        auto dialog = std::make_unique<CDeviceConfig>(LoggedIn(device), nullptr, calls);
        EXPECT_TRUE(dialog->ShowDeviceInfo()) << device;
        return dialog;
    }
};
} // namespace

TEST_F(CDeviceConfigRatesSimTest, BondedCardsShowTheirSum)
{
    auto dialog = Open("dvrbond");
    EXPECT_EQ(Text(*dialog, "label_36"), "bonding:");
    EXPECT_TRUE(Find(*dialog, "m_pLan2FlowLable")->isHidden());
    EXPECT_TRUE(Find(*dialog, "label_37")->isHidden());
    EXPECT_TRUE(DizidTest::PumpUntil([&] { return Text(*dialog, "m_pLan1FlowLable") == "Send:1500kbps"; }))
        << Text(*dialog, "m_pLan1FlowLable");
    EXPECT_EQ(Text(*dialog, "label_41"), "Rev:300kbps");
    dialog->OnClose();
}

TEST_F(CDeviceConfigRatesSimTest, TwoCardsShowARowEachUntilClosed)
{
    auto dialog = Open("dvrtwocards");
    EXPECT_EQ(Text(*dialog, "label_36"), "LAN1:");
    EXPECT_FALSE(Find(*dialog, "m_pLan2FlowLable")->isHidden());
    EXPECT_TRUE(DizidTest::PumpUntil(
        [&]
        {
            return Text(*dialog, "m_pLan1FlowLable") == "Send:1000kbps" &&
                   Text(*dialog, "m_pLan2FlowLable") == "Send:300kbps";
        }))
        << Text(*dialog, "m_pLan1FlowLable") << " " << Text(*dialog, "m_pLan2FlowLable");
    EXPECT_EQ(Text(*dialog, "label_41"), "Rev:200kbps");
    EXPECT_EQ(Text(*dialog, "label_42"), "Rev:40kbps");
    dialog->OnClose();
    // Stopped tests post nothing more: two report intervals pass without a reading.
    dialog->findChild<QLabel*>("m_pLan1FlowLable")->clear();
    dialog->findChild<QLabel*>("m_pLan2FlowLable")->clear();
    EXPECT_FALSE(DizidTest::PumpUntil(
        [&] {
            return !Text(*dialog, "m_pLan1FlowLable").isEmpty() ||
                   !Text(*dialog, "m_pLan2FlowLable").isEmpty();
        },
        std::chrono::milliseconds(2500)));
}

namespace
{
// The set commands the device received since the last question ("<command> <channel>" lines,
// then "ok <count>").
std::vector<unsigned long long> WrittenSince(Dizid::Test::CDevSimProcess& sim, const std::string& device)
{
    std::istringstream lines(sim.Command("cfgwrites " + device));
    std::vector<unsigned long long> commands;
    std::string line;
    while (std::getline(lines, line))
        if (!line.empty() && std::isdigit(static_cast<unsigned char>(line[0])))
            commands.push_back(std::stoull(line));
    return commands;
}
} // namespace

TEST_F(CDeviceConfigSimTest, SavedChangesWriteOnceAndADeniedRecordIsNamedAndRetried)
{
    Sim().Command("cfgwrites dvr194 reset");
    const std::vector<unsigned long long> deviceRecord = {DEZ_SET_DEVICECFG_V40};
    QStringList notices;
    {
        auto dialog = Open("dvr194");
        dialog->show();
        QObject::connect(dialog.get(), &CDeviceConfig::SignalNotice,
                         [&notices](const QString& text) { notices << text; });
        auto* list = Find<QListWidget>(*dialog, "m_pListWidget");
        list->setCurrentRow(1);
        Find<QLineEdit>(*dialog, "m_plineEdit_DeviceName")->setText("Saved by test");
        dialog->ClickSaveBtn();
        EXPECT_EQ(WrittenSince(Sim(), "dvr194"), deviceRecord);
        EXPECT_EQ(notices.last(), "Save successful.");
        dialog->ClickSaveBtn();
        EXPECT_TRUE(WrittenSince(Sim(), "dvr194").empty()) << "an unchanged save sends nothing";

        // The Network page: one record for one field.
        list->setCurrentRow(3);
        auto* httpPort = Find<QLineEdit>(*dialog, "m_plineEdit_HttpPort");
        httpPort->setText(QString::number(httpPort->text().toInt() + 1));
        {
            const auto question = DizidTest::AnswerQuestion(false);
            dialog->ClickSaveBtn();
        }
        EXPECT_EQ(WrittenSince(Sim(), "dvr194").size(), 1u);

        const std::string setDevice = std::to_string(DEZ_SET_DEVICECFG_V40);
        ASSERT_EQ(Sim().Command("deny dvr194 " + setDevice + " 29"), "ok");
        list->setCurrentRow(1);
        Find<QLineEdit>(*dialog, "m_plineEdit_DeviceName")->setText("Denied at first");
        dialog->ClickSaveBtn();
        EXPECT_TRUE(notices.last().endsWith("Save failed! Error item: General. General Param Configuration: "
                                            "Device operation failed."))
            << notices.last();
        WrittenSince(Sim(), "dvr194");
        ASSERT_EQ(Sim().Command("deny dvr194 " + setDevice + " off"), "ok");
        dialog->ClickSaveBtn();
        EXPECT_EQ(notices.last(), "Save successful.") << "the refused record is sent again";
        EXPECT_EQ(WrittenSince(Sim(), "dvr194"), deviceRecord);
    }
    // The device holds what was saved.
    auto again = Open("dvr194");
    Find<QListWidget>(*again, "m_pListWidget")->setCurrentRow(1);
    EXPECT_EQ(Text(*again, "m_plineEdit_DeviceName"), "Denied at first");
}

// A serial port's new work mode takes effect after a restart, so its save asks for one; other
// line settings do not; a refused write is named and asks nothing; the device keeps each value.
TEST_F(CDeviceConfigSimTest, ASerialWorkModeChangeAsksForARestart)
{
    const struct
    {
        const char* name;
        const char* box;
        const char* item;
        bool denied;
        bool restartAsked;
        const char* notice; // the save's last notice (after the device's name), empty when none
    } rows[] = {
        {"line speed", "m_pcomboBox_bps", "19200", false, false, "Save successful."},
        {"work mode refused", "m_pcomboBox_Model", "Control Panel", true, false,
         "Save failed! Error item: Other. Other Param Configuration: Device operation failed."},
        {"work mode", "m_pcomboBox_Model", "Control Panel", false, true, ""},
    };
    const std::string setPorts = std::to_string(DEZ_SET_RS232CFG_V30);
    QStringList notices;
    auto dialog = Open("dvr194");
    dialog->show();
    QObject::connect(dialog.get(), &CDeviceConfig::SignalNotice,
                     [&notices](const QString& text) { notices << text; });
    Find<QListWidget>(*dialog, "m_pListWidget")->setCurrentRow(qDizid::EncoderConfig::PageOther);
    for (const auto& row : rows)
    {
        notices.clear();
        if (row.denied)
        {
            ASSERT_EQ(Sim().Command("deny dvr194 " + setPorts + " 29"), "ok");
        }
        auto* box = Find<QComboBox>(*dialog, row.box);
        box->setCurrentIndex(box->findText(row.item));
        ASSERT_EQ(box->currentText(), row.item) << row.name;
        {
            const auto restart = DizidTest::OnDialog<CWarningDlg>(
                [](CWarningDlg* question) { question->reject(); }, std::chrono::seconds(2));
            dialog->ClickSaveBtn();
            EXPECT_EQ(restart.Answered(), row.restartAsked) << row.name;
        }
        if (row.notice[0] != '\0')
        {
            ASSERT_FALSE(notices.isEmpty()) << row.name;
            EXPECT_TRUE(notices.last().endsWith(row.notice)) << row.name << ": " << notices.last();
        }
        else
            EXPECT_TRUE(notices.isEmpty()) << row.name << ": " << notices.join(" | ");
        if (row.denied)
        {
            ASSERT_EQ(Sim().Command("deny dvr194 " + setPorts + " off"), "ok");
        }
    }
    dialog->OnClose();
    const auto ports = StateRecord<DEZ_RS232CFG_V30>(Sim().StateDir(), "dvr194", DEZ_GET_RS232CFG_V30);
    EXPECT_EQ(ports->ports[0].baudRate, 10u) << "19200";
    EXPECT_EQ(ports->ports[0].workMode, 1u) << "control panel";
    EXPECT_EQ(ports->ports[1].workMode, 3u) << "the second port as the device had it";
}

// The maintenance keys on a device: a factory reset empties what the device kept, and the reboot
// it offers (as the Reboot key) restarts the device, which notes it in its log.
TEST_F(CDeviceConfigSimTest, AResetEmptiesTheDeviceAndItsRebootRestartsIt)
{
    const std::string device = "enc11";
    const int user = LoggedIn(device);
    DEZ_NTPPARA ntp{};
    unsigned int returned = 0;
    ASSERT_TRUE(DizidTest::OffUiThread(
        [&]
        {
            if (!DEZ_GetDVRConfig(user, DEZ_GET_NTPCFG, 0, &ntp, sizeof ntp, &returned))
                return false;
            ntp.intervalMinutes = 77;
            return DEZ_SetDVRConfig(user, DEZ_SET_NTPCFG, 0, &ntp, sizeof ntp) != 0;
        }));
    const QString kept = QString::fromStdString(Sim().StateDir() + "/" + device + "/" +
                                                std::to_string(DEZ_GET_NTPCFG) + "_0.rec");
    ASSERT_TRUE(QFile::exists(kept));
    const auto logCount = [&]
    {
        const auto counts = Dizid::Test::CDevSimProcess::AnswerNumbers(Sim().Command("devlog " + device));
        return counts.empty() ? 0ull : counts.front();
    };
    const unsigned long long entriesBefore = logCount();
    QStringList notices;
    auto dialog = Open(device);
    dialog->show();
    QObject::connect(dialog.get(), &CDeviceConfig::SignalNotice,
                     [&notices](const QString& text) { notices << text; });
    {
        const auto no = DizidTest::AnswerQuestion(false);
        QTest::mouseClick(Find<QPushButton>(*dialog, "m_pDefaultBtn"), Qt::LeftButton);
        ASSERT_TRUE(no.Answered());
    }
    EXPECT_TRUE(QFile::exists(kept)) << "a declined reset keeps everything";
    {
        // Reset, then the reboot it offers once the reset is done.
        std::optional<DizidTest::CDialogAnswer> reboot;
        const auto yes = DizidTest::OnDialog<CWarningDlg>(
            [&reboot](CWarningDlg* question)
            {
                reboot.emplace(DizidTest::AnswerQuestion(true));
                // A reset is confirmed only by a click: Return cancels it.
                QTest::mouseClick(question->findChild<QPushButton*>(QStringLiteral("m_pConfirmBtn")),
                                  Qt::LeftButton);
            });
        QTest::mouseClick(Find<QPushButton>(*dialog, "m_pDefaultBtn"), Qt::LeftButton);
        ASSERT_TRUE(yes.Answered());
        ASSERT_TRUE(reboot && reboot->Answered()) << "the reboot offered";
    }
    EXPECT_EQ(notices, QStringList{"Reboot successful."});
    EXPECT_FALSE(QFile::exists(kept)) << "the reset emptied the device's records";
    EXPECT_EQ(logCount(), entriesBefore + 1) << "the device noted its reboot";
    dialog->OnClose();
}

namespace
{
// Where an edit lands on the device: the record (get and set command, channel) and the field's
// bytes in it.
struct tagEditedField
{
    unsigned int getCommand = 0;
    unsigned int setCommand = 0;
    int channel = 0;
    size_t offset = 0;
    size_t size = 0;
};

// One page's edit as a user makes it: the page, what changes, and where it lands (the channel
// filled in from the dialog when the page names it).
struct tagPageEdit
{
    int page;
    const char* what;
    std::function<void(CDeviceConfig&, tagEditedField&)> edit;
    tagEditedField field;
};

// The next item of a box the user can reach.
void ChooseNextItem(CDeviceConfig& dialog, const char* name)
{
    auto* box = Find<QComboBox>(dialog, name);
    ASSERT_TRUE(box->isEnabled() && box->isVisibleTo(&dialog)) << name;
    ASSERT_GE(box->count(), 2) << name;
    box->setCurrentIndex((box->currentIndex() + 1) % box->count());
}

template <class Record>
tagEditedField FieldOf(unsigned int getCommand, unsigned int setCommand, size_t offset, size_t size,
                       int channel = 0)
{
    EXPECT_LE(offset + size, sizeof(Record));
    return {getCommand, setCommand, channel, offset, size};
}

tagPageEdit GeneralName()
{
    return {qDizid::EncoderConfig::PageGeneral, "device name",
            [](CDeviceConfig& dialog, tagEditedField&)
            { Find<QLineEdit>(dialog, "m_plineEdit_DeviceName")->setText("Edited by the page test"); },
            FieldOf<DEZ_DEVICECFG_V40>(DEZ_GET_DEVICECFG_V40, DEZ_SET_DEVICECFG_V40,
                                       offsetof(DEZ_DEVICECFG_V40, devName), DEZ_NAME_LEN)};
}

// The HTTP port, in the record the device's network cards use.
tagPageEdit NetworkHttpPort(const tagEditedField& field)
{
    return {qDizid::EncoderConfig::PageNetwork, "HTTP port",
            [](CDeviceConfig& dialog, tagEditedField&)
            {
                auto* port = Find<QLineEdit>(dialog, "m_plineEdit_HttpPort");
                ASSERT_TRUE(port->isEnabled());
                port->setText(QString::number(port->text().toInt() == 8080 ? 8081 : 8080));
            },
            field};
}

const tagEditedField s_singleCardHttp = FieldOf<DEZ_NETCFG_V30>(
    DEZ_GET_NETCFG_V30, DEZ_SET_NETCFG_V30, offsetof(DEZ_NETCFG_V30, netHttpPort), sizeof(uint16_t));
const tagEditedField s_twoCardsHttp = FieldOf<DEZ_NETCFG_MULTI>(
    DEZ_GET_NETCFG_MULTI, DEZ_SET_NETCFG_MULTI, offsetof(DEZ_NETCFG_MULTI, httpPort), sizeof(uint16_t));

tagPageEdit AlarmOutDelay()
{
    return {qDizid::EncoderConfig::PageAlarm, "first alarm output's delay",
            [](CDeviceConfig& dialog, tagEditedField& field)
            {
                auto* outputs = Find<QComboBox>(dialog, "m_pcomboBox_AlarmOut");
                ASSERT_GT(outputs->count(), 0);
                outputs->setCurrentIndex(0);
                field.channel = outputs->itemData(0).toInt();
                ChooseNextItem(dialog, "m_pcomboBox_AlarmOutDelay");
            },
            FieldOf<DEZ_ALARMOUTCFG_V30>(DEZ_GET_ALARMOUTCFG_V30, DEZ_SET_ALARMOUTCFG_V30,
                                         offsetof(DEZ_ALARMOUTCFG_V30, delay), sizeof(uint32_t))};
}

tagPageEdit ExceptionAudio()
{
    return {
        qDizid::EncoderConfig::PageException, "audio warning of the shown exception",
        [](CDeviceConfig& dialog, tagEditedField& field)
        {
            auto* types = Find<QComboBox>(dialog, "m_pcomboBox_ExceptionType");
            ASSERT_GE(types->currentIndex(), 0);
            field.offset = offsetof(DEZ_EXCEPTION_V30, handles) +
                           sizeof(DEZ_EXCEPTION_HANDLE) * static_cast<size_t>(types->currentData().toInt());
            auto* audio = Find<QCheckBox>(dialog, "m_pExceptioncheckBox_Audio");
            ASSERT_TRUE(audio->isEnabled());
            audio->setChecked(!audio->isChecked());
        },
        FieldOf<DEZ_EXCEPTION_V30>(DEZ_GET_EXCEPTIONCFG_V30, DEZ_SET_EXCEPTIONCFG_V30, 0, sizeof(uint32_t))};
}

tagPageEdit OtherBaudRate()
{
    return {qDizid::EncoderConfig::PageOther, "first serial port's speed",
            [](CDeviceConfig& dialog, tagEditedField&) { ChooseNextItem(dialog, "m_pcomboBox_bps"); },
            FieldOf<DEZ_RS232CFG_V30>(DEZ_GET_RS232CFG_V30, DEZ_SET_RS232CFG_V30,
                                      offsetof(DEZ_RS232CFG_V30, ports), sizeof(uint32_t))};
}

tagPageEdit ZeroBitrate()
{
    return {qDizid::EncoderConfig::PageZeroChannel, "zero channel's bit rate",
            [](CDeviceConfig& dialog, tagEditedField&)
            { ChooseNextItem(dialog, "m_pcomboBox_zero_bitrate"); },
            FieldOf<tagDEZ_ZEROCHANCFG>(DEZ_GET_ZEROCHANCFG, DEZ_SET_ZEROCHANCFG,
                                        offsetof(tagDEZ_ZEROCHANCFG, videoBitrate), sizeof(uint32_t), 1)};
}

struct tagDevicePageEdits
{
    const char* device;
    std::vector<tagPageEdit> edits;
};

// The bytes a device answers for a record, or those it keeps in its state folder after a write.
std::vector<unsigned char> DeviceBytes(int user, const tagEditedField& field, size_t size)
{
    std::vector<unsigned char> bytes(size);
    unsigned int returned = 0;
    EXPECT_TRUE(DizidTest::OffUiThread(
        [&]
        {
            return DEZ_GetDVRConfig(user, field.getCommand, field.channel, bytes.data(),
                                    static_cast<unsigned int>(size), &returned);
        }))
        << field.getCommand;
    return bytes;
}

std::vector<unsigned char> KeptBytes(const std::string& stateDir, const std::string& device,
                                     const tagEditedField& field)
{
    std::ifstream file(stateDir + "/" + device + "/" + std::to_string(field.getCommand) + "_" +
                           std::to_string(field.channel) + ".rec",
                       std::ios::binary);
    return std::vector<unsigned char>((std::istreambuf_iterator<char>(file)),
                                      std::istreambuf_iterator<char>());
}

size_t RecordSizeOf(unsigned int getCommand)
{
    static const std::map<unsigned int, size_t> sizes = {
        {DEZ_GET_DEVICECFG_V40, sizeof(DEZ_DEVICECFG_V40)},
        {DEZ_GET_NETCFG_V30, sizeof(DEZ_NETCFG_V30)},
        {DEZ_GET_NETCFG_MULTI, sizeof(DEZ_NETCFG_MULTI)},
        {DEZ_GET_ALARMOUTCFG_V30, sizeof(DEZ_ALARMOUTCFG_V30)},
        {DEZ_GET_EXCEPTIONCFG_V30, sizeof(DEZ_EXCEPTION_V30)},
        {DEZ_GET_RS232CFG_V30, sizeof(DEZ_RS232CFG_V30)},
        {DEZ_GET_ZEROCHANCFG, sizeof(tagDEZ_ZEROCHANCFG)},
    };
    return sizes.at(getCommand);
}
} // namespace

// Each device of the site with one change on every page that saves: one save writes each page's
// record once, and the device keeps each record with that field alone changed.
TEST_F(CDeviceConfigSimTest, AChangePerPageIsKeptWithThatFieldAloneChanged)
{
    const std::vector<tagDevicePageEdits> devices = {
        {"dvr194",
         {GeneralName(), NetworkHttpPort(s_twoCardsHttp), AlarmOutDelay(), ExceptionAudio(), OtherBaudRate(),
          ZeroBitrate()}},
        {"nvr199",
         {GeneralName(), NetworkHttpPort(s_twoCardsHttp), AlarmOutDelay(), ExceptionAudio(),
          OtherBaudRate()}},
        {"nvr200",
         {GeneralName(), NetworkHttpPort(s_twoCardsHttp), AlarmOutDelay(), ExceptionAudio(),
          OtherBaudRate()}},
        {"nvr202",
         {GeneralName(), NetworkHttpPort(s_twoCardsHttp), AlarmOutDelay(), ExceptionAudio(),
          OtherBaudRate()}},
        {"dvr2301", {GeneralName(), NetworkHttpPort(s_singleCardHttp), ExceptionAudio()}},
        {"ipc31", {GeneralName(), NetworkHttpPort(s_singleCardHttp), AlarmOutDelay(), ExceptionAudio()}},
        {"enc11",
         {GeneralName(), NetworkHttpPort(s_singleCardHttp), AlarmOutDelay(), ExceptionAudio(),
          OtherBaudRate()}},
    };
    for (const tagDevicePageEdits& row : devices)
    {
        SCOPED_TRACE(row.device);
        const int user = LoggedIn(row.device);
        Sim().Command(std::string("cfgwrites ") + row.device + " reset");
        auto dialog = Open(row.device);
        dialog->show();
        QStringList notices;
        QObject::connect(dialog.get(), &CDeviceConfig::SignalNotice,
                         [&notices](const QString& text) { notices << text; });
        auto* list = Find<QListWidget>(*dialog, "m_pListWidget");
        std::vector<tagPageEdit> edits = row.edits;
        std::vector<std::vector<unsigned char>> before;
        for (tagPageEdit& edit : edits)
        {
            SCOPED_TRACE(edit.what);
            ASSERT_FALSE(list->item(edit.page)->isHidden());
            list->setCurrentRow(edit.page);
            edit.edit(*dialog, edit.field);
            if (::testing::Test::HasFatalFailure())
                return;
            before.push_back(DeviceBytes(user, edit.field, RecordSizeOf(edit.field.getCommand)));
        }
        {
            // A restart some changes ask for is declined: the records are kept all the same.
            const auto restart = DizidTest::OnDialog<CWarningDlg>(
                [](CWarningDlg* question) { question->reject(); }, std::chrono::seconds(2));
            dialog->ClickSaveBtn();
        }
        for (const QString& notice : notices)
            EXPECT_FALSE(notice.contains("failed")) << notice.toStdString();
        std::vector<unsigned long long> expectedWrites;
        for (const tagPageEdit& edit : edits)
            expectedWrites.push_back(edit.field.setCommand);
        std::vector<unsigned long long> written = WrittenSince(Sim(), row.device);
        std::sort(expectedWrites.begin(), expectedWrites.end());
        std::sort(written.begin(), written.end());
        EXPECT_EQ(written, expectedWrites) << "one write per page, nothing else";
        for (size_t i = 0; i < edits.size(); ++i)
        {
            const tagEditedField& field = edits[i].field;
            const std::vector<unsigned char> kept = KeptBytes(Sim().StateDir(), row.device, field);
            if (kept.size() != before[i].size())
            {
                ADD_FAILURE() << edits[i].what << ": " << kept.size() << " bytes kept";
                continue;
            }
            std::vector<size_t> changed;
            for (size_t at = 0; at < kept.size(); ++at)
                if (kept[at] != before[i][at])
                    changed.push_back(at);
            if (changed.empty())
            {
                ADD_FAILURE() << edits[i].what << " kept unchanged";
                continue;
            }
            EXPECT_GE(changed.front(), field.offset) << edits[i].what;
            EXPECT_LT(changed.back(), field.offset + field.size) << edits[i].what;
        }
        dialog->OnClose();
    }
}

// An account the device does not grant the remote parameter right: the save is refused before
// anything reaches the device.
TEST_F(CDeviceConfigSimTest, AnAccountWithoutTheParameterRightWritesNothing)
{
    const auto& end = Sim().Device("dvr194");
    std::string reason; // the SDK's last error is the logging-in thread's own
    const int user = DizidTest::OffUiThread(
        [&]
        {
            const int login = DEZ_Login_V30(end.address.c_str(), end.port, "operator", "dvr194-operator", nullptr);
            reason = login < 0 ? DEZ_GetErrorMsg(nullptr) : "";
            return login;
        });
    ASSERT_GE(user, 0) << reason;
    m_logins.push_back(user);
    tagEncoderDeviceCalls calls = tagEncoderDeviceCalls::Device();
    calls.loginName = [](int) { return std::optional<std::string>("operator"); };
    calls.mayConfigure = [](int) { return true; };
    auto dialog = std::make_unique<CDeviceConfig>(user, nullptr, calls);
    ASSERT_TRUE(dialog->ShowDeviceInfo());
    dialog->show();
    QStringList notices;
    QObject::connect(dialog.get(), &CDeviceConfig::SignalNotice,
                     [&notices](const QString& text) { notices << text; });
    Find<QListWidget>(*dialog, "m_pListWidget")->setCurrentRow(qDizid::EncoderConfig::PageGeneral);
    Find<QLineEdit>(*dialog, "m_plineEdit_DeviceName")->setText("Not the operator's to change");
    Sim().Command("cfgwrites dvr194 reset");
    dialog->ClickSaveBtn();
    ASSERT_FALSE(notices.isEmpty());
    EXPECT_TRUE(notices.last().endsWith("Save failed, Reason:No privilege.")) << notices.last();
    EXPECT_TRUE(WrittenSince(Sim(), "dvr194").empty());
    // The change is still pending: closing asks whether to leave it, and leaving writes nothing.
    {
        const auto leave = DizidTest::AnswerQuestion(true);
        dialog->OnClose();
        EXPECT_TRUE(leave.Answered());
    }
    EXPECT_TRUE(WrittenSince(Sim(), "dvr194").empty());
}
