// The playback-window menus: entries in order with their signals, the
// exclusive sensitivity mark, and the action that reports its enabled state.
#include "ControlsTests.h"

#include "ui/widgets/controls/Action.h"
#include "ui/widgets/controls/SmartMenu.h"
#include "ui/widgets/controls/TagMenu.h"

#include <QSignalSpy>
#include <QtTest>

namespace
{
QAction* Entry(QMenu& menu, const QString& text)
{
    for (QAction* action : menu.actions())
        if (action->text() == text)
            return action;
    return nullptr;
}

QStringList Texts(const QMenu& menu)
{
    QStringList texts;
    for (const QAction* action : menu.actions())
        texts << (action->isSeparator() ? QString("-") : action->text());
    return texts;
}
} // namespace

class PlaybackMenusTest : public QObject
{
    Q_OBJECT

private slots:
    void entriesEmitTheirSignals_data();
    void entriesEmitTheirSignals();
    void sensitivityMarkIsExclusive();
    void actionReportsItsEnabledState();
};

void PlaybackMenusTest::entriesEmitTheirSignals_data()
{
    QTest::addColumn<bool>("smart");
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QByteArray>("signal");
    QTest::newRow("Draw Area") << true << "Draw Area" << QByteArray(SIGNAL(SignalDrawArea()));
    QTest::newRow("All Area") << true << "All Area" << QByteArray(SIGNAL(SignalDrawAllArea()));
    QTest::newRow("Clear Area") << true << "Clear Area" << QByteArray(SIGNAL(SignalClearArea()));
    QTest::newRow("Start") << true << "Start" << QByteArray(SIGNAL(SignalStartSearch()));
    QTest::newRow("Previous Event") << true << "Previous Event" << QByteArray(SIGNAL(SignalPreEvent()));
    QTest::newRow("Next Event") << true << "Next Event" << QByteArray(SIGNAL(SignalNextEvent()));
    QTest::newRow("Add Default Tag") << false << "Add Default Tag"
                                     << QByteArray(SIGNAL(SignalDefaultAddTag()));
    QTest::newRow("Add Customized Tag")
        << false << "Add Customized Tag" << QByteArray(SIGNAL(SignalCustomAddTag()));
    QTest::newRow("Edit Tag") << false << "Edit Tag" << QByteArray(SIGNAL(SignalEditTag()));
}

void PlaybackMenusTest::entriesEmitTheirSignals()
{
    QFETCH(bool, smart);
    QFETCH(QString, entry);
    QFETCH(QByteArray, signal);
    CSmartMenu smartMenu;
    CTagMenu tagMenu;
    QMenu& menu = smart ? static_cast<QMenu&>(smartMenu) : tagMenu;
    QCOMPARE(Texts(smartMenu), QStringList({"Draw Area", "All Area", "Clear Area", "-", "1", "2", "3", "-",
                                            "Start", "Previous Event", "Next Event"}));
    QCOMPARE(Texts(tagMenu), QStringList({"Add Default Tag", "Add Customized Tag", "Edit Tag"}));
    QAction* action = Entry(menu, entry);
    QVERIFY(action);
    QVERIFY(!action->icon().isNull()); // its picture is in the resources
    QSignalSpy emitted(&menu, signal.constData());
    action->trigger();
    QCOMPARE(emitted.count(), 1);
}

void PlaybackMenusTest::sensitivityMarkIsExclusive()
{
    CSmartMenu menu;
    QSignalSpy changes(&menu, &CSmartMenu::SignalSensitivityChanged);
    QCOMPARE(menu.Sensitivity(), 0);

    Entry(menu, "3")->trigger();
    QCOMPARE(changes.count(), 1);
    QCOMPARE(changes.at(0).at(0).toInt(), 2);
    QVERIFY(Entry(menu, "3")->isChecked());
    QVERIFY(!Entry(menu, "1")->isChecked());

    menu.OnSensitivity(0);
    QCOMPARE(menu.Sensitivity(), 0);
    QVERIFY(!Entry(menu, "3")->isChecked());
    menu.OnSensitivity(5);
    QCOMPARE(menu.Sensitivity(), 0);
    QCOMPARE(changes.count(), 1); // set from outside: no signal
}

void PlaybackMenusTest::actionReportsItsEnabledState()
{
    CAction action("Play", nullptr);
    action.InitAction(); // a second connection must not double the report
    QSignalSpy reports(&action, &CAction::SignalEnabled);
    action.setEnabled(false);
    QCOMPARE(reports.count(), 1);
    QCOMPARE(reports.at(0).at(0).toBool(), false);
    action.setEnabled(true);
    action.setText("Pause");
    QCOMPARE(reports.count(), 3);
    QCOMPARE(reports.at(2).at(0).toBool(), true);
}

DIZID_REGISTER_CONTROLS_TEST(PlaybackMenusTest);
#include "PlaybackMenusTest.moc"
