// The ATM dialogs on a whole frame format record: each changes only its slice, and a page
// change or Confirm refused by a check keeps the form where it is.
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QTest>

#include "DialogFields.h"
#include "ui/encoderconfig/channels/PacketSet.h"
#include "ui/encoderconfig/channels/TransactionSet.h"
#include "ui/encoderconfig/channels/TriggerSet.h"
#include "ui/widgets/dialogs/tooltip/ToolTip.h"
#include "ui/widgets/views/view/TreeView.h"

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <memory>

#include "support/QtTestMain.h"

using DizidTest::Field;

namespace
{
// A record as a device might send it: every byte set, kinds already normal.
std::unique_ptr<tagDEZ_ATM_FRAMEFORMAT_V30> DeviceRecord()
{
    auto record = std::make_unique<tagDEZ_ATM_FRAMEFORMAT_V30>();
    auto* bytes = reinterpret_cast<uint8_t*>(record.get());
    for (size_t i = 0; i < sizeof *record; ++i)
        bytes[i] = static_cast<uint8_t>(i * 7 + 3);
    for (tagDEZ_ATM_PACKAGE_OTHERS* field :
         {&record->cardNumber, &record->tradeAmount, &record->serialNumber})
    {
        field->locationKind = 1;
        field->lengthKind = 1;
        field->overlayKind = 1;
        field->fixedLength = 8;
        field->minLength = 1;
        field->maxLength = 2;
        std::memcpy(field->displayPrefix, "NO:\0", 4);
    }
    for (tagDEZ_ATM_PACKAGE_ACTION& action : record->tradeActions)
    {
        action.locationKind = 1;
        action.overlayKind = 1;
        action.actionCodeType = 0;
        std::memcpy(action.actionCode, "IN\0", 3);
        std::memcpy(action.displayPrefix, "\0", 1);
    }
    return record;
}

// Bytes outside [first, last) are the same in both records.
bool SameOutside(const tagDEZ_ATM_FRAMEFORMAT_V30& a, const tagDEZ_ATM_FRAMEFORMAT_V30& b, size_t first,
                 size_t last)
{
    const auto* x = reinterpret_cast<const uint8_t*>(&a);
    const auto* y = reinterpret_cast<const uint8_t*>(&b);
    return std::memcmp(x, y, first) == 0 && std::memcmp(x + last, y + last, sizeof a - last) == 0;
}

// The offset of the first byte in which two records differ; -1 when they are the same.
template <class Record>
long FirstDifference(const Record& a, const Record& b)
{
    const auto* x = reinterpret_cast<const uint8_t*>(&a);
    const auto* y = reinterpret_cast<const uint8_t*>(&b);
    const auto at = std::mismatch(x, x + sizeof a, y);
    return at.first == x + sizeof a ? -1 : long(at.first - x);
}

void CopyIn(CTransactionSet& dialog, const tagDEZ_ATM_FRAMEFORMAT_V30& record)
{
    dialog.m_struCardNumber = record.cardNumber;
    std::memcpy(dialog.m_struTradeActions, record.tradeActions, sizeof record.tradeActions);
    dialog.m_struTradeAmount = record.tradeAmount;
    dialog.m_struSerialNumber = record.serialNumber;
}

// The slice lent as the opener lends it, and the dialog shown.
void Show(CTransactionSet& dialog, const tagDEZ_ATM_FRAMEFORMAT_V30& record)
{
    CopyIn(dialog, record);
    dialog.SetInitInfo();
    dialog.show();
}

// The trigger block lent for a device of the given analog channels, numbered from 1.
void Show(CTriggerSet& dialog, const DEZ_ATM_TRIGGER& block, int channels)
{
    dialog.m_struTrigger = block;
    dialog.m_iChannelCount = channels;
    dialog.m_iStartChannelNumber = 1;
    dialog.SetInitInfo();
    dialog.show();
}

void CopyOut(const CTransactionSet& dialog, tagDEZ_ATM_FRAMEFORMAT_V30& record)
{
    record.cardNumber = dialog.m_struCardNumber;
    std::memcpy(record.tradeActions, dialog.m_struTradeActions, sizeof record.tradeActions);
    record.tradeAmount = dialog.m_struTradeAmount;
    record.serialNumber = dialog.m_struSerialNumber;
}
} // namespace

