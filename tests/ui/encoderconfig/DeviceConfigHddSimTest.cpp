// The HDD page's record dialogs on a simulated recorder with disks, opened by their buttons as a
// user would: one value edited in each, the dialog's check refusing a bad value where it has one,
// the page saved, and the value read back from the device's state folder.
#include "EncoderFixture.h"

#include "support/DevSimTestSuite.h"
#include "support/DialogDriver.h"
#include "support/Pump.h"
#include "support/QtPrint.h"
#include "support/QuestionDriver.h"
#include "support/UiThreadWatch.h"
#include "ui/encoderconfig/EncoderDiskTexts.h"
#include "ui/encoderconfig/storage/DiskQuotaCfg.h"
#include "ui/encoderconfig/storage/ESATASASUsage.h"
#include "ui/encoderconfig/storage/HDDAttribute.h"
#include "ui/encoderconfig/storage/HDDDrawFrame.h"
#include "ui/encoderconfig/storage/HDDGroupAttribute.h"
#include "ui/encoderconfig/storage/NFSSettings.h"
#include "ui/widgets/views/view/TableView.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QTest>
#include <QTreeView>

#include <gtest/gtest.h>

#include <cctype>
#include <cstring>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <ostream>
#include <vector>

using namespace EncoderTest;
using namespace qDizid::EncoderConfig;

