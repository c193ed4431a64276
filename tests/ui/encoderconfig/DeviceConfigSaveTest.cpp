// The dialog's save over stand-in device calls: what is written, what is reported, and what
// stops a save before anything is written.
#include "EncoderFixture.h"
#include "EncoderShots.h"

#include "support/Pump.h"
#include "support/QtPrint.h"
#include "support/QuestionDriver.h"
#include "support/TempDir.h"
#include "ui/shell/services/BusinessInterfaceMgr.h"
#include "ui/widgets/dialogs/tooltip/ToolTip.h"
#include "ui/widgets/views/combo/PathComboBox.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTest>
#include <QWindow>

#include <gtest/gtest.h>

using namespace EncoderTest;
using namespace qDizid::EncoderConfig;

namespace
{
constexpr int s_nSaveUser = 6;

class CDeviceConfigSaveTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        DEZ_DEVICECFG_V40 device = DeviceRecord(194);
        SetText(device.devName, sizeof(device.devName), "Front door");
        device.devNumber = 1;
        m_sim.records.Seed(DEZ_GET_DEVICECFG_V40, 0, device);
        m_sim.records.Link(DEZ_GET_DEVICECFG_V40, DEZ_SET_DEVICECFG_V40);
        DEZ_SCALECFG scale;
        std::memset(&scale, 0, sizeof(scale));
        m_sim.records.Seed(tagEncoderDeviceCalls::s_nScaleRecord, 0, scale);
        SeedUsers(1);
        DEZ_EXCEPTION_V30 exception;
        std::memset(&exception, 0, sizeof(exception));
        m_sim.records.Seed(DEZ_GET_EXCEPTIONCFG_V30, 0, exception);
        m_sim.records.Link(DEZ_GET_EXCEPTIONCFG_V30, DEZ_SET_EXCEPTIONCFG_V30);
    }
    // The logged-in account "admin" with its remote parameter right.
    void SeedUsers(uint8_t parameterRight, const char* name = "admin", uint8_t rebootRight = 1)
    {
        DEZ_USER_V30 users;
        std::memset(&users, 0, sizeof(users));
        SetText(users.users[0].name, sizeof(users.users[0].name), name);
        users.users[0].remoteRights[3] = parameterRight;
        users.users[0].remoteRights[13] = rebootRight;
        users.users[0].level = 2;
        m_sim.records.Seed(DEZ_GET_USERCFG_V30, 0, users);
    }
    std::unique_ptr<CDeviceConfig> Open()
    {
        auto dialog = std::make_unique<CDeviceConfig>(s_nSaveUser, nullptr, m_sim.Bind());
        EXPECT_TRUE(dialog->ShowDeviceInfo());
        QObject::connect(dialog.get(), &CDeviceConfig::SignalNotice,
                         [this](const QString& text) { m_notices << text; });
        return dialog;
    }
    static void ShowPage(CDeviceConfig& dialog, int page)
    {
        Find<QListWidget>(dialog, "m_pListWidget")->setCurrentRow(page);
    }
    static void Save(CDeviceConfig& dialog) { Find<QPushButton>(dialog, "m_pSaveBtn")->click(); }
    // The Upgrade key, its question confirmed.
    static void StartUpgrade(CDeviceConfig& dialog)
    {
        const auto confirm = DizidTest::AnswerQuestion(true);
        Find<QPushButton>(dialog, "m_ppushButton_Update")->click();
        EXPECT_TRUE(confirm.Answered());
    }
    std::vector<unsigned int> WrittenCommands() const { return WrittenCommandsOf(m_sim.records); }

    tagDeviceStandIns m_sim;
    QStringList m_notices;
};
} // namespace

TEST_F(CDeviceConfigSaveTest, OneChangeOneWriteThenNothing)
{
    auto dialog = Open();
    ShowPage(*dialog, 1);
    Find<QLineEdit>(*dialog, "m_plineEdit_DeviceName")->setText("Back door");
    Save(*dialog);
    ASSERT_EQ(WrittenCommands(), std::vector<unsigned int>{DEZ_SET_DEVICECFG_V40});
    // That field alone changed.
    DEZ_DEVICECFG_V40 expected = DeviceRecord(194);
    SetText(expected.devName, sizeof(expected.devName), "Back door");
    expected.devNumber = 1;
    const DEZ_DEVICECFG_V40 stored = m_sim.records.Stored<DEZ_DEVICECFG_V40>(DEZ_GET_DEVICECFG_V40, 0);
    EXPECT_EQ(std::memcmp(&stored, &expected, sizeof(stored)), 0);
    EXPECT_EQ(m_notices, QStringList{"Save successful."});
    ASSERT_EQ(m_sim.operationLogs.size(), 1u);
    EXPECT_EQ(m_sim.operationLogs[0], std::make_pair(1200, QString("General Param Configuration")));

    Save(*dialog);
    EXPECT_EQ(m_sim.records.Writes().size(), 1u) << "an unchanged save sends nothing";
    EXPECT_EQ(m_notices, (QStringList{"Save successful.", "Nothing to save: no setting was changed."}));
    EXPECT_EQ(m_sim.operationLogs.size(), 1u) << "only real writes are logged";
}

TEST_F(CDeviceConfigSaveTest, SaveBeforeAnyPageWritesNothing)
{
    auto dialog = Open();
    Save(*dialog);
    EXPECT_TRUE(m_sim.records.Writes().empty());
    EXPECT_EQ(m_notices, QStringList{"Nothing to save: no setting was changed."});
}

