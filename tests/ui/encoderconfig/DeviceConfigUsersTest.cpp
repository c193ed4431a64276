// The User page's actions over stand-in device calls: which entry an add, a change or a removal
// touches, what the account dialog is given, which rows may be removed, and what the save writes.
#include "EncoderFixture.h"

#include "support/DialogDriver.h"
#include "support/QuestionDriver.h"
#include "ui/remotedevice/RemoteUser.h"
#include "ui/remotedevice/RemoteUserRules.h"

#include <QPushButton>
#include <QTest>
#include <QTreeView>

#include <gtest/gtest.h>

using namespace EncoderTest;
using UserMode = qDizid::RemoteUserRules::EditMode;

namespace
{
constexpr int s_nUsersTestUser = 9;

struct tagAccountSeed
{
    int entry;
    const char* name;
    int level;
};

DEZ_USER_V30 AccountTable(const std::vector<tagAccountSeed>& accounts)
{
    DEZ_USER_V30 record;
    std::memset(&record, 0, sizeof(record));
    record.recordLength = sizeof(record);
    for (const tagAccountSeed& account : accounts)
    {
        DEZ_USER_INFO_V30& entry = record.users[account.entry];
        SetText(entry.name, sizeof(entry.name), account.name);
        entry.level = static_cast<uint8_t>(account.level);
        SetText(entry.boundAddress.ipv4, sizeof(entry.boundAddress.ipv4), "0.0.0.0");
        entry.boundMac[5] = static_cast<uint8_t>(account.entry);
        entry.remoteRights[3] = 1; // the right to save the device's parameters
    }
    return record;
}

// What the account dialog was given, and the entry it hands back when accepted.
struct tagAccountDialogRun
{
    QString title;
    int mode = -1;
    int index = -2;
    bool ipChannels40 = false;
    bool ipChannels31 = false;
    QString editedName;
};

class CDeviceConfigUsersTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_sim.records.Seed(DEZ_GET_DEVICECFG_V40, 0, DeviceRecord(194));
        DEZ_SCALECFG scale;
        std::memset(&scale, 0, sizeof(scale));
        m_sim.records.Seed(tagEncoderDeviceCalls::s_nScaleRecord, 0, scale);
        m_sim.records.Link(DEZ_GET_USERCFG_V30, DEZ_SET_USERCFG_V30);
    }
    void SeedAccounts(const std::vector<tagAccountSeed>& accounts)
    {
        m_sim.records.Seed(DEZ_GET_USERCFG_V30, 0, AccountTable(accounts));
    }
    std::unique_ptr<CDeviceConfig> OpenUserPage()
    {
        auto dialog = std::make_unique<CDeviceConfig>(s_nUsersTestUser, nullptr, m_sim.Bind());
        EXPECT_TRUE(dialog->ShowDeviceInfo());
        QObject::connect(dialog.get(), &CDeviceConfig::SignalNotice,
                         [this](const QString& text) { m_notices << text; });
        Find<QListWidget>(*dialog, "m_pListWidget")->setCurrentRow(qDizid::EncoderConfig::PageUser);
        return dialog;
    }
    static QTreeView* Table(CDeviceConfig& dialog) { return Find<QTreeView>(dialog, "m_pUserTreeView"); }
    static QString Cell(CDeviceConfig& dialog, int row, int column)
    {
        return Table(dialog)->model()->index(row, column).data().toString();
    }
    static int RowOf(CDeviceConfig& dialog, const QString& name)
    {
        QAbstractItemModel* model = Table(dialog)->model();
        for (int row = 0; row < model->rowCount(); ++row)
            if (model->index(row, 0).data().toString() == name)
                return row;
        return -1;
    }
    static void Select(CDeviceConfig& dialog, const QString& name, int column = 0)
    {
        QTreeView* table = Table(dialog);
        table->setCurrentIndex(table->model()->index(RowOf(dialog, name), column));
    }
    static bool Enabled(CDeviceConfig& dialog, const char* button)
    {
        return Find<QPushButton>(dialog, button)->isEnabled();
    }
    // Arms the account dialog: records what it was given and accepts with editedUser named
    // name (and of level level), or cancels when name is empty.
    DizidTest::CDialogAnswer OnAccountDialog(tagAccountDialogRun& run, const char* name, int level = -1)
    {
        return DizidTest::OnDialog<CRemoteUser>(
            [&run, name, level](CRemoteUser* dialog)
            {
                run.title = dialog->GetTitle();
                run.mode = dialog->editMode;
                run.index = dialog->userIndex;
                run.ipChannels40 = dialog->hasIpChannels40;
                run.ipChannels31 = dialog->hasIpChannels31;
                run.editedName = QString::fromLatin1(dialog->editedUser.name);
                if (name[0] == 0)
                    return dialog->reject();
                if (dialog->editMode == UserMode::AddUser)
                    std::memset(&dialog->editedUser, 0, sizeof(dialog->editedUser));
                SetText(dialog->editedUser.name, sizeof(dialog->editedUser.name), name);
                if (level >= 0)
                    dialog->editedUser.level = static_cast<uint8_t>(level);
                dialog->done(1);
            });
    }
    DEZ_USER_V30 StoredAccounts() const { return m_sim.records.Stored<DEZ_USER_V30>(DEZ_GET_USERCFG_V30, 0); }

    tagDeviceStandIns m_sim;
    QStringList m_notices;
};
} // namespace

