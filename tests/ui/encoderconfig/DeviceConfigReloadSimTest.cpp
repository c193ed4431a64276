// Every page of the dialog on every device of the capability site, shown, read again as after a
// reboot, and shown again: it shows what it showed the first time (rows, items, values, states)
// and each of its actions stays connected once.
#include "EncoderFixture.h"

#include "support/DevSimTestSuite.h"
#include "support/PageSnapshot.h"
#include "support/Pump.h"
#include "support/QtPrint.h"
#include "support/QuestionDriver.h"

#include <QAbstractItemModel>
#include <QPushButton>
#include <QStackedWidget>
#include <QTreeView>

#include <gtest/gtest.h>

#include <map>
#include <optional>

using namespace EncoderTest;

namespace
{
QStringList DialogSnapshot(CDeviceConfig& dialog);
void Reboot(CDeviceConfig& dialog);

template <class Site>
class CReloadSuite : public Dizid::Test::CDevSimLoginSuite<Site>
{
protected:
    // The dialog as the device list opens it, logged in as loginName; its factory reset reaches
    // no device (the device stays as it is) but is taken as done, so every page reads again.
    std::unique_ptr<CDeviceConfig> Open(int user, const std::string& loginName)
    {
        tagEncoderDeviceCalls calls = tagEncoderDeviceCalls::Device();
        calls.loginName = [loginName](int) { return std::optional<std::string>(loginName); };
        calls.mayConfigure = [](int) { return true; };
        calls.reset = [](int) { return true; };
        auto dialog = std::make_unique<CDeviceConfig>(user, nullptr, calls);
        EXPECT_TRUE(dialog->ShowDeviceInfo());
        dialog->show();
        return dialog;
    }

    // Each device's dialog: every page shown, read again, shown again and compared.
    void ExpectEveryPageTheSame(const std::vector<const char*>& devices)
    {
        for (const char* device : devices)
        {
            SCOPED_TRACE(device);
            auto dialog = Open(this->LoggedIn(device), "admin");
            auto* list = Find<QListWidget>(*dialog, "m_pListWidget");
            std::map<int, QStringList> first;
            for (int page = 0; page < list->count(); ++page)
            {
                if (list->item(page)->isHidden())
                    continue;
                list->setCurrentRow(page);
                ASSERT_TRUE(DizidTest::PumpUntil([&] { return Settled(*dialog, page); })) << "page " << page;
                first[page] = DizidTest::PageSnapshot(ShownPage(*dialog));
            }
            const QStringList outside = DialogSnapshot(*dialog);
            Reboot(*dialog);
            for (const auto& [page, shown] : first)
            {
                list->setCurrentRow(page);
                QStringList difference;
                // A page that fills in the background settles meanwhile.
                DizidTest::PumpUntil(
                    [&]
                    {
                        difference =
                            DizidTest::SnapshotDifference(shown, DizidTest::PageSnapshot(ShownPage(*dialog)));
                        return difference.isEmpty();
                    },
                    std::chrono::seconds(3));
                EXPECT_TRUE(difference.isEmpty()) << "page " << page << ":\n" << difference.join("\n");
            }
            EXPECT_EQ(DialogSnapshot(*dialog), outside);
            dialog->OnClose();
            // What the closed dialog's jobs still hand over reaches it before it goes.
            DizidTest::Pump();
        }
    }
};

using CDeviceConfigReloadSimTest = CReloadSuite<Dizid::Test::tagCapabilitySite>;
using CDeviceConfigReloadSampleSimTest = CReloadSuite<Dizid::Test::tagSampleSite>;

// What stands outside the pages: the dialog's keys and their connections, and how many models
// the dialog holds.
QStringList DialogSnapshot(CDeviceConfig& dialog)
{
    QStringList lines;
    for (const char* key : {"m_pRebootBtn", "m_pDefaultBtn", "m_pSaveBtn"})
        DizidTest::SnapshotDetail::AddReceivers(lines, QString::fromLatin1(key), Find(dialog, key));
    lines << QStringLiteral("models %1").arg(dialog.findChildren<QAbstractItemModel*>().size());
    return lines;
}

// The reset confirmed, its "reboot now?" declined (Return).
void Reboot(CDeviceConfig& dialog)
{
    const DizidTest::CReturnOnQuestions answers({QStringLiteral("Are you sure you want to resume")});
    dialog.ResetDevice();
    EXPECT_EQ(answers.Returned().size(), 1) << "no \"reboot now?\" after the reset";
}
} // namespace

TEST_F(CDeviceConfigReloadSimTest, EveryPageShowsTheSameAfterItsSettingsAreReadAgain)
{
    ExpectEveryPageTheSame({"dvr194", "dvr2301", "nvr202", "nvr200", "ipc31", "enc11", "atm87", "nvr199",
                            "dvrnodoc", "dvroverride", "dvrpir", "dvrnonic"});
}

TEST_F(CDeviceConfigReloadSampleSimTest, EveryPageShowsTheSameAfterItsSettingsAreReadAgain)
{
    ExpectEveryPageTheSame({"dvr1", "dvr2", "nvr1", "ipc1", "ipc2", "enc1"});
}
