#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QListWidget>
#include <QSpinBox>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTest>
#include <QTimeEdit>
#include <QVBoxLayout>

#include "ConfigKitTests.h"
#include "KitFixture.h"
#include "ui/configkit/FieldReveal.h"
#include "ui/configkit/Fields.h"
#include "ui/configkit/FormRows.h"
#include "ui/configkit/PageHost.h"
#include "ui/widgets/base/TextCodec.h"

namespace Kit = qDizid::ConfigKit;

namespace
{
// A network record as devices lay them out: texts in fixed fields, flags in bits.
struct tagNetRecord
{
    char sName[32];
    char sIp[16];
    char sMask[16];
    uint32_t dwFlags;
    uint8_t byNic;
    uint8_t byRes[3];
};

struct tagNetLoaded
{
    CRecordCopy copy{KitTest::Key(2000, 0, "Net"), sizeof(tagNetRecord)};
    CRecordRef<tagNetRecord> record{copy};

    tagNetLoaded()
    {
        tagNetRecord sample;
        std::memset(&sample, 0, sizeof(sample));
        std::strcpy(sample.sName, "gate");
        std::strcpy(sample.sIp, "192.168.1.64");
        std::strcpy(sample.sMask, "255.255.255.0");
        sample.dwFlags = 0xA5; // bits 4-5 hold 2
        sample.byNic = 5;
        copy.SetLoaded(&sample, sizeof(sample));
    }
    tagNetRecord& Working() { return record.Working(); }
};

const Kit::tagIpv4Texts s_texts{"IP Address cannot be empty.", "IP Address is not correct.",
                                "Subnet mask address cannot be empty.", "Subnet mask address is not correct.",
                                true};
} // namespace

// The device name in the device codec: what the device cannot keep is refused at the field
// (never saved cut while the field shows more), and the member keeps the device's name.
void CKitRowsTest::deviceTextRowRefusesWhatTheDeviceCannotKeep()
{
    tagNetLoaded loaded;
    QLineEdit name;
    CFieldTable table;
    table.Add(Kit::DeviceTextRow(&name, loaded.record, &tagNetRecord::sName, "Device name"));
    table.Load();
    QCOMPARE(name.text(), QString("gate"));

    name.setText(QString(62, QChar('n')));
    std::optional<tagInvalidField> refused = table.FirstInvalid();
    QVERIFY(refused.has_value());
    QCOMPARE(refused->widget, &name);
    QVERIFY(refused->reason.contains("32"));
    QCOMPARE(QByteArray(loaded.Working().sName), QByteArray("gate"));
    QCOMPARE(name.text().size(), 62);

    name.setText(QString::fromUtf8("前门摄像机"));
    QVERIFY(!table.FirstInvalid().has_value());
    QCOMPARE(QByteArray(loaded.Working().sName), QByteArray::fromHex("c7b0c3c5c9e3cff1bbfa"));
}

