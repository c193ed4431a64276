// The IP channel, IP camera address and password dialogs driven through their widgets; the
// adding-mode read goes to the fake record calls.
#include <QComboBox>
#include <QLineEdit>
#include <QTest>

#include "DialogFields.h"
#include "IpChannelRecords.h"
#include "support/DeviceTextCases.h"
#include "support/FakeConfigSdk.h"
#include "ui/configkit/KitFixture.h"
#include "ui/encoderconfig/channels/IPCConfig.h"
#include "ui/encoderconfig/channels/IPCParameter.h"
#include "ui/encoderconfig/channels/IPCPawwsord.h"
#include "ui/widgets/base/DeviceText.h"

#include <cstring>
#include <map>

#include "support/QtTestMain.h"

using DizidTest::Field;
using KitTest::Bind;

namespace
{
QLineEdit* Line(QWidget* dialog, const char* name)
{
    return Field<QLineEdit>(dialog, name);
}

QComboBox* Combo(QWidget* dialog, const char* name)
{
    return Field<QComboBox>(dialog, name);
}

int Reads(const DizidTest::CFakeConfigSdk& fake, unsigned int command, int channel)
{
    int reads = 0;
    for (const auto& call : fake.Calls())
        reads += !call.write && call.command == command && call.channel == channel;
    return reads;
}

void SetProtocols(tagDEZ_IPC_PROTO_LIST& list)
{
    list.count = 2;
    DEZ_PTZ_PROTOCOL own{0, "OWN"};
    DEZ_PTZ_PROTOCOL other{3, "OTHER"};
    std::memcpy(&list.protocols[0], &own, sizeof own);
    std::memcpy(&list.protocols[1], &other, sizeof other);
}
// Opens the dialog on a configured channel of a lent record.
void OpenModify(CIPCParameter& dialog, const tagDEZ_IPPARACFG_V40& lent, int channel, int deviceType = 2202)
{
    dialog.SetIpParaCfg(lent);
    dialog.m_bModify = true;
    dialog.m_iChannelIndex = channel;
    dialog.m_wDevType = deviceType;
    dialog.m_byIPChanNum = 4;
    SetProtocols(dialog.m_struProtoList);
    dialog.ShowIPCParameterInfo();
}
// Channels from 33 on, those listed offering the adding-mode choice (Ethernet or PoE): the
// dialog for adding on them, shown.
void ShowAddingOn(CIPCParameter& dialog, std::map<int, Dizid::DynChannelAbility>& abilities,
                  std::initializer_list<int> offering, int channels)
{
    for (int number : offering)
    {
        abilities[number].chanNICConfig.NICSelect = true;
        abilities[number].chanNICConfig.NICType.opt = {"eth0", "poe0"};
    }
    dialog.m_lUserID = 7;
    dialog.m_iStartChan = 33;
    dialog.m_bNICSelect = true;
    dialog.m_pDynChanAbility = &abilities;
    dialog.m_byIPChanNum = uint8_t(channels);
    dialog.ShowIPCParameterInfo();
    dialog.show();
}
} // namespace

class CChannelDialogsTest : public QObject
{
    Q_OBJECT
private slots:
    void methodsAndManufacturerRowByRecorderType_data();
    void methodsAndManufacturerRowByRecorderType();
    void modifyOpensTheStoredMethodWithoutThePassword();
    void addingModeIsReadOnceInTheBackground();
    void aLateAddingModeAnswerKeepsTheUsersPick();
    void aLateAddingModeAnswerIsShownWhateverTheFormShows();
    void confirmRefusesADuplicateThenWritesTheRecord();
    void entryTheWriteWouldReshapeKeepsItsBytesUntilEdited();
    void refusalsShowAtTheirField_data();
    void refusalsShowAtTheirField();
    void networkDialogAcceptsUnchangedAndRefusesLowPorts();
    void passwordDialogHandsBackOldAndNew();
    void passwordThatDoesNotFitIsRefusedAtItsField_data();
    void passwordThatDoesNotFitIsRefusedAtItsField();
    void cameraTextsRefuseWhatTheDeviceCannotKeep_data();
    void cameraTextsRefuseWhatTheDeviceCannotKeep();
};