// Add takes the first free entry, between used ones, without the newer channel record the older
// one is read for the dialog; the save writes the table once and that entry alone changed.
TEST_F(CDeviceConfigUsersTest, AddFillsTheFirstFreeEntryAndTheSaveWritesIt)
{
    SeedAccounts({{0, "admin", 2}, {2, "op", 1}});
    tagDEZ_IPPARACFG_V31 older;
    std::memset(&older, 0, sizeof(older));
    m_sim.records.Seed(DEZ_GET_IPPARACFG_V31, 0, older);
    auto dialog = OpenUserPage();
    ASSERT_TRUE(Enabled(*dialog, "m_pUserAddBtn"));
    tagAccountDialogRun run;
    {
        const auto answer = OnAccountDialog(run, "guard", 255);
        Find<QPushButton>(*dialog, "m_pUserAddBtn")->click();
        ASSERT_TRUE(answer.Answered());
    }
    EXPECT_EQ(run.title, "User Privilege");
    EXPECT_EQ(run.mode, UserMode::AddUser);
    EXPECT_FALSE(run.ipChannels40);
    EXPECT_TRUE(run.ipChannels31) << "the older channel record is read when the newer one was not";
    ASSERT_EQ(Table(*dialog)->model()->rowCount(), 3);
    EXPECT_EQ(Cell(*dialog, 2, 0), "guard");
    EXPECT_EQ(Cell(*dialog, 2, 1), "Guest") << "an added account without a level shows as a guest";
    EXPECT_EQ(Cell(*dialog, 2, 3), "00:00:00:00:00:00");

    Find<QPushButton>(*dialog, "m_pSaveBtn")->click();
    ASSERT_EQ(m_sim.records.Writes().size(), 1u);
    EXPECT_EQ(m_sim.records.Writes()[0].command, unsigned(DEZ_SET_USERCFG_V30));
    DEZ_USER_V30 expected = AccountTable({{0, "admin", 2}, {2, "op", 1}});
    SetText(expected.users[1].name, sizeof(expected.users[1].name), "guard");
    expected.users[1].level = 255;
    const DEZ_USER_V30 stored = StoredAccounts();
    EXPECT_EQ(std::memcmp(&stored, &expected, sizeof(stored)), 0) << "entry 1 alone changed";
}

TEST_F(CDeviceConfigUsersTest, CancelledOrFullAddChangesNothing)
{
    std::vector<tagAccountSeed> full;
    static const std::vector<std::string> names = []
    {
        std::vector<std::string> all;
        for (int entry = 0; entry < DEZ_MAX_USERS; ++entry)
            all.push_back(entry == 0 ? "admin" : "user" + std::to_string(entry));
        return all;
    }();
    for (int entry = 0; entry < DEZ_MAX_USERS; ++entry)
        full.push_back({entry, names[entry].c_str(), entry == 0 ? 2 : 0});
    SeedAccounts(full);
    auto dialog = OpenUserPage();
    {
        tagAccountDialogRun run;
        const auto none = OnAccountDialog(run, "", -1);
        Find<QPushButton>(*dialog, "m_pUserAddBtn")->click();
        EXPECT_FALSE(none.Answered()) << "a full table opens no account dialog";
    }
    EXPECT_EQ(m_notices, QStringList{"User number already achieved maximum."});

    // One removed: Add fills exactly that entry; cancelled, nothing changes.
    Select(*dialog, "user7");
    {
        const auto yes = DizidTest::AnswerQuestion(true);
        Find<QPushButton>(*dialog, "m_pUserRemoveBtn")->click();
        ASSERT_TRUE(yes.Answered());
    }
    const int rows = Table(*dialog)->model()->rowCount();
    {
        tagAccountDialogRun run;
        const auto cancel = OnAccountDialog(run, "");
        Find<QPushButton>(*dialog, "m_pUserAddBtn")->click();
        ASSERT_TRUE(cancel.Answered());
    }
    EXPECT_EQ(Table(*dialog)->model()->rowCount(), rows);
    {
        tagAccountDialogRun run;
        const auto add = OnAccountDialog(run, "late");
        Find<QPushButton>(*dialog, "m_pUserAddBtn")->click();
        ASSERT_TRUE(add.Answered());
    }
    Find<QPushButton>(*dialog, "m_pSaveBtn")->click();
    EXPECT_EQ(QString::fromLatin1(StoredAccounts().users[7].name), "late");
}

