// The form test of the encoder dialog on the capability site: every page each device lists,
// every typed field of its tables given the values an installer gets wrong and saved
// (tests/support/FormDriver.h).
#include "EncoderFixture.h"

#include "support/DevSimTestSuite.h"
#include "support/FormDriver.h"
#include "support/QtPrint.h"

#include <QListWidget>

#include <gtest/gtest.h>

using namespace EncoderTest;

namespace
{
// The devices of the capability site the dialog opens on (the decoders have no encoder pages).
const char* const s_devices[] = {
    "dvr194",      "dvr2301", "nvr202",  "pcnvr203",    "nvr200",     "ipc31",     "enc11",
    "atm87",       "nvr199",  "nvrbond", "nvrtwocards", "dvronecard", "dvrhybrid", "dvrnodoc",
    "dvroverride", "nvr205",  "dvrpir",  "dvrnonic",    "pcnvr2301",  "ipcnoccd",  "ipc188"};

// What the form test still finds, each with why it stays.
const std::vector<DizidTest::tagOpenFinding> s_openFindings = {
    {"m_plineEdit_AlarmInName", "200 characters",
     "the alarm input name's length and byte validator stop typing at 32 bytes without a word, where the "
     "other name fields refuse at the field"},
    {"dvrpir encoder dialog m_plineEdit_AlarmInName", "",
     "a recorder without alarm inputs shows an editable input name that no record takes"},
    {"m_plineEdit_AlarmName", "",
     "the IP camera's auxiliary alarm name is editable but its record is not written"},
    {"enc11 encoder dialog m_plineEdit_RtspPort", "",
     "the RTSP port of a device without documents is not written"},
    {"dvrnodoc encoder dialog m_plineEdit_RtspPort", "",
     "the RTSP port of a device without documents is not written"},
    {"ipc188 encoder dialog m_plineEdit_RtspPort", "",
     "the RTSP port of a device with separate cards and no work-mode choice is not written"},
};

class CDeviceConfigFormSimTest : public Dizid::Test::CDevSimLoginSuite<Dizid::Test::tagCapabilitySite>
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
        return dialog;
    }

    unsigned long long ConfigWrites(const std::string& device)
    {
        const auto numbers = Dizid::Test::CDevSimProcess::AnswerNumbers(Sim().Command("cfgwrites " + device));
        Sim().Command("cfgwrites " + device + " reset");
        return numbers.empty() ? ~0ull : numbers.back();
    }

    // Each page the device lists, shown in turn.
    template <class Visit>
    static void EachPage(CDeviceConfig& dialog, const Visit& visit)
    {
        auto* list = Find<QListWidget>(dialog, "m_pListWidget");
        for (int page = 0; page < list->count(); ++page)
        {
            if (list->item(page)->isHidden())
                continue;
            list->setCurrentRow(page);
            DizidTest::Pump();
            visit(page, list->item(page)->text().simplified().toStdString());
        }
    }
};
} // namespace

TEST_F(CDeviceConfigFormSimTest, EveryTypedFieldRefusedAtItsFieldOrStoredAsTyped)
{
    std::vector<DizidTest::tagFormFinding> findings;
    int tries = 0;
    for (const char* device : s_devices)
    {
        auto dialog = Open(LoggedIn(device));
        DizidTest::CFormDriver driver;
        const DizidTest::tagFormTarget target{std::string(device) + " encoder dialog", dialog.get(),
                                              [&dialog] { dialog->ClickSaveBtn(); },
                                              [this, device] { return ConfigWrites(device); }};
        EachPage(*dialog, [&](int, const std::string&) { tries += driver.TryEveryField(target, findings); });
        const DizidTest::CBoxCloser discard;
        dialog->OnClose();
    }
    const std::string unexplained = DizidTest::Unexplained(findings, s_openFindings);
    EXPECT_TRUE(unexplained.empty()) << tries << " tries:\n" << unexplained;
    EXPECT_GT(tries, 0);
}