void CChannelDialogsTest::methodsAndManufacturerRowByRecorderType_data()
{
    QTest::addColumn<int>("deviceType");
    QTest::addColumn<int>("methods");
    QTest::addColumn<bool>("manufacturer");
    QTest::newRow("recorder") << 2202 << 2 << true;
    QTest::newRow("PC recorder") << 2301 << 4 << false;
}

void CChannelDialogsTest::methodsAndManufacturerRowByRecorderType()
{
    QFETCH(int, deviceType);
    QFETCH(int, methods);
    QFETCH(bool, manufacturer);
    DizidTest::CFakeConfigSdk fake;
    CIPCParameter dialog(nullptr, Bind(fake));
    dialog.m_wDevType = deviceType;
    dialog.m_byIPChanNum = 4;
    SetProtocols(dialog.m_struProtoList);
    dialog.ShowIPCParameterInfo();
    dialog.show();
    QCOMPARE(Combo(&dialog, "m_pcomboBoxMode")->count(), methods);
    QCOMPARE(Combo(&dialog, "m_pcomboBoxManufacturer")->isVisible(), manufacturer);
    QCOMPARE(Combo(&dialog, "m_pcomboBoxManufacturer")->currentIndex(), 0);
    QCOMPARE(Combo(&dialog, "m_pcomboBoxChannel")->count(), 4);
    QCOMPARE(Line(&dialog, "m_plineEditPass")->text(), QString()); // no password comes with the program
    QVERIFY(!Combo(&dialog, "m_pcomboBoxNICType")->isVisible());

    if (deviceType != 2301)
        return;
    Combo(&dialog, "m_pcomboBoxMode")->setCurrentIndex(3);
    QCOMPARE(Line(&dialog, "m_plineEditPort")->text(), QString("80"));
    QVERIFY(Line(&dialog, "lineEditDevDomain")->isVisible());
    QVERIFY(!Line(&dialog, "m_plineEditAddr")->isVisible());
    Combo(&dialog, "m_pcomboBoxMode")->setCurrentIndex(0);
    QCOMPARE(Line(&dialog, "m_plineEditPort")->text(), QString("8000"));
    // Never cut while typed: one digit too many would be another address; the check refuses it.
    QCOMPARE(Line(&dialog, "m_plineEditAddr")->maxLength(), QLineEdit().maxLength());
}

void CChannelDialogsTest::modifyOpensTheStoredMethodWithoutThePassword()
{
    DizidTest::CFakeConfigSdk fake;
    CIPCParameter dialog(nullptr, Bind(fake));
    const auto lent = DizidTest::EmptyIpChannels();
    DizidTest::PutDirect(*lent, 2, 5, {"0.0.0.0", "cam.example", 8005, 3, 3, "stored"});
    OpenModify(dialog, *lent, 2);
    QCOMPARE(Combo(&dialog, "m_pcomboBoxChannel")->currentText(), QString("IP Camera 03"));
    QVERIFY(!Combo(&dialog, "m_pcomboBoxChannel")->isEnabled());
    QCOMPARE(Combo(&dialog, "m_pcomboBoxMode")->currentData().toInt(), 1);
    QCOMPARE(Line(&dialog, "m_plineEditAddr")->text(), QString("cam.example"));
    QCOMPARE(Line(&dialog, "m_plineEditPort")->text(), QString("8005"));
    QCOMPARE(Line(&dialog, "m_plineEditChannelNO")->text(), QString("3"));
    QVERIFY(Line(&dialog, "m_plineEditPass")->text().isEmpty());
    QCOMPARE(Combo(&dialog, "m_pcomboBoxManufacturer")->currentData().toInt(), 3);
    QCOMPARE(dialog.m_iIPDevIndex, 5);

    // Confirming unchanged keeps every byte, the stored password too.
    dialog.SlotSettings();
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    QCOMPARE(std::memcmp(lent.get(), &dialog.IpParaCfg(), sizeof *lent), 0);
    QVERIFY(!dialog.IsChanged());
}

