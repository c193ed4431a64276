// The custom protocol dialog: a protocol that fails its checks keeps the user on it.
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QTest>

#include "DialogFields.h"
#include "ui/encoderconfig/channels/IPCCustomProtocol.h"

#include <cstring>

#include "support/QtTestMain.h"

using DizidTest::Field;

class CCustomProtocolDialogTest : public QObject
{
    Q_OBJECT
private slots:
    void aFailingProtocolKeepsTheUserOnIt();
};

void CCustomProtocolDialogTest::aFailingProtocolKeepsTheUserOnIt()
{
    CIPCCustomProtocol dialog(nullptr);
    QStringList warnings;
    dialog.m_showWarning = [&warnings](const QString& text) { warnings << text; };
    std::memcpy(dialog.m_struCustomPro[3].protocolName, "four", 4);
    dialog.m_struCustomPro[3].mainPort = 8554;
    dialog.ShowCustomProInfo();
    dialog.show();
    auto* protocols = Field<QComboBox>(&dialog, "m_pCustomProcomboBox");
    auto* name = Field<QLineEdit>(&dialog, "m_pProNamelineEdit");
    QVERIFY(!Field<QLineEdit>(&dialog, "m_pSubPortlineEdit")->isEnabled());

    protocols->setCurrentIndex(3);
    QCOMPARE(warnings, QStringList{"Custom Protocol 1:Protocol name cannot be empty."});
    QCOMPARE(protocols->currentIndex(), 0);

    name->setText("four"); // another protocol's name, sub stream off
    Field<QLineEdit>(&dialog, "m_pMainPortlineEdit")->setText("554");
    protocols->setCurrentIndex(3);
    QCOMPARE(warnings.size(), 2);
    QCOMPARE(warnings.last(), QString("Custom Protocol 1:Protocol name already exist."));
    QCOMPARE(name->text(), QString("four"));

    name->setText("one");
    protocols->setCurrentIndex(3);
    QCOMPARE(warnings.size(), 2);
    QCOMPARE(name->text(), QString("four"));
    QCOMPARE(QByteArray(dialog.m_struCustomPro[0].protocolName), QByteArray("one"));
    Field<QCheckBox>(&dialog, "m_pEnableSScheckBox")->setChecked(true);
    QTest::keyClick(&dialog, Qt::Key_Return);
    QVERIFY(dialog.isVisible());
    QCOMPARE(warnings.last(), QString("Custom Protocol 4:Sub stream port ranges from 1 to 65535."));
    Field<QLineEdit>(&dialog, "m_pSubPortlineEdit")->setText("9554");
    QTest::keyClick(&dialog, Qt::Key_Return);
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    const uint16_t port = dialog.m_struCustomPro[3].subPort;
    QCOMPARE(port, uint16_t(9554));
}

DIZID_QTEST_MAIN(CCustomProtocolDialogTest)
#include "CustomProtocolDialogTest.moc"