TEST_F(CDeviceConfigSaveTest, FailedWriteIsNamedAndRetried)
{
    m_sim.records.Fail(DEZ_SET_EXCEPTIONCFG_V30, 7);
    auto dialog = Open();
    ShowPage(*dialog, 1);
    ShowPage(*dialog, 7);
    // The scaling record reads and writes through one call: it fails once it was read.
    m_sim.records.Fail(tagEncoderDeviceCalls::s_nScaleRecord, 23);
    Find<QLineEdit>(*dialog, "m_plineEdit_DeviceName")->setText("Back door");
    Find<QComboBox>(*dialog, "m_pcomboBox_MainScale")->setCurrentIndex(1);
    Find<QCheckBox>(*dialog, "m_pExceptioncheckBox_Audio")->setChecked(true);
    Save(*dialog);
    EXPECT_EQ(WrittenCommands(),
              (std::vector<unsigned int>{DEZ_SET_DEVICECFG_V40, tagEncoderDeviceCalls::s_nScaleRecord,
                                         DEZ_SET_EXCEPTIONCFG_V30}));
    EXPECT_EQ(
        m_notices,
        QStringList{"DVR-7 Save failed! Error item: Scaling parameters,device does not support, Exception. "
                    "Saved: General Param Configuration. Scale Param Configuration: Device doesn't "
                    "support this function. Exception Param Configuration: Failed to connect to the "
                    "device."});

    m_sim.records.Heal(DEZ_SET_EXCEPTIONCFG_V30);
    m_notices.clear();
    Save(*dialog);
    // The failed records are sent again, the written one is not.
    EXPECT_EQ(WrittenCommands(),
              (std::vector<unsigned int>{DEZ_SET_DEVICECFG_V40, tagEncoderDeviceCalls::s_nScaleRecord,
                                         DEZ_SET_EXCEPTIONCFG_V30, tagEncoderDeviceCalls::s_nScaleRecord,
                                         DEZ_SET_EXCEPTIONCFG_V30}));
    EXPECT_EQ(m_notices,
              QStringList{"DVR-7 Save failed! Error item: Scaling parameters,device does not support. Saved: "
                          "Exception Param Configuration. Scale Param Configuration: Device doesn't support "
                          "this function."});
    EXPECT_EQ(m_sim.records.Stored<DEZ_EXCEPTION_V30>(DEZ_GET_EXCEPTIONCFG_V30, 0).handles[0].excActions, 2u);
}

// Each save's outcome stands in the dialog's result line and in the main window's status line:
// a refused save replaces an earlier success, and a write without an answer may have applied.
TEST_F(CDeviceConfigSaveTest, EachSaveOutcomeStandsInTheDialogAndTheStatusLine)
{
    CBusinessInterfaceMgr notices;
    QStringList statusLine;
    QObject::connect(&notices, &CBusinessInterfaceMgr::SignalShowInformationAtScreenRightBottom,
                     [&statusLine](const QString& text, QPointer<QWidget>, bool) { statusLine << text; });
    auto dialog = Open();
    auto* result = Find<QLabel>(*dialog, "m_pResultLabel");
    ShowPage(*dialog, 1);
    Find<QLineEdit>(*dialog, "m_plineEdit_DeviceName")->setText("Back door");
    Save(*dialog);
    EXPECT_EQ(result->text(), "Save successful.");
    EXPECT_FALSE(result->isHidden());
    // A new edit is pending: the success of the save before it is no longer this state's.
    QTest::keyClick(Find<QLineEdit>(*dialog, "m_plineEdit_DeviceName"), Qt::Key_A);
    EXPECT_EQ(result->text(), "");
    EXPECT_TRUE(result->isHidden());

    Find<QLineEdit>(*dialog, "m_plineEdit_DeviceNumber")->setText("256");
    Save(*dialog);
    EXPECT_TRUE(result->text().startsWith("Not saved: ")) << result->text().toStdString();
    ASSERT_FALSE(statusLine.isEmpty());
    EXPECT_EQ(statusLine.last(), result->text());

    Find<QLineEdit>(*dialog, "m_plineEdit_DeviceNumber")->setText("25");
    ShowPage(*dialog, 7);
    m_sim.records.Fail(DEZ_SET_EXCEPTIONCFG_V30, DEZ_ERR_TIMEOUT);
    Find<QCheckBox>(*dialog, "m_pExceptioncheckBox_Audio")->setChecked(true);
    Save(*dialog);
    const QString partial = result->text();
    EXPECT_TRUE(partial.contains("Saved: General Param Configuration.")) << partial.toStdString();
    // The time-out is named once, by what it means, with no raw error number.
    EXPECT_TRUE(partial.contains("Error item: Exception.")) << partial.toStdString();
    EXPECT_FALSE(partial.contains("Error code")) << partial.toStdString();
    EXPECT_FALSE(partial.contains("  ")) << partial.toStdString();
    EXPECT_EQ(partial.count("it may have applied these settings"), 1) << partial.toStdString();
    EXPECT_EQ(statusLine.last(), partial);
}

// The result line never moves the keys: a click aimed at Save lands on Save whether a result,
// even a long one, shows or not.
TEST_F(CDeviceConfigSaveTest, AResultLineLeavesTheKeysWhereTheyAre)
{
    auto dialog = Open();
    dialog->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(dialog.get()));
    auto* result = Find<QLabel>(*dialog, "m_pResultLabel");
    auto* save = Find<QPushButton>(*dialog, "m_pSaveBtn");
    const auto keyAt = [&]
    {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        return save->mapTo(dialog.get(), QPoint(0, 0));
    };
    ASSERT_TRUE(result->isHidden());
    const QPoint before = keyAt();
    ShowPage(*dialog, 1);
    Find<QLineEdit>(*dialog, "m_plineEdit_DeviceNumber")->setText("256");
    Save(*dialog);
    ASSERT_FALSE(result->isHidden());
    EXPECT_EQ(keyAt(), before) << "a one-line result";
    m_sim.records.Fail(DEZ_SET_DEVICECFG_V40, DEZ_ERR_TIMEOUT);
    Find<QLineEdit>(*dialog, "m_plineEdit_DeviceNumber")->setText("25");
    Find<QLineEdit>(*dialog, "m_plineEdit_DeviceName")->setText(QString(30, QLatin1Char('n')));
    Save(*dialog);
    EXPECT_EQ(keyAt(), before) << "a long result: " << result->text();
}

TEST_F(CDeviceConfigSaveTest, PrivilegeStopsTheSaveBeforeAnyWrite)
{
    struct tagPrivilegeCase
    {
        const char* what;
        uint8_t right;
        const char* account;
        bool clientMay;
        bool listed;
        const char* notice; // nullptr: the save goes on
    };
    const tagPrivilegeCase cases[] = {
        {"right granted", 1, "admin", true, true, nullptr},
        {"right byte 2", 2, "admin", true, true, "DVR-7 Save failed, Reason:No privilege."},
        {"right byte 0", 0, "admin", true, true, "DVR-7 Save failed, Reason:No privilege."},
        {"account not in the device's list", 0, "other", true, true, nullptr},
        {"client user without the device right", 1, "admin", false, true,
         "DVR-7 Save failed, Reason:No privilege."},
        {"device gone from the device list", 1, "admin", true, false,
         "Save failed, Reason:User ID is error."},
    };
    for (const tagPrivilegeCase& c : cases)
    {
        SetUp();
        SeedUsers(c.right, c.account);
        m_sim.mayConfigure = c.clientMay;
        m_notices.clear();
        const size_t writesBefore = m_sim.records.Writes().size();
        auto dialog = Open();
        ShowPage(*dialog, 1);
        Find<QLineEdit>(*dialog, "m_plineEdit_DeviceName")->setText(QString::fromLatin1(c.what).left(30));
        Find<QLineEdit>(*dialog, "m_plineEdit_DeviceNumber")->setText("0"); // refused if it gets that far
        if (!c.listed)
            m_sim.loginName.reset();
        dialog->ClickSaveBtn(); // the slot refuses too (the key may be off)
        EXPECT_EQ(m_sim.records.Writes().size(), writesBefore) << c.what;
        const QStringList expected = c.notice != nullptr ? QStringList{c.notice} : QStringList{};
        EXPECT_EQ(m_notices, expected) << c.what << " (no notice: the save reached the field check)";
        m_sim.loginName = std::string("admin");
    }
}