class CAtmDialogsTest : public QObject
{
    Q_OBJECT
private slots:
    void packetDialogChangesOnlyItsBlock();
    void transactionDialogKeepsEveryPageItVisited();
    void transactionPageChangeRefusedByACheck();
    void triggerDialogStoresListedChannelsAndDelay();
    void packetConfirmAsShownKeepsEveryByteButOddFlags();
    void packetRefusalsShowAtTheirField_data();
    void packetRefusalsShowAtTheirField();
    void packetFilterEditsWhileOffAreDropped();
    void triggerConfirmAsShownKeepsEveryByteAndRefusesAnEmptyDelay();
    void transactionConfirmAsShownOnEveryPageChangesNoByte();
    void transactionKindsOutOfRangeComeBackNormalised();
    void transactionRefusalsShowAtTheirField();
    void transactionStoresOnlyTheChosenKinds();
    void triggerDelayEditedWhileOffIsDropped();
};

void CAtmDialogsTest::packetDialogChangesOnlyItsBlock()
{
    const auto device = DeviceRecord();
    auto record = std::make_unique<tagDEZ_ATM_FRAMEFORMAT_V30>(*device);
    CPacketSet dialog(nullptr);
    dialog.m_struPacketId = record->packetId;
    dialog.SetPacketInfo();
    dialog.show();
    Field<QRadioButton>(&dialog, "m_pradio_HEX_StartID")->setChecked(true);
    Field<QLineEdit>(&dialog, "m_plineEdit_Start_ID")->setText("abc");
    QTest::keyClick(&dialog, Qt::Key_Return);
    QVERIFY(dialog.isVisible());
    QCOMPARE(std::memcmp(&dialog.m_struPacketId, &record->packetId, sizeof record->packetId), 0);

    Field<QLineEdit>(&dialog, "m_plineEdit_Start_ID")->setText(" 0aFF ");
    QTest::keyClick(&dialog, Qt::Key_Return);
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    record->packetId = dialog.m_struPacketId;
    QVERIFY(SameOutside(*device, *record, 192, 264));
    QCOMPARE(QByteArray(record->packetId.startId, 5), QByteArray("0aFF\0", 5));
    QCOMPARE(record->packetId.startIdType, uint8_t(1));
}

void CAtmDialogsTest::transactionDialogKeepsEveryPageItVisited()
{
    const auto device = DeviceRecord();
    auto record = std::make_unique<tagDEZ_ATM_FRAMEFORMAT_V30>(*device);
    CTransactionSet dialog(nullptr);
    Show(dialog, *record);
    auto* main = Field<QComboBox>(&dialog, "m_pcomboBoxMainType");
    auto* sub = Field<QComboBox>(&dialog, "m_pcomboBoxSubType");
    QVERIFY(!sub->isEnabled());
    Field<QLineEdit>(&dialog, "m_plineEditDisplay")->setText("CARD");
    main->setCurrentIndex(1);
    QCOMPARE(sub->currentIndex(), 0);
    QVERIFY(!Field<QLineEdit>(&dialog, "m_plineEditFixed")->isEnabled());
    sub->setCurrentIndex(3);
    Field<QLineEdit>(&dialog, "m_plineEditActionCode")->setText("ST");
    main->setCurrentIndex(2);
    Field<QLineEdit>(&dialog, "m_plineEditX")->setText("600");
    QTest::keyClick(&dialog, Qt::Key_Return);
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    CopyOut(dialog, *record);

    QVERIFY(SameOutside(*device, *record, 264, 1632));
    QCOMPARE(QByteArray(record->cardNumber.displayPrefix), QByteArray("CARD"));
    QCOMPARE(QByteArray(record->tradeActions[3].actionCode), QByteArray("ST"));
    const uint32_t x = record->tradeAmount.overlayX;
    QCOMPARE(x, uint32_t(600));
    QCOMPARE(std::memcmp(&record->serialNumber, &device->serialNumber, sizeof device->serialNumber), 0);
    QCOMPARE(
        std::memcmp(&record->tradeActions[10], &device->tradeActions[10], 2 * sizeof device->tradeActions[0]),
        0);
}

void CAtmDialogsTest::transactionPageChangeRefusedByACheck()
{
    const auto device = DeviceRecord();
    CTransactionSet dialog(nullptr);
    Show(dialog, *device);
    auto* main = Field<QComboBox>(&dialog, "m_pcomboBoxMainType");
    main->setCurrentIndex(1);
    Field<QRadioButton>(&dialog, "m_pradioHEXAction")->setChecked(true);
    Field<QLineEdit>(&dialog, "m_plineEditActionCode")->setText("ABC");
    main->setCurrentIndex(0);
    QCOMPARE(main->currentIndex(), 1);
    QCOMPARE(Field<QLineEdit>(&dialog, "m_plineEditActionCode")->text(), QString("ABC"));
    QCOMPARE(std::memcmp(dialog.m_struTradeActions, device->tradeActions, sizeof device->tradeActions), 0);
}