void CChannelDialogsTest::addingModeIsReadOnceInTheBackground()
{
    DizidTest::CFakeConfigSdk fake;
    tagDEZ_POE_CHANNEL_ADD_MODE manual{};
    manual.mode = 1;
    fake.Seed(DEZ_GET_POE_CHANNEL_ADD_MODE, 33, tagDEZ_POE_CHANNEL_ADD_MODE{}); // plug-and-play
    fake.Seed(DEZ_GET_POE_CHANNEL_ADD_MODE, 34, manual);
    std::map<int, Dizid::DynChannelAbility> abilities;
    CIPCParameter dialog(nullptr, Bind(fake));
    ShowAddingOn(dialog, abilities, {33, 34}, 3);
    QComboBox* modes = Combo(&dialog, "m_pcomboBoxNICType");
    QVERIFY(modes->isVisible());
    QCOMPARE(modes->itemText(0), QString("Manual"));
    QTRY_COMPARE(modes->currentData().toInt(), 0);
    QVERIFY(!Line(&dialog, "m_plineEditAddr")->isEnabled());

    Combo(&dialog, "m_pcomboBoxChannel")->setCurrentIndex(1);
    QTRY_COMPARE(modes->currentData().toInt(), 1);
    QVERIFY(Line(&dialog, "m_plineEditAddr")->isEnabled());
    Combo(&dialog, "m_pcomboBoxChannel")->setCurrentIndex(0);
    QCOMPARE(modes->currentData().toInt(), 0);
    Combo(&dialog, "m_pcomboBoxChannel")->setCurrentIndex(2); // no choice offered
    QVERIFY(!modes->isVisible());
    // Left from a plug-and-play channel: every field is typed again.
    for (const char* field :
         {"m_plineEditAddr", "m_plineEditPort", "m_plineEditName", "m_plineEditPass", "m_plineEditChannelNO"})
        QVERIFY2(Line(&dialog, field)->isEnabled(), field);
    QVERIFY(Combo(&dialog, "m_pcomboBoxMode")->isEnabled());
    QVERIFY(Combo(&dialog, "m_pcomboBoxManufacturer")->isEnabled());
    QCOMPARE(Reads(fake, DEZ_GET_POE_CHANNEL_ADD_MODE, 33), 1);
    QCOMPARE(Reads(fake, DEZ_GET_POE_CHANNEL_ADD_MODE, 34), 1);

    // A refused Confirm leaves the mode alone; an accepted one reports the change.
    Combo(&dialog, "m_pcomboBoxChannel")->setCurrentIndex(0);
    modes->setCurrentIndex(0); // manual
    dialog.SlotSettings();
    QVERIFY(!dialog.m_bPoeModeChanged);
    Line(&dialog, "m_plineEditAddr")->setText("10.0.0.5");
    dialog.SlotSettings();
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    QVERIFY(dialog.m_bPoeModeChanged);
    QCOMPARE(dialog.m_pPoeAddMode->mode, uint8_t(1));

    // A channel confirmed with its mode as read has no adding mode to write.
    Combo(&dialog, "m_pcomboBoxChannel")->setCurrentIndex(1);
    QCOMPARE(modes->currentData().toInt(), 1);
    dialog.SlotSettings();
    QVERIFY(!dialog.m_bPoeModeChanged);
    QCOMPARE(dialog.m_pPoeAddMode->mode, uint8_t(1));
}

// The user picks a mode while the channel's read is still on its way: the answer arriving later
// keeps the pick, and Confirm reports it as a change.
void CChannelDialogsTest::aLateAddingModeAnswerKeepsTheUsersPick()
{
    DizidTest::CFakeConfigSdk fake;
    tagDEZ_POE_CHANNEL_ADD_MODE plugAndPlay{};
    plugAndPlay.size = sizeof plugAndPlay; // tells when the answer has reached the dialog
    fake.Seed(DEZ_GET_POE_CHANNEL_ADD_MODE, 33, plugAndPlay);
    fake.Hold(DEZ_GET_POE_CHANNEL_ADD_MODE);
    std::map<int, Dizid::DynChannelAbility> abilities;
    CIPCParameter dialog(nullptr, Bind(fake));
    ShowAddingOn(dialog, abilities, {33}, 1);
    QComboBox* modes = Combo(&dialog, "m_pcomboBoxNICType");
    QTRY_COMPARE(fake.Waiting(), 1);
    modes->setCurrentIndex(modes->findData(1)); // manual, before the answer
    fake.Release();
    QTRY_COMPARE(dialog.m_pPoeAddMode->size, uint32_t(sizeof plugAndPlay));
    QCOMPARE(Reads(fake, DEZ_GET_POE_CHANNEL_ADD_MODE, 33), 1);
    QCOMPARE(modes->currentData().toInt(), 1);
    QVERIFY(Line(&dialog, "m_plineEditAddr")->isEnabled());
    Line(&dialog, "m_plineEditAddr")->setText("10.0.0.5");
    dialog.SlotSettings();
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    QVERIFY(dialog.m_bPoeModeChanged);
    QCOMPARE(dialog.m_pPoeAddMode->mode, uint8_t(1));
}

