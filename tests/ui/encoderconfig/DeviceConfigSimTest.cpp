// The dialog on every device of the capability site, through the SDK: it opens, lists the pages
// the device's type offers, shows the device's own values, measures its network rates and
// writes nothing.
#include "EncoderFixture.h"

#include "support/DevSimTestSuite.h"
#include "support/Pump.h"
#include "support/QtPrint.h"

#include <gtest/gtest.h>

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
        calls.deviceKnown = [](int) { return true; };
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
                EXPECT_EQ(shown[page], expected[page]) << row.device << " page " << page << ": " << shown;
        }
        EXPECT_EQ(Text(*dialog, "m_plineEdit_SerialNumber"), row.serial) << row.device;
        auto* list = Find<QListWidget>(*dialog, "m_pListWidget");
        for (int page = 0; page < list->count(); ++page)
            list->setCurrentRow(page);
        dialog->OnClose();
        EXPECT_EQ(ConfigWrites(row.device), 0u) << row.device;
    }
}

TEST_F(CDeviceConfigSimTest, RatesOfBondedAndSeparateCards)
{
    {
        auto bonded = Open("nvrbond");
        EXPECT_EQ(Text(*bonded, "label_36"), "bonding:");
        EXPECT_TRUE(Find(*bonded, "m_pLan2FlowLable")->isHidden());
        EXPECT_TRUE(
            DizidTest::PumpUntil([&] { return Text(*bonded, "m_pLan1FlowLable").startsWith("Send:"); }));
        EXPECT_TRUE(Text(*bonded, "label_41").startsWith("Rev:"));
        bonded->OnClose();
    }
    auto two = Open("nvrtwocards");
    EXPECT_EQ(Text(*two, "label_36"), "LAN1:");
    EXPECT_FALSE(Find(*two, "m_pLan2FlowLable")->isHidden());
    EXPECT_TRUE(DizidTest::PumpUntil(
        [&]
        {
            return Text(*two, "m_pLan1FlowLable").endsWith("kbps") &&
                   Text(*two, "m_pLan2FlowLable").endsWith("kbps");
        }));
    two->OnClose();
    const QString settled = Text(*two, "m_pLan1FlowLable");
    DizidTest::Pump();
    EXPECT_EQ(Text(*two, "m_pLan1FlowLable"), settled) << "no reading after the close";
}
