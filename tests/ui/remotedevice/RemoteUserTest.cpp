#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>
#include <QTreeWidget>

#include "RemoteDeviceFixture.h"
#include "RemoteDeviceTests.h"
#include "ui/remotedevice/DeviceValues.h"
#include "ui/remotedevice/NvrPermissions.h"
#include "ui/remotedevice/RemoteUser.h"
#include "ui/remotedevice/RemoteUserRules.h"
#include "ui_RemoteUser.h"

namespace Permissions = qDizid::NvrPermissions;
namespace UserRules = qDizid::RemoteUserRules;
using NvrTest::RowOfData;

namespace
{
const uint16_t s_nPreviewDevice = 2301;
const int s_nRemotePlayback = 12;
const int s_nRemotePtz = 10;

QStringList RowTexts(QTreeWidget* tree)
{
    QStringList texts;
    for (int row = 0; row < tree->topLevelItemCount(); ++row)
        texts << tree->topLevelItem(row)->text(0);
    return texts;
}

// What the channel pane tells: its caption, then whether it lists channels.
QString ChannelPane(QTreeWidget* tree)
{
    bool listed = false;
    for (int row = 0; row < tree->topLevelItemCount(); ++row)
        listed = listed || !tree->topLevelItem(row)->isHidden();
    const QString caption = tree->isHeaderHidden() ? QString() : tree->headerItem()->text(0);
    return caption + (listed ? QStringLiteral(": listed") : QStringLiteral(": none"));
}

// A dialog of device type 2301 (every permission, preview and playback per channel) over two
// analog channels and the first two IP channels from channel 33.
struct tagUserDialog
{
    explicit tagUserDialog(int mode, const DEZ_USER_INFO_V30* entry = nullptr) : dialog(nullptr)
    {
        dialog.userTable = NvrTest::Users();
        dialog.deviceType = s_nPreviewDevice;
        dialog.analogChannelCount = 2;
        dialog.ipChannels40 = NvrTest::IpChannels(33, 2);
        dialog.hasIpChannels40 = true;
        dialog.editMode = mode;
        dialog.levelsAvailable = true;
        if (entry != nullptr)
        {
            dialog.editedUser = *entry;
            dialog.userIndex = 1;
        }
        dialog.ShowRemoteUserInfo();
    }
    DizidUiForMac::Ui_RemoteUser& Ui() { return *dialog.Form(); }
    QTreeWidgetItem* Permission(int code) { return RowOfData(Ui().m_pLeftTreeView, code); }
    QTreeWidgetItem* Channel(int position) { return RowOfData(Ui().m_pRightTreeView, position); }
    void MakeCurrent(int code) { Ui().m_pLeftTreeView->setCurrentItem(Permission(code)); }

    CRemoteUser dialog;
};

DEZ_USER_INFO_V30 Operator()
{
    DEZ_USER_INFO_V30 user = NvrTest::Users().users[1];
    std::strcpy(user.boundAddress.ipv4, "0.0.0.0");
    user.remoteRights[7] = 1; // preview
    user.remotePreviewChannels[1] = 1;
    user.remotePreviewChannels[32] = 1;
    user.remoteRights[11] = 1;          // the reservation, never shown
    user.remotePreviewChannels[40] = 1; // a position no listed channel has
    return user;
}
} // namespace