// The answer for the chosen channel is shown by the device's record and the channel alone: the
// adding row hidden meanwhile (by anything) does not keep the zero record standing.
void CChannelDialogsTest::aLateAddingModeAnswerIsShownWhateverTheFormShows()
{
    DizidTest::CFakeConfigSdk fake;
    tagDEZ_POE_CHANNEL_ADD_MODE manual{};
    manual.size = sizeof manual; // tells when the answer has reached the dialog
    manual.mode = 1;
    fake.Seed(DEZ_GET_POE_CHANNEL_ADD_MODE, 33, manual);
    fake.Hold(DEZ_GET_POE_CHANNEL_ADD_MODE);
    std::map<int, Dizid::DynChannelAbility> abilities;
    CIPCParameter dialog(nullptr, Bind(fake));
    ShowAddingOn(dialog, abilities, {33}, 1);
    QComboBox* modes = Combo(&dialog, "m_pcomboBoxNICType");
    QTRY_COMPARE(fake.Waiting(), 1);
    QCOMPARE(modes->currentData().toInt(), 0); // the zero record stands until the answer
    modes->hide();
    fake.Release();
    QTRY_COMPARE(dialog.m_pPoeAddMode->size, uint32_t(sizeof manual));
    QCOMPARE(modes->currentData().toInt(), 1);
    QVERIFY(Line(&dialog, "m_plineEditAddr")->isEnabled());
}

void CChannelDialogsTest::confirmRefusesADuplicateThenWritesTheRecord()
{
    DizidTest::CFakeConfigSdk fake;
    CIPCParameter dialog(nullptr, Bind(fake));
    const auto lent = DizidTest::EmptyIpChannels();
    DizidTest::PutDirect(*lent, 0, 0, {"10.0.0.5", "", 8000, 1, 0});
    dialog.SetIpParaCfg(*lent);
    dialog.m_wDevType = 2202;
    dialog.m_byIPChanNum = 4;
    SetProtocols(dialog.m_struProtoList);
    dialog.ShowIPCParameterInfo();
    dialog.show();
    QCOMPARE(Combo(&dialog, "m_pcomboBoxChannel")->currentText(), QString("IP Camera 02"));
    Line(&dialog, "m_plineEditAddr")->setText("10.0.0.5");
    QTest::keyClick(&dialog, Qt::Key_Return);
    QVERIFY(dialog.isVisible());
    QCOMPARE(std::memcmp(lent.get(), &dialog.IpParaCfg(), sizeof *lent), 0);

    Combo(&dialog, "m_pcomboBoxManufacturer")->setCurrentIndex(1); // another protocol: another camera
    Line(&dialog, "m_plineEditPass")->setText("Cam-2024");
    QTest::keyClick(&dialog, Qt::Key_Return);
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    QCOMPARE(dialog.m_iChannelIndex, 1);
    QVERIFY(dialog.IsChanged());
    QCOMPARE(dialog.IpParaCfg().ipChanSources[1].direct.srcDevIndex, uint8_t(2));
    const DEZ_IPDEVINFO entry = dialog.IpParaCfg().ipDevices[1];
    QCOMPARE(entry.ipDevProtocol, uint8_t(3));
    QCOMPARE(QString(entry.ipDevPassword), QString("Cam-2024"));
    QVERIFY(fake.Writes().empty());
}