// A field left as read keeps the device's bytes (here bytes after the end of its text), so the
// record does not differ; a changed text is stored whole and zero-padded.
void CKitRowsTest::untouchedTextKeepsTheFieldsBytes()
{
    tagNetLoaded loaded;
    tagNetRecord device = loaded.Working();
    std::memcpy(device.sName, "gate\0old", 8);
    loaded.copy.SetLoaded(&device, sizeof(device));
    QLineEdit name;
    CFieldTable table;
    table.Add(Kit::DeviceTextRow(&name, loaded.record, &tagNetRecord::sName, "Device name"));
    table.Load();
    QCOMPARE(name.text(), QString("gate"));
    QVERIFY(!table.FirstInvalid().has_value());
    QVERIFY(!loaded.copy.IsDirty());
    QCOMPARE(QByteArray(loaded.Working().sName + 5, 3), QByteArray("old"));

    name.setText("hall");
    QVERIFY(!table.FirstInvalid().has_value());
    QVERIFY(loaded.copy.IsDirty());
    QCOMPARE(QByteArray(loaded.Working().sName, 8), QByteArray("hall\0\0\0\0", 8));

    // Trimmed: blanks around the typed text are no change, and are not stored.
    tagNetLoaded other;
    QLineEdit address;
    CFieldTable trimmed;
    trimmed.Add(Kit::TrimmedDeviceTextRow(&address, other.record, &tagNetRecord::sIp, "IP"));
    trimmed.Load();
    address.setText(" 192.168.1.64 ");
    QVERIFY(!trimmed.FirstInvalid().has_value());
    QVERIFY(!other.copy.IsDirty());
    address.setText(" 10.0.0.9\t");
    QVERIFY(!trimmed.FirstInvalid().has_value());
    QCOMPARE(QByteArray(other.Working().sIp), QByteArray("10.0.0.9"));

    // A name the device keeps with blanks around it stays so while the field is left as read;
    // typed, it is stored without them (a control character pasted before a blank too).
    tagNetLoaded padded;
    tagNetRecord blanks = padded.Working();
    std::memcpy(blanks.sName, " gate \0", 7);
    padded.copy.SetLoaded(&blanks, sizeof(blanks));
    QLineEdit paddedName;
    CFieldTable names;
    names.Add(Kit::TrimmedDeviceTextRow(&paddedName, padded.record, &tagNetRecord::sName, "Device name"));
    names.Load();
    QCOMPARE(paddedName.text(), QString(" gate "));
    QVERIFY(!names.FirstInvalid().has_value());
    QVERIFY(!padded.copy.IsDirty());
    paddedName.setText(QString::fromUtf8("\x04 hall "));
    QVERIFY(!names.FirstInvalid().has_value());
    QCOMPARE(QByteArray(padded.Working().sName), QByteArray("hall"));
}

// A choice by item data, and a combo over bits 4-5 that keeps the other bits.
void CKitRowsTest::choicesByItemData()
{
    tagNetLoaded loaded;
    QComboBox nic;
    nic.addItem("10M", 1);
    nic.addItem("auto", 5);
    nic.addItem("1000M", 6);
    QComboBox mode;
    mode.addItem("off", 0);
    mode.addItem("on", 1);
    mode.addItem("auto", 2);
    CFieldTable table;
    table.Add(Kit::DataCombo(&nic, loaded.record, &tagNetRecord::byNic, "NIC"));
    table.Add(Kit::BitsCombo(&mode, loaded.record, &tagNetRecord::dwFlags, 4, 2, "Mode"));
    table.Load();
    QCOMPARE(nic.currentIndex(), 1);
    QCOMPARE(mode.currentIndex(), 2);
    nic.setCurrentIndex(2);
    mode.setCurrentIndex(1);
    table.Store();
    QCOMPARE(loaded.Working().byNic, uint8_t(6));
    QCOMPARE(loaded.Working().dwFlags, uint32_t(0x95));
    // Codes no item carries select nothing, show as themselves and are kept.
    loaded.Working().byNic = 9;
    loaded.Working().dwFlags = 0xB5; // bits 4-5 hold 3
    table.Load();
    QCOMPARE(nic.currentIndex(), -1);
    QCOMPARE(mode.currentIndex(), -1);
    QCOMPARE(nic.placeholderText(), QString("9 (not in the list)"));
    QCOMPARE(mode.placeholderText(), QString("3 (not in the list)"));
    table.Store();
    QCOMPARE(loaded.Working().byNic, uint8_t(9));
    QCOMPARE(loaded.Working().dwFlags, uint32_t(0xB5));
    // A listed code again shows its item, not the last unlisted one.
    loaded.Working().byNic = 6;
    table.Load();
    QCOMPARE(nic.currentText(), QString("1000M"));
    QVERIFY(nic.placeholderText().isEmpty());
}

// A row under When: while the device lacks the field, nothing is shown, stored or refused.
void CKitRowsTest::aFieldTheDeviceLacksKeepsItsMember()
{
    tagNetLoaded loaded;
    QComboBox nic;
    nic.addItem("10M", 1);
    nic.addItem("1000M", 6);
    bool has = false;
    CFieldTable table;
    tagField row = Kit::DataCombo(&nic, loaded.record, &tagNetRecord::byNic, "NIC");
    row.check = [&nic] { return nic.currentIndex() == 0 ? QString("no 10M") : QString(); };
    table.Add(Kit::When([&has] { return has; }, row));
    nic.setCurrentIndex(0);
    table.Load();
    QCOMPARE(nic.currentIndex(), 0);
    table.Store();
    QCOMPARE(loaded.Working().byNic, uint8_t(5));
    QVERIFY(!table.FirstInvalid());

    has = true;
    table.Load();
    QCOMPARE(nic.currentIndex(), -1); // the loaded code (5) has no item
    nic.setCurrentIndex(0);
    QCOMPARE(table.FirstInvalid()->reason, QString("no 10M"));
    nic.setCurrentIndex(1);
    table.Store();
    QCOMPARE(loaded.Working().byNic, uint8_t(6));
}

