// The alarm and auxiliary alarm linkage dialogs driven through their widgets.
#include <QCheckBox>
#include <QComboBox>
#include <QSpinBox>
#include <QTest>

#include "DialogFields.h"
#include "IpChannelRecords.h"
#include "ui/encoderconfig/channels/AlarmAction.h"
#include "ui/encoderconfig/channels/AuxAlarmAction.h"
#include "ui/widgets/views/view/TableView.h"

#include <cstring>

#include "support/QtTestMain.h"

using DizidTest::Field;

namespace
{
bool Checked(CTableView* list, int row)
{
    return list->SetIndex(row, 0, QModelIndex()).data(Qt::CheckStateRole).toInt() == Qt::Checked;
}

int CheckedRows(CTableView* list)
{
    int checked = 0;
    for (int row = 0; row < list->GetRowCount(); ++row)
        checked += Checked(list, row);
    return checked;
}

void SetAnalogChannels(DEZ_DEVICECFG_V40& device, int channels, uint16_t type)
{
    device.devCounts[DEZ_DEVCOUNT_ANALOG] = static_cast<uint8_t>(channels);
    device.devType = type;
}
} // namespace

class CAlarmDialogsTest : public QObject
{
    Q_OBJECT
private slots:
    void linkageLandsAtEachRowsPosition();
    void ptzEditsFollowTheChannelAndOneActionHolds();
    void recorderKeepsTheFirstEightRecordChannels();
    void decoderShowsOnlyItsHandlingAndOutputs();
    void auxiliaryKindsUseTheirOwnOffsets();
};

void CAlarmDialogsTest::linkageLandsAtEachRowsPosition()
{
    auto ipChannels = DizidTest::EmptyIpChannels();
    ipChannels->ipChanStart = 33;
    ipChannels->ipChanSources[1].direct.srcDevIndex = 4;
    CAlarmAction dialog(nullptr);
    SetAnalogChannels(dialog.m_struDeviceCfg, 2, 2202);
    dialog.m_bIPParaCfgV40 = true;
    dialog.m_pIPParaCfgV40 = ipChannels.get();
    dialog.m_struAlarmOutCfg[0].size = 280;
    dialog.m_struAlarmOutCfg[2].size = 280;
    dialog.m_struIPAlarmOutCfg.outputs[3] = {4, 1, {}};
    dialog.m_struAlarmInCfg.handlingMethods = 0x8 | 0x200 | 0x4000;
    dialog.m_struAlarmInCfg.alarmOutputLinks[2] = 1;
    dialog.m_struAlarmInCfg.alarmOutputLinks[1] = 9; // no row: kept
    dialog.m_struAlarmInCfg.recordChannelLinks[33] = 1;
    dialog.ShowAlarmActionInfo(false);

    auto* outputs = Field<CTableView>(&dialog, "m_ptableWidget_Alarmout");
    auto* channels = Field<CTableView>(&dialog, "m_ptableWidget_Record");
    QCOMPARE(outputs->GetRowCount(), 3);
    QCOMPARE(outputs->GetText(2, 0), QString("D2->1"));
    QVERIFY(!Checked(outputs, 0));
    QVERIFY(Checked(outputs, 1));
    QVERIFY(outputs->isEnabled());
    QCOMPARE(channels->GetRowCount(), 3);
    QCOMPARE(channels->GetText(2, 0), QString("IP Camera 02"));
    QVERIFY(Checked(channels, 2));
    QVERIFY(Field<QCheckBox>(&dialog, "m_pPicToFtpAlarmCheck")->isHidden());

    outputs->SetCheckState(2, 0, true);
    channels->SetCheckState(0, 0, true);
    Field<QCheckBox>(&dialog, "m_pcheckBox_Audio")->setChecked(true);
    QTest::keyClick(&dialog, Qt::Key_Return);
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    const DEZ_ALARMINCFG_V30& saved = dialog.m_struAlarmInCfg;
    const uint32_t bits = saved.handlingMethods;
    QCOMPARE(bits, uint32_t(0x8 | 0x2 | 0x200 | 0x4000)); // the hidden FTP bit and an unknown one kept
    QCOMPARE(saved.alarmOutputLinks[1], uint8_t(9));
    QCOMPARE(saved.alarmOutputLinks[2], uint8_t(1));
    QCOMPARE(saved.alarmOutputLinks[35], uint8_t(1));
    QCOMPARE(saved.recordChannelLinks[0], uint8_t(1));
    QCOMPARE(saved.recordChannelLinks[33], uint8_t(1));
}