// A user who may not change the device's parameters sees every page read-only with the reason as
// soon as it shows, not only after typing and saving; one who may edits as before. The keys
// follow each right on its own, over every account: what the account may not do is not offered,
// the reason as the key's tip, and what it may do stays offered without a tip.
TEST_F(CDeviceConfigSaveTest, WithoutTheRightThePagesShowReadOnlyWithTheReason)
{
    struct tagReadOnlyCase
    {
        const char* what;
        bool clientMay;
        uint8_t right;
        uint8_t rebootRight;
        const char* reason;       // nullptr: editable, Save and Import offered
        const char* rebootReason; // nullptr: Reboot and Default offered
    };
    const char* const noClientRight = "DVR-7 Read only: this user has no right to configure the device.";
    const char* const noParameterRight =
        "DVR-7 Read only: the device account admin may not change parameters.";
    const char* const noRebootRight = "DVR-7 The device account admin may not reboot or reset the device.";
    const tagReadOnlyCase cases[] = {
        {"every right", true, 1, 1, nullptr, nullptr},
        {"the parameter right without the reboot right", true, 1, 0, nullptr, noRebootRight},
        {"the reboot right without the parameter right", true, 0, 1, noParameterRight, nullptr},
        {"an operator: neither device right", true, 0, 0, noParameterRight, noRebootRight},
        {"no client right, both device rights", false, 1, 1, noClientRight, noClientRight},
        {"no client right, the parameter right only", false, 1, 0, noClientRight, noClientRight},
        {"no client right, the reboot right only", false, 0, 1, noClientRight, noClientRight},
        {"no right at all", false, 0, 0, noClientRight, noClientRight},
    };
    for (const tagReadOnlyCase& c : cases)
    {
        SetUp();
        SeedUsers(c.right, "admin", c.rebootRight);
        m_sim.mayConfigure = c.clientMay;
        auto dialog = Open();
        auto* result = Find<QLabel>(*dialog, "m_pResultLabel");
        for (const auto& [page, field] : {std::pair<int, const char*>{1, "m_plineEdit_DeviceName"},
                                          std::pair<int, const char*>{7, "m_pExceptioncheckBox_Audio"}})
        {
            ShowPage(*dialog, page);
            EXPECT_EQ(Find<QWidget>(*dialog, field)->isEnabled(), c.reason == nullptr)
                << c.what << " " << field;
            EXPECT_EQ(result->text(), c.reason != nullptr ? QString::fromUtf8(c.reason) : QString())
                << c.what;
        }
        // The HDD page's keys that open dialogs editing what Save writes follow the parameter
        // right too, the reason as their tip.
        ShowPage(*dialog, 6);
        for (const char* key : {"m_pNFSBtn", "m_pSATASASConfigBtn", "m_pHDDGroupBtn", "m_pQuotaBtn",
                                "m_pDrawFrameBtn", "m_pHDDModBtn"})
        {
            auto* button = Find<QPushButton>(*dialog, key);
            if (c.reason != nullptr)
            {
                EXPECT_FALSE(button->isEnabled()) << c.what << " " << key;
            }
            EXPECT_EQ(button->toolTip(), c.reason != nullptr ? QString::fromUtf8(c.reason) : QString())
                << c.what << " " << key;
        }
        // Saving and importing take the parameter right, rebooting and resetting the reboot
        // right, all four the client's right.
        for (const char* key : {"m_pSaveBtn", "m_pImportCfgBtn", "m_pRebootBtn", "m_pDefaultBtn"})
        {
            const bool parameterKey = QByteArray(key) == "m_pSaveBtn" || QByteArray(key) == "m_pImportCfgBtn";
            const char* why = parameterKey ? c.reason : c.rebootReason;
            auto* button = Find<QPushButton>(*dialog, key);
            EXPECT_EQ(button->isEnabled(), why == nullptr) << c.what << " " << key;
            EXPECT_EQ(button->toolTip(), why != nullptr ? QString::fromUtf8(why) : QString())
                << c.what << " " << key;
        }
    }
}

TEST_F(CDeviceConfigSaveTest, InvalidFieldSelectsItsPageAndWritesNothing)
{
    auto dialog = Open();
    ShowPage(*dialog, 1);
    Find<QLineEdit>(*dialog, "m_plineEdit_DeviceName")->setText("Back door");
    Find<QLineEdit>(*dialog, "m_plineEdit_DeviceNumber")->setText("256");
    ShowPage(*dialog, 0);
    Save(*dialog);
    EXPECT_TRUE(m_sim.records.Writes().empty());
    EXPECT_TRUE(m_notices.isEmpty());
    EXPECT_EQ(Find<QStackedWidget>(*dialog, "m_pStackedWidget")->currentIndex(), 1);
    EXPECT_EQ(Find<QListWidget>(*dialog, "m_pListWidget")->currentRow(), 1);

    Find<QLineEdit>(*dialog, "m_plineEdit_DeviceNumber")->setText("255");
    Save(*dialog);
    EXPECT_EQ(WrittenCommands(), std::vector<unsigned int>{DEZ_SET_DEVICECFG_V40});
    EXPECT_EQ(m_sim.records.Stored<DEZ_DEVICECFG_V40>(DEZ_GET_DEVICECFG_V40, 0).devNumber, 255u);
}

