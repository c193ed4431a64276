#include <QSignalSpy>
#include <QTest>

#include "ConfigKitTests.h"
#include "KitFixture.h"
#include "ui/configkit/Fields.h"

using KitTest::tagTestRecord;
namespace Kit = qDizid::ConfigKit;

namespace
{
struct tagLoaded
{
    CRecordCopy copy{KitTest::Key(1000, 0, "Test"), sizeof(tagTestRecord)};
    CRecordRef<tagTestRecord> record{copy};

    explicit tagLoaded(const tagTestRecord& sample = KitTest::SampleRecord())
    {
        copy.SetLoaded(&sample, sizeof(sample));
    }
    tagTestRecord& Working() { return record.Working(); }
};

// One page with a port typed in a line, a name and an address.
struct tagCheckedPage
{
    tagLoaded loaded;
    QLineEdit port;
    QLineEdit name;
    QLineEdit address;
    CFieldTable table;

    tagCheckedPage()
    {
        table.Add(Kit::Number(&port, loaded.record, &tagTestRecord::wPort, "Port", 1, 65535, "Port 1-65535"));
        table.Add(Kit::Text(&name, loaded.record, &tagTestRecord::sName, "Name",
                            [](const QString& text)
                            { return text.isEmpty() ? QString("Name needed") : QString(); }));
        table.Add(
            Kit::IpAddress(&address, loaded.record, &tagTestRecord::sAddress, "Address", "Bad address"));
        table.Load();
    }
};
} // namespace

// Each kind: loading shows the record's value, storing writes the widget's value into the
// working copy and touches nothing else.
void CFieldTableTest::fieldKindsLoadAndStore()
{
    {
        tagLoaded loaded;
        QSpinBox box;
        box.setRange(0, 65535);
        CFieldTable table;
        table.Add(Kit::Number(&box, loaded.record, &tagTestRecord::wPort, "Port"));
        table.Load();
        QCOMPARE(box.value(), 554);
        box.setValue(8000);
        table.Store();
        QCOMPARE(loaded.Working().wPort, uint16_t(8000));
        QCOMPARE(loaded.Working().byMode, uint8_t(2));
    }
    {
        // Text read within its field: a name filling all 8 bytes has no terminator.
        tagTestRecord sample = KitTest::SampleRecord();
        std::memcpy(sample.sName, "ABCDEFGH", 8);
        tagLoaded loaded(sample);
        QLineEdit edit;
        CFieldTable table;
        table.Add(Kit::Text(&edit, loaded.record, &tagTestRecord::sName, "Name"));
        table.Load();
        QCOMPARE(edit.text(), QString("ABCDEFGH"));
        // Too long for the field and its terminator: refused, never cut; the member is kept.
        edit.setText(QString::fromUtf8("abcdef\xc3\xbc"));
        QVERIFY(table.FirstInvalid().has_value());
        QCOMPARE(QByteArray(loaded.Working().sName, 8), QByteArray("ABCDEFGH"));
        edit.setText(QString::fromUtf8("J\xc3\xbcrgen"));
        table.Store();
        table.Load();
        QCOMPARE(edit.text(), QString::fromUtf8("J\xc3\xbcrgen"));
        QCOMPARE(QByteArray(loaded.Working().sAddress), QByteArray("192.168.1.64"));
    }
    {
        tagLoaded loaded;
        QComboBox combo;
        combo.addItems({"off", "day", "night"});
        CFieldTable table;
        table.Add(Kit::Combo(&combo, loaded.record, &tagTestRecord::byMode, {0, 2, 5}, "Mode"));
        table.Load();
        QCOMPARE(combo.currentIndex(), 1);
        combo.setCurrentIndex(2);
        table.Store();
        QCOMPARE(loaded.Working().byMode, uint8_t(5));
        // A code the list does not know selects nothing, shows as itself and is kept.
        loaded.Working().byMode = 9;
        table.Load();
        QCOMPARE(combo.currentIndex(), -1);
        QCOMPARE(combo.placeholderText(), QString("9 (not in the list)"));
        table.Store();
        QCOMPARE(loaded.Working().byMode, uint8_t(9));
    }
    {
        tagLoaded loaded;
        QCheckBox enable;
        QCheckBox bit3;
        CFieldTable table;
        table.Add(Kit::Check(&enable, loaded.record, &tagTestRecord::byEnable, "Enable"));
        table.Add(Kit::Bit(&bit3, loaded.record, &tagTestRecord::dwBits, 3, "Bit 3"));
        loaded.Working().byEnable = 7;
        table.Load();
        QVERIFY(enable.isChecked());
        QVERIFY(!bit3.isChecked());
        enable.setChecked(false);
        bit3.setChecked(true);
        table.Store();
        QCOMPARE(loaded.Working().byEnable, uint8_t(0));
        QCOMPARE(loaded.Working().dwBits, uint32_t(0x9)); // bit 0 kept
        bit3.setChecked(false);
        table.Store();
        QCOMPARE(loaded.Working().dwBits, uint32_t(0x1));
    }
    {
        tagLoaded loaded;
        QTimeEdit edit;
        CFieldTable table;
        table.Add(
            Kit::TimeOfDay(&edit, loaded.record, &tagTestRecord::byHour, &tagTestRecord::byMinute, "Start"));
        table.Load();
        QCOMPARE(edit.time(), QTime(7, 45));
        edit.setTime(QTime(23, 5));
        table.Store();
        QCOMPARE(loaded.Working().byHour, uint8_t(23));
        QCOMPARE(loaded.Working().byMinute, uint8_t(5));
    }
    {
        // A member reached through a callable, and a page's own load/store pair.
        tagLoaded loaded;
        QSpinBox box;
        box.setRange(0, 100);
        QLineEdit own;
        CFieldTable table;
        table.Add(Kit::Number(
            &box, loaded.record, [](tagTestRecord & r) -> auto& { return r.byRes[1]; }, "Level"));
        table.Add({&own,
                   "Own",
                   [&] { own.setText(QString::number(loaded.Working().dwSize * 2)); },
                   [&] { loaded.Working().dwSize = own.text().toUInt() / 2; },
                   {},
                   {}});
        table.Load();
        QCOMPARE(own.text(), QString("80"));
        box.setValue(42);
        own.setText("100");
        table.Store();
        QCOMPARE(loaded.Working().byRes[1], uint8_t(42));
        QCOMPARE(loaded.Working().dwSize, uint32_t(50));
    }
}

