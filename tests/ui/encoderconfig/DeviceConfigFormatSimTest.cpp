// Page actions against the simulated devices of the capability site: two disks formatted one
// after another with the second ending abnormally, a clean run on a type that needs a restart
// afterwards, a user account added and saved, and the x86 recorder's groups and RAID switch.
#include "EncoderFixture.h"

#include "support/DevSimTestSuite.h"
#include "support/Pump.h"
#include "support/QtPrint.h"
#include "support/QuestionDriver.h"
#include "support/UiThreadWatch.h"
#include "ui/encoderconfig/storage/HDDGroupAttribute.h"
#include "ui/remotedevice/RemoteUser.h"
#include "ui/widgets/views/view/TableView.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTest>
#include <QTreeView>

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>

using namespace EncoderTest;

namespace
{
class CDeviceConfigFormatSimTest : public Dizid::Test::CDevSimLoginSuite<Dizid::Test::tagCapabilitySite>
{
protected:
    std::unique_ptr<CDeviceConfig> OpenDisks(const std::string& device)
    {
        tagEncoderDeviceCalls calls = tagEncoderDeviceCalls::Device();
        calls.loginName = [](int) { return std::optional<std::string>("admin"); };
        calls.mayConfigure = [](int) { return true; };
        auto dialog = std::make_unique<CDeviceConfig>(LoggedIn(device), nullptr, calls);
        EXPECT_TRUE(dialog->ShowDeviceInfo()) << device;
        dialog->SetFormatPollMilliseconds(100);
        QObject::connect(dialog.get(), &CDeviceConfig::SignalNotice,
                         [this](const QString& text) { m_notices << text; });
        Find<QListWidget>(*dialog, "m_pListWidget")->setCurrentRow(qDizid::EncoderConfig::PageHDD);
        return dialog;
    }
    // Checks every disk and confirms the format; the number of disks.
    static int FormatAll(CDeviceConfig& dialog)
    {
        auto* view = Find<QTreeView>(dialog, "m_pHDDTreeView");
        auto* disks = static_cast<QStandardItemModel*>(view->model());
        for (int row = 0; row < disks->rowCount(); ++row)
            disks->item(row, 0)->setCheckState(Qt::Checked);
        view->setCurrentIndex(disks->index(0, 1));
        emit view->clicked(view->currentIndex());
        const auto confirmed = DizidTest::AnswerQuestion(true);
        Find<QPushButton>(dialog, "m_pHDDFromatBtn")->click();
        EXPECT_TRUE(confirmed.Answered());
        return disks->rowCount();
    }

    QStringList m_notices;
};
} // namespace

TEST_F(CDeviceConfigFormatSimTest, TwoDisksTheSecondAbnormal)
{
    ASSERT_EQ(Sim().Command("format dvr194 normal"), "ok");
    auto dialog = OpenDisks("dvr194");
    ASSERT_EQ(FormatAll(*dialog), 2);
    auto* label = Find<QLabel>(*dialog, "m_plabelFormatHDDNum");
    ASSERT_TRUE(DizidTest::PumpUntil([&] { return label->text() == "Formatting HDD 1"; }));
    // The first disk's end was fixed when it started; the second one's ends abnormally.
    ASSERT_EQ(Sim().Command("format dvr194 abnormal"), "ok");
    ASSERT_TRUE(DizidTest::PumpUntil([&] { return !m_notices.isEmpty(); }, std::chrono::seconds(30)));
    EXPECT_TRUE(m_notices.last().endsWith(" Hard disk 2  HDD formatting failed!")) << m_notices.last();
    EXPECT_TRUE(dialog->isEnabled());
    EXPECT_EQ(label->text(), "Hard disk 2  HDD formatting failed!") << "the outcome stays beside the bar";
    ASSERT_EQ(Sim().Command("format dvr194 normal"), "ok");
}

TEST_F(CDeviceConfigFormatSimTest, ACleanRunOnTheServerAsksToReboot)
{
    ASSERT_EQ(Sim().Command("format nvr200 normal"), "ok");
    auto dialog = OpenDisks("nvr200");
    auto* label = Find<QLabel>(*dialog, "m_plabelFormatHDDNum");
    QString labelDuringQuestion;
    ASSERT_GT(FormatAll(*dialog), 0);
    const auto reboot = DizidTest::OnDialog<CWarningDlg>(
        [&](CWarningDlg* question)
        {
            labelDuringQuestion = label->text();
            question->reject();
        },
        std::chrono::seconds(30));
    ASSERT_TRUE(DizidTest::PumpUntil([&] { return reboot.Answered() && dialog->isEnabled(); },
                                     std::chrono::seconds(30)));
    EXPECT_EQ(labelDuringQuestion, "Format Completed");
    EXPECT_EQ(label->text(), "Format Completed");
    EXPECT_TRUE(m_notices.isEmpty()) << m_notices.join(" | ").toStdString();
}