// Only 1 is on; a code the box cannot show stays until the user changes the box.
void CKitRowsTest::onOffKeepsACodeItCannotShow()
{
    const struct
    {
        uint8_t loaded;
        bool shown;
        bool toggled;
        uint8_t stored;
    } cases[] = {{0, false, false, 0}, {1, true, false, 1},  {1, true, true, 0},
                 {0, false, true, 1},  {2, false, false, 2}, {2, false, true, 1}};
    for (const auto& c : cases)
    {
        tagNetLoaded loaded;
        tagNetRecord sample = loaded.Working();
        sample.byNic = c.loaded;
        loaded.copy.SetLoaded(&sample, sizeof(sample));
        QCheckBox box;
        box.setChecked(!c.shown);
        CFieldTable table;
        table.Add(Kit::OnOff(&box, loaded.record, &tagNetRecord::byNic, "On"));
        table.Load();
        QCOMPARE(box.isChecked(), c.shown);
        if (c.toggled)
            box.toggle();
        table.Store();
        QCOMPARE(loaded.Working().byNic, c.stored);
        QCOMPARE(loaded.copy.IsDirty(), c.stored != c.loaded);
    }
}

// A spin box, a check box and a time editor show what they can of a member; left as loaded they
// keep the member as read, so a record loaded and stored untouched stays byte for byte as read.
// A change the user makes is stored.
void CKitRowsTest::rowsLeftAsLoadedKeepWhatTheyCannotShow()
{
    enum class Kind
    {
        Spin,
        Check,
        Time,
    };
    const struct
    {
        const char* what;
        Kind kind;
        uint32_t loaded; // the flags member; for the time, hour in bits 0-7, minute in 8-15
        bool changed;    // the user sets the widget to the value below
        uint32_t stored;
    } cases[] = {
        {"number past the range", Kind::Spin, 200, false, 200},
        {"number past the range, set", Kind::Spin, 200, true, 50},
        {"number past int", Kind::Spin, 0xF0000000u, false, 0xF0000000u},
        {"number within the range", Kind::Spin, 70, false, 70},
        {"code 2 shown on", Kind::Check, 2, false, 2},
        {"code 2 turned off", Kind::Check, 2, true, 0},
        {"hour past 23", Kind::Time, 25 | (10 << 8), false, 25 | (10 << 8)},
        {"hour past 23, set", Kind::Time, 25 | (10 << 8), true, 1 | (30 << 8)},
    };
    for (const auto& c : cases)
    {
        tagNetLoaded loaded;
        tagNetRecord sample = loaded.Working();
        sample.dwFlags = c.loaded;
        loaded.copy.SetLoaded(&sample, sizeof(sample));
        QSpinBox spin;
        spin.setRange(0, 100);
        QCheckBox box;
        QTimeEdit time;
        auto hour = [](tagNetRecord & r) -> auto&
        {
            return reinterpret_cast<uint8_t*>(&r.dwFlags)[0];
        };
        auto minute = [](tagNetRecord & r) -> auto&
        {
            return reinterpret_cast<uint8_t*>(&r.dwFlags)[1];
        };
        CFieldTable table;
        switch (c.kind)
        {
        case Kind::Spin:
            table.Add(Kit::Number(&spin, loaded.record, &tagNetRecord::dwFlags, "Number"));
            break;
        case Kind::Check:
            table.Add(Kit::Check(&box, loaded.record, &tagNetRecord::dwFlags, "On"));
            break;
        case Kind::Time:
            table.Add(Kit::TimeOfDay(&time, loaded.record, hour, minute, "Time"));
            break;
        }
        table.Load();
        if (c.changed)
        {
            spin.setValue(50);
            box.setChecked(false);
            time.setTime(QTime(1, 30));
        }
        table.Store();
        QVERIFY2(loaded.Working().dwFlags == c.stored, c.what);
        QVERIFY2(loaded.copy.IsDirty() == (c.stored != c.loaded), c.what);
    }
}