void CAlarmDialogsTest::ptzEditsFollowTheChannelAndOneActionHolds()
{
    CAlarmAction dialog(nullptr);
    SetAnalogChannels(dialog.m_struDeviceCfg, 3, 2202);
    dialog.m_struAlarmInCfg.presetEnabled[1] = 1;
    dialog.m_struAlarmInCfg.presetNumber[1] = 0;
    dialog.m_struAlarmInCfg.patrolNumber[2] = 7; // never shown: kept
    dialog.ShowAlarmActionInfo();
    auto* combo = Field<QComboBox>(&dialog, "m_pcomboBox_Channel");
    auto* preset = Field<QCheckBox>(&dialog, "m_pcheckBox_Preset");
    auto* pattern = Field<QCheckBox>(&dialog, "m_pcheckBox_Pattern");
    auto* patternSpin = Field<QSpinBox>(&dialog, "m_pspinBox_Pattern");

    pattern->setChecked(true);
    patternSpin->setValue(4);
    combo->setCurrentIndex(1);
    QVERIFY(preset->isChecked());
    QCOMPARE(Field<QSpinBox>(&dialog, "m_pspinBox_Preset")->value(), 1);
    QVERIFY(!pattern->isChecked());
    pattern->setChecked(true); // one action: the preset goes
    QVERIFY(!preset->isChecked());
    QVERIFY(!Field<QSpinBox>(&dialog, "m_pspinBox_Preset")->isEnabled());
    combo->setCurrentIndex(0);
    QVERIFY(pattern->isChecked());
    QCOMPARE(patternSpin->value(), 4);

    dialog.SaveAlarmActionInfo();
    const DEZ_ALARMINCFG_V30& saved = dialog.m_struAlarmInCfg;
    QCOMPARE(saved.patternEnabled[0], uint8_t(1));
    QCOMPARE(saved.patternNumber[0], uint8_t(4));
    QCOMPARE(saved.presetEnabled[1], uint8_t(0));
    QCOMPARE(saved.patternEnabled[1], uint8_t(1));
    QCOMPARE(saved.presetNumber[1], uint8_t(0)); // no longer run, never touched: as the device gave it
    QCOMPARE(saved.patrolNumber[2], uint8_t(7));
}

void CAlarmDialogsTest::recorderKeepsTheFirstEightRecordChannels()
{
    CAlarmAction dialog(nullptr);
    SetAnalogChannels(dialog.m_struDeviceCfg, 12, 2301);
    std::memset(dialog.m_struAlarmInCfg.recordChannelLinks, 1, 10);
    dialog.ShowAlarmActionInfo();
    auto* channels = Field<CTableView>(&dialog, "m_ptableWidget_Record");
    QCOMPARE(CheckedRows(channels), 8);
    QVERIFY(!Checked(channels, 8));
    QVERIFY(Field<QCheckBox>(&dialog, "m_pcheckBox_Monitor")->isHidden());
    channels->SetCheckState(2, 0, false);
    channels->SetCheckState(11, 0, true);
    QVERIFY(Checked(channels, 11));
    channels->SetCheckState(10, 0, true); // a ninth
    QCOMPARE(CheckedRows(channels), 8);
    QVERIFY(Checked(channels, 10));
    QVERIFY2(!Checked(channels, 11), "list order decides, not the order of checking");
    dialog.SaveAlarmActionInfo();
    QCOMPARE(dialog.m_struAlarmInCfg.recordChannelLinks[8], uint8_t(0));
    QCOMPARE(dialog.m_struAlarmInCfg.recordChannelLinks[10], uint8_t(1));
}