// Every code's text and place in the entry; unknown texts and codes.
void CRemoteUserTest::permissionVocabulary()
{
    DEZ_USER_INFO_V30 user{};
    for (int code = 0; code < Permissions::s_nCodes; ++code)
    {
        const QString text = Permissions::PermissionText(code, 100);
        QVERIFY(!text.isEmpty());
        if (code < Permissions::s_nOtherCode)
            QCOMPARE(Permissions::PermissionOfText(text), code);
        const uint8_t* byte = Permissions::GrantByte(user, code);
        QVERIFY(byte == (code < 10 ? &user.localRights[code] : &user.remoteRights[code - 10]));
        QCOMPARE(Permissions::SdkIndex(code), code < 10 ? code : code - 10);
    }
    QCOMPARE(Permissions::PermissionText(17, 100), QString("Remote Preview"));
    QCOMPARE(Permissions::PermissionText(17, s_nPreviewDevice), QString("Preview"));
    QCOMPARE(Permissions::PermissionOfText("Preview"), 17);
    QCOMPARE(Permissions::PermissionOfText("Remote Shutdown/Reboot"), Permissions::s_nOtherCode);
    QCOMPARE(Permissions::PermissionOfText("nonsense"), Permissions::s_nOtherCode);
    QVERIFY(Permissions::PermissionText(24, 100).isEmpty());
    QCOMPARE(Permissions::SdkIndex(-1), -1);
    QVERIFY(Permissions::GrantByte(user, 24) == nullptr);
    QVERIFY(Permissions::ChannelGrants(user, 17) == user.remotePreviewChannels);
    QVERIFY(Permissions::ChannelGrants(user, 8) == user.localBackupChannels);
    QVERIFY(Permissions::ChannelGrants(user, 13) == nullptr);
    QVERIFY(!Permissions::IsOffered(100, Permissions::s_nReservationCode));
    // Device 202 keeps no local rights and grants only playback per channel.
    QVERIFY(!Permissions::IsOffered(202, 2));
    QVERIFY(Permissions::HasChannelGrants(202, s_nRemotePlayback));
    QVERIFY(!Permissions::HasChannelGrants(202, 17));
    QVERIFY(!Permissions::HasChannelGrants(100, 13));
}

// Analog channels first, then the IP channels in use at their channel numbers.
void CRemoteUserTest::channelRows_data()
{
    QTest::addColumn<int>("analog");
    QTest::addColumn<uint32_t>("firstIpChannel");
    QTest::addColumn<QStringList>("texts");
    QTest::addColumn<QList<int>>("positions");
    QTest::newRow("from 1") << 0 << 1u << QStringList{"IP Camera 01", "IP Camera 02", "IP Camera 04"}
                            << QList<int>{0, 1, 3};
    QTest::newRow("from 33") << 2 << 33u
                             << QStringList{"Camera 01", "Camera 02", "IP Camera 01", "IP Camera 02",
                                            "IP Camera 04"}
                             << QList<int>{0, 1, 32, 33, 35};
    // Entries past channel 64 are unused.
    QTest::newRow("from 63") << 0 << 63u << QStringList{"IP Camera 01", "IP Camera 02"} << QList<int>{62, 63};
    // Without the 64-channel record (first channel 0 here), the older record's IP channel i
    // sits at 32 + i.
    QTest::newRow("older record") << 1 << 0u << QStringList{"Camera 01", "IP Camera 01", "IP Camera 32"}
                                  << QList<int>{0, 32, 63};
}

void CRemoteUserTest::channelRows()
{
    QFETCH(int, analog);
    QFETCH(uint32_t, firstIpChannel);
    QFETCH(QStringList, texts);
    QFETCH(QList<int>, positions);
    tagDEZ_IPPARACFG_V40 table = NvrTest::IpChannels(firstIpChannel, 2);
    table.ipChanSources[3].direct.srcDevIndex = 1;
    table.ipChanSources[2].srcKind = DEZ_SOURCE_KIND_DIRECT; // kind 0 without a device: no channel
    auto older = NvrTest::Zeroed<tagDEZ_IPPARACFG_V31>();
    older.channels[0].ipDeviceId = 1;
    older.channels[5].enabled = 1; // no device: no channel
    older.channels[31].ipDeviceId = 2;
    const bool useOlder = firstIpChannel == 0;
    QStringList gotTexts;
    QList<int> gotPositions;
    for (const Permissions::tagChannelRow& row :
         Permissions::ChannelRows(analog, useOlder ? nullptr : &table, &older))
    {
        gotTexts << row.text;
        gotPositions << row.position;
    }
    QCOMPARE(gotTexts, texts);
    QCOMPARE(gotPositions, positions);
}