void CKitRowsTest::addressWithMask_data()
{
    QTest::addColumn<QString>("address");
    QTest::addColumn<QString>("mask");
    QTest::addColumn<QString>("reason");
    QTest::newRow("both fine") << "10.0.0.5"
                               << "255.0.0.0"
                               << "";
    QTest::newRow("no mask stands for none") << "10.0.0.5"
                                             << "0.0.0.0"
                                             << "";
    QTest::newRow("address empty") << ""
                                   << "255.0.0.0" << s_texts.addressEmpty;
    QTest::newRow("multicast address") << "224.0.0.5"
                                       << "255.0.0.0" << s_texts.addressWrong;
    QTest::newRow("mask with a hole") << "10.0.0.5"
                                      << "255.0.255.0" << s_texts.maskWrong;
    QTest::newRow("mask empty") << "10.0.0.5"
                                << "" << s_texts.maskEmpty;
}

void CKitRowsTest::addressWithMask()
{
    QFETCH(QString, address);
    QFETCH(QString, mask);
    QFETCH(QString, reason);
    tagNetLoaded loaded;
    QLineEdit addressEdit;
    QLineEdit maskEdit;
    CFieldTable table;
    table.Add(Kit::Ipv4WithMask(&addressEdit, &maskEdit, loaded.record, &tagNetRecord::sIp,
                                &tagNetRecord::sMask, "IP", s_texts));
    table.Load();
    QCOMPARE(maskEdit.text(), QString("255.255.255.0"));
    addressEdit.setText(address);
    maskEdit.setText(mask);
    const std::optional<tagInvalidField> refused = table.FirstInvalid();
    QCOMPARE(refused ? refused->reason : QString(), reason);
    if (!refused)
    {
        QCOMPARE(QString(loaded.Working().sIp), address);
        QCOMPARE(QString(loaded.Working().sMask), mask);
    }
}

// A rule across fields refuses a field on the second tab of the second page: the page host
// shows that page and tab and focuses the field; a field revealed on another page brings the
// list along.
void CKitRowsTest::refusalRevealsItsPageAndTab()
{
    tagNetLoaded loaded;
    QWidget dialog;
    auto* list = new QListWidget(&dialog);
    auto* stack = new QStackedWidget(&dialog);
    QLineEdit* general = nullptr;
    QLineEdit* mtu = nullptr;
    QTabWidget* tabs = nullptr;
    CPageHost host(list, stack, [](int) { return true; });
    host.SetPages({{1, "General", 0,
                    [&](QWidget* parent)
                    {
                        auto* page = new CConfigPage(parent);
                        general = new QLineEdit(page);
                        return page;
                    }},
                   {2, "Network", 0,
                    [&](QWidget* parent)
                    {
                        auto* page = new CConfigPage(parent);
                        tabs = new QTabWidget(page);
                        tabs->addTab(new QWidget, "Basic");
                        auto* advance = new QGroupBox;
                        mtu = new QLineEdit(advance);
                        tabs->addTab(advance, "Advance");
                        page->Fields().Add(Kit::Rule(mtu, "MTU",
                                                     [&] {
                                                         return mtu->text().toInt() < 500
                                                                    ? QString("MTU range is 500-9676.")
                                                                    : QString();
                                                     }));
                        return page;
                    }}});
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    host.ShowPage(2);
    mtu->setText("100");
    host.ShowPage(1);
    QCOMPARE(tabs->currentIndex(), 0);

    const std::optional<tagInvalidOnPage> refused = host.FirstInvalid();
    QVERIFY(refused.has_value());
    QCOMPARE(refused->field.reason, QString("MTU range is 500-9676."));
    QCOMPARE(host.CurrentId(), 2);
    QCOMPARE(list->currentRow(), 1);
    QCOMPARE(tabs->currentIndex(), 1);
    QCOMPARE(dialog.focusWidget(), mtu);

    QVERIFY(Kit::RevealField(general));
    QCOMPARE(host.CurrentId(), 1);
    QCOMPARE(list->currentRow(), 0);
    QCOMPARE(dialog.focusWidget(), general);
}