namespace
{
constexpr const char* s_szHddSimDevice = "dvr194";

// The record a case reads back: its get command and channel, the bytes the device holds.
struct tagHddStoredRecord
{
    unsigned int getCommand = 0;
    int channel = 0;
};

std::vector<char> HddStoredBytes(const std::string& stateDir, const tagHddStoredRecord& stored)
{
    const std::string path = stateDir + "/" + s_szHddSimDevice + "/" + std::to_string(stored.getCommand) +
                             "_" + std::to_string(stored.channel) + ".rec";
    std::ifstream file(path, std::ios::binary);
    return std::vector<char>((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
}

template <class Record>
Record HddRecordOf(const std::vector<char>& bytes)
{
    Record record;
    std::memset(&record, 0, sizeof record);
    EXPECT_EQ(bytes.size(), sizeof record);
    if (bytes.size() == sizeof record)
        std::memcpy(&record, bytes.data(), sizeof record);
    return record;
}

void ClickHddConfirm(QWidget& dialog)
{
    for (QPushButton* button : dialog.findChildren<QPushButton*>())
        if (button->text() == "Confirm")
            return QTest::mouseClick(button, Qt::LeftButton);
    ADD_FAILURE() << "no Confirm button";
}

// A dialog's check refuses what the case typed: Confirm leaves it open.
void ExpectRefused(QDialog& dialog, const char* what)
{
    ClickHddConfirm(dialog);
    EXPECT_TRUE(dialog.isVisible()) << what << " refused";
    EXPECT_EQ(dialog.result(), 0) << what;
}

// How the save ends: a plain notice, a reboot offered (declined here; a new storage mode asks for
// one), or the device restarting after its notice.
enum class HddSaveEnd
{
    Saved,
    RebootOffered,
    Restarting,
};

struct tagHddCase
{
    const char* name;
    int storageMode;    // the mode chosen on the page first, or -1
    const char* button; // the page's opener
    // Arms the driver of the dialog the button opens: it edits one value and confirms.
    std::function<DizidTest::CDialogAnswer()> arm;
    tagHddStoredRecord stored;
    // Checks the bytes the device holds after the save.
    std::function<void(const std::vector<char>&)> check;
    HddSaveEnd end = HddSaveEnd::Saved;
};

// gtest names a case by its text instead of its bytes.
void PrintTo(const tagHddCase& edit, std::ostream* out)
{
    *out << edit.name;
}

template <class Dialog>
std::function<DizidTest::CDialogAnswer()> Drive(std::function<void(Dialog*)> act)
{
    return [act] { return DizidTest::OnDialog<Dialog>(act); };
}

std::vector<tagHddCase> HddCases()
{
    return {
        {"disk property and group",
         StorageGroups,
         "m_pHDDModBtn",
         Drive<CHDDAttribute>(
             [](CHDDAttribute* dialog)
             {
                 auto* groups = dialog->findChild<QComboBox*>("m_pcomboBoxGroup");
                 groups->setCurrentIndex(groups->findData(3));
                 dialog->findChild<QRadioButton*>("radioButton_Redundant")->setChecked(true);
                 ClickHddConfirm(*dialog);
             }),
         {DEZ_GET_HDCFG, 0},
         [](const std::vector<char>& bytes)
         {
             const auto disks = HddRecordOf<DEZ_HDCFG>(bytes);
             EXPECT_EQ(disks.disks[0].group, 3u);
             EXPECT_EQ(disks.disks[0].attribute, 1) << "redundant";
         }},
        {"disk group's channels",
         StorageGroups,
         "m_pHDDGroupBtn",
         Drive<CHDDGroupAttribute>(
             [](CHDDGroupAttribute* dialog)
             {
                 auto* table = dialog->findChild<CTableView*>("m_ptableWidget_Channel");
                 ASSERT_GE(table->GetRowCount(), 3);
                 table->SetCheckState(2, 0, true);
                 ClickHddConfirm(*dialog);
             }),
         {DEZ_GET_HDGROUP_CFG, 0},
         [](const std::vector<char>& bytes)
         {
             const auto groups = HddRecordOf<DEZ_HDGROUP_CFG>(bytes);
             EXPECT_EQ(groups.groups[0].groupChannels[2], 1) << "the third camera ticked";
             EXPECT_EQ(groups.groups[0].groupChannels[0], 1) << "the device's own channel kept";
         }},
        {"channel quota",
         StorageQuota,
         "m_pQuotaBtn",
         Drive<CDiskQuotaCfg>(
             [](CDiskQuotaCfg* dialog)
             {
                 auto* record = dialog->findChild<QLineEdit*>("m_pRecordQuotaEdit");
                 record->setText("9000"); // more than the two disks hold
                 ExpectRefused(*dialog, "a quota over the disks' capacity");
                 record->setText("100");
                 dialog->findChild<QLineEdit*>("m_pSnapshotQuotaEdit")->setText("20");
                 ClickHddConfirm(*dialog);
             }),
         {DEZ_GET_DISK_QUOTA_CFG, 1},
         [](const std::vector<char>& bytes)
         {
             const auto quota = HddRecordOf<tagDEZ_DISK_QUOTA_CFG>(bytes);
             EXPECT_EQ(quota.recordQuota[1], 100u * 1024u);
             EXPECT_EQ(quota.pictureQuota[1], 20u * 1024u);
         },
         HddSaveEnd::RebootOffered},
        {"draw-frame share",
         StorageDrawFrame,
         "m_pDrawFrameBtn",
         Drive<CHDDDrawFrame>(
             [](CHDDDrawFrame* dialog)
             {
                 dialog->findChild<QSlider*>("m_pDrawFrameSlider")->setValue(80);
                 ClickHddConfirm(*dialog);
             }),
         {DEZ_GET_DRAWFRAME_DISK_QUOTA, 0},
         [](const std::vector<char>& bytes)
         {
             const auto shares = HddRecordOf<tagDEZ_DRAWFRAME_DISK_QUOTA_CFG>(bytes);
             EXPECT_EQ(shares.drawFrameRecordPercent, 80);
             EXPECT_EQ(shares.ordinaryRecordPercent, 20);
         },
         HddSaveEnd::RebootOffered},
        {"network disk",
         -1,
         "m_pNFSBtn",
         Drive<CNFSSettings>(
             [](CNFSSettings* dialog)
             {
                 auto* address = dialog->findChild<QLineEdit*>("m_plineEdit_IP_2");
                 dialog->findChild<QLineEdit*>("m_plineEdit_Path_2")->setText("/share");
                 address->setText("300.1.2.3");
                 ExpectRefused(*dialog, "an address out of range");
                 address->setText("127.0.0.50");
                 ClickHddConfirm(*dialog);
             }),
         {DEZ_GET_NET_DISKCFG, 0},
         [](const std::vector<char>& bytes)
         {
             const auto disks = HddRecordOf<tagDEZ_NET_DISKCFG>(bytes);
             EXPECT_STREQ(disks.disks[1].serverAddress, "127.0.0.50");
             EXPECT_STREQ(disks.disks[1].directoryPath, "/share");
         }},
        {"eSATA usage",
         -1,
         "m_pSATASASConfigBtn",
         Drive<ESATASASUsage>(
             [](ESATASASUsage* dialog)
             {
                 dialog->findChild<QRadioButton*>("m_pradioButtonRecord")->setChecked(true);
                 ClickHddConfirm(*dialog);
             }),
         {DEZ_GET_ESATA_MINISAS_USAGE, 0},
         [](const std::vector<char>& bytes)
         { EXPECT_EQ(HddRecordOf<tagDEZ_ESATA_MINISAS_USAGE>(bytes).esataUsage[0], 1) << "record"; },
         HddSaveEnd::Restarting},
    };
}

class CDeviceConfigHddSimTest : public Dizid::Test::CDevSimLoginSuite<Dizid::Test::tagCapabilitySite>,
                                public ::testing::WithParamInterface<tagHddCase>
{
protected:
    void SeedOneGroup()
    {
        // A group holding camera 1, so the group dialog has one to edit.
        DEZ_HDGROUP_CFG groups;
        std::memset(&groups, 0, sizeof groups);
        groups.size = sizeof groups;
        groups.groupCount = 1;
        groups.groups[0].groupNumber = 2;
        groups.groups[0].groupChannels[0] = 1;
        const int user = LoggedIn(s_szHddSimDevice);
        ASSERT_TRUE(DizidTest::OffUiThread(
            [&] { return DEZ_SetDVRConfig(user, DEZ_SET_HDGROUP_CFG, 0, &groups, sizeof groups); }));
    }

    std::unique_ptr<CDeviceConfig> OpenHddPage()
    {
        tagEncoderDeviceCalls calls = tagEncoderDeviceCalls::Device();
        calls.loginName = [](int) { return std::optional<std::string>("admin"); };
        calls.mayConfigure = [](int) { return true; };
        auto dialog = std::make_unique<CDeviceConfig>(LoggedIn(s_szHddSimDevice), nullptr, calls);
        EXPECT_TRUE(dialog->ShowDeviceInfo());
        QObject::connect(dialog.get(), &CDeviceConfig::SignalNotice,
                         [this](const QString& text) { m_notices << text; });
        dialog->show();
        Find<QListWidget>(*dialog, "m_pListWidget")->setCurrentRow(PageHDD);
        return dialog;
    }

    static void ChooseStorageMode(CDeviceConfig& dialog, int mode)
    {
        auto* modes = Find<QComboBox>(dialog, "m_pcomboBox_StorageMode");
        const int index = modes->findData(mode);
        ASSERT_GE(index, 0) << "mode " << mode << " offered";
        modes->setCurrentIndex(index);
    }

    // The disk table's first row, as the modify button waits for a click there.
    static void ClickFirstDisk(CDeviceConfig& dialog)
    {
        auto* view = Find<QTreeView>(dialog, "m_pHDDTreeView");
        ASSERT_GT(view->model()->rowCount(), 0);
        view->setCurrentIndex(view->model()->index(0, 2));
        emit view->clicked(view->currentIndex());
    }

    QStringList m_notices;
};
} // namespace

TEST_P(CDeviceConfigHddSimTest, AnEditThroughTheOpenerIsSavedAndReadBack)
{
    const tagHddCase& edit = GetParam();
    SeedOneGroup();
    auto dialog = OpenHddPage();
    if (edit.storageMode >= 0)
        ChooseStorageMode(*dialog, edit.storageMode);
    ClickFirstDisk(*dialog);
    auto* button = Find<QPushButton>(*dialog, edit.button);
    ASSERT_TRUE(button->isVisible() && button->isEnabled()) << edit.button;
    {
        const DizidTest::CDialogAnswer answer = edit.arm();
        QTest::mouseClick(button, Qt::LeftButton);
        ASSERT_TRUE(answer.Answered()) << edit.name;
    }
    {
        // Armed for every case: a question the case does not expect is closed and seen here.  A
        // save that restarts the device asks first, and is confirmed.
        const bool restarts = edit.end == HddSaveEnd::Restarting;
        const auto reboot = DizidTest::OnDialog<CWarningDlg>(
            [restarts](CWarningDlg* question)
            {
                if (restarts)
                    question->findChild<QPushButton*>(QStringLiteral("m_pConfirmBtn"))->click();
                else
                    question->reject();
            },
            std::chrono::seconds(2));
        dialog->ClickSaveBtn();
        EXPECT_EQ(reboot.Answered(), edit.end != HddSaveEnd::Saved);
    }
    const std::map<HddSaveEnd, QStringList> notices = {
        {HddSaveEnd::Saved, {"Save successful."}},
        {HddSaveEnd::RebootOffered, {}},
        {HddSaveEnd::Restarting,
         {"Save successful.", "Save settings successful. Device is rebooting now..."}}};
    EXPECT_EQ(m_notices, notices.at(edit.end));
    edit.check(HddStoredBytes(Sim().StateDir(), edit.stored));
    // The recorder starts in group mode: only another mode is written with the device's record.
    if (edit.storageMode > StorageGroups)
    {
        const auto device =
            HddRecordOf<DEZ_DEVICECFG_V40>(HddStoredBytes(Sim().StateDir(), {DEZ_GET_DEVICECFG_V40, 0}));
        EXPECT_EQ(device.reserved1[4], edit.storageMode) << "the storage mode chosen, byte 136";
    }
    dialog->OnClose();
}

INSTANTIATE_TEST_SUITE_P(HddPage, CDeviceConfigHddSimTest, ::testing::ValuesIn(HddCases()),
                         [](const ::testing::TestParamInfo<tagHddCase>& info)
                         {
                             std::string name;
                             for (const char* c = info.param.name; *c != '\0'; ++c)
                                 if (std::isalnum(static_cast<unsigned char>(*c)))
                                     name += *c;
                             return name;
                         });
