// Every text field of the encoder dialog's pages that keeps its text in a fixed-size device field,
// on each device of the capability site, at its limits (tests/support/TextLimitDriver.h): a text
// of the field's bytes is stored whole, one byte more, a two-byte character past the end and a
// character the codec lacks are refused at the field, nothing is cut while typed.
#include "EncoderFixture.h"

#include "support/DevSimTestSuite.h"
#include "support/FormDriver.h"
#include "support/TextLimitDriver.h"

#include <QListWidget>

#include <gtest/gtest.h>

using namespace EncoderTest;

namespace
{
const char* const s_devices[] = {"dvr194", "dvr2301", "nvr202", "ipc31",  "enc11", "atm87",
                                 "nvr199", "nvrbond", "nvr205", "dvrpir", "ipc188"};

class CDeviceConfigTextLimitsSimTest : public Dizid::Test::CDevSimLoginSuite<Dizid::Test::tagCapabilitySite>
{
};
} // namespace

TEST_F(CDeviceConfigTextLimitsSimTest, EveryDeviceTextTakesItsFieldsBytesWholeAndRefusesMore)
{
    std::vector<std::string> findings;
    int fields = 0;
    for (const char* device : s_devices)
    {
        tagEncoderDeviceCalls calls = tagEncoderDeviceCalls::Device();
        calls.loginName = [](int) { return std::optional<std::string>("admin"); };
        calls.mayConfigure = [](int) { return true; };
        calls.mayTransferConfig = [] { return true; };
        auto dialog = std::make_unique<CDeviceConfig>(LoggedIn(device), nullptr, calls);
        ASSERT_TRUE(dialog->ShowDeviceInfo()) << device;
        dialog->show();
        DizidTest::CTextLimitDriver driver;
        auto* list = Find<QListWidget>(*dialog, "m_pListWidget");
        for (int page = 0; page < list->count(); ++page)
        {
            if (list->item(page)->isHidden())
                continue;
            list->setCurrentRow(page);
            DizidTest::Pump();
            fields += driver.TryEveryText(dialog.get(), std::string(device), findings);
        }
        const DizidTest::CBoxCloser discard(true);
        dialog->OnClose();
    }
    EXPECT_TRUE(findings.empty() && fields > 0) << DizidTest::TextLimitReport(fields, findings);
}
