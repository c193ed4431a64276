// The custom protocol dialog: a protocol that fails its checks keeps the user on it, the refusal
// at its field and its record as it was; fields left as shown store the bytes they were read from.
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QTest>

#include "DialogFields.h"
#include "ui/encoderconfig/channels/IPCCustomProtocol.h"
#include "ui/widgets/dialogs/tooltip/ToolTip.h"

#include <cstring>
#include <memory>

#include "support/QtTestMain.h"

using Dizid::tagCustomProtocols;
using DizidTest::Field;

namespace
{
QByteArray Bytes(const tagCustomProtocols& protocols)
{
    return QByteArray(reinterpret_cast<const char*>(&protocols), sizeof protocols);
}

// A protocol as a device sends it: bytes behind the texts' ends, reserved bytes set.
DEZ_CUSTOM_PROTOCAL DeviceProtocol(const char* name, uint16_t port)
{
    DEZ_CUSTOM_PROTOCAL protocol;
    std::memset(&protocol, 0, sizeof protocol);
    std::memset(protocol.reserved, 0x5a, sizeof protocol.reserved);
    std::strcpy(protocol.protocolName, name);
    protocol.protocolName[14] = 'z';
    protocol.mainProtocolType = 1;
    protocol.mainTransportType = 2;
    protocol.mainPort = port;
    std::strcpy(protocol.mainResourcePath, "/live/main");
    protocol.mainResourcePath[200] = 'm';
    protocol.subStreamEnabled = 1;
    protocol.subProtocolType = 1;
    protocol.subTransportType = 1;
    protocol.subPort = uint16_t(port + 1);
    std::strcpy(protocol.subResourcePath, "/live/sub");
    protocol.subResourcePath[255] = 's';
    return protocol;
}

std::unique_ptr<CIPCCustomProtocol> Open(const tagCustomProtocols& lent)
{
    auto dialog = std::make_unique<CIPCCustomProtocol>(nullptr);
    dialog->SetCustomPros(lent);
    dialog->ShowCustomProInfo();
    dialog->show();
    return dialog;
}
} // namespace

class CCustomProtocolDialogTest : public QObject
{
    Q_OBJECT
private slots:
    void aFailingProtocolKeepsTheUserOnIt();
    void confirmWithTheFieldsAsShownChangesNoByte();
    void eachRefusalShowsAtItsFieldAndKeepsTheRecord_data();
    void eachRefusalShowsAtItsFieldAndKeepsTheRecord();
    void confirmNormalisesKindsAndKeepsOtherBytes();
};

void CCustomProtocolDialogTest::aFailingProtocolKeepsTheUserOnIt()
{
    tagCustomProtocols lent{};
    std::memcpy(lent.protocols[3].protocolName, "four", 4);
    lent.protocols[3].mainPort = 8554;
    const auto owned = Open(lent);
    CIPCCustomProtocol& dialog = *owned;
    auto* protocols = Field<QComboBox>(&dialog, "m_pCustomProcomboBox");
    auto* name = Field<QLineEdit>(&dialog, "m_pProNamelineEdit");
    QVERIFY(!Field<QLineEdit>(&dialog, "m_pSubPortlineEdit")->isEnabled());

    protocols->setCurrentIndex(3);
    QCOMPARE(CToolTip::text(), QString("Custom Protocol 1:Protocol name cannot be empty."));
    QCOMPARE(dialog.focusWidget(), static_cast<QWidget*>(name));
    QCOMPARE(protocols->currentIndex(), 0);

    name->setText("four"); // another protocol's name, sub stream off
    Field<QLineEdit>(&dialog, "m_pMainPortlineEdit")->setText("554");
    protocols->setCurrentIndex(3);
    QCOMPARE(CToolTip::text(), QString("Custom Protocol 1:Protocol name already exists."));
    QCOMPARE(protocols->currentIndex(), 0);
    QCOMPARE(name->text(), QString("four"));
    QVERIFY2(!dialog.IsChanged(), "a refused protocol keeps its record");

    name->setText("one");
    protocols->setCurrentIndex(3);
    QCOMPARE(protocols->currentIndex(), 3);
    QCOMPARE(name->text(), QString("four"));
    QCOMPARE(QByteArray(dialog.CustomPros().protocols[0].protocolName), QByteArray("one"));
    Field<QCheckBox>(&dialog, "m_pEnableSScheckBox")->setChecked(true);
    QTest::keyClick(&dialog, Qt::Key_Return);
    QVERIFY(dialog.isVisible());
    QCOMPARE(CToolTip::text(), QString("Custom Protocol 4:Sub stream port ranges from 1 to 65535."));
    QCOMPARE(dialog.focusWidget(), static_cast<QWidget*>(Field<QLineEdit>(&dialog, "m_pSubPortlineEdit")));
    Field<QLineEdit>(&dialog, "m_pSubPortlineEdit")->setText("9554");
    QTest::keyClick(&dialog, Qt::Key_Return);
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    const uint16_t port = dialog.CustomPros().protocols[3].subPort;
    QCOMPARE(port, uint16_t(9554));
}