void CAtmDialogsTest::triggerDialogStoresListedChannelsAndDelay()
{
    const auto device = DeviceRecord();
    auto record = std::make_unique<tagDEZ_ATM_FRAMEFORMAT_V30>(*device);
    record->trigger.delayEnabled = 0;
    record->trigger.triggerChannels[0] = 1;
    record->trigger.triggerChannels[1] = 2;
    const auto before = std::make_unique<tagDEZ_ATM_FRAMEFORMAT_V30>(*record);
    CTriggerSet dialog(nullptr);
    Show(dialog, record->trigger, 4);
    auto* list = Field<CTreeView>(&dialog, "m_pChannelTreeView");
    QCOMPARE(list->GetRowCount(), 4);
    QCOMPARE(list->GetText(3, 0), QString("Analog 04"));
    auto* delay = Field<QLineEdit>(&dialog, "m_plineEdit_TimeDelay");
    QVERIFY(!delay->isEnabled());
    QVERIFY(delay->text().isEmpty());
    Field<QCheckBox>(&dialog, "m_pcheckBox_TimeDelay")->setChecked(true);
    dialog.SlotSettings();
    QVERIFY(dialog.isVisible());
    delay->setText("3600");
    list->SetCheckState(2, 0, true);
    dialog.SlotSettings();
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    record->trigger = dialog.m_struTrigger;
    QVERIFY(SameOutside(*before, *record, 1632, 1712));
    QCOMPARE(record->trigger.triggerChannels[1], uint8_t(0));
    QCOMPARE(record->trigger.triggerChannels[2], uint8_t(1));
    QCOMPARE(record->trigger.triggerChannels[4], before->trigger.triggerChannels[4]);
    const uint32_t seconds = record->trigger.delayTime;
    QCOMPARE(seconds, uint32_t(3600));
}

namespace
{
// The packet block of DeviceRecord with a HEX start identifier, a stop identifier filling its
// field and the filter on, bytes past each text's end and in the reserved fields set.
DEZ_ATM_PACKET_ID PacketBlock()
{
    DEZ_ATM_PACKET_ID block = DeviceRecord()->packetId;
    block.startIdType = 1;
    block.stopIdType = 0;
    block.filterEnabled = 1;
    block.filterType = 1;
    block.filterPosition = 255;
    std::memcpy(block.startId, "0aFF\0", 5);
    std::memcpy(block.stopId, "ABCDEFGHIJKL", 12); // full width, no terminator
    std::memcpy(block.filterText, "AB\0", 3);
    return block;
}

void Confirm(QWidget* dialog)
{
    QTest::keyClick(dialog, Qt::Key_Return);
}
} // namespace

void CAtmDialogsTest::packetConfirmAsShownKeepsEveryByteButOddFlags()
{
    const DEZ_ATM_PACKET_ID block = PacketBlock();
    {
        CPacketSet dialog(nullptr);
        dialog.m_struPacketId = block;
        dialog.SetPacketInfo();
        dialog.show();
        Confirm(&dialog);
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        QCOMPARE(FirstDifference(dialog.m_struPacketId, block), -1L);
    }
    // A flag the device keeps as 2 shows off and comes back 0; the rest as it was.
    DEZ_ATM_PACKET_ID odd = block;
    odd.startIdType = 2;
    odd.filterEnabled = 2;
    CPacketSet dialog(nullptr);
    dialog.m_struPacketId = odd;
    dialog.SetPacketInfo();
    dialog.show();
    QVERIFY(Field<QRadioButton>(&dialog, "m_pradio_ASCII_StartID")->isChecked());
    QVERIFY(!Field<QLineEdit>(&dialog, "m_plineEdit_Filter")->isEnabled());
    QCOMPARE(Field<QLineEdit>(&dialog, "m_plineEdit_Filter")->text(), QString("AB"));
    Confirm(&dialog);
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    DEZ_ATM_PACKET_ID expected = odd;
    expected.startIdType = 0;
    expected.filterEnabled = 0;
    QCOMPARE(FirstDifference(dialog.m_struPacketId, expected), -1L);
}