void CFieldTableTest::firstInvalidField_data()
{
    QTest::addColumn<QString>("port");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("address");
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("reason");
    QTest::newRow("all valid") << "8000"
                               << "gate"
                               << "10.0.0.1"
                               << ""
                               << "";
    QTest::newRow("port zero") << "0"
                               << "gate"
                               << "10.0.0.1"
                               << "Port"
                               << "Port 1-65535";
    QTest::newRow("port not a number") << "2x5"
                                       << "gate"
                                       << "10.0.0.1"
                                       << "Port"
                                       << "Port 1-65535";
    QTest::newRow("port too large for its field") << "70000"
                                                  << "gate"
                                                  << "10.0.0.1"
                                                  << "Port"
                                                  << "Port 1-65535";
    QTest::newRow("name empty") << "8000"
                                << ""
                                << "10.0.0.1"
                                << "Name"
                                << "Name needed";
    QTest::newRow("address out of range") << "8000"
                                          << "gate"
                                          << "300.1.1.1"
                                          << "Address"
                                          << "Bad address";
    QTest::newRow("two refused: the first in the table") << ""
                                                         << "gate"
                                                         << "x"
                                                         << "Port"
                                                         << "Port 1-65535";
}

void CFieldTableTest::firstInvalidField()
{
    QFETCH(QString, port);
    QFETCH(QString, name);
    QFETCH(QString, address);
    QFETCH(QString, label);
    QFETCH(QString, reason);
    tagCheckedPage page;
    page.port.setText(port);
    page.name.setText(name);
    page.address.setText(address);
    const std::optional<tagInvalidField> invalid = page.table.FirstInvalid();
    QCOMPARE(invalid.has_value(), !label.isEmpty());
    if (!invalid)
        return;
    QCOMPARE(invalid->label, label);
    QCOMPARE(invalid->reason, reason);
    const QWidget* expected = label == "Port"   ? static_cast<QWidget*>(&page.port)
                              : label == "Name" ? static_cast<QWidget*>(&page.name)
                                                : static_cast<QWidget*>(&page.address);
    QCOMPARE(invalid->widget, expected);
    // A refused number leaves the member as it was.
    if (label == "Port")
        QCOMPARE(page.loaded.Working().wPort, uint16_t(554));
}

void CFieldTableTest::loadingRaisesNoChange()
{
    tagCheckedPage page;
    int changes = 0;
    page.table.SetChangedHandler([&] { ++changes; });
    QSignalSpy edited(&page.port, &QLineEdit::textChanged);
    page.loaded.Working().wPort = 8080;
    page.table.Load();
    QCOMPARE(page.port.text(), QString("8080"));
    QCOMPARE(changes, 0);
    QCOMPARE(edited.count(), 0);
    QVERIFY(!page.table.IsLoading());
    QTest::keyClick(&page.name, Qt::Key_X);
    QCOMPARE(changes, 1);
    // The record changes only when stored.
    QCOMPARE(QByteArray(page.loaded.Working().sName), QByteArray("cam"));
    page.table.Store();
    QCOMPARE(QByteArray(page.loaded.Working().sName), QByteArray("camx"));
}