// A refusal that leaves the focus where it was still opens the field's tab.
void CKitRowsTest::refusalThatLeavesTheFocusStillShowsItsTab()
{
    QWidget dialog;
    auto* layout = new QVBoxLayout(&dialog);
    auto* typing = new QLineEdit(&dialog);
    auto* tabs = new QTabWidget(&dialog);
    auto* address = new QLineEdit;
    tabs->addTab(new QWidget, "First");
    tabs->addTab(address, "Second");
    layout->addWidget(typing);
    layout->addWidget(tabs);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    typing->setFocus();

    Kit::ShowRefusal(tagInvalidField{address, "Address", "IP address is not correct."}, false);
    QCOMPARE(tabs->currentIndex(), 1);
    QCOMPARE(dialog.focusWidget(), typing);

    tabs->setCurrentIndex(0);
    Kit::ShowRefusal(tagInvalidField{address, "Address", "IP address is not correct."}, true);
    QCOMPARE(tabs->currentIndex(), 1);
    QCOMPARE(dialog.focusWidget(), address);
}

// Typed text is stored without the blanks around it, whole or refused, and text left as shown is
// no change; a secret loads empty, an empty entry keeps the stored bytes, a typed one replaces them;
// a port typed as text.
void CKitRowsTest::trimmedTextAndSecretRows()
{
    tagNetLoaded loaded;
    std::strcpy(loaded.Working().sMask, "kept-secret");
    loaded.copy.Commit();
    QLineEdit name;
    QLineEdit secret;
    CFieldTable table;
    table.Add(Kit::TrimmedDeviceText(&name, loaded.record, &tagNetRecord::sName, "Name"))
        .Add(Kit::Secret(&secret, loaded.record, &tagNetRecord::sMask, "Password"));
    table.Load();
    QCOMPARE(name.text(), QString("gate"));
    QVERIFY(secret.text().isEmpty());

    // Left as shown, the bytes behind the name's end stay: no change.
    loaded.Working().sName[20] = 'x';
    loaded.copy.Commit();
    name.setText(" gate ");
    QVERIFY(!table.FirstInvalid().has_value());
    QVERIFY(!loaded.copy.IsDirty());
    name.setText("g");
    table.Store();
    name.setText("gate");
    table.Store();
    QVERIFY2(!loaded.copy.IsDirty(), "typed back as loaded");

    name.setText("  porch  ");
    secret.setText("   ");
    QVERIFY(!table.FirstInvalid().has_value());
    QCOMPARE(QByteArray(loaded.Working().sName, 32), QByteArray("porch").leftJustified(32, '\0'));
    QCOMPARE(QByteArray(loaded.Working().sMask), QByteArray("kept-secret"));

    secret.setText(QString(17, QChar('s')));
    name.setText(QString(33, QChar('n')));
    std::optional<tagInvalidField> refused = table.FirstInvalid();
    QVERIFY(refused.has_value());
    QCOMPARE(refused->widget, &name);
    QCOMPARE(refused->reason, QString("The text takes 33 bytes; the device keeps at most 32."));
    QCOMPARE(QByteArray(loaded.Working().sName), QByteArray("porch"));
    name.setText("porch");
    refused = table.FirstInvalid();
    QVERIFY(refused.has_value());
    QCOMPARE(refused->widget, &secret);
    QCOMPARE(QByteArray(loaded.Working().sMask), QByteArray("kept-secret"));

    secret.setText(" new ");
    QVERIFY(!table.FirstInvalid().has_value());
    QCOMPARE(QByteArray(loaded.Working().sMask, 16), QByteArray("new").leftJustified(16, '\0'));
    secret.clear();
    QVERIFY2(!table.FirstInvalid().has_value(), "a cleared entry refuses nothing");

    // Another codec where the record's field asks for one: what it lacks is refused.
    QLineEdit latin;
    CFieldTable latinRows;
    latinRows.Add(Kit::TrimmedDeviceText(&latin, loaded.record, &tagNetRecord::sIp, "Latin-1", 0,
                                         qDizid::CTextCodec::CodecForName("ISO-8859-1")));
    latin.setText(QString::fromUtf8("caf\u00e9"));
    QVERIFY(!latinRows.FirstInvalid().has_value());
    QCOMPARE(QByteArray(loaded.Working().sIp), QByteArray("caf\xe9"));
    latin.setText(QString::fromUtf8("\u043f"));
    QVERIFY(latinRows.FirstInvalid().has_value());
    QCOMPARE(QByteArray(loaded.Working().sIp), QByteArray("caf\xe9"));

    // A port typed as text; what is no port 1-65535 is stored as 0.
    QLineEdit port;
    CFieldTable ports;
    ports.Add(Kit::PortText(&port, loaded.record, &tagNetRecord::dwFlags, "Port"));
    ports.Load();
    QCOMPARE(port.text(), QString("165"));
    for (const auto& [typed, stored] :
         {std::pair<const char*, uint32_t>{" 2121 ", 2121}, {"65536", 0}, {"x", 0}})
    {
        port.setText(typed);
        ports.Store();
        QCOMPARE(loaded.Working().dwFlags, stored);
    }
    QCOMPARE(QByteArray(loaded.Working().sMask), QByteArray("kept-secret"));
}