// The first refused field of what was typed, in the order of the checks.
void CRemoteUserTest::userTextChecks_data()
{
    QTest::addColumn<QStringList>("texts"); // name, password, verify, ip, mac
    QTest::addColumn<bool>("checkDuplicate");
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("message");
    const QString ok;
    QTest::newRow("all defaults") << QStringList{"newuser", "", "", "0.0.0.0", "00:00:00:00:00:00"} << true
                                  << ok << ok;
    QTest::newRow("empty fields") << QStringList{" sixteen-bytes-16 ", "pw", "pw", "", ""} << true << ok
                                  << ok;
    // The device keeps 16 bytes of its codec (GBK here) and refuses what it cannot hold.
    QTest::newRow("17 bytes") << QStringList{"abcdefghijklmnopq", "", "", "", ""} << true << "name"
                              << "The text takes 17 bytes; the device keeps at most 16.";
    QTest::newRow("41 typed") << QStringList{QString(41, QLatin1Char('n')), "", "", "", ""} << true << "name"
                              << "The text takes 41 bytes; the device keeps at most 16.";
    QTest::newRow("8 CJK characters")
        << QStringList{QString(8, QChar(0x95E8)), "", "", "", ""} << true << ok << ok;
    QTest::newRow("9 CJK characters")
        << QStringList{QString(9, QChar(0x95E8)), "", "", "", ""} << true << "name"
        << "The text takes 18 bytes; the device keeps at most 16.";
    QTest::newRow("accent the codec holds")
        << QStringList{QString::fromUtf8("José-Süd"), "", "", "", ""} << true << ok << ok;
    QTest::newRow("accent it lacks") << QStringList{QString::fromUtf8("Jörg"), "", "", "", ""} << true
                                     << "name"
                                     << QString::fromUtf8("The device cannot store the character \"ö\".");
    QTest::newRow("empty name") << QStringList{"  ", "", "", "", ""} << true << "name"
                                << "User name cannot be empty.";
    QTest::newRow("apostrophe name") << QStringList{"o'neil", "", "", "", ""} << true << "name"
                                     << "User name cannot contain the following symbol (').";
    QTest::newRow("duplicate") << QStringList{"admin", "", "", "", ""} << true << "name"
                               << "This user name already exists.";
    QTest::newRow("own name") << QStringList{"viewer", "", "", "", ""} << true << ok << ok;
    QTest::newRow("duplicate unchecked") << QStringList{"admin", "", "", "", ""} << false << ok << ok;
    QTest::newRow("apostrophe password") << QStringList{"u", "a'b", "a'b", "", ""} << true << "password"
                                         << "Password cannot contain the following symbol (').";
    QTest::newRow("apostrophe verify only") << QStringList{"u", "ab", "a'b", "", ""} << true << "verify"
                                            << "Password cannot contain the following symbol (').";
    QTest::newRow("mismatch") << QStringList{"u", "ab", "abc", "", ""} << true << "verify"
                              << "The password you typed do not match.";
    QTest::newRow("bad address") << QStringList{"u", "", "", "10.0.0", ""} << true << "address"
                                 << "IP address is not correct.";
    QTest::newRow("bad mac") << QStringList{"u", "", "", "10.0.0.9", "00:11:22:33:44"} << true << "mac"
                             << "MAC address is not correct.";
}

void CRemoteUserTest::userTextChecks()
{
    QFETCH(QStringList, texts);
    QFETCH(bool, checkDuplicate);
    QFETCH(QString, field);
    QFETCH(QString, message);
    const UserRules::tagUserTexts typed{texts[0], texts[1], texts[2], texts[3], texts[4]};
    const UserRules::tagUserRefusal refusal =
        UserRules::CheckUserTexts(typed, NvrTest::Users(), 1, checkDuplicate);
    const QString names[] = {"", "name", "password", "verify", "address", "mac"};
    QCOMPARE(names[int(refusal.field)], field);
    QCOMPARE(refusal.message, message);
    QCOMPARE(refusal.focus, field != "address");
}

