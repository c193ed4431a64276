// Screenshots of the encoder's alarm, ATM, holiday, remote control and compression dialogs in the
// application style, on fake device calls (screenshots/encoderchannels/ in the build folder):
// alarm linkage and auxiliary alarm linkage, the ATM packet, transaction and trigger dialogs, the
// holiday table and its editor, the wireless remote control and the channel compression dialog.
// Each carries the title its opener gives it, must show something and cut no text.
#include "DialogFields.h"
#include "IpChannelRecords.h"
#include "module/InfoMgr/ConfigService/IPCEncodeInfo.h"
#include "support/FakeConfigSdk.h"
#include "support/PageShot.h"
#include "ui/configkit/CallRunner.h"
#include "ui/configkit/KitFixture.h"
#include "ui/encoderconfig/channels/AlarmAction.h"
#include "ui/encoderconfig/channels/AuxAlarmAction.h"
#include "ui/encoderconfig/channels/HolidayConfig.h"
#include "ui/encoderconfig/channels/HolidayTempModel.h"
#include "ui/encoderconfig/channels/PacketSet.h"
#include "ui/encoderconfig/channels/RemoteControlSet.h"
#include "ui/encoderconfig/channels/SCEServerCfgDlg.h"
#include "ui/encoderconfig/channels/TransactionSet.h"
#include "ui/encoderconfig/channels/TriggerSet.h"
#include "ui/widgets/dialogs/style/DizidStyle.h"
#include "ui/widgets/views/view/TableView.h"

#include <QApplication>
#include <QDir>
#include <QVBoxLayout>
#include <QtTest>

#include <cstring>
#include <memory>

#include "support/QtTestMain.h"

using KitTest::Bind;

class CChannelScreensTest : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void alarmDialogs();
    void atmDialogs();
    void holidays();
    void remoteAndCompression();
};

namespace
{
void Save(QWidget& widget, const QString& name)
{
    if (const auto* dialog = qobject_cast<CBaseDialog*>(&widget))
        QVERIFY2(!dialog->GetTitle().isEmpty(), qPrintable(name + " has a blank title bar"));
    widget.show();
    QVERIFY(QTest::qWaitForWindowExposed(&widget));
    DizidTest::SaveConfigShot(widget, name);
}

template <size_t Outputs>
void Linked(DEZ_DEVICECFG_V40& device, DEZ_ALARMOUTCFG_V30 (&outputs)[Outputs])
{
    device.devCounts[DEZ_DEVCOUNT_ANALOG] = 4;
    device.devType = 194;
    outputs[0].size = sizeof(DEZ_ALARMOUTCFG_V30);
    outputs[1].size = sizeof(DEZ_ALARMOUTCFG_V30);
}

int ScreensCapability(int, int, Dizid::_tagIPCEncodeParameters* out)
{
    *out = Dizid::IPCEncode::InitialParameters();
    out->mainResolutions[0] = 19;
    out->mainFrameRates[0] = 17;
    out->mainBitrateMin = 32;
    out->mainBitrateMax = 8192;
    return 0;
}
} // namespace

void CChannelScreensTest::initTestCase()
{
    QApplication::setStyle(new CDizidStyle);
    qApp->setStyleSheet(DizidStyleSheet());
    QVERIFY(QDir().mkpath(DIZID_SCREENSHOT_DIR));
}

void CChannelScreensTest::alarmDialogs()
{
    auto ipChannels = DizidTest::EmptyIpChannels();
    ipChannels->ipChanStart = 33;
    CAlarmAction alarm(nullptr);
    alarm.SetTitle("Alarm In Action Settings");
    Linked(alarm.m_struDeviceCfg, alarm.m_struAlarmOutCfg);
    alarm.m_bIPParaCfgV40 = true;
    alarm.m_pIPParaCfgV40 = ipChannels.get();
    alarm.m_struAlarmInCfg.handlingMethods = 0x8 | 0x200;
    alarm.m_struAlarmInCfg.alarmOutputLinks[1] = 1;
    alarm.m_struAlarmInCfg.recordChannelLinks[2] = 1;
    alarm.ShowAlarmActionInfo(true);
    Save(alarm, "alarm-linkage");

    CAuxAlarmAction aux(nullptr);
    aux.SetTitle("Wireless Alarm Action Settings");
    Linked(aux.m_struDeviceCfg, aux.m_struAlarmOutCfg);
    aux.m_struWirelessAlarm.alarmOutputLinks[0] = 1;
    aux.ShowActionInfo(CAuxAlarmAction::Wireless);
    Save(aux, "alarm-auxiliary-linkage");
}

