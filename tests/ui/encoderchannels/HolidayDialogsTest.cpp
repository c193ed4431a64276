// The holiday table model against the fake record calls, and the holiday editor on it.
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QDialog>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QTest>

#include "DialogFields.h"
#include "support/FakeConfigSdk.h"
#include "ui/configkit/CallRunner.h"
#include "ui/configkit/KitFixture.h"
#include "ui/encoderconfig/channels/HolidayConfig.h"
#include "ui/encoderconfig/channels/HolidayTempModel.h"
#include "ui/widgets/base/CutTexts.h"
#include "ui/widgets/dialogs/tooltip/ToolTip.h"

#include <cstring>
#include <memory>

#include "support/QtTestMain.h"

using DizidTest::Field;
using KitTest::Bind;

namespace
{
constexpr int s_nUser = 3;

std::unique_ptr<tagDEZ_HOLIDAY_PARAM_CFG> DeviceTable()
{
    auto table = std::make_unique<tagDEZ_HOLIDAY_PARAM_CFG>();
    std::memset(table.get(), 0, sizeof *table);
    table->holidayCfgHead = 0xA1B2C3D4;
    std::memset(table->holidayCfgTail, 0x77, sizeof table->holidayCfgTail);
    tagDEZ_HOLIDAY_PARAM& christmas = table->holidayEntries[0];
    christmas.holidayEnabled = 1;
    christmas.holidayMode = 0;
    christmas.holidayDates.byMonth = {12, 25, 12, 26, {}};
    std::memcpy(christmas.holidayName, "Christmas", 9);
    tagDEZ_HOLIDAY_PARAM& may = table->holidayEntries[1];
    may.holidayEnabled = 1;
    may.holidayMode = 2;
    may.holidayDates.byDate.startYear = 2014;
    may.holidayDates.byDate.startMonth = 5;
    may.holidayDates.byDate.startDay = 1;
    may.holidayDates.byDate.endYear = 2014;
    may.holidayDates.byDate.endMonth = 5;
    may.holidayDates.byDate.endDay = 3;
    std::memcpy(may.holidayName, "0123456789abcdef0123456789ABCDEF", 32); // full width
    tagDEZ_HOLIDAY_PARAM& week = table->holidayEntries[2];
    week.holidayMode = 1;
    week.holidayDates.byWeek = {5, 2, 1, 5, 5, 7, {}};
    table->holidayEntries[3].holidayMode = 3;
    return table;
}

int Writes(const DizidTest::CFakeConfigSdk& fake)
{
    int writes = 0;
    for (const auto& call : fake.Writes())
        writes += call.command == DEZ_SET_HOLIDAY_PARAM_CFG;
    return writes;
}

// A dialog that owns the call runner, as the encoder dialog does.
struct tagHost
{
    QDialog dialog;
    CCallRunner* runner = new CCallRunner(&dialog);
};

bool LoadInto(CHolidayTempModel& model, CCallRunner& runner)
{
    std::optional<bool> loaded;
    model.Load(runner, [&loaded](bool ok) { loaded = ok; });
    return QTest::qWaitFor([&loaded] { return loaded.has_value(); }) && *loaded;
}
// A model read from the given table through the fake record calls.
struct tagTable
{
    explicit tagTable(const tagDEZ_HOLIDAY_PARAM_CFG& table)
    {
        fake.Seed(DEZ_GET_HOLIDAY_PARAM_CFG, -1, table);
    }
    bool Load() { return LoadInto(model, *host.runner); }

    DizidTest::CFakeConfigSdk fake;
    tagHost host;
    CHolidayTempModel model{s_nUser, &host.dialog, Bind(fake)};
};
} // namespace

class CHolidayDialogsTest : public QObject
{
    Q_OBJECT
private slots:
    void rowsShowTheTableInTheClientsLanguage();
    void monthDayTextsPerLanguage_data();
    void monthDayTextsPerLanguage();
    void onlyAChangedTableIsWrittenAndAFailedWriteIsRetried();
    void anUnreadTableIsNeverWrittenNorEdited();
    void aStalledReadDoesNotHoldTheWindow();
    void editorStoresIntoTheModelAndRefusesOverlaps();
    void confirmWithTheFieldsAsShownChangesNoByte();
    void editorRefusesAtTheSpansField_data();
    void editorRefusesAtTheSpansField();
    void aNewModeStoresOnlyItsSpan();
    void aHolidayNeverSetShowsTheFirstDayAndTakesTypedDigits();
    void everyMonthAndDayShowsWhole();
};

