// The ATM page's actions and the Other and ATM pages' savers over stand-in device calls: the
// custom-protocol buttons, a dialog's slice copied back only when accepted, and a save that
// writes exactly the changed record.
#include "EncoderFixture.h"

#include "support/DialogDriver.h"
#include "support/QtPrint.h"
#include "support/QuestionDriver.h"
#include "ui/encoderconfig/channels/TriggerSet.h"
#include "ui/widgets/dialogs/tooltip/ToolTip.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>

#include <gtest/gtest.h>

using namespace EncoderTest;
using namespace qDizid::EncoderConfig;

namespace
{
constexpr int s_nAtmSaveUser = 16;
constexpr int s_nAtmDeviceType = 87;

std::unique_ptr<tagDEZ_ATM_PROTOCOL> AtmSaveProtocols()
{
    auto protocols = std::make_unique<tagDEZ_ATM_PROTOCOL>();
    std::memset(protocols.get(), 0, sizeof(*protocols));
    protocols->netIntercept.count = 1;
    protocols->netIntercept.protocols[0] = {1, "NET-A"};
    protocols->serialIntercept.count = 1;
    protocols->serialIntercept.protocols[0] = {20, "SERIAL-TEXT"};
    protocols->custom.code = 255;
    return protocols;
}

DEZ_ZONEANDDST DaylightSaving()
{
    DEZ_ZONEANDDST zone;
    std::memset(&zone, 0, sizeof(zone));
    zone.dstEnabled = 1;
    zone.dstBias = 60;
    zone.dstStart = {2, 4, 0, 2, 17};
    zone.dstEnd = {9, 4, 0, 3, 45};
    return zone;
}
class CDeviceConfigAtmOtherSaveTest : public ::testing::Test
{
protected:
    std::unique_ptr<CDeviceConfig> OpenPage(int page)
    {
        DEZ_DEVICECFG_V40 device = DeviceRecord(s_nAtmDeviceType);
        device.devCounts[DEZ_DEVCOUNT_ANALOG] = 4;
        device.devCounts[DEZ_DEVCOUNT_FIRST_CHANNEL] = 1;
        m_sim.records.Seed(DEZ_GET_DEVICECFG_V40, 0, device);
        auto dialog = std::make_unique<CDeviceConfig>(s_nAtmSaveUser, nullptr, m_sim.Bind());
        EXPECT_TRUE(dialog->ShowDeviceInfo());
        QObject::connect(dialog.get(), &CDeviceConfig::SignalNotice,
                         [this](const QString& text) { m_notices << text; });
        auto* list = Find<QListWidget>(*dialog, "m_pListWidget");
        EXPECT_FALSE(list->item(page)->isHidden()) << page;
        list->setCurrentRow(page);
        return dialog;
    }

    tagDeviceStandIns m_sim;
    QStringList m_notices;
};
} // namespace

