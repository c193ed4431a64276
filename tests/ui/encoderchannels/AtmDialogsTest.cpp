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
#include "ui/widgets/views/view/TreeView.h"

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

void CopyIn(CTransactionSet& dialog, const tagDEZ_ATM_FRAMEFORMAT_V30& record)
{
    dialog.m_struCardNumber = record.cardNumber;
    std::memcpy(dialog.m_struTradeActions, record.tradeActions, sizeof record.tradeActions);
    dialog.m_struTradeAmount = record.tradeAmount;
    dialog.m_struSerialNumber = record.serialNumber;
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
    CopyIn(dialog, *record);
    dialog.SetInitInfo();
    dialog.show();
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
    CopyIn(dialog, *device);
    dialog.SetInitInfo();
    dialog.show();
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
    dialog.m_struTrigger = record->trigger;
    dialog.m_iChannelCount = 4;
    dialog.m_iStartChannelNumber = 1;
    dialog.SetInitInfo();
    dialog.show();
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

DIZID_QTEST_MAIN(CAtmDialogsTest)
#include "AtmDialogsTest.moc"
