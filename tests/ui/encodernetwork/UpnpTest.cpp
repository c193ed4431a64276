#include "EncoderNetworkTests.h"

#include "ui/encoderconfig/network/UpnpSettings.h"
#include "ui/widgets/dialogs/tooltip/ToolTip.h"

#include "ui_UpnpSettings.h"

#include <QTest>

#include <cstring>

namespace
{
tagDEZ_NAT_CFG Record(uint16_t enabled)
{
    tagDEZ_NAT_CFG nat;
    std::memset(&nat, 0, sizeof nat);
    nat.size = sizeof nat;
    nat.natUpnpEnabled = enabled;
    nat.natHttpMapping.mapPort = 80;
    nat.natServerMapping.mapPort = 8000;
    nat.natRtspMapping.mapPort = 554;
    nat.reserved[5] = 0x21;
    return nat;
}

DEZ_UPNP_NAT_STATE State()
{
    DEZ_UPNP_NAT_STATE state;
    std::memset(&state, 0, sizeof state);
    state.entries[0] = {1, 80, 18080, 3, {}};
    std::strcpy(state.entries[0].stateExternalAddress, "203.0.113.9");
    state.entries[1] = {2, 8000, 0, 1, {}};
    state.entries[2] = {0, 554, 0, 4, {}};
    state.reserved[0] = 0x99;
    return state;
}

} // namespace

// Ports are checked in order only while UPnP is on; off changes only the switch; on writes every
// flag; the state table's words follow the codes.
void CUpnpTest::checksStoreAndStateRows()
{
    tagUpnpForm form = CUpnpSettingsLogic::FromRecord(Record(7));
    QVERIFY(form.enabled);
    QVERIFY(!CUpnpSettingsLogic::Check(form));
    const std::tuple<QString, QString, QString, const char*> ports[] = {
        {"", "", "1", "HTTP port range is 1-65535."},
        {"80", "0", "", "Server port range is 1-65535."},
        {"80", "8000", "70000", "RTSP port range is 1-65535."},
    };
    for (const auto& [http, server, rtsp, message] : ports)
    {
        const tagUpnpForm bad{true, http, server, rtsp};
        QCOMPARE(CUpnpSettingsLogic::Check(bad).value_or(tagUpnpProblem{}).message,
                 QString::fromLatin1(message));
        QVERIFY(!CUpnpSettingsLogic::Check({false, http, server, rtsp}));
    }
    tagDEZ_NAT_CFG nat = Record(1);
    CUpnpSettingsLogic::Store({false, "1", "2", "3"}, nat);
    tagDEZ_NAT_CFG expected = Record(0);
    QCOMPARE(QByteArray(reinterpret_cast<const char*>(&nat), sizeof nat),
             QByteArray(reinterpret_cast<const char*>(&expected), sizeof expected));
    CUpnpSettingsLogic::Store({true, " 81 ", "8001", "555"}, nat);
    QCOMPARE(nat.natUpnpEnabled, uint16_t(1));
    QCOMPARE(nat.natMappingEnabled, uint16_t(1));
    QCOMPARE(nat.natHttpMapping.mapEnabled, uint16_t(1));
    QCOMPARE(nat.natRtspMapping.mapEnabled, uint16_t(1));
    QCOMPARE(nat.natHttpMapping.mapPort, uint16_t(81));
    QCOMPARE(nat.natRtspMapping.mapPort, uint16_t(555));

    const std::vector<QStringList> rows = CUpnpSettingsLogic::StateRows(State());
    QCOMPARE(rows[0], (QStringList{"HTTP Port", "Yes", "80", "203.0.113.9", "18080", "Valid"}));
    QCOMPARE(rows[1], (QStringList{"Server Port", "", "8000", "", "0", "Not Valid"}));
    QCOMPARE(rows[2], (QStringList{"RTSP Port", "No", "554", "", "0", ""}));
}