// A stored camera whose entry differs from what a write makes of it (a protocol the list lacks,
// no address text beside its domain, bytes behind the user name's end) is kept byte for byte by
// a Confirm of the fields as shown; an edit rewrites the entry but keeps the unlisted protocol.
void CChannelDialogsTest::entryTheWriteWouldReshapeKeepsItsBytesUntilEdited()
{
    DizidTest::CFakeConfigSdk fake;
    const auto lent = DizidTest::EmptyIpChannels();
    DizidTest::PutDirect(*lent, 1, 4, {"", "cam.example", 8000, 2, 9});
    std::memcpy(lent->ipDevices[4].ipDevUserName, "admin\0old", 9);
    CIPCParameter dialog(nullptr, Bind(fake));
    OpenModify(dialog, *lent, 1);
    QCOMPARE(Combo(&dialog, "m_pcomboBoxManufacturer")->currentIndex(), -1);
    dialog.SlotSettings();
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    QCOMPARE(std::memcmp(lent.get(), &dialog.IpParaCfg(), sizeof *lent), 0);

    Line(&dialog, "m_plineEditPort")->setText("8001");
    Line(&dialog, "m_plineEditPass")->setText("secret"); // another port: the password goes again
    dialog.SlotSettings();
    QVERIFY(dialog.IsChanged());
    const DEZ_IPDEVINFO entry = dialog.IpParaCfg().ipDevices[4];
    QCOMPARE(entry.ipDevPort, uint16_t(8001));
    QCOMPARE(entry.ipDevProtocol, uint8_t(9));
    QCOMPARE(QString(entry.ipDevDomain), QString("cam.example"));
}

void CChannelDialogsTest::refusalsShowAtTheirField_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("method");
    QTest::addColumn<QString>("focused"); // where the focus is after the refusal
    QTest::newRow("address") << "m_plineEditAddr"
                             << "" << 0 << "m_plineEditAddr";
    QTest::newRow("port") << "m_plineEditPort"
                          << "" << 0 << "m_plineEditPort";
    QTest::newRow("user name") << "m_plineEditName"
                               << "ad'min" << 0 << "m_plineEditName";
    QTest::newRow("channel") << "m_plineEditChannelNO"
                             << "65" << 0 << "m_plineEditChannelNO";
    QTest::newRow("password past its bytes")
        << "m_plineEditPass" << QString(9, QChar(0x4E2D)) << 0 << "m_plineEditPass";
    // The dynamic DNS's empty device domain is refused without taking the focus.
    QTest::newRow("device domain") << "lineEditDevDomain"
                                   << "" << 3 << "m_pcomboBoxMode";
}

// Each refusal focuses its field and leaves the record as lent.
void CChannelDialogsTest::refusalsShowAtTheirField()
{
    QFETCH(QString, field);
    QFETCH(QString, text);
    QFETCH(int, method);
    QFETCH(QString, focused);
    DizidTest::CFakeConfigSdk fake;
    const auto lent = DizidTest::EmptyIpChannels();
    DizidTest::PutDirect(*lent, 0, 0, {"10.0.0.5", "", 8000, 1, 0});
    CIPCParameter dialog(nullptr, Bind(fake));
    OpenModify(dialog, *lent, 0, method == 0 ? 2202 : 2301);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QComboBox* methods = Combo(&dialog, "m_pcomboBoxMode");
    methods->setCurrentIndex(methods->findData(method));
    methods->setFocus();
    Line(&dialog, field.toLatin1().constData())->setText(text);
    dialog.SlotSettings();
    QVERIFY(dialog.isVisible());
    QCOMPARE(dialog.focusWidget(), Field<QWidget>(&dialog, focused.toLatin1().constData()));
    QCOMPARE(std::memcmp(lent.get(), &dialog.IpParaCfg(), sizeof *lent), 0);
}