// Empty address fields store "not bound"; a MAC reads back in lower case; an empty password
// keeps the stored bytes, a typed one replaces them whole; the name is trimmed.
void CRemoteUserTest::writeUserTexts()
{
    DEZ_USER_INFO_V30 user{};
    std::memcpy(user.password, "keepKEEPkeepKEEP", 16);
    std::memset(user.boundAddress.ipv6, 'x', sizeof(user.boundAddress.ipv6));
    UserRules::WriteUserTexts({" guard ", "", "", "", ""}, user);
    QCOMPARE(QString(user.name), QString("guard"));
    QCOMPARE(QByteArray(user.password, 16), QByteArray("keepKEEPkeepKEEP"));
    QCOMPARE(QString(user.boundAddress.ipv4), QString("0.0.0.0"));
    QCOMPARE(user.boundAddress.ipv6[0], 'x');
    QCOMPARE(qDizid::DeviceValues::MacText(user.boundMac), QString("00:00:00:00:00:00"));
    UserRules::WriteUserTexts({"guard", "new", "new", "10.1.2.3", "0A:1B:2C:3D:4E:FF"}, user);
    QCOMPARE(QByteArray(user.password, 16), QByteArray("new\0\0\0\0\0\0\0\0\0\0\0\0\0", 16));
    QCOMPARE(QString(user.boundAddress.ipv4), QString("10.1.2.3"));
    QCOMPARE(qDizid::DeviceValues::MacText(user.boundMac), QString("0a:1b:2c:3d:4e:ff"));
}

// Only a changed binding of a named account needs the reboot.
void CRemoteUserTest::bindingChangeNeedsReboot()
{
    const DEZ_USER_V30 loaded = NvrTest::Users();
    DEZ_USER_V30 written = loaded;
    written.users[1].remoteRights[2] = 1;
    std::strcpy(written.users[5].boundAddress.ipv4, "10.0.0.1"); // a free entry
    QVERIFY(!UserRules::BindingChanged(loaded, written));
    written.users[1].boundMac[5] = 1;
    QVERIFY(UserRules::BindingChanged(loaded, written));
    written = loaded;
    std::strcpy(written.users[0].boundAddress.ipv4, "10.0.0.1");
    QVERIFY(UserRules::BindingChanged(loaded, written));
    // A new account as the Add dialog makes it ("0.0.0.0", no MAC) binds nothing; one bound does.
    written = loaded;
    std::strcpy(written.users[5].name, "guard");
    std::strcpy(written.users[5].boundAddress.ipv4, "0.0.0.0");
    QVERIFY(!UserRules::BindingChanged(loaded, written));
    std::strcpy(written.users[5].boundAddress.ipv4, "10.0.0.2");
    QVERIFY(UserRules::BindingChanged(loaded, written));
}

void CRemoteUserTest::modifyModes()
{
    DEZ_USER_INFO_V30 user{};
    const struct
    {
        bool manage;
        uint8_t level;
        int entry;
        UserRules::EditMode mode;
    } cases[] = {{true, 2, 3, UserRules::ModifyAdministrator}, {true, 255, 0, UserRules::ModifyAdministrator},
                 {true, 255, 1, UserRules::ModifyOther},       {true, 1, 0, UserRules::ModifyOther},
                 {true, 3, 4, UserRules::ModifyOther},         {false, 2, 1, UserRules::ModifyOwn}};
    for (const auto& row : cases)
    {
        user.level = row.level;
        QCOMPARE(UserRules::ModifyMode(row.manage, user, row.entry), row.mode);
    }
}