// Protocols visited and confirmed with their fields as shown give back the sixteen records byte
// for byte, the bytes behind the texts' ends included; a text typed back as it was is no change.
void CCustomProtocolDialogTest::confirmWithTheFieldsAsShownChangesNoByte()
{
    tagCustomProtocols lent{};
    lent.protocols[0] = DeviceProtocol("cam", 554);
    lent.protocols[2] = DeviceProtocol("door", 8554);
    const auto dialog = Open(lent);
    auto* protocols = Field<QComboBox>(dialog.get(), "m_pCustomProcomboBox");
    auto* path = Field<QLineEdit>(dialog.get(), "m_pMainPathlineEdit");
    QCOMPARE(path->text(), QString("/live/main"));
    protocols->setCurrentIndex(2);
    QCOMPARE(protocols->currentIndex(), 2);
    QCOMPARE(Field<QLineEdit>(dialog.get(), "m_pProNamelineEdit")->text(), QString("door"));
    path->setText(" /live/other");
    path->setText("/live/main ");
    protocols->setCurrentIndex(0);
    QCOMPARE(protocols->currentIndex(), 0);
    QTest::keyClick(dialog.get(), Qt::Key_Return);
    QCOMPARE(dialog->result(), int(QDialog::Accepted));
    QVERIFY(!dialog->IsChanged());
    QCOMPARE(Bytes(dialog->CustomPros()), Bytes(lent));
}

void CCustomProtocolDialogTest::eachRefusalShowsAtItsFieldAndKeepsTheRecord_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("refusal");
    QTest::newRow("empty name") << "m_pProNamelineEdit"
                                << " "
                                << "Protocol name cannot be empty.";
    QTest::newRow("another's name") << "m_pProNamelineEdit"
                                    << "door"
                                    << "Protocol name already exists.";
    QTest::newRow("main port") << "m_pMainPortlineEdit"
                               << "65536"
                               << "Main stream port ranges from 1 to 65535.";
    QTest::newRow("sub port") << "m_pSubPortlineEdit"
                              << "rtsp"
                              << "Sub stream port ranges from 1 to 65535.";
}

// A refused Confirm leaves the records as lent (other typed fields not stored either) and shows
// the reason at the field it names, which takes the focus.  (Texts past their bytes cannot be
// typed: the edits' validators stop them; the logic's table covers their refusals.)
void CCustomProtocolDialogTest::eachRefusalShowsAtItsFieldAndKeepsTheRecord()
{
    QFETCH(QString, field);
    QFETCH(QString, typed);
    QFETCH(QString, refusal);
    tagCustomProtocols lent{};
    lent.protocols[0] = DeviceProtocol("cam", 554);
    lent.protocols[9] = DeviceProtocol("door", 8554);
    const auto dialog = Open(lent);
    Field<QLineEdit>(dialog.get(), "m_pSubPathlineEdit")->setText("/typed/too");
    auto* edit = Field<QLineEdit>(dialog.get(), field.toLatin1().constData());
    edit->setText(typed);
    QTest::keyClick(dialog.get(), Qt::Key_Return);
    QVERIFY(dialog->isVisible());
    QCOMPARE(CToolTip::text(), "Custom Protocol 1:" + refusal);
    QCOMPARE(dialog->focusWidget(), static_cast<QWidget*>(edit));
    QVERIFY(!dialog->IsChanged());
    QCOMPARE(Bytes(dialog->CustomPros()), Bytes(lent));
}

// The kinds the device takes only as offered are stored as offered (no transfer chosen: auto);
// the bytes outside the fields stay.
void CCustomProtocolDialogTest::confirmNormalisesKindsAndKeepsOtherBytes()
{
    tagCustomProtocols lent{};
    DEZ_CUSTOM_PROTOCAL& record = lent.protocols[0];
    std::memset(&record, 0x33, sizeof record);
    record.mainProtocolType = 3;
    record.mainTransportType = 7;
    record.subStreamEnabled = 5;
    const auto dialog = Open(lent);
    auto* mainTransport = Field<QComboBox>(dialog.get(), "m_pMainTransTypeCB");
    auto* subOn = Field<QCheckBox>(dialog.get(), "m_pEnableSScheckBox");
    auto* name = Field<QLineEdit>(dialog.get(), "m_pProNamelineEdit");
    QCOMPARE(mainTransport->currentIndex(), -1);
    QVERIFY(subOn->isChecked());
    QCOMPARE(name->text().size(), 16); // a full-width name is read to its width only

    name->setText("cam");
    mainTransport->setCurrentIndex(mainTransport->findData(1));
    Field<QLineEdit>(dialog.get(), "m_pMainPortlineEdit")->setText("554");
    Field<QLineEdit>(dialog.get(), "m_pMainPathlineEdit")->setText(QString(256, 'p'));
    subOn->setChecked(false);
    Field<QLineEdit>(dialog.get(), "m_pSubPortlineEdit")->setText("0");
    Field<QLineEdit>(dialog.get(), "m_pSubPathlineEdit")->clear();
    QTest::keyClick(dialog.get(), Qt::Key_Return);
    QCOMPARE(dialog->result(), int(QDialog::Accepted));
    const DEZ_CUSTOM_PROTOCAL& stored = dialog->CustomPros().protocols[0];
    QCOMPARE(stored.mainProtocolType, uint8_t(1));
    QCOMPARE(stored.mainTransportType, uint8_t(1));
    QCOMPARE(uint32_t(stored.subStreamEnabled), 0u);
    QCOMPARE(uint32_t(stored.mainPort), 554u);
    QCOMPARE(stored.subProtocolType, uint8_t(1));
    QCOMPARE(stored.subTransportType, uint8_t(0));                            // no selection stores auto
    QCOMPARE(QByteArray(stored.mainResourcePath, 256), QByteArray(256, 'p')); // the whole field
    QCOMPARE(stored.subResourcePath[0], '\0');
    QCOMPARE(uint8_t(stored.reserved2[0]), uint8_t(0x33));
    QCOMPARE(uint8_t(stored.reserved[0]), uint8_t(0x33));
}

DIZID_QTEST_MAIN(CCustomProtocolDialogTest)
#include "CustomProtocolDialogTest.moc"