void CAtmDialogsTest::packetRefusalsShowAtTheirField_data()
{
    QTest::addColumn<QString>("start");
    QTest::addColumn<QString>("stop");
    QTest::addColumn<bool>("stopHex");
    QTest::addColumn<QString>("filter");
    QTest::addColumn<QString>("position");
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("reason");
    const QString even = "Hex must be even number, please input again.";
    const QString digit = "Please input valid hex digit.";
    QTest::newRow("start odd") << "abc"
                               << "G" << true << "x"
                               << ""
                               << "m_plineEdit_Start_ID" << even;
    QTest::newRow("start blank inside") << "0a 1"
                                        << "" << false << ""
                                        << "1"
                                        << "m_plineEdit_Start_ID" << digit;
    QTest::newRow("stop bad digit") << " 0a "
                                    << "G1" << true << "x"
                                    << ""
                                    << "m_plineEdit_Stop_ID" << digit;
    QTest::newRow("position before filter") << ""
                                            << "END" << false << "x"
                                            << ""
                                            << "m_plineEdit_Position"
                                            << "Position cannot be empty.";
    QTest::newRow("filter odd") << ""
                                << "END" << false << "abc"
                                << "7"
                                << "m_plineEdit_Filter" << even;
}

void CAtmDialogsTest::packetRefusalsShowAtTheirField()
{
    QFETCH(QString, start);
    QFETCH(QString, stop);
    QFETCH(bool, stopHex);
    QFETCH(QString, filter);
    QFETCH(QString, position);
    QFETCH(QString, field);
    QFETCH(QString, reason);
    const DEZ_ATM_PACKET_ID block = PacketBlock();
    CPacketSet dialog(nullptr);
    dialog.m_struPacketId = block;
    dialog.SetPacketInfo();
    dialog.show();
    QVERIFY(QTest::qWaitForWindowActive(&dialog));
    Field<QLineEdit>(&dialog, "m_plineEdit_Start_ID")->setText(start);
    Field<QRadioButton>(&dialog, stopHex ? "m_pradio_HEX_StopID" : "m_pradio_ASCII_StopID")->setChecked(true);
    Field<QLineEdit>(&dialog, "m_plineEdit_Stop_ID")->setText(stop);
    Field<QLineEdit>(&dialog, "m_plineEdit_Filter")->setText(filter);
    Field<QLineEdit>(&dialog, "m_plineEdit_Position")->setText(position);
    Confirm(&dialog);
    QVERIFY(dialog.isVisible());
    QCOMPARE(CToolTip::text(), reason);
    QCOMPARE(dialog.focusWidget(), Field<QWidget>(&dialog, qPrintable(field)));
    CToolTip::HideTipImmediately();
    QCOMPARE(FirstDifference(dialog.m_struPacketId, block), -1L);
}

void CAtmDialogsTest::packetFilterEditsWhileOffAreDropped()
{
    const DEZ_ATM_PACKET_ID block = PacketBlock();
    CPacketSet dialog(nullptr);
    dialog.m_struPacketId = block;
    dialog.SetPacketInfo();
    dialog.show();
    Field<QCheckBox>(&dialog, "m_pcheckBox_Filter")->setChecked(false);
    Field<QLineEdit>(&dialog, "m_plineEdit_Filter")->setText("odd");
    Field<QLineEdit>(&dialog, "m_plineEdit_Position")->setText("");
    Field<QRadioButton>(&dialog, "m_pradio_ASCII_Filter")->setChecked(true);
    Field<QLineEdit>(&dialog, "m_plineEdit_Stop_ID")->setText(" STOP ");
    Confirm(&dialog);
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    const DEZ_ATM_PACKET_ID& stored = dialog.m_struPacketId;
    QCOMPARE(stored.filterEnabled, uint8_t(0));
    QCOMPARE(stored.filterType, uint8_t(1));
    QCOMPARE(stored.filterPosition, uint8_t(255));
    QCOMPARE(QByteArray(stored.filterText, 16), QByteArray(block.filterText, 16));
    QCOMPARE(QByteArray(stored.stopId, 12), QByteArray("STOP\0\0\0\0\0\0\0\0", 12));
}