void CHolidayDialogsTest::rowsShowTheTableInTheClientsLanguage()
{
    DizidTest::CFakeConfigSdk fake;
    fake.Seed(DEZ_GET_HOLIDAY_PARAM_CFG, -1, *DeviceTable());
    tagHost host;
    CHolidayTempModel model(s_nUser, &host.dialog, Bind(fake));
    model.SetLocale(QLocale(QLocale::English));
    QVERIFY(LoadInto(model, *host.runner));
    QCOMPARE(model.rowCount(), 32);
    QCOMPARE(model.columnCount(), 6);
    QCOMPARE(model.headerData(1, Qt::Horizontal).toString(), QString("Holiday Name"));
    QCOMPARE(model.item(0, 0)->text(), QString("1"));
    QCOMPARE(model.item(0, 2)->text(), QString("Open"));
    QCOMPARE(model.item(0, 3)->text(), QString("25.Dec"));
    QCOMPARE(model.item(1, 1)->text(), QString("0123456789abcdef0123456789ABCDEF"));
    QCOMPARE(model.item(1, 4)->text(), QString("2014-5-3"));
    QCOMPARE(model.item(2, 2)->text(), QString("Close"));
    QCOMPARE(model.item(2, 3)->text(), QString("May Second Week Monday"));
    QCOMPARE(model.item(2, 4)->text(), QString("May The Last Week Sunday"));
    QVERIFY(model.item(3, 3)->text().isEmpty());
    QVERIFY(model.item(5, 5)->data(134).toBool());
    QVERIFY(!model.item(5, 1)->isEditable());
}

void CHolidayDialogsTest::monthDayTextsPerLanguage_data()
{
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QString>("text");
    QTest::newRow("English") << QLocale(QLocale::English) << QString("25.Dec");
    QTest::newRow("German") << QLocale(QLocale::German)
                            << QLocale(QLocale::German).standaloneMonthName(12) + " 25";
    QTest::newRow("Chinese") << QLocale(QLocale::Chinese) << QString("12month 25Day2");
}

void CHolidayDialogsTest::monthDayTextsPerLanguage()
{
    QFETCH(QLocale, locale);
    QFETCH(QString, text);
    DizidTest::CFakeConfigSdk fake;
    CHolidayTempModel model(s_nUser, nullptr, Bind(fake));
    QCOMPARE(model.GetMonthDayName(locale, 12, 25), text);
    QVERIFY2(model.GetMonthDayName(locale, 0, 0).isEmpty(), "an entry never set shows no date");
    QCOMPARE(model.GetIndexOfWeek(5), QString(" The Last Week "));
    QVERIFY(model.GetIndexOfWeek(6).isEmpty());
}

void CHolidayDialogsTest::onlyAChangedTableIsWrittenAndAFailedWriteIsRetried()
{
    DizidTest::CFakeConfigSdk fake;
    fake.Seed(DEZ_GET_HOLIDAY_PARAM_CFG, -1, *DeviceTable());
    tagHost host;
    CHolidayTempModel model(s_nUser, &host.dialog, Bind(fake));
    QVERIFY(LoadInto(model, *host.runner));
    QVERIFY(model.SetHolidayParmCfg());
    tagDEZ_HOLIDAY_PARAM same = *model.GetHolidayParm(0);
    QVERIFY(model.SetHolidayParm(0, same));
    QVERIFY(model.SetHolidayParmCfg());
    QCOMPARE(Writes(fake), 0);

    tagDEZ_HOLIDAY_PARAM changed = same;
    changed.holidayDates.byMonth.endDay = 31;
    QVERIFY(model.SetHolidayParm(0, changed));
    fake.Fail(DEZ_SET_HOLIDAY_PARAM_CFG, 2);
    QVERIFY(!model.SetHolidayParmCfg());
    QCOMPARE(Writes(fake), 1);
    fake.Heal(DEZ_SET_HOLIDAY_PARAM_CFG);
    QVERIFY(model.Save(*host.runner, "Saving..."));
    QCOMPARE(Writes(fake), 2); // the denied write is tried again
    const auto written = fake.Writes().back().bytes;
    QCOMPARE(int(written.size()), int(sizeof(tagDEZ_HOLIDAY_PARAM_CFG)));
    tagDEZ_HOLIDAY_PARAM_CFG stored;
    std::memcpy(&stored, written.data(), sizeof stored);
    const uint32_t head = stored.holidayCfgHead;
    QCOMPARE(head, 0xA1B2C3D4u);
    QCOMPARE(stored.holidayCfgTail[159], uint8_t(0x77));
    QCOMPARE(stored.holidayEntries[0].holidayDates.byMonth.endDay, uint8_t(31));
    QVERIFY(model.SetHolidayParmCfg());
    QCOMPARE(Writes(fake), 2);
}