// The dialog's mode and the level text afterwards follow the entry's level and place; a double
// click on any cell modifies the current row's account.
TEST_F(CDeviceConfigUsersTest, ModifyModeAndLevelTextFollowTheEntry)
{
    SeedAccounts({{0, "root", 255}, {1, "boss", 2}, {3, "cam", 255}, {4, "op", 1}});
    auto dialog = OpenUserPage();
    struct tagCase
    {
        const char* name;
        int column;
        int mode;
        int index;
        const char* levelText;
    };
    const tagCase cases[] = {
        {"root", 0, UserMode::ModifyAdministrator, 0, "Administrator"},
        {"boss", 2, UserMode::ModifyAdministrator, 1, "Administrator"},
        {"cam", 3, UserMode::ModifyOther, 3, "Guest"},
        {"op", 1, UserMode::ModifyOther, 4, "Operator"},
    };
    for (const tagCase& each : cases)
    {
        const int row = RowOf(*dialog, each.name);
        Select(*dialog, each.name, each.column);
        tagAccountDialogRun run;
        const std::string renamed = std::string(each.name) + "2";
        {
            const auto answer = OnAccountDialog(run, renamed.c_str());
            const QModelIndex cell = Table(*dialog)->currentIndex();
            emit Table(*dialog)->doubleClicked(cell);
            ASSERT_TRUE(answer.Answered()) << each.name;
        }
        EXPECT_EQ(run.mode, each.mode) << each.name;
        EXPECT_EQ(run.index, each.index) << each.name;
        EXPECT_EQ(run.editedName, each.name) << "the dialog edits a copy of the chosen entry";
        EXPECT_EQ(Cell(*dialog, row, 0), QString::fromStdString(renamed));
        EXPECT_EQ(Cell(*dialog, row, 1), each.levelText) << each.name;
    }
    Find<QPushButton>(*dialog, "m_pSaveBtn")->click();
    const DEZ_USER_V30 stored = StoredAccounts();
    EXPECT_EQ(QString::fromLatin1(stored.users[3].name), "cam2");
    EXPECT_EQ(QString::fromLatin1(stored.users[4].name), "op2");
}

// Remove is offered by name ("admin", and "guest" in guest-account mode), refused for any
// administrator-level account, and clears a removed entry but for its address.
TEST_F(CDeviceConfigUsersTest, RemoveIsOfferedAndRefusedByAccount)
{
    SeedAccounts({{0, "admin", 2}, {1, "guest", 0}, {2, "boss", 2}, {3, "op", 1}, {4, "op", 0}});
    m_sim.basicDocument = "<BasicCapability version=\"2.0\"><SoftwareCapability><GuestUser>1</GuestUser>"
                          "</SoftwareCapability></BasicCapability>";
    auto dialog = OpenUserPage();
    const std::pair<const char*, bool> offers[] = {
        {"admin", false}, {"guest", false}, {"boss", true}, {"op", true}};
    for (const auto& [name, offered] : offers)
    {
        Select(*dialog, name);
        EXPECT_TRUE(Enabled(*dialog, "m_pUserModifyBtn")) << name;
        EXPECT_EQ(Enabled(*dialog, "m_pUserRemoveBtn"), offered) << name;
    }
    Select(*dialog, "boss");
    Find<QPushButton>(*dialog, "m_pUserRemoveBtn")->click();
    EXPECT_EQ(m_notices, QStringList{"Can not delete administrator."});
    {
        const auto no = DizidTest::AnswerQuestion(false);
        Select(*dialog, "op");
        Find<QPushButton>(*dialog, "m_pUserRemoveBtn")->click();
        ASSERT_TRUE(no.Answered());
    }
    EXPECT_EQ(RowOf(*dialog, "op"), 3) << "not confirmed: kept";
    QListWidgetItem* entry =
        Find<QListWidget>(*dialog, "m_pListWidget")->item(qDizid::EncoderConfig::PageUser);
    const QString title = entry->text();
    EXPECT_FALSE(title.endsWith(" *"));
    {
        const auto yes = DizidTest::AnswerQuestion(true);
        Find<QPushButton>(*dialog, "m_pUserRemoveBtn")->click();
        ASSERT_TRUE(yes.Answered());
    }
    EXPECT_EQ(Table(*dialog)->model()->rowCount(), 4);
    EXPECT_EQ(entry->text(), title + " *") << "the account table differs";
    Find<QPushButton>(*dialog, "m_pSaveBtn")->click();
    EXPECT_EQ(entry->text(), title);
    const DEZ_USER_V30 stored = StoredAccounts();
    DEZ_USER_INFO_V30 cleared;
    std::memset(&cleared, 0, sizeof(cleared));
    SetText(cleared.boundAddress.ipv4, sizeof(cleared.boundAddress.ipv4), "0.0.0.0");
    EXPECT_EQ(std::memcmp(&stored.users[3], &cleared, sizeof(cleared)), 0) << "the first of two equal names";
    EXPECT_EQ(QString::fromLatin1(stored.users[4].name), "op");
    EXPECT_EQ(QString::fromLatin1(stored.users[2].name), "boss");
}