// The chain's own order decides, not the order of the rows: its first refusal shows at the field
// it names, before the refusals of the fields' own rows.
void CKitRowsTest::checkChainRefusesAtTheFieldItNames()
{
    tagNetLoaded loaded;
    QLineEdit first;
    QLineEdit second;
    std::optional<Kit::tagRefusalAt> chain;
    CFieldTable table;
    table.Add(Kit::CheckChain({{&first, "First"}, {&second, "Second"}}, [&] { return chain; }))
        .Add(Kit::TrimmedDeviceText(&first, loaded.record, &tagNetRecord::sName, "First"));
    table.Load();
    QVERIFY(!table.FirstInvalid().has_value());

    chain = Kit::tagRefusalAt{1, "Second is wrong."};
    first.setText(QString(40, QChar('f')));
    std::optional<tagInvalidField> refused = table.FirstInvalid();
    QVERIFY(refused.has_value());
    QCOMPARE(refused->widget, &second);
    QCOMPARE(refused->reason, QString("Second is wrong."));

    enum class EField
    {
        First,
        Second,
    };
    struct tagProblem
    {
        EField field;
        QString message;
    };
    chain = Kit::RefusalAt(std::optional<tagProblem>(tagProblem{EField::First, "First is wrong."}));
    refused = table.FirstInvalid();
    QVERIFY(refused.has_value());
    QCOMPARE(refused->widget, &first);
    QCOMPARE(refused->reason, QString("First is wrong."));

    // A chain over the enumeration's later values counts from its first.
    QCOMPARE(Kit::RefusalAt(std::optional<tagProblem>(tagProblem{EField::Second, "x"}), int(EField::Second))
                 ->field,
             0);
    chain = Kit::RefusalAt(std::optional<tagProblem>());
    refused = table.FirstInvalid();
    QVERIFY(refused.has_value());
    QCOMPARE(refused->widget, &first);
    QVERIFY(refused->reason.contains("40 bytes"));
}

namespace
{
// A record of entries of one kind, one per type, as exception and alarm handlings are kept.
struct tagHandlings
{
    uint32_t size;
    struct
    {
        uint32_t actions;
        char name[8];
    } entries[4];
};

struct tagHandlingsLoaded
{
    CRecordCopy copy{KitTest::Key(2100, 0, "Handlings"), sizeof(tagHandlings)};
    CRecordRef<tagHandlings> record{copy};
    QComboBox chooser;
    QCheckBox audio;
    QLineEdit name;
    CFieldTable table;
    Kit::tagChosenEntryRows chosen;
    int changes = 0;