void CAlarmDialogsTest::decoderShowsOnlyItsHandlingAndOutputs()
{
    CAlarmAction dialog(nullptr);
    SetAnalogChannels(dialog.m_struDeviceCfg, 4, 201);
    dialog.ShowAlarmActionInfo(true);
    QCOMPARE(dialog.size(), QSize(380, 440));
    QVERIFY(Field<QComboBox>(&dialog, "m_pcomboBox_Channel")->isHidden());
    QVERIFY(Field<CTableView>(&dialog, "m_ptableWidget_Record")->isHidden());
    QVERIFY(Field<QCheckBox>(&dialog, "m_pcheckBox_Email")->isHidden());
    QVERIFY(!Field<QCheckBox>(&dialog, "m_pcheckBox_Audio")->isHidden());
    QVERIFY(!Field<QCheckBox>(&dialog, "m_pPicToFtpAlarmCheck")->isHidden());
}

void CAlarmDialogsTest::auxiliaryKindsUseTheirOwnOffsets()
{
    CAuxAlarmAction dialog(nullptr);
    SetAnalogChannels(dialog.m_struDeviceCfg, 2, 2202);
    dialog.m_struAlarmOutCfg[1].size = 280;
    const uint32_t stored = 0x20 | 0x1000;
    std::memcpy(&dialog.m_struEmergencyAlarm.handlingMethods, &stored, sizeof stored);
    dialog.m_struEmergencyAlarm.alarmOutputLinks[1] = 1;
    dialog.m_struEmergencyAlarm.alarmOutputLinks[0] = 5;
    dialog.m_struPirAlarm.recordChannelLinks[0] = 1; // another kind: not shown
    dialog.ShowActionInfo(CAuxAlarmAction::Emergency);

    auto* outputs = Field<CTableView>(&dialog, "m_ptableWidget_Alarmout");
    auto* channels = Field<CTableView>(&dialog, "m_ptableWidget_Record");
    QVERIFY(Field<QCheckBox>(&dialog, "m_pWerelessAlarmCheck")->isChecked());
    QCOMPARE(outputs->GetRowCount(), 1);
    QCOMPARE(outputs->GetText(0, 0), QString("Analog AlarmOut 2"));
    QVERIFY(Checked(outputs, 0));
    QVERIFY2(outputs->isEnabled(), "opening with the box unchecked leaves the list enabled");
    QVERIFY(!Checked(channels, 0));
    auto* trigger = Field<QCheckBox>(&dialog, "m_pcheckBox_Alarmout");
    trigger->setChecked(true);
    trigger->setChecked(false);
    QVERIFY(!outputs->isEnabled());

    channels->SetCheckState(1, 0, true);
    outputs->SetCheckState(0, 0, false);
    dialog.OnSaveActionInfo();
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    uint32_t bits = 0;
    std::memcpy(&bits, &dialog.m_struEmergencyAlarm.handlingMethods, sizeof bits);
    QCOMPARE(bits, uint32_t(0x20 | 0x1000)); // a bit the dialog does not know kept
    QCOMPARE(dialog.m_struEmergencyAlarm.alarmOutputLinks[0], uint8_t(5));
    QCOMPARE(dialog.m_struEmergencyAlarm.alarmOutputLinks[1], uint8_t(0));
    QCOMPARE(dialog.m_struEmergencyAlarm.recordChannelLinks[1], uint8_t(1));
    QCOMPARE(dialog.m_struPirAlarm.recordChannelLinks[0], uint8_t(1));
}

DIZID_QTEST_MAIN(CAlarmDialogsTest)
#include "AlarmDialogsTest.moc"