// Per-channel grants: the current permission shows its channels; a grant changed there survives
// switching away and back; checking a permission grants every listed channel of it and leaves
// the channels the tree shows for another alone; unlisted positions and the reservation keep
// their bytes.
void CRemoteUserTest::dialogGrantsPerChannel()
{
    const DEZ_USER_INFO_V30 stored = Operator();
    tagUserDialog open(UserRules::ModifyOther, &stored);
    DizidUiForMac::Ui_RemoteUser& ui = open.Ui();
    QVERIFY(ui.m_pPassword->text().isEmpty());
    QCOMPARE(ui.m_pUserName->text(), QString("viewer"));
    QCOMPARE(ui.m_pUserComboBox->currentText(), QString("Operator"));
    QVERIFY(open.Permission(Permissions::s_nReservationCode) == nullptr);
    QCOMPARE(open.Permission(17)->text(0), QString("Preview"));
    QCOMPARE(open.Permission(17)->checkState(0), Qt::Checked);
    QCOMPARE(open.Permission(s_nRemotePtz)->checkState(0), Qt::Checked);
    QCOMPARE(RowTexts(ui.m_pRightTreeView),
             (QStringList{"Camera 01", "Camera 02", "IP Camera 01", "IP Camera 02"}));
    // The pane says why it lists nothing instead of showing a blank box.
    QCOMPARE(ChannelPane(ui.m_pRightTreeView), QStringLiteral("Pick a permission: none"));

    open.MakeCurrent(17);
    QCOMPARE(ChannelPane(ui.m_pRightTreeView), QStringLiteral("Channels: listed"));
    QCOMPARE(open.Channel(0)->checkState(0), Qt::Unchecked);
    QCOMPARE(open.Channel(1)->checkState(0), Qt::Checked);
    QCOMPARE(open.Channel(32)->checkState(0), Qt::Checked);
    open.Channel(33)->setCheckState(0, Qt::Checked);
    open.Channel(1)->setCheckState(0, Qt::Unchecked);
    open.MakeCurrent(13); // granted for the whole device: no channels
    QCOMPARE(ChannelPane(ui.m_pRightTreeView), QStringLiteral("Whole device: none"));
    open.MakeCurrent(17);
    QCOMPARE(open.Channel(33)->checkState(0), Qt::Checked);
    QCOMPARE(open.Channel(1)->checkState(0), Qt::Unchecked);

    // Playback is checked while preview is current.
    open.Permission(s_nRemotePlayback)->setCheckState(0, Qt::Checked);
    QCOMPARE(open.Channel(0)->checkState(0), Qt::Unchecked);
    QTest::keyClick(&open.dialog, Qt::Key_Return);
    QCOMPARE(open.dialog.result(), 1);
    const DEZ_USER_INFO_V30& edited = open.dialog.editedUser;
    const std::vector<int> preview = {0, 0, 1, 1}, playback = {1, 1, 1, 1};
    const int positions[] = {0, 1, 32, 33};
    for (size_t at = 0; at < 4; ++at)
    {
        QCOMPARE(int(edited.remotePreviewChannels[positions[at]]), preview[at]);
        QCOMPARE(int(edited.remotePlaybackChannels[positions[at]]), playback[at]);
    }
    QCOMPARE(edited.remotePreviewChannels[40], uint8_t(1));
    QCOMPARE(edited.remoteRights[11], uint8_t(1));
    QCOMPARE(edited.remoteRights[2], uint8_t(1));
    QCOMPARE(edited.remoteRights[7], uint8_t(1));
    QCOMPARE(edited.level, uint8_t(1));
    QCOMPARE(QByteArray(edited.password, 16), QByteArray(stored.password, 16));
}