// The General page's checks in their order, whichever page Save is pressed on: the refusal shows
// at its field, which takes the focus, and nothing is written; what passes is stored as typed.
TEST_F(CDeviceConfigSaveTest, GeneralPageRefusesAtTheFieldInItsOrder)
{
    const struct
    {
        const char* what;
        const char* number;
        const char* name;
        const char* refusedAt; // nullptr: saved
        const char* refusal;
        uint32_t storedNumber;
    } cases[] = {
        {"empty device number", "", "Front door", "m_plineEdit_DeviceNumber", "Device No. range is 1-255.",
         0},
        {"letter in device number", "1a", "Front door", "m_plineEdit_DeviceNumber",
         "Device No. range is 1-255.", 0},
        {"device number 256", "256", "Front door", "m_plineEdit_DeviceNumber", "Device No. range is 1-255.",
         0},
        {"device number 0 before an empty name", "0", "", "m_plineEdit_DeviceNumber",
         "Device No. range is 1-255.", 0},
        {"device name of blanks", "1", "  ", "m_plineEdit_DeviceName", "Device name cannot be empty.", 0},
        {"device name past its 32 bytes, refused not cut", "1", "abcdefghijklmnopqrstuvwxyz0123456",
         "m_plineEdit_DeviceName", "The text takes 33 bytes; the device keeps at most 32.", 0},
        {"device number 255 with blanks", " 255 ", "Front door", nullptr, nullptr, 255},
        {"device name of 32 bytes", "2", "abcdefghijklmnopqrstuvwxyz012345", nullptr, nullptr, 2},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.what);
        SetUp();
        m_notices.clear();
        auto dialog = Open();
        dialog->show();
        ShowPage(*dialog, 1);
        auto* number = Find<QLineEdit>(*dialog, "m_plineEdit_DeviceNumber");
        auto* name = Find<QLineEdit>(*dialog, "m_plineEdit_DeviceName");
        number->setText(c.number);
        name->setText(c.name);
        ShowPage(*dialog, 0);
        const size_t before = m_sim.records.Writes().size();
        Save(*dialog);
        if (c.refusedAt != nullptr)
        {
            EXPECT_EQ(m_sim.records.Writes().size(), before);
            EXPECT_EQ(Find<QListWidget>(*dialog, "m_pListWidget")->currentRow(), 1);
            EXPECT_EQ(dialog->focusWidget(), Find(*dialog, c.refusedAt));
            EXPECT_EQ(CToolTip::text(), c.refusal);
            EXPECT_TRUE(m_notices.isEmpty()) << m_notices.join("|").toStdString();
            continue;
        }
        const auto stored = m_sim.records.Stored<DEZ_DEVICECFG_V40>(DEZ_GET_DEVICECFG_V40, 0);
        EXPECT_EQ(stored.devNumber, c.storedNumber);
        EXPECT_EQ(QByteArray(stored.devName, int(strnlen(stored.devName, sizeof(stored.devName)))),
                  QByteArray(c.name).trimmed());
        EXPECT_EQ(m_notices, QStringList{"Save successful."});
    }
}

// Codes the page cannot show (synchronisation and plug-and-play neither off nor on) stay as the
// device sent them until the user changes the box; the entry is marked while the page's records
// differ, and each record changed is written with its field alone.
TEST_F(CDeviceConfigSaveTest, GeneralPageWritesOnlyWhatTheUserChanged)
{
    DEZ_DEVICECFG_V40 device = DeviceRecord(194);
    SetText(device.devName, sizeof(device.devName), "Front door");
    device.devNumber = 1;
    DEZ_PlugAndPlay(device) = 2;
    m_sim.records.Seed(DEZ_GET_DEVICECFG_V40, 0, device);
    tagDEZ_SYNCHRONOUS_IPC synchronous;
    std::memset(&synchronous, 0, sizeof(synchronous));
    synchronous.enabled = 2;
    m_sim.records.Seed(DEZ_GET_SYNCHRONOUS_IPC, 0, synchronous);
    m_sim.records.Link(DEZ_GET_SYNCHRONOUS_IPC, DEZ_SET_SYNCHRONOUS_IPC);
    tagDEZ_MENU_OUTPUT_MODE menu;
    std::memset(&menu, 0, sizeof(menu));
    menu.mode = 2;
    m_sim.records.Seed(DEZ_GET_MENU_OUTPUT_MODE, 0, menu);
    m_sim.records.Link(DEZ_GET_MENU_OUTPUT_MODE, DEZ_SET_MENU_OUTPUT_MODE);
    m_sim.basicDocument = "<BasicCapability version=\"2.0\"><SoftwareCapability><IPCPlug>1</IPCPlug>"
                          "<LocalVout><mainVoutType opt=\"HDMI,VGA\"/></LocalVout>"
                          "</SoftwareCapability></BasicCapability>";
    auto dialog = Open();
    ShowPage(*dialog, 1);
    QListWidgetItem* entry = Find<QListWidget>(*dialog, "m_pListWidget")->item(1);
    const QString title = entry->text();
    auto* plug = Find<QCheckBox>(*dialog, "m_pcheckBox_IPCPlug");
    auto* synchronise = Find<QCheckBox>(*dialog, "m_pcheckBox_SynchronousIPC");
    ASSERT_FALSE(plug->isHidden());
    ASSERT_FALSE(synchronise->isHidden());
    EXPECT_FALSE(plug->isChecked());
    EXPECT_FALSE(synchronise->isChecked());
    Save(*dialog);
    EXPECT_TRUE(m_sim.records.Writes().empty()) << "codes the page shows as off were overwritten";

    synchronise->setChecked(true);
    EXPECT_EQ(entry->text(), title + " *");
    synchronise->setChecked(false);
    EXPECT_EQ(entry->text(), title) << "the box as loaded keeps the device's code";
    synchronise->setChecked(true);
    auto* menuBox = Find<QComboBox>(*dialog, "m_pcomboBox_MenuOutPutMode");
    menuBox->setCurrentIndex(menuBox->findText("VGA"));
    plug->setChecked(true);
    Save(*dialog);
    EXPECT_EQ(m_sim.records.Stored<tagDEZ_SYNCHRONOUS_IPC>(DEZ_GET_SYNCHRONOUS_IPC, 0).enabled, 1);
    EXPECT_EQ(m_sim.records.Stored<tagDEZ_MENU_OUTPUT_MODE>(DEZ_GET_MENU_OUTPUT_MODE, 0).mode, 3);
    DEZ_PlugAndPlay(device) = 1;
    const auto stored = m_sim.records.Stored<DEZ_DEVICECFG_V40>(DEZ_GET_DEVICECFG_V40, 0);
    EXPECT_EQ(std::memcmp(&stored, &device, sizeof(stored)), 0) << "plug and play alone changed";
    EXPECT_EQ(entry->text(), title);
    const size_t writes = m_sim.records.Writes().size();
    Save(*dialog);
    EXPECT_EQ(m_sim.records.Writes().size(), writes) << "a second save writes nothing";
}