void CHolidayDialogsTest::anUnreadTableIsNeverWrittenNorEdited()
{
    DizidTest::CFakeConfigSdk fake; // nothing seeded: the read fails
    tagHost host;
    CHolidayTempModel model(s_nUser, &host.dialog, Bind(fake));
    std::optional<bool> loaded;
    model.Load(*host.runner, [&loaded](bool ok) { loaded = ok; });
    QTRY_VERIFY(loaded.has_value());
    QVERIFY(!*loaded);
    QVERIFY(!model.IsLoaded());
    QCOMPARE(model.rowCount(), 0);
    QCOMPARE(model.columnCount(), 0);
    tagDEZ_HOLIDAY_PARAM holiday{};
    holiday.holidayEnabled = 1;
    QVERIFY(!model.SetHolidayParm(0, holiday));
    QVERIFY(model.SetHolidayParmCfg());
    QCOMPARE(Writes(fake), 0);
}

void CHolidayDialogsTest::aStalledReadDoesNotHoldTheWindow()
{
    DizidTest::CFakeConfigSdk fake;
    fake.Seed(DEZ_GET_HOLIDAY_PARAM_CFG, -1, *DeviceTable());
    fake.Hold(DEZ_GET_HOLIDAY_PARAM_CFG);
    tagHost host;
    CHolidayTempModel model(s_nUser, &host.dialog, Bind(fake));
    std::optional<bool> loaded;
    QElapsedTimer clock;
    clock.start();
    model.Load(*host.runner, [&loaded](bool ok) { loaded = ok; });
    QVERIFY(clock.elapsed() < 100);
    QTRY_COMPARE(fake.Waiting(), 1);
    QVERIFY(!loaded.has_value());
    fake.Release();
    QTRY_VERIFY(loaded.value_or(false));
    QCOMPARE(model.rowCount(), 32);
}

void CHolidayDialogsTest::editorStoresIntoTheModelAndRefusesOverlaps()
{
    DizidTest::CFakeConfigSdk fake;
    fake.Seed(DEZ_GET_HOLIDAY_PARAM_CFG, -1, *DeviceTable());
    tagHost host;
    CHolidayTempModel model(s_nUser, &host.dialog, Bind(fake));
    QVERIFY(LoadInto(model, *host.runner));

    CHolidayConfig overlap(&model, 5, nullptr);
    overlap.show();
    Field<QLineEdit>(&overlap, "m_pLEditHolidayName")->setText(" Boxing ");
    Field<QCheckBox>(&overlap, "m_pChkBoxEnableHoliday")->setChecked(true);
    for (const char* name : {"m_pStartMonthComboBox", "m_pEndMonthComboBox"})
        Field<QComboBox>(&overlap, name)->setCurrentIndex(11);
    Field<QComboBox>(&overlap, "m_pStartDayComboBox")->setCurrentIndex(25);
    Field<QComboBox>(&overlap, "m_pEndDayComboBox")->setCurrentIndex(27);
    QTest::keyClick(&overlap, Qt::Key_Return);
    QVERIFY2(overlap.isVisible(), "26 to 28 December crosses 25 to 26 December");
    QCOMPARE(model.GetHolidayParm(5)->holidayEnabled, uint8_t(0));

    Field<QCheckBox>(&overlap, "m_pChkBoxEnableHoliday")->setChecked(false);
    QTest::keyClick(&overlap, Qt::Key_Return);
    QCOMPARE(overlap.result(), int(QDialog::Accepted));
    QCOMPARE(QByteArray(model.GetHolidayParm(5)->holidayName), QByteArray("Boxing"));
    QCOMPARE(model.item(5, 1)->text(), QString("Boxing"));

    CHolidayConfig week(&model, 2, nullptr);
    QVERIFY(!Field<QComboBox>(&week, "m_pStartIndexComboBox")->isHidden());
    QVERIFY(Field<QComboBox>(&week, "m_pStartDayComboBox")->isHidden());
    QCOMPARE(Field<QComboBox>(&week, "m_pEndIndexComboBox")->currentIndex(), 4);
}