// "Customize" offers the three dialogs; the trigger dialog's slice returns only when accepted;
// the save writes the ATM record alone and asks for the restart it needs.
TEST_F(CDeviceConfigAtmOtherSaveTest, AtmCustomProtocolDialogsAndTheSave)
{
    auto format = std::make_unique<tagDEZ_ATM_FRAMEFORMAT_V30>();
    std::memset(format.get(), 0, sizeof(*format));
    format->enabled = 1;
    format->protocolType = 255;
    SetText(format->atmAddress, sizeof(format->atmAddress), "10.0.0.9");
    format->trigger.triggerChannels[0] = 1;
    m_sim.records.Seed(tagEncoderDeviceCalls::s_nAtmFrameRecord, 0, *format);
    m_sim.records.Link(tagEncoderDeviceCalls::s_nAtmFrameRecord, tagEncoderDeviceCalls::s_nAtmFrameRecord);
    m_sim.records.Seed(tagEncoderDeviceCalls::s_nAtmProtocolRecord, 0, *AtmSaveProtocols());
    auto dialog = OpenPage(PageATM);
    const char* const buttons[] = {"m_pButton_Packet_Set", "m_pButton_Transaction_Set",
                                   "m_pButton_Channel_Set"};
    for (const char* button : buttons)
        EXPECT_TRUE(Find<QPushButton>(*dialog, button)->isEnabled()) << button;
    Find<QComboBox>(*dialog, "m_pcomboBox_ATM_Type")->setCurrentIndex(0);
    for (const char* button : buttons)
        EXPECT_FALSE(Find<QPushButton>(*dialog, button)->isEnabled()) << "a named protocol: " << button;
    Find<QComboBox>(*dialog, "m_pcomboBox_ATM_Type")->setCurrentIndex(1);
    ASSERT_TRUE(Find<QPushButton>(*dialog, "m_pButton_Channel_Set")->isEnabled());
    {
        const auto cancel = DizidTest::OnDialog<CTriggerSet>(
            [](CTriggerSet* trigger)
            {
                trigger->m_struTrigger.delayTime = 99;
                trigger->reject();
            });
        Find<QPushButton>(*dialog, "m_pButton_Channel_Set")->click();
        ASSERT_TRUE(cancel.Answered());
    }
    EXPECT_FALSE(dialog->IsDirty());
    {
        const auto accept = DizidTest::OnDialog<CTriggerSet>(
            [](CTriggerSet* trigger)
            {
                EXPECT_EQ(trigger->m_struTrigger.triggerChannels[0], 1) << "the record's slice";
                EXPECT_EQ(trigger->m_iChannelCount, 4);
                EXPECT_EQ(trigger->m_iStartChannelNumber, 1);
                trigger->m_struTrigger.triggerChannels[3] = 1;
                trigger->m_struTrigger.delayTime = 30;
                trigger->done(QDialog::Accepted);
            });
        Find<QPushButton>(*dialog, "m_pButton_Channel_Set")->click();
        ASSERT_TRUE(accept.Answered());
    }
    {
        const auto reboot = DizidTest::AnswerQuestion(false);
        dialog->ClickSaveBtn();
        EXPECT_TRUE(reboot.Answered()) << "a written ATM record takes effect after a restart";
    }
    ASSERT_EQ(m_sim.records.Writes().size(), 1u);
    format->trigger.triggerChannels[3] = 1;
    format->trigger.delayTime = 30;
    const auto stored =
        m_sim.records.Stored<tagDEZ_ATM_FRAMEFORMAT_V30>(tagEncoderDeviceCalls::s_nAtmFrameRecord, 0);
    EXPECT_EQ(std::memcmp(&stored, format.get(), sizeof(stored)), 0) << "the trigger alone changed";
    dialog->ClickSaveBtn();
    EXPECT_EQ(m_sim.records.Writes().size(), 1u) << "an unchanged save sends nothing";
}

// The Other page's saver: a changed daylight-saving hour writes that record alone, with its
// minutes as the device sent them; the serial ports stay unwritten.
TEST_F(CDeviceConfigAtmOtherSaveTest, OtherSavesTheChangedDaylightSavingTime)
{
    DEZ_RS232CFG_V30 ports;
    std::memset(&ports, 0, sizeof(ports));
    ports.ports[0] = {9, 3, 1, 2, 1, 1};
    m_sim.records.Seed(DEZ_GET_RS232CFG_V30, 0, ports);
    DEZ_ZONEANDDST zone = DaylightSaving();
    m_sim.records.Seed(DEZ_GET_ZONEANDDST, 0, zone);
    m_sim.records.Link(DEZ_GET_ZONEANDDST, DEZ_SET_ZONEANDDST);
    m_sim.records.Link(DEZ_GET_RS232CFG_V30, DEZ_SET_RS232CFG_V30);
    auto dialog = OpenPage(PageOther);
    dialog->ClickSaveBtn();
    EXPECT_TRUE(m_sim.records.Writes().empty()) << "shown and saved unchanged";
    Find<QSpinBox>(*dialog, "m_pspinBoxStartHour")->setValue(4);
    dialog->ClickSaveBtn();
    ASSERT_EQ(m_sim.records.Writes().size(), 1u);
    EXPECT_EQ(m_sim.records.Writes()[0].command, unsigned(DEZ_SET_ZONEANDDST));
    zone.dstStart.hour = 4;
    const DEZ_ZONEANDDST stored = m_sim.records.Stored<DEZ_ZONEANDDST>(DEZ_GET_ZONEANDDST, 0);
    EXPECT_EQ(std::memcmp(&stored, &zone, sizeof(stored)), 0);
    EXPECT_EQ(m_notices.last(), "Save successful.");
}