void CChannelDialogsTest::networkDialogAcceptsUnchangedAndRefusesLowPorts()
{
    CIPCConfig unchanged(nullptr);
    unchanged.GetNetAndName("10.0.0.5", "8000", "IP Camera 01");
    unchanged.ShowIPCInfo();
    QCOMPARE(Line(&unchanged, "m_plineEdit_IPChannel_1")->text(), QString("IP Camera 01"));
    // The same values typed otherwise store the same bytes: nothing to send.
    Line(&unchanged, "m_plineEdit_IP")->setText(" 10.0.0.5 ");
    Line(&unchanged, "m_plineEdit_Port")->setText("08000");
    unchanged.SlotSettings();
    QCOMPARE(unchanged.result(), int(QDialog::Accepted));
    QVERIFY(!unchanged.IsChanged());

    CIPCConfig changed(nullptr);
    changed.GetNetAndName("10.0.0.5", "8000", "IP Camera 01");
    changed.ShowIPCInfo();
    changed.show();
    QVERIFY(QTest::qWaitForWindowExposed(&changed));
    QLineEdit* port = Line(&changed, "m_plineEdit_Port");
    QLineEdit* address = Line(&changed, "m_plineEdit_IP");
    port->setText("1999");
    changed.SlotSettings();
    QVERIFY(changed.isVisible());
    QVERIFY(!changed.IsChanged());
    QCOMPARE(changed.focusWidget(), static_cast<QWidget*>(port));
    // A malformed address is refused without taking the focus from where it is.
    address->setText("10.0.0.256");
    changed.SlotSettings();
    QVERIFY(changed.isVisible());
    QVERIFY(!changed.IsChanged());
    QCOMPARE(changed.focusWidget(), static_cast<QWidget*>(port));
    address->setText("");
    changed.SlotSettings();
    QCOMPARE(changed.focusWidget(), static_cast<QWidget*>(address));

    port->setText("2000");
    address->setText(" 10.0.0.6 ");
    changed.SlotSettings();
    QCOMPARE(changed.result(), int(QDialog::Accepted));
    QVERIFY(changed.IsChanged());
    QCOMPARE(QString(changed.NetCfg().ipv4Address), QString("10.0.0.6"));
    const uint16_t stored = changed.NetCfg().port; // a packed record: copied, never referenced
    QCOMPARE(stored, uint16_t(2000));
}

void CChannelDialogsTest::passwordDialogHandsBackOldAndNew()
{
    CIPCPawwsord dialog(nullptr);
    dialog.ShowIPCInfo("IP Camera 04");
    dialog.show();
    Line(&dialog, "m_plineEdit_OldPassword")->setText("old ");
    Line(&dialog, "m_plineEdit_NewPassword")->setText("new1");
    Line(&dialog, "m_plineEdit_ConfirmPassword")->setText("new2");
    dialog.SlotSettings();
    QVERIFY(dialog.isVisible());
    QVERIFY(dialog.GetNewPassword().isEmpty());
    QCOMPARE(dialog.focusWidget(), static_cast<QWidget*>(Line(&dialog, "m_plineEdit_ConfirmPassword")));
    Line(&dialog, "m_plineEdit_ConfirmPassword")->setText("new1");
    dialog.SlotSettings();
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    QCOMPARE(dialog.GetOldPassword(), QString("old"));
    QCOMPARE(dialog.GetNewPassword(), QString("new1"));
}

void CChannelDialogsTest::passwordThatDoesNotFitIsRefusedAtItsField_data()
{
    QTest::addColumn<QString>("oldPassword");
    QTest::addColumn<QString>("newPassword");
    QTest::addColumn<QString>("refusedField"); // empty: accepted
    const QString wide8(8, QChar(0x4E2D));     // 16 bytes in the device codec, 8 characters typed
    const QString wide9(9, QChar(0x4E2D));     // 18 bytes, within the fields' 16 characters
    QTest::newRow("new past its bytes") << "old" << wide9 << "m_plineEdit_NewPassword";
    QTest::newRow("old past its bytes") << wide9 << "new"
                                        << "m_plineEdit_OldPassword";
    QTest::newRow("both fill their fields") << wide8 << wide8 << "";
}