// On a device with a built-in guest account the load shows the fixed levels, but an account
// added or changed shows the level the dialog gave it.
TEST_F(CDeviceConfigUsersTest, AGuestAccountDeviceShowsTheLevelAnEditGave)
{
    SeedAccounts({{0, "admin", 2}, {1, "guest", 0}, {2, "op", 1}});
    m_sim.basicDocument = "<BasicCapability version=\"2.0\"><SoftwareCapability><GuestUser>1</GuestUser>"
                          "</SoftwareCapability></BasicCapability>";
    auto dialog = OpenUserPage();
    ASSERT_EQ(Cell(*dialog, RowOf(*dialog, "op"), 1), "Guest") << "the fixed level of entry 2";
    tagAccountDialogRun run;
    {
        const auto answer = OnAccountDialog(run, "op", 2);
        Select(*dialog, "op");
        Find<QPushButton>(*dialog, "m_pUserModifyBtn")->click();
        ASSERT_TRUE(answer.Answered());
    }
    EXPECT_EQ(Cell(*dialog, RowOf(*dialog, "op"), 1), "Administrator");
    {
        const auto answer = OnAccountDialog(run, "night", 1);
        Find<QPushButton>(*dialog, "m_pUserAddBtn")->click();
        ASSERT_TRUE(answer.Answered());
    }
    EXPECT_EQ(Cell(*dialog, RowOf(*dialog, "night"), 1), "Operator");
}

// Logged in with an operator's account, the page edits that account alone and never removes.
TEST_F(CDeviceConfigUsersTest, AnOperatorModifiesOnlyTheirOwnAccount)
{
    SeedAccounts({{0, "admin", 2}, {1, "viewer", 0}, {2, "op", 1}});
    m_sim.loginName = std::string("op");
    auto dialog = OpenUserPage();
    ASSERT_EQ(Table(*dialog)->model()->rowCount(), 1);
    for (const char* key : {"m_pUserAddBtn", "m_pUserModifyBtn", "m_pUserRemoveBtn"})
        EXPECT_FALSE(Enabled(*dialog, key)) << key << " before a row is chosen";
    tagAccountDialogRun run;
    {
        const auto none = OnAccountDialog(run, "intruder");
        dialog->AddRemoteUser();
        EXPECT_FALSE(none.Answered()) << "an operator adds no account";
    }
    Select(*dialog, "op");
    EXPECT_TRUE(Enabled(*dialog, "m_pUserModifyBtn"));
    EXPECT_FALSE(Enabled(*dialog, "m_pUserRemoveBtn"));
    EXPECT_FALSE(Enabled(*dialog, "m_pUserAddBtn"));
    {
        const auto answer = OnAccountDialog(run, "op");
        Find<QPushButton>(*dialog, "m_pUserModifyBtn")->click();
        ASSERT_TRUE(answer.Answered());
    }
    EXPECT_EQ(run.mode, UserMode::ModifyOwn);
    EXPECT_EQ(run.index, 2);
    dialog->DeleteRemoteUser();
    EXPECT_EQ(Table(*dialog)->model()->rowCount(), 1);
    Find<QPushButton>(*dialog, "m_pSaveBtn")->click();
    EXPECT_TRUE(m_sim.records.Writes().empty()) << "an unchanged account is not written";
}