// Equal months are refused over the daylight-saving tab as a notice, whichever page Save was
// pressed on; with daylight saving off the months are not compared and the switch alone is stored.
TEST_F(CDeviceConfigAtmOtherSaveTest, OtherDaylightSavingMonthsRefusedAsANotice)
{
    DEZ_ZONEANDDST zone = DaylightSaving();
    m_sim.records.Seed(DEZ_GET_ZONEANDDST, 0, zone);
    m_sim.records.Link(DEZ_GET_ZONEANDDST, DEZ_SET_ZONEANDDST);
    auto dialog = OpenPage(PageOther);
    auto* list = Find<QListWidget>(*dialog, "m_pListWidget");
    auto* tabs = Find<QTabWidget>(*dialog, "m_pTabWidgetOther");
    tabs->setCurrentIndex(0);
    Find<QComboBox>(*dialog, "m_pEndMonthComboBox")->setCurrentIndex(2);
    list->setCurrentRow(PageStatus);
    dialog->ClickSaveBtn();
    EXPECT_TRUE(m_sim.records.Writes().empty());
    EXPECT_EQ(m_notices,
              QStringList{"The month of DST start time and end time are the same. Operation failed."});
    EXPECT_EQ(list->currentRow(), PageOther);
    EXPECT_EQ(tabs->currentIndex(), tabs->count() - 1);

    m_notices.clear();
    Find<QCheckBox>(*dialog, "m_pChkBoxEnableDST")->setChecked(false);
    dialog->ClickSaveBtn();
    EXPECT_EQ(m_notices.value(0), "Save successful.");
    zone.dstEnabled = 0;
    zone.dstEnd.month = 2;
    const DEZ_ZONEANDDST stored = m_sim.records.Stored<DEZ_ZONEANDDST>(DEZ_GET_ZONEANDDST, 0);
    EXPECT_EQ(std::memcmp(&stored, &zone, sizeof(stored)), 0);
}

// The serial rows follow the port chosen: each port keeps its own edits, the entry is marked
// while they differ from the device's, and one save writes both.
TEST_F(CDeviceConfigAtmOtherSaveTest, OtherSerialRowsFollowTheChosenPort)
{
    DEZ_RS232CFG_V30 ports;
    std::memset(&ports, 0, sizeof(ports));
    ports.ports[0] = {9, 3, 0, 0, 0, 1};
    ports.ports[1] = {5, 2, 1, 1, 0, 2};
    m_sim.records.Seed(DEZ_GET_RS232CFG_V30, 0, ports);
    m_sim.records.Link(DEZ_GET_RS232CFG_V30, DEZ_SET_RS232CFG_V30);
    m_sim.records.Seed(DEZ_GET_ZONEANDDST, 0, DaylightSaving());
    auto dialog = OpenPage(PageOther);
    QListWidgetItem* entry = Find<QListWidget>(*dialog, "m_pListWidget")->item(PageOther);
    const QString title = entry->text();
    auto* port = Find<QComboBox>(*dialog, "m_pcomboBox_COM");
    auto* rate = Find<QComboBox>(*dialog, "m_pcomboBox_bps");
    auto* parity = Find<QComboBox>(*dialog, "m_pcomboBox_Parity");
    ASSERT_EQ(rate->currentData().toInt(), 9);
    rate->setCurrentIndex(rate->findData(12));
    EXPECT_EQ(entry->text(), title + " *");
    port->setCurrentIndex(1);
    EXPECT_EQ(rate->currentData().toInt(), 5) << "the second port's own rate";
    EXPECT_EQ(parity->currentData().toInt(), 1);
    parity->setCurrentIndex(parity->findData(2));
    port->setCurrentIndex(0);
    EXPECT_EQ(rate->currentData().toInt(), 12) << "the first port's edit kept";
    EXPECT_EQ(parity->currentData().toInt(), 0);
    dialog->ClickSaveBtn();
    ASSERT_EQ(m_sim.records.Writes().size(), 1u);
    ports.ports[0].baudRate = 12;
    ports.ports[1].parity = 2;
    const DEZ_RS232CFG_V30 stored = m_sim.records.Stored<DEZ_RS232CFG_V30>(DEZ_GET_RS232CFG_V30, 0);
    EXPECT_EQ(std::memcmp(&stored, &ports, sizeof(stored)), 0);
    EXPECT_EQ(entry->text(), title);
}