// An account added on the User page is written once by the save and listed by the next dialog.
TEST_F(CDeviceConfigFormatSimTest, AnAddedUserIsSavedAndListedAgain)
{
    Sim().Command("cfgwrites dvr194 reset");
    {
        auto dialog = OpenDisks("dvr194");
        Find<QListWidget>(*dialog, "m_pListWidget")->setCurrentRow(qDizid::EncoderConfig::PageUser);
        const auto add = DizidTest::OnDialog<CRemoteUser>(
            [](CRemoteUser* user)
            {
                std::memset(&user->editedUser, 0, sizeof(user->editedUser));
                SetText(user->editedUser.name, sizeof(user->editedUser.name), "guard");
                SetText(user->editedUser.boundAddress.ipv4, sizeof(user->editedUser.boundAddress.ipv4),
                        "0.0.0.0");
                user->done(1);
            });
        Find<QPushButton>(*dialog, "m_pUserAddBtn")->click();
        ASSERT_TRUE(add.Answered());
        dialog->ClickSaveBtn();
        EXPECT_EQ(m_notices.last(), "Save successful.");
    }
    const std::string writes = Sim().Command("cfgwrites dvr194");
    EXPECT_NE(writes.find(std::to_string(DEZ_SET_USERCFG_V30) + " "), std::string::npos) << writes;
    EXPECT_NE(writes.find("ok 1"), std::string::npos) << writes;
    auto again = OpenDisks("dvr194");
    Find<QListWidget>(*again, "m_pListWidget")->setCurrentRow(qDizid::EncoderConfig::PageUser);
    const QAbstractItemModel* users = Find<QTreeView>(*again, "m_pUserTreeView")->model();
    QStringList names;
    for (int row = 0; row < users->rowCount(); ++row)
        names << users->index(row, 0).data().toString();
    EXPECT_TRUE(names.contains("guard")) << names.join(",").toStdString();
}

// The x86 recorder's HDD page: a disk group's cameras edited through the group dialog are saved
// and read back; the RAID switch asks first (a refusal writes nothing), then writes the device's
// new mode and ends the dialog.
TEST_F(CDeviceConfigFormatSimTest, TheX86RecorderEditsItsGroupsAndSwitchesRaidOff)
{
    const std::string device = "nvr199";
    const int user = LoggedIn(device);
    {
        // A group holding camera 1, so the group dialog has one to edit.
        DEZ_HDGROUP_CFG groups;
        std::memset(&groups, 0, sizeof groups);
        groups.size = sizeof groups;
        groups.groupCount = 1;
        groups.groups[0].groupNumber = 1;
        groups.groups[0].groupChannels[0] = 1;
        ASSERT_TRUE(DizidTest::OffUiThread(
            [&] { return DEZ_SetDVRConfig(user, DEZ_SET_HDGROUP_CFG, 0, &groups, sizeof groups); }));
    }
    Sim().Command("cfgwrites " + device + " reset");
    auto dialog = OpenDisks(device);
    dialog->show();
    auto* raid = Find<QCheckBox>(*dialog, "m_pcheckBoxRaid");
    ASSERT_TRUE(raid->isVisible());
    EXPECT_TRUE(raid->isChecked()) << "the device starts in RAID mode";

    auto* groupButton = Find<QPushButton>(*dialog, "m_pHDDGroupBtn");
    ASSERT_TRUE(groupButton->isVisible() && groupButton->isEnabled());
    {
        const auto edit = DizidTest::OnDialog<CHDDGroupAttribute>(
            [](CHDDGroupAttribute* groups)
            {
                auto* table = groups->findChild<CTableView*>("m_ptableWidget_Channel");
                ASSERT_GE(table->GetRowCount(), 2);
                table->SetCheckState(1, 0, true);
                for (QPushButton* button : groups->findChildren<QPushButton*>())
                    if (button->text() == "Confirm")
                        return QTest::mouseClick(button, Qt::LeftButton);
                ADD_FAILURE() << "no Confirm button";
            });
        QTest::mouseClick(groupButton, Qt::LeftButton);
        ASSERT_TRUE(edit.Answered());
    }
    dialog->ClickSaveBtn();
    EXPECT_EQ(m_notices.last(), "Save successful.");
    const auto groups = StateRecord<DEZ_HDGROUP_CFG>(Sim().StateDir(), device, DEZ_GET_HDGROUP_CFG);
    // The second row of the recorder's channel table ticked: one channel more, the first kept.
    const auto& channels = groups->groups[0].groupChannels;
    EXPECT_EQ(std::count(std::begin(channels), std::end(channels), 1), 2);
    EXPECT_EQ(channels[0], 1) << "the first one kept";

    Sim().Command("cfgwrites " + device + " reset");
    {
        const auto no = DizidTest::AnswerQuestion(false);
        raid->click();
        ASSERT_TRUE(no.Answered());
    }
    EXPECT_TRUE(raid->isChecked()) << "a refused question puts the box back";
    EXPECT_EQ(Dizid::Test::CDevSimProcess::AnswerNumbers(Sim().Command("cfgwrites " + device)).back(), 0u);
    {
        const auto yes = DizidTest::AnswerQuestion(true);
        raid->click();
        ASSERT_TRUE(yes.Answered());
    }
    EXPECT_FALSE(dialog->isVisible()) << "the switch ends the dialog";
    EXPECT_EQ(StateRecord<tagDEZ_DISK_RAID_INFO>(Sim().StateDir(), device, DEZ_GET_DISK_RAID_INFO)->raidMode,
              0);
    // The device back in RAID mode for the suite's other tests.
    tagDEZ_DISK_RAID_INFO info =
        *StateRecord<tagDEZ_DISK_RAID_INFO>(Sim().StateDir(), device, DEZ_GET_DISK_RAID_INFO);
    info.raidMode = 1;
    EXPECT_TRUE(DizidTest::OffUiThread(
        [&] { return DEZ_SetDVRConfig(user, DEZ_SET_DISK_RAID_INFO, 0, &info, sizeof info); }));
}