void CChannelScreensTest::atmDialogs()
{
    auto record = std::make_unique<tagDEZ_ATM_FRAMEFORMAT_V30>();
    std::memset(record.get(), 0, sizeof(tagDEZ_ATM_FRAMEFORMAT_V30));
    CPacketSet packet(nullptr);
    packet.SetTitle("Packet Analysis");
    packet.m_struPacketId = record->packetId;
    packet.SetPacketInfo();
    Save(packet, "atm-packet-identification");

    CTransactionSet transaction(nullptr);
    transaction.SetTitle("Trading information Analysis");
    transaction.m_struCardNumber = record->cardNumber;
    transaction.m_struTradeAmount = record->tradeAmount;
    transaction.m_struSerialNumber = record->serialNumber;
    std::memcpy(transaction.m_struTradeActions, record->tradeActions, sizeof transaction.m_struTradeActions);
    transaction.SetInitInfo();
    Save(transaction, "atm-transaction-fields");

    CTriggerSet trigger(nullptr);
    trigger.SetTitle("Trigger Channel");
    trigger.m_struTrigger = record->trigger;
    trigger.m_iChannelCount = 4;
    trigger.m_iStartChannelNumber = 1;
    trigger.SetInitInfo();
    Save(trigger, "atm-trigger");
}

void CChannelScreensTest::holidays()
{
    DizidTest::CFakeConfigSdk fake;
    auto table = std::make_unique<tagDEZ_HOLIDAY_PARAM_CFG>();
    std::memset(table.get(), 0, sizeof(tagDEZ_HOLIDAY_PARAM_CFG));
    tagDEZ_HOLIDAY_PARAM& first = table->holidayEntries[0];
    first.holidayEnabled = 1;
    first.holidayMode = 2;
    first.holidayDates.byDate = {2027, 1, 1, 2027, 1, 2, {}};
    std::memcpy(first.holidayName, "New Year", 8);
    fake.Seed(DEZ_GET_HOLIDAY_PARAM_CFG, -1, *table);
    QDialog host;
    auto* runner = new CCallRunner(&host);
    auto* view = new CTableView(&host);
    auto* layout = new QVBoxLayout(&host);
    layout->addWidget(view);
    host.resize(720, 420);
    CHolidayTempModel model(7, &host, Bind(fake));
    bool loaded = false;
    model.Load(*runner, [&loaded](bool ok) { loaded = ok; });
    QTRY_VERIFY(loaded);
    view->setModel(&model);
    view->setRootIsDecorated(false);
    const int widths[] = {56, 190, 60, 150, 150, 48};
    for (int column = 0; column < 6; ++column)
        view->setColumnWidth(column, widths[column]);
    Save(host, "holiday-table");

    CHolidayConfig editor(&model, 0, nullptr);
    Save(editor, "holiday-editor");
}

void CChannelScreensTest::remoteAndCompression()
{
    Dizid::tagRemoteControlSdk sdk;
    sdk.send = [](int, unsigned int, const std::vector<uint8_t>&) { return true; };
    CRemoteControlSet remote(nullptr, sdk);
    remote.SetTitle("Remote Control Config");
    Save(remote, "remote-control");

    DizidTest::CFakeConfigSdk fake;
    DEZ_COMPRESSIONCFG_V30 record{};
    record.main.resolution = 19;
    record.main.frameRate = 17;
    record.main.videoBitrate = (5000u << 10) | 0x80000000u;
    fake.Seed(DEZ_GET_COMPRESSCFG_V30, 1, record);
    CSCEServerCfgDlg compression(nullptr, Bind(fake), &ScreensCapability);
    compression.Init(6);
    bool shown = false;
    compression.Show([&shown](bool) { shown = true; });
    QTRY_VERIFY(shown);
    Save(compression, "channel-compression");
}

DIZID_QTEST_MAIN(CChannelScreensTest)
#include "ChannelScreensTest.moc"