namespace
{
std::unique_ptr<tagDEZ_ATM_FRAMEFORMAT_V30> AtmFormat(uint8_t enabled)
{
    auto format = std::make_unique<tagDEZ_ATM_FRAMEFORMAT_V30>();
    std::memset(format.get(), 0, sizeof(*format));
    format->enabled = enabled;
    format->inputMode = 0;
    format->protocolType = 1;
    format->atmPort = 7000;
    SetText(format->atmAddress, sizeof(format->atmAddress), "10.0.0.9");
    return format;
}
} // namespace

// The address is checked in its own mode, with ATM input on or off; what passes is stored as
// typed, whichever page Save was pressed on.
TEST_F(CDeviceConfigAtmOtherSaveTest, AtmAddressCheckedInItsMode)
{
    const struct
    {
        const char* what;
        bool enabled;
        int mode;
        const char* typed;
        bool refused;
    } cases[] = {
        {"three numbers", true, 0, "10.0.0", true},
        {"three numbers with ATM input off", false, 0, "10.0.0", true},
        {"empty", true, 0, "", true},
        {"multicast", true, 0, "224.1.1.1", false},
        {"no address", true, 0, "0.0.0.0", false},
        {"IPv6", true, 0, "fe80::9", false},
        {"the port's mode", true, 1, nullptr, false},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.what);
        m_notices.clear();
        // Seeded again: each case starts from the device's record.
        m_sim.records.Seed(tagEncoderDeviceCalls::s_nAtmFrameRecord, 0, *AtmFormat(1));
        m_sim.records.Link(tagEncoderDeviceCalls::s_nAtmFrameRecord,
                           tagEncoderDeviceCalls::s_nAtmFrameRecord);
        m_sim.records.Seed(tagEncoderDeviceCalls::s_nAtmProtocolRecord, 0, *AtmSaveProtocols());
        auto dialog = OpenPage(PageATM);
        dialog->show();
        auto* address = Find<QLineEdit>(*dialog, "m_plineEdit_IP");
        Find<QComboBox>(*dialog, "m_pcomboBox_InputMode")->setCurrentIndex(c.mode);
        if (c.typed != nullptr)
            address->setText(c.typed);
        Find<QCheckBox>(*dialog, "m_pcheckBox_EnableATM")->setChecked(c.enabled);
        Find<QListWidget>(*dialog, "m_pListWidget")->setCurrentRow(PageStatus);
        const size_t writes = m_sim.records.Writes().size();
        const auto reboot = DizidTest::AnswerQuestion(false);
        dialog->ClickSaveBtn();
        if (c.refused)
        {
            EXPECT_EQ(m_sim.records.Writes().size(), writes);
            EXPECT_EQ(Find<QListWidget>(*dialog, "m_pListWidget")->currentRow(), PageATM);
            // A field disabled with ATM input off cannot take the focus.
            if (c.enabled)
            {
                EXPECT_EQ(dialog->focusWidget(), address);
            }
            EXPECT_EQ(CToolTip::text(), "IP address is not correct.");
            continue;
        }
        ASSERT_EQ(m_sim.records.Writes().size(), writes + 1);
        const auto stored =
            m_sim.records.Stored<tagDEZ_ATM_FRAMEFORMAT_V30>(tagEncoderDeviceCalls::s_nAtmFrameRecord, 0);
        EXPECT_EQ(stored.inputMode, c.mode);
        if (c.typed != nullptr)
        {
            EXPECT_STREQ(stored.atmAddress, c.typed);
        }
    }
}