void CAtmDialogsTest::triggerConfirmAsShownKeepsEveryByteAndRefusesAnEmptyDelay()
{
    DEZ_ATM_TRIGGER block = DeviceRecord()->trigger;
    for (int index = 0; index < 64; ++index)
        block.triggerChannels[index] = index % 3 == 0 ? 1 : 0;
    block.delayEnabled = 1;
    block.delayTime = 120;
    CTriggerSet dialog(nullptr);
    Show(dialog, block, 8);
    QVERIFY(QTest::qWaitForWindowActive(&dialog));
    auto* delay = Field<QLineEdit>(&dialog, "m_plineEdit_TimeDelay");
    QCOMPARE(delay->text(), QString("120"));
    delay->clear();
    Confirm(&dialog);
    QVERIFY(dialog.isVisible());
    QCOMPARE(CToolTip::text(), QString("Time delay cannot be empty."));
    QCOMPARE(dialog.focusWidget(), static_cast<QWidget*>(delay));
    CToolTip::HideTipImmediately();
    QCOMPARE(FirstDifference(dialog.m_struTrigger, block), -1L);
    delay->setText("120");
    Confirm(&dialog);
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    QCOMPARE(FirstDifference(dialog.m_struTrigger, block), -1L);
}

void CAtmDialogsTest::transactionConfirmAsShownOnEveryPageChangesNoByte()
{
    const auto device = DeviceRecord();
    CTransactionSet dialog(nullptr);
    Show(dialog, *device);
    auto* main = Field<QComboBox>(&dialog, "m_pcomboBoxMainType");
    auto* sub = Field<QComboBox>(&dialog, "m_pcomboBoxSubType");
    main->setCurrentIndex(1);
    for (int action = 1; action < sub->count(); ++action)
        sub->setCurrentIndex(action);
    QCOMPARE(sub->currentIndex(), 9);
    main->setCurrentIndex(2);
    main->setCurrentIndex(3);
    QCOMPARE(main->currentIndex(), 3);
    Confirm(&dialog);
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    auto record = std::make_unique<tagDEZ_ATM_FRAMEFORMAT_V30>(*device);
    CopyOut(dialog, *record);
    QCOMPARE(FirstDifference(*record, *device), -1L);
}

void CAtmDialogsTest::transactionKindsOutOfRangeComeBackNormalised()
{
    const auto device = DeviceRecord();
    device->cardNumber.locationKind = 0;
    device->cardNumber.tokenType = 2;
    std::memcpy(device->cardNumber.tokenValue, "0A\0", 3);
    device->tradeAmount.locationKind = 5;
    device->tradeAmount.lengthKind = 7;
    device->tradeAmount.overlayKind = 3;
    tagDEZ_ATM_PACKAGE_ACTION& inCard = device->tradeActions[0];
    inCard.actionCodeType = 3;
    inCard.overlayKind = 2;
    std::memcpy(inCard.actionCode, "0123456789AB", 12); // full width, no terminator
    CTransactionSet dialog(nullptr);
    Show(dialog, *device);
    QVERIFY(Field<QRadioButton>(&dialog, "m_pradioHEXToken")->isChecked());
    Field<QComboBox>(&dialog, "m_pcomboBoxMainType")->setCurrentIndex(2);
    QVERIFY(Field<QRadioButton>(&dialog, "m_pradioFixedOffset")->isChecked());
    QVERIFY(Field<QRadioButton>(&dialog, "m_pradioAuto")->isChecked());
    QVERIFY2(Field<QRadioButton>(&dialog, "m_pradioNone")->isChecked(),
             "a description's overlay is custom only for 1");
    Field<QComboBox>(&dialog, "m_pcomboBoxMainType")->setCurrentIndex(1);
    QCOMPARE(Field<QLineEdit>(&dialog, "m_plineEditActionCode")->text(), QString("0123456789AB"));
    QVERIFY(Field<QRadioButton>(&dialog, "m_pradioHEXAction")->isChecked());
    QVERIFY2(Field<QRadioButton>(&dialog, "m_pradioCustom")->isChecked(), "a trade action's for any but 0");
    Confirm(&dialog);
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    auto record = std::make_unique<tagDEZ_ATM_FRAMEFORMAT_V30>(*device);
    CopyOut(dialog, *record);
    auto expected = std::make_unique<tagDEZ_ATM_FRAMEFORMAT_V30>(*device);
    expected->cardNumber.tokenType = 1;
    expected->tradeAmount.locationKind = 1;
    expected->tradeAmount.lengthKind = 2;
    expected->tradeAmount.overlayKind = 0;
    expected->tradeActions[0].actionCodeType = 1;
    expected->tradeActions[0].overlayKind = 1;
    QCOMPARE(FirstDifference(*record, *expected), -1L);
}