TEST_F(CDeviceConfigSaveTest, ReturnAndEnterSave)
{
    auto dialog = Open();
    ShowPage(*dialog, 1);
    for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Enter})
    {
        Find<QLineEdit>(*dialog, "m_plineEdit_DeviceName")
            ->setText(key == Qt::Key_Return ? "Return" : "Enter");
        QTest::keyClick(dialog.get(), key);
    }
    QTest::keyClick(dialog.get(), Qt::Key_Escape);
    EXPECT_EQ(WrittenCommands(), (std::vector<unsigned int>{DEZ_SET_DEVICECFG_V40, DEZ_SET_DEVICECFG_V40}));
    EXPECT_STREQ(m_sim.records.Stored<DEZ_DEVICECFG_V40>(DEZ_GET_DEVICECFG_V40, 0).devName, "Enter");
}

TEST_F(CDeviceConfigSaveTest, ClosingAsksOnlyAboutChanges)
{
    {
        auto dialog = Open();
        dialog->show();
        ShowPage(*dialog, 1);
        const auto question = DizidTest::AnswerQuestion(false);
        dialog->OnClose();
        EXPECT_FALSE(question.Answered()) << "nothing changed: no question";
        EXPECT_FALSE(dialog->isVisible());
        EXPECT_EQ(m_sim.flowStops.size(), m_sim.flowStarts.size()) << "every close stops the flow tests";
    }
    {
        auto dialog = Open();
        dialog->show();
        ShowPage(*dialog, 1);
        Find<QLineEdit>(*dialog, "m_plineEdit_DeviceName")->setText("Back door");
        const auto question = DizidTest::AnswerQuestion(true);
        dialog->OnClose();
        EXPECT_TRUE(question.Answered());
        EXPECT_FALSE(dialog->isVisible());
        EXPECT_EQ(WrittenCommands(), std::vector<unsigned int>{DEZ_SET_DEVICECFG_V40});
        EXPECT_EQ(m_notices, QStringList{"Save successful."});
    }
}

// The close question offers Save, Discard and Cancel: Cancel (or its close key) goes back to the
// dialog with the edits, Discard closes without a write.
TEST_F(CDeviceConfigSaveTest, CancelOnTheCloseQuestionKeepsTheEdits)
{
    auto dialog = Open();
    dialog->show();
    ShowPage(*dialog, 1);
    auto* name = Find<QLineEdit>(*dialog, "m_plineEdit_DeviceName");
    name->setText("Back door");
    {
        const auto stay = DizidTest::AnswerCloseQuestion(CWarningDlg::CloseAnswer::Stay);
        dialog->OnClose();
        ASSERT_TRUE(stay.Answered());
    }
    EXPECT_TRUE(dialog->isVisible()) << "Cancel closed the dialog";
    EXPECT_EQ(name->text(), "Back door");
    EXPECT_TRUE(dialog->IsDirty());
    {
        const auto discard = DizidTest::AnswerCloseQuestion(CWarningDlg::CloseAnswer::Discard);
        dialog->OnClose();
        ASSERT_TRUE(discard.Answered());
    }
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_TRUE(WrittenCommands().empty());
}

// The window manager's close (Alt+F4, its title bar) asks as the close key does: Cancel keeps the
// dialog with its edits, Discard closes it without a write.
TEST_F(CDeviceConfigSaveTest, TheWindowManagersCloseAsksAsTheCloseKeyDoes)
{
    auto dialog = Open();
    dialog->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(dialog.get()));
    ShowPage(*dialog, 1);
    auto* name = Find<QLineEdit>(*dialog, "m_plineEdit_DeviceName");
    name->setText("Back door");
    {
        const auto stay = DizidTest::AnswerCloseQuestion(CWarningDlg::CloseAnswer::Stay);
        dialog->windowHandle()->close();
        ASSERT_TRUE(DizidTest::PumpUntil([&] { return stay.Answered(); }))
            << "the dialog closed without asking";
    }
    EXPECT_TRUE(dialog->isVisible()) << "Cancel closed the dialog";
    EXPECT_EQ(name->text(), "Back door");
    {
        const auto discard = DizidTest::AnswerCloseQuestion(CWarningDlg::CloseAnswer::Discard);
        dialog->windowHandle()->close();
        ASSERT_TRUE(DizidTest::PumpUntil([&] { return discard.Answered(); }));
    }
    EXPECT_TRUE(DizidTest::PumpUntil([&] { return !dialog->isVisible(); }));
    EXPECT_TRUE(WrittenCommands().empty());
}

TEST_F(CDeviceConfigSaveTest, ClosingWithInvalidInputOrWithoutRightWritesNothing)
{
    {
        auto dialog = Open();
        dialog->show();
        ShowPage(*dialog, 1);
        Find<QLineEdit>(*dialog, "m_plineEdit_DeviceNumber")->setText("0");
        const auto question = DizidTest::AnswerQuestion(true);
        dialog->OnClose();
        EXPECT_TRUE(question.Answered());
        EXPECT_TRUE(dialog->isVisible()) << "invalid input keeps the dialog open";
    }
    SeedUsers(2);
    for (const bool confirm : {false, true})
    {
        auto dialog = Open();
        dialog->show();
        ShowPage(*dialog, 1);
        Find<QLineEdit>(*dialog, "m_plineEdit_DeviceName")->setText("Back door");
        const auto question = DizidTest::AnswerQuestion(confirm);
        dialog->OnClose();
        EXPECT_TRUE(question.Answered());
        EXPECT_EQ(dialog->isVisible(), !confirm) << "the exit question decides";
    }
    EXPECT_TRUE(m_sim.records.Writes().empty());
}

TEST_F(CDeviceConfigSaveTest, RebootAsksAndChecksTheClientRight)
{
    struct tagRebootCase
    {
        const char* what;
        bool confirm;
        bool clientMay;
        bool deviceAnswer;
        int reboots;
        const char* notice; // nullptr: none
    };
    const tagRebootCase cases[] = {
        {"declined", false, true, true, 0, nullptr},
        {"rebooted", true, true, true, 1, "Reboot successful."},
        {"device refuses", true, true, false, 1, "DVR-7 Reboot failed."},
        {"client right taken away", true, false, true, 0, "DVR-7 No device reboot privilege."},
    };
    for (const tagRebootCase& c : cases)
    {
        m_sim.reboots = 0;
        m_sim.mayConfigure = true;
        m_sim.rebootAnswer = c.deviceAnswer;
        m_notices.clear();
        auto dialog = Open();
        m_sim.mayConfigure = c.clientMay; // taken away while the dialog is open
        {
            const auto question = DizidTest::AnswerQuestion(c.confirm);
            Find<QPushButton>(*dialog, "m_pRebootBtn")->click();
            EXPECT_TRUE(question.Answered()) << c.what;
        }
        EXPECT_EQ(m_sim.reboots.load(), c.reboots) << c.what;
        EXPECT_EQ(m_notices, c.notice ? QStringList{c.notice} : QStringList{}) << c.what;
    }
}