void CHolidayDialogsTest::confirmWithTheFieldsAsShownChangesNoByte()
{
    // Every mode, with bytes past the name's end and in the reserved fields that no field shows.
    auto table = DeviceTable();
    for (int row = 0; row < 3; ++row)
    {
        tagDEZ_HOLIDAY_PARAM& holiday = table->holidayEntries[row];
        std::memset(holiday.reserved2, 0x5A, sizeof holiday.reserved2);
        holiday.reserved1[1] = 0x11;
    }
    table->holidayEntries[0].holidayName[20] = 'x';
    std::memcpy(table->holidayEntries[2].holidayName, "Week", 4);
    table->holidayEntries[2].holidayDates.byWeek.reserved[5] = 0x42;
    tagTable loaded(*table);
    QVERIFY(loaded.Load());
    CHolidayTempModel& model = loaded.model;
    for (int row = 0; row < 3; ++row)
    {
        CHolidayConfig editor(&model, row, nullptr);
        editor.show();
        QTest::keyClick(&editor, Qt::Key_Return);
        QVERIFY2(editor.result() == QDialog::Accepted,
                 qPrintable(QString("row %1: %2").arg(row).arg(CToolTip::text())));
        QVERIFY2(std::memcmp(model.GetHolidayParm(row), &table->holidayEntries[row],
                             sizeof(tagDEZ_HOLIDAY_PARAM)) == 0,
                 qPrintable(QString("row %1").arg(row)));
    }
    QVERIFY(model.SetHolidayParmCfg());
    QCOMPARE(Writes(loaded.fake), 0);
}

void CHolidayDialogsTest::editorRefusesAtTheSpansField_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("reason");
    // Row 0 by month, row 1 by date, row 2 by week; each span's start is put after its end.
    QTest::newRow("empty name") << 1 << "  "
                                << "m_pLEditHolidayName"
                                << "Holiday name cannot be empty.";
    QTest::newRow("month order") << 0 << "Christmas"
                                 << "m_pStartMonthComboBox"
                                 << "The start time should be earlier than  end time.";
    QTest::newRow("date order") << 1 << "May"
                                << "m_pStartDateEdit"
                                << "The start time should be earlier than  end time.";
    QTest::newRow("week order") << 2 << "Week"
                                << "m_pStartWeekMonthComboBox"
                                << "Holiday date error!";
}

void CHolidayDialogsTest::editorRefusesAtTheSpansField()
{
    QFETCH(int, row);
    QFETCH(QString, name);
    QFETCH(QString, field);
    QFETCH(QString, reason);
    tagTable loaded(*DeviceTable());
    QVERIFY(loaded.Load());
    CHolidayTempModel& model = loaded.model;
    const tagDEZ_HOLIDAY_PARAM before = *model.GetHolidayParm(row);
    CHolidayConfig editor(&model, row, nullptr);
    editor.show();
    QVERIFY(QTest::qWaitForWindowActive(&editor));
    Field<QLineEdit>(&editor, "m_pLEditHolidayName")->setText(name);
    Field<QComboBox>(&editor, "m_pEndMonthComboBox")->setCurrentIndex(0);
    Field<QComboBox>(&editor, "m_pStartWeekMonthComboBox")->setCurrentIndex(11);
    Field<QDateEdit>(&editor, "m_pStartDateEdit")->setDate(QDate(2015, 1, 1));
    QTest::keyClick(&editor, Qt::Key_Return);
    QVERIFY(editor.isVisible());
    QCOMPARE(CToolTip::text(), reason);
    QCOMPARE(editor.focusWidget(), Field<QWidget>(&editor, qPrintable(field)));
    CToolTip::HideTipImmediately();
    QCOMPARE(std::memcmp(model.GetHolidayParm(row), &before, sizeof before), 0);
}

void CHolidayDialogsTest::aNewModeStoresOnlyItsSpan()
{
    auto table = DeviceTable();
    table->holidayEntries[0].holidayDates.byMonth.reserved[7] = 0x33;
    tagTable loaded(*table);
    QVERIFY(loaded.Load());
    CHolidayTempModel& model = loaded.model;
    CHolidayConfig editor(&model, 0, nullptr);
    editor.show();
    Field<QComboBox>(&editor, "m_pComboBoxMode")->setCurrentIndex(2);
    QVERIFY(!Field<QDateEdit>(&editor, "m_pStartDateEdit")->isHidden());
    Field<QDateEdit>(&editor, "m_pStartDateEdit")->setDate(QDate(2020, 12, 24));
    Field<QDateEdit>(&editor, "m_pEndDateEdit")->setDate(QDate(2021, 1, 2));
    QTest::keyClick(&editor, Qt::Key_Return);
    QCOMPARE(editor.result(), int(QDialog::Accepted));
    const tagDEZ_HOLIDAY_PARAM& stored = *model.GetHolidayParm(0);
    QCOMPARE(stored.holidayMode, uint8_t(2));
    const uint16_t startYear = stored.holidayDates.byDate.startYear;
    const uint16_t endYear = stored.holidayDates.byDate.endYear;
    QCOMPARE(startYear, uint16_t(2020));
    QCOMPARE(stored.holidayDates.byDate.startDay, uint8_t(24));
    QCOMPARE(endYear, uint16_t(2021));
    QCOMPARE(stored.holidayDates.byDate.endMonth, uint8_t(1));
    QCOMPARE(stored.holidayDates.byMonth.reserved[7], uint8_t(0x33));
    QCOMPARE(model.item(0, 3)->text(), QString("2020-12-24"));
}