void CAtmDialogsTest::transactionRefusalsShowAtTheirField()
{
    const auto device = DeviceRecord();
    CTransactionSet dialog(nullptr);
    Show(dialog, *device);
    QVERIFY(QTest::qWaitForWindowActive(&dialog));
    auto* x = Field<QLineEdit>(&dialog, "m_plineEditX");
    x->clear();
    Confirm(&dialog);
    QVERIFY(dialog.isVisible());
    QCOMPARE(CToolTip::text(), QString("X-axis cannot be empty."));
    QCOMPARE(dialog.focusWidget(), static_cast<QWidget*>(x));
    x->setText("7");
    Field<QRadioButton>(&dialog, "m_pradioVariable")->click();
    Field<QRadioButton>(&dialog, "m_pradioASCIITermination")->click();
    Field<QLineEdit>(&dialog, "m_plineEditMin")->setText("9");
    Confirm(&dialog);
    QVERIFY(dialog.isVisible());
    QCOMPARE(CToolTip::text(), QString("Variable max value should not be less than min value."));
    QCOMPARE(dialog.focusWidget(), Field<QWidget>(&dialog, "m_plineEditMax"));
    CToolTip::HideTipImmediately();
    // Nothing of the refused page reached the slice.
    QCOMPARE(std::memcmp(&dialog.m_struCardNumber, &device->cardNumber, sizeof device->cardNumber), 0);
}

void CAtmDialogsTest::transactionStoresOnlyTheChosenKinds()
{
    const auto device = DeviceRecord(); // the card number at a fixed offset, of a fixed length
    CTransactionSet dialog(nullptr);
    Show(dialog, *device);
    Field<QRadioButton>(&dialog, "m_pradioTokenOffset")->click();
    Field<QRadioButton>(&dialog, "m_pradioASCIIToken")->click();
    Field<QLineEdit>(&dialog, "m_plineEditTokenValue")->setText(" CARD ");
    Field<QLineEdit>(&dialog, "m_plineEditMultiplier")->setText("3");
    Field<QLineEdit>(&dialog, "m_plineEditExtraLen")->setText("4");
    Field<QRadioButton>(&dialog, "m_pradioVariable")->click();
    Field<QRadioButton>(&dialog, "m_pradioASCIITermination")->click();
    Field<QLineEdit>(&dialog, "m_plineEditTermination")->setText("E");
    Field<QLineEdit>(&dialog, "m_plineEditMax")->setText("5");
    Field<QLineEdit>(&dialog, "m_plineEditFixed")->setText("31"); // the kind not chosen
    Confirm(&dialog);
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    const tagDEZ_ATM_PACKAGE_OTHERS& card = dialog.m_struCardNumber;
    const tagDEZ_ATM_PACKAGE_OTHERS& before = device->cardNumber;
    QCOMPARE(card.locationKind, uint8_t(0));
    QCOMPARE(card.tokenType, uint8_t(0));
    QCOMPARE(QByteArray(card.tokenValue, 12), QByteArray("CARD\0\0\0\0\0\0\0\0", 12));
    QCOMPARE(card.multiplier, uint8_t(3));
    QCOMPARE(card.extraCharLength, uint8_t(4));
    QCOMPARE(uint32_t(card.fixedOffset), uint32_t(before.fixedOffset));
    QCOMPARE(card.lengthKind, uint8_t(0));
    QCOMPARE(uint32_t(card.minLength), 1u);
    QCOMPARE(uint32_t(card.maxLength), 5u);
    QCOMPARE(card.terminationType, uint8_t(0));
    QCOMPARE(QByteArray(card.terminationChars, 2), QByteArray("E\0", 2));
    QCOMPARE(uint32_t(card.fixedLength), 8u);
    QCOMPARE(uint32_t(card.autoPosition), uint32_t(before.autoPosition));
}

void CAtmDialogsTest::triggerDelayEditedWhileOffIsDropped()
{
    DEZ_ATM_TRIGGER block = DeviceRecord()->trigger;
    block.delayEnabled = 1;
    block.delayTime = 30;
    CTriggerSet dialog(nullptr);
    Show(dialog, block, 2);
    Field<QLineEdit>(&dialog, "m_plineEdit_TimeDelay")->setText("99");
    Field<QCheckBox>(&dialog, "m_pcheckBox_TimeDelay")->setChecked(false);
    dialog.SlotSettings();
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    QCOMPARE(dialog.m_struTrigger.delayEnabled, uint8_t(0));
    QCOMPARE(uint32_t(dialog.m_struTrigger.delayTime), 30u);
}

DIZID_QTEST_MAIN(CAtmDialogsTest)
#include "AtmDialogsTest.moc"