// A reboot keeps the edits not saved for a save once the device is back: its question says so.
TEST_F(CDeviceConfigSaveTest, RebootWithEditsSaysTheyStay)
{
    auto dialog = Open();
    ShowPage(*dialog, 1);
    QStringList asked;
    for (const bool edited : {false, true})
    {
        if (edited)
            Find<QLineEdit>(*dialog, "m_plineEdit_DeviceName")->setText("Back door");
        // A reflex Return reboots nothing; the question is then cancelled.
        const auto question = DizidTest::OnDialog<CWarningDlg>(
            [&asked](CWarningDlg* box)
            {
                asked << box->findChild<QLabel*>("m_pInfoLabel")->text();
                QTest::keyClick(box, Qt::Key_Return);
                if (box->isVisible())
                    box->reject();
            });
        Find<QPushButton>(*dialog, "m_pRebootBtn")->click();
        EXPECT_TRUE(question.Answered());
    }
    EXPECT_EQ(asked, (QStringList{"Are you sure you want to reboot device?",
                                  "The changes not saved stay here: save them once the device is back. Are "
                                  "you sure you want to reboot device?"}));
    EXPECT_EQ(m_sim.reboots.load(), 0);
}

TEST_F(CDeviceConfigSaveTest, FailedResetAsksNoReboot)
{
    m_sim.resetAnswer = false;
    auto dialog = Open();
    {
        const auto question = DizidTest::AnswerQuestion(true);
        Find<QPushButton>(*dialog, "m_pDefaultBtn")->click();
        EXPECT_TRUE(question.Answered());
    }
    EXPECT_EQ(m_sim.resets.load(), 1);
    EXPECT_EQ(m_sim.reboots.load(), 0);
    EXPECT_EQ(m_notices, QStringList{"DVR-7 Resume factory default failed!"});

    m_sim.mayConfigure = false;
    m_notices.clear();
    {
        const auto question = DizidTest::AnswerQuestion(true);
        Find<QPushButton>(*dialog, "m_pDefaultBtn")->click();
        EXPECT_TRUE(question.Answered());
    }
    EXPECT_EQ(m_sim.resets.load(), 1) << "no reset without the client's right";
    EXPECT_EQ(m_notices, QStringList{"DVR-7 No privilege to resume factory settings."});
}

TEST_F(CDeviceConfigSaveTest, UpgradeRunsUntilTheDeviceEndsIt)
{
    auto dialog = Open();
    ShowPages(*dialog, {PageOther});
    auto* path = Find<QComboBox>(*dialog, "m_pcomboBox_Updatefile");
    auto* list = Find<QListWidget>(*dialog, "m_pListWidget");
    auto* update = Find<QPushButton>(*dialog, "m_ppushButton_Update");
    path->addItem("   ");
    update->click();
    EXPECT_TRUE(m_sim.upgradeFiles.empty()) << "blanks are no path";
    path->addItem("/tmp/firmware.dav");
    path->setCurrentIndex(1);
    {
        const auto declined = DizidTest::AnswerQuestion(false);
        update->click();
        EXPECT_TRUE(declined.Answered()) << "an upgrade asks first";
    }
    EXPECT_TRUE(m_sim.upgradeFiles.empty()) << "a declined upgrade sends nothing";

    // A progress of 0 or below leaves the bar as it was.
    m_sim.upgradePolls = {{2, 40}, {2, 0}, {2, -1}};
    StartUpgrade(*dialog);
    ASSERT_EQ(m_sim.upgradeFiles, std::vector<std::string>{"/tmp/firmware.dav"});
    EXPECT_FALSE(list->isEnabled());
    EXPECT_FALSE(update->isEnabled());
    // The dialog stays open while the device upgrades.
    dialog->show();
    dialog->OnClose();
    EXPECT_TRUE(dialog->isVisible());

    // The timer's ticks, quicker: a tick while a poll is on its way asks nothing.
    const auto tickUntil = [&](const std::function<bool()>& done)
    {
        return DizidTest::PumpUntil(
            [&]
            {
                if (done())
                    return true;
                dialog->UpdateOnTimer();
                return false;
            });
    };
    ASSERT_TRUE(tickUntil([&] { return m_sim.upgradePollCount.load() >= 3; }));
    EXPECT_EQ(Find<QProgressBar>(*dialog, "m_pprogressBar_Update")->value(), 40);
    m_sim.upgradePolls.push_back({3, -1}); // no poll is on its way once the third was answered
    ASSERT_TRUE(tickUntil([&] { return !m_notices.isEmpty(); }));
    EXPECT_EQ(m_sim.upgradePollCount.load(), 4);
    EXPECT_EQ(Find<QProgressBar>(*dialog, "m_pprogressBar_Update")->value(), 0)
        << "no half-full bar after a failure";
    EXPECT_EQ(
        m_notices,
        QStringList{
            "DVR-7 Upgrade failed! The device refused the file: it is damaged or not made for this device."});
    EXPECT_TRUE(DizidTest::PumpUntil([&] { return !m_sim.UpgradeCloses().empty(); }));
    EXPECT_EQ(m_sim.UpgradeCloses(), std::vector<int>{4}) << "the handle is closed once";
    EXPECT_EQ(m_sim.endsOnUiThread.load(), 0);
    EXPECT_TRUE(list->isEnabled());
    EXPECT_TRUE(update->isEnabled());
    dialog->UpdateOnTimer();
    DizidTest::Pump();
    EXPECT_EQ(m_sim.upgradePollCount.load(), 4) << "no poll after the end";
}