// A holiday never edited (every date byte 0) shows January 1 in its boxes, as a fresh form does,
// not "0 (not in the list)": each box is enabled, digits typed into the day box choose that day,
// and Confirm stores what the boxes show.  A code past the list still shows itself.
void CHolidayDialogsTest::aHolidayNeverSetShowsTheFirstDayAndTakesTypedDigits()
{
    auto table = DeviceTable();
    table->holidayEntries[4].holidayDates.byMonth = {13, 1, 1, 1, {}};
    tagTable loaded(*table);
    QVERIFY(loaded.Load());
    CHolidayConfig editor(&loaded.model, 5, nullptr);
    editor.show();
    QVERIFY(QTest::qWaitForWindowActive(&editor));
    for (const char* name :
         {"m_pStartMonthComboBox", "m_pStartDayComboBox", "m_pEndMonthComboBox", "m_pEndDayComboBox"})
    {
        auto* box = Field<QComboBox>(&editor, name);
        QVERIFY2(box->isEnabled() && box->isVisible(), name);
        QCOMPARE(box->currentIndex(), 0);
        QVERIFY2(box->placeholderText().isEmpty(), qPrintable(box->placeholderText()));
    }
    for (const char* name : {"m_pStartWeekMonthComboBox", "m_pStartIndexComboBox", "m_pStartWeekComboBox"})
        QCOMPARE(Field<QComboBox>(&editor, name)->currentIndex(), 0);
    auto* endDay = Field<QComboBox>(&editor, "m_pEndDayComboBox");
    endDay->setFocus();
    QTest::keyClicks(endDay, "25");
    QCOMPARE(endDay->currentText(), QString("25"));
    Field<QLineEdit>(&editor, "m_pLEditHolidayName")->setText("New Year");
    QTest::keyClick(&editor, Qt::Key_Return);
    QCOMPARE(editor.result(), int(QDialog::Accepted));
    const auto& span = loaded.model.GetHolidayParm(5)->holidayDates.byMonth;
    QCOMPARE(span.startMonth, uint8_t(1));
    QCOMPARE(span.startDay, uint8_t(1));
    QCOMPARE(span.endMonth, uint8_t(1));
    QCOMPARE(span.endDay, uint8_t(25));

    CHolidayConfig odd(&loaded.model, 4, nullptr);
    QCOMPARE(Field<QComboBox>(&odd, "m_pStartMonthComboBox")->currentIndex(), -1);
    QCOMPARE(Field<QComboBox>(&odd, "m_pStartMonthComboBox")->placeholderText(),
             QString("13 (not in the list)"));
}

void CHolidayDialogsTest::everyMonthAndDayShowsWhole()
{
    tagTable loaded(*DeviceTable());
    QVERIFY(loaded.Load());
    CHolidayConfig editor(&loaded.model, 0, nullptr);
    editor.show();
    QVERIFY(QTest::qWaitForWindowExposed(&editor));
    for (const char* name :
         {"m_pStartMonthComboBox", "m_pStartDayComboBox", "m_pEndMonthComboBox", "m_pEndDayComboBox"})
    {
        auto* box = Field<QComboBox>(&editor, name);
        QVERIFY(box->count() >= 12);
        for (int item = 0; item < box->count(); ++item)
        {
            box->setCurrentIndex(item);
            QVERIFY2(!box->currentText().isEmpty(), qPrintable(QString("%1 %2").arg(name).arg(item)));
            QCOMPARE(qDizid::CutTexts(&editor), QStringList());
        }
    }
}

DIZID_QTEST_MAIN(CHolidayDialogsTest)
#include "HolidayDialogsTest.moc"