// Mappings never set (port 0) offer the device's own ports, which Confirm takes as they show;
// without a known port the field is empty, never a 0 that the check then refuses.
void CUpnpTest::unsetMappingsOfferTheDevicesPorts()
{
    tagDEZ_NAT_CFG unset = Record(0);
    unset.natHttpMapping.mapPort = unset.natServerMapping.mapPort = unset.natRtspMapping.mapPort = 0;
    const tagUpnpForm bare = CUpnpSettingsLogic::FromRecord(unset);
    QCOMPARE(bare.httpPort + bare.serverPort + bare.rtspPort, QString());

    UPnPSettings dialog(nullptr);
    dialog.SetNatCfg(unset);
    dialog.SetNatState(State());
    dialog.SetDevicePorts({8080, 8001, 1554});
    dialog.ShowUPnPInfo();
    auto& ui = dialog.Form();
    QCOMPARE(ui.m_plineEdit_WebServerPort->text(), QStringLiteral("8080"));
    QCOMPARE(ui.m_plineEdit_AdminPort->text(), QStringLiteral("8001"));
    QCOMPARE(ui.m_plineEdit_RtspPort->text(), QStringLiteral("1554"));
    ui.m_pcheckBox_EnableUPnP->setChecked(true);
    dialog.OnSlotSettings();
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    QCOMPARE(dialog.NatCfg().natHttpMapping.mapPort, uint16_t(8080));
    QCOMPARE(dialog.NatCfg().natServerMapping.mapPort, uint16_t(8001));
    QCOMPARE(dialog.NatCfg().natRtspMapping.mapPort, uint16_t(1554));
}

// UPnP off opens with disabled but filled ports; a bad port is refused at its field and nothing
// is written; the state comes back as it went in.
void CUpnpTest::dialogRefusesAPortAndKeepsTheState()
{
    UPnPSettings dialog(nullptr);
    dialog.SetNatCfg(Record(0));
    dialog.SetNatState(State());
    dialog.ShowUPnPInfo();
    auto& ui = dialog.Form();
    QVERIFY(!ui.m_pcheckBox_EnableUPnP->isChecked());
    QVERIFY(!ui.m_plineEdit_WebServerPort->isEnabled());
    QCOMPARE(ui.m_plineEdit_AdminPort->text(), QStringLiteral("8000"));
    QCOMPARE(ui.m_ptreeView_PortStatus->GetRowCount(), 3);
    QCOMPARE(ui.m_ptreeView_PortStatus->GetText(0, 3), QStringLiteral("203.0.113.9"));

    ui.m_pcheckBox_EnableUPnP->setChecked(true);
    QVERIFY(ui.m_plineEdit_WebServerPort->isEnabled());
    ui.m_plineEdit_AdminPort->clear();
    dialog.show();
    dialog.OnSlotSettings();
    QCOMPARE(CToolTip::text(), QStringLiteral("Server port range is 1-65535."));
    QCOMPARE(dialog.focusWidget(), static_cast<QWidget*>(ui.m_plineEdit_AdminPort));
    QCOMPARE(dialog.result(), 0);
    QCOMPARE(dialog.NatCfg().natUpnpEnabled, uint16_t(0));
    QVERIFY(!dialog.IsChanged());

    ui.m_plineEdit_AdminPort->setText(QStringLiteral("8002"));
    QTest::keyClick(&dialog, Qt::Key_Return);
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    QCOMPARE(dialog.NatCfg().natServerMapping.mapPort, uint16_t(8002));
    QVERIFY(dialog.IsChanged());
    QCOMPARE(dialog.NatCfg().reserved[5], uint8_t(0x21));
    const DEZ_UPNP_NAT_STATE state = State();
    QCOMPARE(QByteArray(reinterpret_cast<const char*>(&dialog.NatState()), sizeof state),
             QByteArray(reinterpret_cast<const char*>(&state), sizeof state));
}