// An administrator and one's own account show read-only grants and a locked level; adding on a
// device without levels makes a guest of level 255; a refused field keeps the dialog open.
void CRemoteUserTest::dialogModes()
{
    DEZ_USER_INFO_V30 admin = NvrTest::Users().users[0];
    {
        tagUserDialog open(UserRules::ModifyAdministrator, &admin);
        QVERIFY(open.Ui().m_pLeftTreeView->isHeaderHidden());
        QVERIFY(!(open.Permission(13)->flags() & Qt::ItemIsUserCheckable));
        QCOMPARE(open.Permission(13)->checkState(0), Qt::Checked);
        QVERIFY(!open.Ui().m_pUserComboBox->isEnabled());
        QVERIFY(!open.Ui().m_pUserName->isEnabled());
        QCOMPARE(open.Ui().m_pUserComboBox->currentText(), QString("Administrator"));
        open.MakeCurrent(17);
        QVERIFY(!(open.Channel(0)->flags() & Qt::ItemIsUserCheckable));
    }
    {
        tagUserDialog open(UserRules::AddUser);
        open.dialog.levelsAvailable = false;
        open.dialog.ShowRemoteUserInfo();
        QCOMPARE(open.Ui().m_pIPAddress->text(), QString("0.0.0.0"));
        QVERIFY(!open.Ui().m_pUserComboBox->isEnabled());
        QSignalSpy refusals(&open.dialog, &CRemoteUser::SignalRefusal);
        open.Ui().m_pUserName->setText("admin");
        QTest::keyClick(&open.dialog, Qt::Key_Return);
        QCOMPARE(refusals.count(), 1);
        QCOMPARE(refusals.at(0).at(0).toString(), QString("This user name already exists."));
        QCOMPARE(open.dialog.result(), 0);
        open.Ui().m_pUserName->setText("guest2");
        QTest::keyClick(&open.dialog, Qt::Key_Return);
        QCOMPARE(open.dialog.result(), 1);
        QCOMPARE(open.dialog.editedUser.level, uint8_t(255));
    }
    {
        // The "All" caption carries the kit's box (a click on it checks every row), and it follows
        // the rows.
        tagUserDialog open(UserRules::AddUser);
        QTreeWidget* permissions = open.Ui().m_pLeftTreeView;
        QVERIFY(permissions->header()->inherits("CHeaderView"));
        const auto allBox = [permissions]
        {
            const QVariant box = permissions->headerItem()->data(0, Qt::CheckStateRole);
            return box.isValid() ? box.toInt() : -1;
        };
        QCOMPARE(allBox(), int(Qt::Unchecked));
        for (int row = 0; row < permissions->topLevelItemCount(); ++row)
            permissions->topLevelItem(row)->setCheckState(0, Qt::Checked);
        QCOMPARE(allBox(), int(Qt::Checked));
        open.Permission(s_nRemotePtz)->setCheckState(0, Qt::Unchecked);
        QCOMPARE(allBox(), int(Qt::PartiallyChecked));
    }
    {
        // A refusal shows at its field: the confirmation takes the focus, a wrong address leaves it.
        tagUserDialog open(UserRules::AddUser);
        open.dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&open.dialog));
        open.Ui().m_pUserName->setText("guest3");
        open.Ui().m_pPassword->setText("ab");
        open.Ui().m_pPassword->setFocus();
        QTest::keyClick(&open.dialog, Qt::Key_Return);
        QCOMPARE(open.dialog.focusWidget(), static_cast<QWidget*>(open.Ui().m_pVerifyPassword));
        open.Ui().m_pVerifyPassword->setText("ab");
        open.Ui().m_pIPAddress->setText("10.0.0");
        QTest::keyClick(&open.dialog, Qt::Key_Return);
        QCOMPARE(open.dialog.focusWidget(), static_cast<QWidget*>(open.Ui().m_pVerifyPassword));
        QCOMPARE(open.dialog.result(), 0);
        const DEZ_USER_INFO_V30 untouched{};
        QCOMPARE(std::memcmp(&open.dialog.editedUser, &untouched, sizeof untouched), 0);
    }
    // A name past the device's 16 bytes is kept as typed and refused at the confirmation, at
    // the name; the password field takes printable ASCII only.
    tagUserDialog open(UserRules::AddUser);
    open.dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&open.dialog));
    const QString typed(41, QLatin1Char('n'));
    QTest::keyClicks(open.Ui().m_pUserName, typed);
    QCOMPARE(open.Ui().m_pUserName->text(), typed);
    open.Ui().m_pPassword->setFocus();
    QTest::keyClick(&open.dialog, Qt::Key_Return);
    QCOMPARE(open.dialog.focusWidget(), static_cast<QWidget*>(open.Ui().m_pUserName));
    QCOMPARE(open.dialog.result(), 0);
    QCOMPARE(open.dialog.editedUser.name[0], '\0');
    open.Ui().m_pUserName->clear();
    QTest::keyClicks(open.Ui().m_pPassword, "p");
    QKeyEvent umlaut(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString::fromUtf8("ä"));
    QApplication::sendEvent(open.Ui().m_pPassword, &umlaut);
    QCOMPARE(open.Ui().m_pPassword->text(), QString("p"));
}

void CRemoteUserTest::initTestCase()
{
    m_pDb = std::make_unique<DizidTest::CTestDatabase>();
}

void CRemoteUserTest::cleanupTestCase()
{
    m_pDb.reset();
}