    tagHandlingsLoaded()
    {
        tagHandlings sample;
        std::memset(&sample, 0, sizeof(sample));
        sample.entries[2].actions = 0x03; // bit 0 is not the page's
        std::strcpy(sample.entries[2].name, "door");
        std::strcpy(sample.entries[3].name, "gate");
        copy.SetLoaded(&sample, sizeof(sample));
        // Entry 1 is not offered.
        chooser.addItem("A", 0);
        chooser.addItem("C", 2);
        chooser.addItem("D", 3);
        chosen = Kit::ChosenEntryRows(Kit::ChooserByData(&chooser, 4), 4,
                                      [this](int entry)
                                      {
                                          auto handling = [entry](tagHandlings & r) -> auto&
                                          {
                                              return r.entries[entry];
                                          };
                                          auto actions = [handling](tagHandlings & r) -> auto&
                                          {
                                              return handling(r).actions;
                                          };
                                          auto text = [handling](tagHandlings & r) -> auto&
                                          {
                                              return handling(r).name;
                                          };
                                          return std::vector<tagField>{
                                              Kit::Bit(&audio, record, actions, 1, "Audio"),
                                              Kit::DeviceTextRow(&name, record, text, "Name")};
                                      });
        table.Add(chosen.rows);
        table.SetChangedHandler([this] { ++changes; });
    }
    const tagHandlings& Working() { return record.Working(); }
};
} // namespace

// Rows bound to the entry the chooser names: a move stores the entry left and shows the entry
// chosen, without counting as a change; "changed" is the record differing, so an edit undone
// on the way back is none.
void CKitRowsTest::rowsFollowTheChosenEntry()
{
    tagHandlingsLoaded loaded;
    loaded.chooser.setCurrentIndex(1);
    // Before the table's first load nothing shown belongs to an entry.
    loaded.audio.setChecked(true);
    loaded.chooser.setCurrentIndex(2);
    loaded.chooser.setCurrentIndex(1);
    QVERIFY(!loaded.copy.IsDirty());
    QCOMPARE(loaded.chosen.current(), -1);

    loaded.table.Load();
    QCOMPARE(loaded.chosen.current(), 2);
    QVERIFY(loaded.audio.isChecked());
    QCOMPARE(loaded.name.text(), QString("door"));

    loaded.changes = 0;
    loaded.audio.setChecked(false);
    QCOMPARE(loaded.changes, 1);
    loaded.chooser.setCurrentIndex(2);
    QCOMPARE(loaded.chosen.current(), 3);
    QCOMPARE(loaded.Working().entries[2].actions, 0x01u);
    QVERIFY(!loaded.audio.isChecked());
    QCOMPARE(loaded.name.text(), QString("gate"));
    QCOMPARE(loaded.changes, 1);
    QVERIFY(loaded.copy.IsDirty());

    loaded.chooser.setCurrentIndex(1);
    QVERIFY(!loaded.audio.isChecked());
    loaded.audio.setChecked(true);
    loaded.chooser.setCurrentIndex(0);
    QCOMPARE(loaded.name.text(), QString(""));
    QVERIFY(!loaded.copy.IsDirty());

    // A chooser naming no entry leaves every entry alone.
    loaded.chooser.setCurrentIndex(-1);
    QCOMPARE(loaded.chosen.current(), -1);
    loaded.name.setText("yard");
    loaded.audio.setChecked(false);
    QVERIFY(!loaded.table.FirstInvalid());
    QVERIFY(!loaded.copy.IsDirty());
    // Naming one again shows it.
    loaded.chooser.setCurrentIndex(2);
    QCOMPARE(loaded.name.text(), QString("gate"));
    QVERIFY(!loaded.copy.IsDirty());
}

// Text the entry cannot keep stops the move: the chooser stays, the field keeps what was typed
// and the entry its bytes; once mended the move goes through.
void CKitRowsTest::anEntryLeftWithARefusalKeepsTheChooser()
{
    tagHandlingsLoaded loaded;
    loaded.chooser.setCurrentIndex(1);
    loaded.table.Load();
    loaded.name.setText("back door");
    loaded.chooser.setCurrentIndex(2);
    QCOMPARE(loaded.chooser.currentIndex(), 1);
    QCOMPARE(loaded.chosen.current(), 2);
    QCOMPARE(loaded.name.text(), QString("back door"));
    QCOMPARE(QByteArray(loaded.Working().entries[2].name, 4), QByteArray("door"));
    QVERIFY(loaded.table.FirstInvalid().has_value());
    QCOMPARE(loaded.table.FirstInvalid()->widget, &loaded.name);

    loaded.name.setText("porch");
    loaded.chooser.setCurrentIndex(2);
    QCOMPARE(loaded.chosen.current(), 3);
    QCOMPARE(QByteArray(loaded.Working().entries[2].name), QByteArray("porch"));
    QCOMPARE(loaded.name.text(), QString("gate"));
}
