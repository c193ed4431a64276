// The channel compression dialog against the fake record calls and a fixed capability.
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "DialogFields.h"
#include "module/InfoMgr/ConfigService/IPCEncodeInfo.h"
#include "support/FakeConfigSdk.h"
#include "ui/configkit/KitFixture.h"
#include "ui/encoderconfig/channels/SCEServerCfgDlg.h"

#include "support/QtTestMain.h"

using DizidTest::Field;
using KitTest::Bind;

namespace
{
int Capability(int, int, Dizid::_tagIPCEncodeParameters* out)
{
    *out = Dizid::IPCEncode::InitialParameters();
    out->mainResolutions[0] = 19;
    out->mainFrameRates[0] = 17;
    out->mainBitrateMin = 32;
    out->mainBitrateMax = 8192;
    return 0;
}
} // namespace

class CCompressionDialogTest : public QObject
{
    Q_OBJECT
private slots:
    void aCustomRateRoundTrips();
};

void CCompressionDialogTest::aCustomRateRoundTrips()
{
    DizidTest::CFakeConfigSdk fake;
    DEZ_COMPRESSIONCFG_V30 record{};
    record.main.resolution = 19;
    record.main.frameRate = 17;
    record.main.videoBitrate = (5000u << 10) | 0x80000000u;
    record.sub.resolution = 9;
    fake.Seed(DEZ_GET_COMPRESSCFG_V30, 1, record);
    fake.Link(DEZ_GET_COMPRESSCFG_V30, DEZ_SET_COMPRESSCFG_V30);
    CSCEServerCfgDlg dialog(nullptr, Bind(fake), &Capability);
    dialog.Init(6);
    bool shown = false;
    dialog.Show([&shown](bool) { shown = true; });
    dialog.show();
    QTRY_VERIFY(shown);
    QCOMPARE(Field<QLineEdit>(&dialog, "m_plineEditCustomiseMaxBitRate")->text(), QString("5000"));
    QVERIFY(Field<QLineEdit>(&dialog, "m_plineEditCustomiseMaxBitRate")->isVisible());
    QCOMPARE(Field<QComboBox>(&dialog, "m_pComboFrameRate")->currentText(), QString("30"));

    fake.Fail(DEZ_SET_COMPRESSCFG_V30, 2);
    QTest::keyClick(&dialog, Qt::Key_Return);
    QTRY_COMPARE(int(fake.Writes().size()), 1);
    QPushButton* confirm = nullptr;
    for (QPushButton* button : dialog.findChildren<QPushButton*>())
        confirm = button->text() == "Confirm" ? button : confirm;
    QVERIFY(confirm != nullptr);
    QTRY_VERIFY(confirm->isEnabled()); // the failed write has been reported
    QVERIFY(dialog.isVisible());
    fake.Heal(DEZ_SET_COMPRESSCFG_V30);
    QTest::keyClick(&dialog, Qt::Key_Return);
    QTRY_COMPARE(dialog.result(), int(QDialog::Accepted));
    const auto stored = fake.Stored<DEZ_COMPRESSIONCFG_V30>(DEZ_GET_COMPRESSCFG_V30, 1);
    QCOMPARE(uint32_t(stored.main.videoBitrate), (5000u << 10) | 0x80000000u);
    QCOMPARE(stored.sub.resolution, uint8_t(9));
}

DIZID_QTEST_MAIN(CCompressionDialogTest)
#include "CompressionDialogTest.moc"