// A finished upgrade is closed and its polls stopped before the one reboot question opens: the
// question's own event loop sees no further poll, so it is asked once.
TEST_F(CDeviceConfigSaveTest, AFinishedUpgradeAsksOnceWithItsOperationClosed)
{
    m_sim.upgradePolls = {{1, 100}}; // finished, at every poll
    auto dialog = Open();
    ShowPages(*dialog, {PageOther});
    dialog->show();
    Find<QComboBox>(*dialog, "m_pcomboBox_Updatefile")->addItem("/tmp/firmware.dav");
    StartUpgrade(*dialog);
    int pollsWhenAsked = -1;
    bool closedWhenAsked = false;
    const auto reboot = DizidTest::OnDialog<CWarningDlg>(
        [&](CWarningDlg* question)
        {
            // Ticks while the question is open poll nothing more.
            dialog->UpdateOnTimer();
            DizidTest::Pump();
            pollsWhenAsked = m_sim.upgradePollCount.load();
            closedWhenAsked = DizidTest::PumpUntil([&] { return !m_sim.UpgradeCloses().empty(); });
            question->reject();
        });
    dialog->UpdateOnTimer();
    ASSERT_TRUE(DizidTest::PumpUntil([&] { return reboot.Answered(); }));
    EXPECT_EQ(pollsWhenAsked, 1);
    EXPECT_TRUE(closedWhenAsked) << "the upgrade was still open while the question asked";
    // A question comes only from a poll: none after the first means no second question.
    dialog->UpdateOnTimer();
    DizidTest::Pump();
    EXPECT_EQ(m_sim.upgradePollCount.load(), 1);
    EXPECT_EQ(m_sim.UpgradeCloses(), std::vector<int>{4});
    EXPECT_EQ(Find<QProgressBar>(*dialog, "m_pprogressBar_Update")->value(), 100);
}

TEST_F(CDeviceConfigSaveTest, UpgradeStatesAndTheirMessages)
{
    struct tagStateCase
    {
        int state;
        const char* notice;
    };
    const tagStateCase cases[] = {
        {4, "DVR-7 Upgrade failed! The link to the device broke during the upgrade."},
        {5, "DVR-7 Document language upgrade version does not match."},
        {-1, "DVR-7 Upgrade failed!"},
        {9, nullptr},
    };
    for (const tagStateCase& c : cases)
    {
        m_sim.upgradePollCount = 0;
        const size_t closed = m_sim.UpgradeCloses().size();
        m_sim.upgradePolls = {{c.state, 30}};
        m_notices.clear();
        auto dialog = Open();
        ShowPages(*dialog, {PageOther});
        auto* path = Find<QComboBox>(*dialog, "m_pcomboBox_Updatefile");
        path->addItem("/tmp/firmware.dav");
        StartUpgrade(*dialog);
        dialog->UpdateOnTimer();
        ASSERT_TRUE(DizidTest::PumpUntil([&] { return m_sim.UpgradeCloses().size() > closed; })) << c.state;
        const QStringList expected = c.notice != nullptr ? QStringList{c.notice} : QStringList{};
        EXPECT_EQ(m_notices, expected) << c.state;
        EXPECT_EQ(Find<QProgressBar>(*dialog, "m_pprogressBar_Update")->value(), 0) << c.state;
        EXPECT_TRUE(Find<QListWidget>(*dialog, "m_pListWidget")->isEnabled()) << c.state;
    }
}

TEST_F(CDeviceConfigSaveTest, RefusedUpgradeLocksNothing)
{
    m_sim.upgradeHandle = -1;
    auto dialog = Open();
    ShowPages(*dialog, {PageOther});
    Find<QComboBox>(*dialog, "m_pcomboBox_Updatefile")->addItem("/tmp/firmware.dav");
    StartUpgrade(*dialog);
    EXPECT_EQ(m_notices, QStringList{"DVR-7 Upgrade failed!"});
    EXPECT_TRUE(Find<QListWidget>(*dialog, "m_pListWidget")->isEnabled());
    EXPECT_TRUE(Find<QPushButton>(*dialog, "m_ppushButton_Update")->isEnabled());
    EXPECT_TRUE(m_sim.UpgradeCloses().empty());
}

// The tour's picture of an upgrade under way: the Other page's upgrade tab with the file, its
// progress and the locked controls.
TEST_F(CDeviceConfigSaveTest, UpgradeUnderWayScreenshot)
{
    const CAppStyle style;
    // The page's own records read, so the picture names no failure.
    DEZ_RS232CFG_V30 ports;
    std::memset(&ports, 0, sizeof(ports));
    ports.ports[0] = {9, 3, 0, 0, 0, 2};
    m_sim.records.Seed(DEZ_GET_RS232CFG_V30, 0, ports);
    DEZ_ZONEANDDST zone;
    std::memset(&zone, 0, sizeof(zone));
    m_sim.records.Seed(DEZ_GET_ZONEANDDST, 0, zone);
    m_sim.upgradePolls = {{2, 40}, {2, 40}, {4, 40}};
    auto dialog = Open();
    dialog->show();
    ShowPage(*dialog, qDizid::EncoderConfig::PageOther);
    auto* tabs = Find<QTabWidget>(*dialog, "m_pTabWidgetOther");
    tabs->setCurrentWidget(Find(*dialog, "tab_9"));
    auto* path = Find<QComboBox>(*dialog, "m_pcomboBox_Updatefile");
    path->addItem("/home/operator/firmware/recorder-5.4.0.dav");
    StartUpgrade(*dialog);
    auto* progress = Find<QProgressBar>(*dialog, "m_pprogressBar_Update");
    dialog->UpdateOnTimer();
    ASSERT_TRUE(DizidTest::PumpUntil([&] { return progress->value() == 40; }));
    EXPECT_FALSE(Find<QPushButton>(*dialog, "m_ppushButton_Update")->isEnabled());
    Shoot(*dialog, "upgrade-under-way");
    ASSERT_TRUE(DizidTest::PumpUntil(
        [&]
        {
            if (!m_notices.isEmpty())
                return true;
            dialog->UpdateOnTimer();
            return false;
        }));
    EXPECT_TRUE(DizidTest::PumpUntil([&] { return m_sim.UpgradeCloses() == std::vector<int>{4}; }));
}