// With ATM input off only the switch is stored; in a mode without address or port both keep the
// device's values; a switch code the page cannot show is kept while the box is left alone.
TEST_F(CDeviceConfigAtmOtherSaveTest, AtmStoresWhatItsModeOwns)
{
    const auto open = [this](uint8_t enabled)
    {
        m_sim.records.Seed(tagEncoderDeviceCalls::s_nAtmFrameRecord, 0, *AtmFormat(enabled));
        m_sim.records.Link(tagEncoderDeviceCalls::s_nAtmFrameRecord,
                           tagEncoderDeviceCalls::s_nAtmFrameRecord);
        m_sim.records.Seed(tagEncoderDeviceCalls::s_nAtmProtocolRecord, 0, *AtmSaveProtocols());
        return OpenPage(PageATM);
    };
    const auto stored = [this]
    { return m_sim.records.Stored<tagDEZ_ATM_FRAMEFORMAT_V30>(tagEncoderDeviceCalls::s_nAtmFrameRecord, 0); };
    {
        auto dialog = open(2);
        EXPECT_FALSE(Find<QCheckBox>(*dialog, "m_pcheckBox_EnableATM")->isChecked());
        dialog->ClickSaveBtn();
        EXPECT_TRUE(m_sim.records.Writes().empty()) << "a code shown as off was overwritten";
    }
    {
        auto dialog = open(1);
        Find<QComboBox>(*dialog, "m_pcomboBox_InputMode")->setCurrentIndex(1);
        Find<QLineEdit>(*dialog, "m_plineEdit_Port")->setText("7100");
        Find<QCheckBox>(*dialog, "m_pcheckBox_EnableATM")->setChecked(false);
        const auto reboot = DizidTest::AnswerQuestion(false);
        dialog->ClickSaveBtn();
        auto expected = AtmFormat(0);
        const auto written = stored();
        EXPECT_EQ(std::memcmp(&written, expected.get(), sizeof(written)), 0) << "the switch alone changed";
    }
    {
        auto dialog = open(1);
        Find<QComboBox>(*dialog, "m_pcomboBox_InputMode")->setCurrentIndex(2);
        auto* types = Find<QComboBox>(*dialog, "m_pcomboBox_ATM_Type");
        ASSERT_GT(types->count(), 0);
        const auto reboot = DizidTest::AnswerQuestion(false);
        dialog->ClickSaveBtn();
        auto expected = AtmFormat(1);
        expected->inputMode = 2;
        expected->protocolType = static_cast<uint32_t>(types->itemData(0).toInt());
        const auto written = stored();
        EXPECT_EQ(std::memcmp(&written, expected.get(), sizeof(written)), 0)
            << "the address and port keep the device's values";
    }
}

// ATM input switched off and on again leaves what the user chose and typed: the type, the mode's
// address; a save writes them.
TEST_F(CDeviceConfigAtmOtherSaveTest, AtmSwitchedOffAndOnKeepsTheChoices)
{
    auto format = std::make_unique<tagDEZ_ATM_FRAMEFORMAT_V30>();
    std::memset(format.get(), 0, sizeof(*format));
    format->enabled = 1;
    format->protocolType = 1; // NET-A
    SetText(format->atmAddress, sizeof(format->atmAddress), "10.0.0.9");
    m_sim.records.Seed(tagEncoderDeviceCalls::s_nAtmFrameRecord, 0, *format);
    m_sim.records.Link(tagEncoderDeviceCalls::s_nAtmFrameRecord, tagEncoderDeviceCalls::s_nAtmFrameRecord);
    m_sim.records.Seed(tagEncoderDeviceCalls::s_nAtmProtocolRecord, 0, *AtmSaveProtocols());
    auto dialog = OpenPage(PageATM);
    auto* types = Find<QComboBox>(*dialog, "m_pcomboBox_ATM_Type");
    auto* address = Find<QLineEdit>(*dialog, "m_plineEdit_IP");
    auto* enable = Find<QCheckBox>(*dialog, "m_pcheckBox_EnableATM");
    ASSERT_EQ(types->currentText(), "NET-A");
    types->setCurrentIndex(types->findText("Customize"));
    ASSERT_GE(types->currentIndex(), 0);
    address->setText("10.0.0.10");
    QTest::mouseClick(enable, Qt::LeftButton);
    ASSERT_FALSE(enable->isChecked());
    QTest::mouseClick(enable, Qt::LeftButton);
    ASSERT_TRUE(enable->isChecked());
    EXPECT_EQ(types->currentText(), "Customize");
    EXPECT_EQ(address->text(), "10.0.0.10");
    EXPECT_TRUE(Find<QPushButton>(*dialog, "m_pButton_Packet_Set")->isEnabled());
    const auto reboot = DizidTest::AnswerQuestion(false);
    dialog->ClickSaveBtn();
    const auto stored =
        m_sim.records.Stored<tagDEZ_ATM_FRAMEFORMAT_V30>(tagEncoderDeviceCalls::s_nAtmFrameRecord, 0);
    EXPECT_EQ(stored.protocolType, 255u);
    EXPECT_STREQ(stored.atmAddress, "10.0.0.10");
}