// A password is stored whole or refused at its field: never cut to what the record holds.
void CChannelDialogsTest::passwordThatDoesNotFitIsRefusedAtItsField()
{
    QFETCH(QString, oldPassword);
    QFETCH(QString, newPassword);
    QFETCH(QString, refusedField);
    CIPCPawwsord dialog(nullptr);
    dialog.show();
    Line(&dialog, "m_plineEdit_OldPassword")->setText(oldPassword);
    Line(&dialog, "m_plineEdit_NewPassword")->setText(newPassword);
    Line(&dialog, "m_plineEdit_ConfirmPassword")->setText(newPassword);
    dialog.SlotSettings();
    if (!refusedField.isEmpty())
    {
        QVERIFY(dialog.isVisible());
        QCOMPARE(dialog.result(), int(QDialog::Rejected));
        QCOMPARE(dialog.focusWidget(),
                 static_cast<QWidget*>(Line(&dialog, refusedField.toLatin1().constData())));
        return;
    }
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    const tagDEZ_IPC_PASSWD& record = dialog.PasswordRecord();
    QCOMPARE(qDizid::DeviceText::Read(record.oldPassword), oldPassword);
    QCOMPARE(qDizid::DeviceText::Read(record.newPassword), newPassword);
}

void CChannelDialogsTest::cameraTextsRefuseWhatTheDeviceCannotKeep_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<int>("method"); // 0 by IP address, 1 by domain
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QByteArray>("stored"); // empty: refused
    const struct
    {
        const char* name;
        const char* field;
        int method;
        int width;
    } texts[] = {{"user name", "m_plineEditName", 0, 32},
                 {"password", "m_plineEditPass", 0, 16},
                 {"domain", "m_plineEditAddr", 1, 64}};
    for (const auto& text : texts)
    {
        for (const auto& c : DizidTest::DeviceTextCases(text.width, DizidTest::EFieldCodec::Device))
            QTest::addRow("%s: %s", text.name, c.name) << text.field << text.method << c.typed << c.stored;
    }
    // One digit too many is another address, never cut to a valid one.
    QTest::addRow("address: a digit too many")
        << "m_plineEditAddr" << 0 << "192.168.100.1000" << QByteArray();
}

// The IP camera's texts as typed, in the device codec: one that fills its field is stored whole;
// a byte more, a two-byte character past the end or a character the codec lacks is refused at its
// field as typed and the record stays as lent.
void CChannelDialogsTest::cameraTextsRefuseWhatTheDeviceCannotKeep()
{
    QFETCH(QString, field);
    QFETCH(int, method);
    QFETCH(QString, typed);
    QFETCH(QByteArray, stored);
    DizidTest::CFakeConfigSdk fake;
    const auto lent = DizidTest::EmptyIpChannels();
    DizidTest::PutDirect(*lent, 0, 0, {"10.0.0.5", "", 8000, 1, 0});
    CIPCParameter dialog(nullptr, Bind(fake));
    OpenModify(dialog, *lent, 0);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QComboBox* methods = Combo(&dialog, "m_pcomboBoxMode");
    methods->setCurrentIndex(methods->findData(method));
    Line(&dialog, "m_plineEditPass")->setText("pw"); // another account needs its password
    QLineEdit* edit = Line(&dialog, field.toLatin1().constData());
    edit->clear();
    edit->insert(typed); // as typed or pasted: through the field's own limits
    QCOMPARE(edit->text(), typed);
    dialog.SlotSettings();
    QCOMPARE(dialog.result() == int(QDialog::Accepted), !stored.isEmpty());
    QCOMPARE(edit->text(), typed);
    if (stored.isEmpty())
    {
        QCOMPARE(dialog.focusWidget(), static_cast<QWidget*>(edit));
        QCOMPARE(std::memcmp(lent.get(), &dialog.IpParaCfg(), sizeof *lent), 0);
        return;
    }
    const DEZ_IPDEVINFO& entry = dialog.IpParaCfg().ipDevices[0];
    const char* bytes = field == "m_plineEditName"   ? entry.ipDevUserName
                        : field == "m_plineEditPass" ? entry.ipDevPassword
                                                     : entry.ipDevDomain;
    const size_t width = field == "m_plineEditName"   ? sizeof entry.ipDevUserName
                         : field == "m_plineEditPass" ? sizeof entry.ipDevPassword
                                                      : sizeof entry.ipDevDomain;
    QCOMPARE(QByteArray(bytes, int(strnlen(bytes, width))), stored);
}

DIZID_QTEST_MAIN(CChannelDialogsTest)
#include "ChannelDialogsTest.moc"