TEST_F(CDeviceConfigSaveTest, ConfigFileExportNamesAndReplacesTheChosenFile)
{
    const DizidTest::CTempDir dir;
    const QString folder = QString::fromStdString(dir / "settings/config");
    const QString base = QString::fromStdString(dir.Path());
    QDir(base).mkpath("busy.bin/inside"); // a folder of the chosen name cannot be removed
    std::ofstream(dir / "old.bin") << "older";
    const struct
    {
        const char* what;
        QString chosen;    // empty: the user chose none
        bool deviceAnswer; // the SDK's result
        std::string exportedTo;
        const char* notice; // nullptr: none
    } cases[] = {
        {"cancelled", QString(), true, "", nullptr},
        {"extended", base + "/front", true, dir / "front.bin", "Export Remote config file successful!"},
        {"holds .bin", base + "/front.bin.old", true, dir / "front.bin.old",
         "Export Remote config file successful!"},
        {"replaces", base + "/old.bin", true, dir / "old.bin", "Export Remote config file successful!"},
        {"undeletable", base + "/busy", true, "", "Remove Remote config file failed!"},
        {"device refuses", base + "/refused", false, dir / "refused.bin",
         "Export Remote config file failed!"},
    };
    m_sim.configFolder = folder;
    auto dialog = Open();
    for (const auto& c : cases)
    {
        m_notices.clear();
        m_sim.configExports.clear();
        m_sim.fileDialogs.clear();
        m_sim.chosenFile = c.chosen;
        m_sim.configFileAnswer = c.deviceAnswer;
        Find<QPushButton>(*dialog, "m_pExportCfgBtn")->click();
        ASSERT_EQ(m_sim.fileDialogs.size(), 1u) << c.what;
        EXPECT_EQ(m_sim.fileDialogs[0], std::make_tuple(true, QString("Export Remote Config File"), folder,
                                                        QString("Config Files(*.bin)")))
            << c.what;
        EXPECT_EQ(m_sim.configExports,
                  c.exportedTo.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.exportedTo})
            << c.what;
        EXPECT_EQ(m_notices, c.notice ? QStringList{c.notice} : QStringList{}) << c.what;
    }
    EXPECT_TRUE(QDir(folder).exists()) << "the client's folder is made before the file dialog";
    std::string kept;
    std::ifstream(dir / "old.bin") >> kept;
    EXPECT_EQ(kept, "DZCF") << "the older file was replaced by the device's";
}

TEST_F(CDeviceConfigSaveTest, ConfigFileImportTellsWhetherTheDeviceRestarts)
{
    const struct
    {
        const char* what;
        int type;
        bool deviceAnswer;
        const char* notice;
    } cases[] = {
        {"restarting type", 194, true, "Import Remote config file successful!The device is rebooting now!"},
        {"other type", 2301, true, "Import Remote config file successful!Take effect after reboot"},
        {"refused", 194, false, "Import Remote config file failed!"},
    };
    for (const auto& c : cases)
    {
        m_sim.records.Seed(DEZ_GET_DEVICECFG_V40, 0, DeviceRecord(c.type));
        m_sim.chosenFile = "/tmp/cfg/device.bin";
        m_sim.configFileAnswer = c.deviceAnswer;
        m_sim.configImports.clear();
        m_sim.fileDialogs.clear();
        m_notices.clear();
        auto dialog = Open();
        {
            const auto confirm = DizidTest::AnswerQuestion(true);
            Find<QPushButton>(*dialog, "m_pImportCfgBtn")->click();
            EXPECT_TRUE(confirm.Answered()) << c.what;
        }
        ASSERT_EQ(m_sim.fileDialogs.size(), 1u) << c.what;
        EXPECT_EQ(std::get<1>(m_sim.fileDialogs[0]), "Import Remote Config File");
        EXPECT_EQ(std::get<3>(m_sim.fileDialogs[0]), "Config Files (*);;Config Files (*.bin)");
        EXPECT_EQ(m_sim.configImports, std::vector<std::string>{"/tmp/cfg/device.bin"}) << c.what;
        EXPECT_EQ(m_notices, QStringList{c.notice}) << c.what;
        EXPECT_EQ(m_sim.reboots.load(), 0) << "the device restarts by itself";
    }
}

// An import rewrites every record of the device: it needs the right to configure the device as
// well as the file-transfer right, asked when the button is pressed.
TEST_F(CDeviceConfigSaveTest, ConfigFilesNeedTheClientRight)
{
    m_sim.chosenFile = "/tmp/cfg/device.bin";
    auto dialog = Open();
    ShowPages(*dialog, {PageOther});
    m_sim.mayConfigure = false;
    Find<QPushButton>(*dialog, "m_pImportCfgBtn")->click();
    m_sim.mayConfigure = true;
    m_sim.mayTransferConfig = false;
    Find<QPushButton>(*dialog, "m_pImportCfgBtn")->click();
    Find<QPushButton>(*dialog, "m_pExportCfgBtn")->click();
    EXPECT_EQ(m_notices, (QStringList{"No Import Configuration File privilege.",
                                      "No Import Configuration File privilege.",
                                      "No Export Configuration File privilege."}));
    EXPECT_TRUE(m_sim.fileDialogs.empty()) << "no file dialog without the right";
    EXPECT_TRUE(m_sim.configImports.empty());
    EXPECT_TRUE(m_sim.configExports.empty());
    // The upgrade file is chosen in a file dialog of its own.
    auto* path = Find<CPathComboBox>(*dialog, "m_pcomboBox_Updatefile");
    EXPECT_EQ(path->PathTitle(), "Open Upgrade File");
    EXPECT_EQ(path->FileMode(), QFileDialog::ExistingFile);
}

// A user without the right to move configuration files is not offered Import and Export at all,
// the reason as their tips; the other keys stay offered.
TEST_F(CDeviceConfigSaveTest, WithoutTheTransferRightTheFileKeysAreNotOffered)
{
    m_sim.mayTransferConfig = false;
    auto dialog = Open();
    ShowPages(*dialog, {PageOther});
    const std::pair<const char*, const char*> keys[] = {
        {"m_pImportCfgBtn", "No Import Configuration File privilege."},
        {"m_pExportCfgBtn", "No Export Configuration File privilege."},
        {"m_pSaveBtn", nullptr},
        {"m_pRebootBtn", nullptr},
    };
    for (const auto& [key, why] : keys)
    {
        auto* button = Find<QPushButton>(*dialog, key);
        EXPECT_EQ(button->isEnabled(), why == nullptr) << key;
        EXPECT_EQ(button->toolTip(), why != nullptr ? QString::fromUtf8(why) : QString()) << key;
    }
}

TEST_F(CDeviceConfigSaveTest, UpgradeLocksTheConfigFileButtonsUntilItEnds)
{
    auto dialog = Open();
    ShowPages(*dialog, {PageOther});
    Find<QComboBox>(*dialog, "m_pcomboBox_Updatefile")->addItem("/tmp/firmware.dav");
    m_sim.upgradePolls = {{2, 30}, {2, 60}, {3, 60}}; // failed
    StartUpgrade(*dialog);
    for (const char* name : {"m_pImportCfgBtn", "m_pExportCfgBtn"})
        EXPECT_FALSE(Find<QPushButton>(*dialog, name)->isEnabled()) << name;
    ASSERT_TRUE(DizidTest::PumpUntil([&] { return !m_sim.UpgradeCloses().empty(); }));
    for (const char* name : {"m_pImportCfgBtn", "m_pExportCfgBtn"})
        EXPECT_TRUE(Find<QPushButton>(*dialog, name)->isEnabled()) << name;
}
