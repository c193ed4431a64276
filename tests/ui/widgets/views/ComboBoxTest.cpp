#include <QAbstractItemView>
#include <QApplication>
#include <QLineEdit>
#include <QListView>
#include <QScopeGuard>
#include <QScreen>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QStandardItemModel>
#include <QStyle>
#include <QTest>

#include "ViewsTests.h"
#include "ui/widgets/dialogs/style/DizidStyle.h"
#include "ui/widgets/views/combo/ComboBox.h"
#include "ui/widgets/views/combo/ComboBoxTreeView.h"
#include "ui/widgets/views/combo/FilterComboBox.h"
#include "ui/widgets/views/combo/FilterViewContainer.h"
#include "ui/widgets/views/combo/FormComboBox.h"
#include "ui/widgets/views/combo/GroupComboBox.h"
#include "ui/widgets/views/combo/PathComboBox.h"
#include "ui/widgets/views/combo/PopupPlacement.h"
#include "ui/widgets/views/combo/ScheduleComBoBox.h"
#include "ui/widgets/views/model/TreeViewModel.h"
#include "ui/widgets/views/view/ListView.h"
#include "ui/widgets/views/view/TreeView.h"

namespace
{

constexpr int kKindRole = Qt::UserRole + 100;
enum Kind
{
    KindGroup = 0,
    KindCamera = 1,
};

// A model shaped like the camera-group model: groups at the top, cameras below, kinds in role 132.
class GroupModel
{
public:
    // Groups with their cameras, in order.
    explicit GroupModel(const QList<QPair<QString, QStringList>>& site = {})
    {
        model.insertColumns(0, 1);
        for (const auto& group : site)
        {
            AddGroup(group.first);
            for (const QString& camera : group.second)
                AddCamera(model.rowCount() - 1, camera);
        }
    }
    QModelIndex AddGroup(const QString& name, int row = -1)
    {
        return Add(QModelIndex(), name, KindGroup, row);
    }
    QModelIndex AddCamera(int group, const QString& name, int row = -1)
    {
        return Add(model.index(group, 0), name, KindCamera, row);
    }
    QModelIndex Camera(int group, int row) const { return model.index(row, 0, model.index(group, 0)); }

    CTreeViewModel model{nullptr};

private:
    QModelIndex Add(const QModelIndex& parent, const QString& name, int kind, int row)
    {
        auto* item = new CTreeViewItem(nullptr);
        item->SetData(0, Qt::DisplayRole, name);
        item->SetData(0, kKindRole, kind);
        model.insertRow(item, row < 0 ? model.rowCount(parent) : row, parent);
        return model.index(row < 0 ? model.rowCount(parent) - 1 : row, 0, parent);
    }
};

// A path field whose dialog answers from a list instead of asking.
class CScriptedPathComboBox : public CPathComboBox
{
public:
    using CPathComboBox::CPathComboBox;
    QStringList answer;
    int runs = 0;
    QString startDirectory;

protected:
    QStringList RunDialog(QFileDialog::FileMode, const QString& start) override
    {
        ++runs;
        startDirectory = start;
        return answer;
    }
};

QStringList Shown(const QAbstractItemModel* model)
{
    QStringList texts;
    for (int row = 0; row < model->rowCount(); ++row)
        texts << model->index(row, 0).data().toString();
    return texts;
}

} // namespace

class ComboBoxTest : public QObject
{
    Q_OBJECT
private slots:
    void ToolTipFollowsTheCurrentText()
    {
        CComboBox combo;
        combo.AddItem("Main stream", "The full picture");
        combo.AddItem("Sub stream", "The small picture");
        QCOMPARE(combo.itemData(1, Qt::ToolTipRole).toString(), QString("The small picture"));
        combo.setCurrentIndex(1);
        QCOMPARE(combo.toolTip(), QString("Sub stream"));
    }

    void EditableComboOpensOnlyFromItsArrow()
    {
        CComboBox combo;
        combo.setEditable(true);
        combo.addItems({"a", "b"});
        combo.resize(200, 24);
        combo.show();
        QVERIFY(QTest::qWaitForWindowExposed(&combo));
        QTest::mouseClick(&combo, Qt::LeftButton, {}, QPoint(2, 12)); // the frame beside the text
        QVERIFY(!combo.view()->isVisible());
        QTest::mouseClick(&combo, Qt::LeftButton, {}, QPoint(190, 12));
        QTRY_VERIFY(combo.view()->isVisible());
        combo.hidePopup();
    }

    void FilterComboShowsWhatTheTypedPatternMatches()
    {
        CFilterComboBox combo;
        QStandardItemModel items;
        for (const char* name : {"Camera 01", "Camera 02", "Door", "Lobby/Camera 12"})
            items.appendRow(new QStandardItem(name));
        combo.setModel(&items);
        combo.resize(200, 24);
        combo.show();
        QVERIFY(QTest::qWaitForWindowExposed(&combo));
        CListView* list = combo.CompletionList();
        const struct
        {
            const char* typed;
            QStringList shown;
        } cases[] = {
            {"cam", {"Camera 01", "Camera 02", "Lobby/Camera 12"}},
            {"*2", {"Camera 02", "Lobby/Camera 12"}},
            {"d?or", {"Door"}},
            {"lobby*12", {"Lobby/Camera 12"}},
            {"camera 0[1-2]", {"Camera 01", "Camera 02"}},
            {"camera 0[!1]", {"Camera 02"}},
            {"cam[2]", {}},
        };
        for (const auto& c : cases)
        {
            combo.lineEdit()->clear();
            QTest::keyClicks(combo.lineEdit(), c.typed);
            QCOMPARE(Shown(list->model()), c.shown);
        }
        // No match: the list stays where it was.
        QVERIFY(list->isVisible());
        combo.setEditText("Door"); // set by code: no filtering
        QCOMPARE(Shown(list->model()), QStringList());
    }

    void FilterListKeys()
    {
        CFilterComboBox combo;
        QStandardItemModel items;
        for (const char* name : {"Camera 01", "Camera 02", "Door"})
            items.appendRow(new QStandardItem(name));
        combo.setModel(&items);
        combo.resize(200, 24);
        combo.show();
        QVERIFY(QTest::qWaitForWindowExposed(&combo));
        QSignalSpy activated(&combo, &CFilterComboBox::SignalActivated);
        combo.lineEdit()->clear(); // the field starts with the current item's text
        QTest::keyClicks(combo.lineEdit(), "cam");
        CListView* list = combo.CompletionList();
        QTRY_VERIFY(list->isVisible());
        QTest::keyClick(list, Qt::Key_Down);
        QCOMPARE(list->currentIndex().row(), 0);
        QTest::keyClick(list, Qt::Key_Up); // first row: nothing
        QCOMPARE(list->currentIndex().row(), 0);
        QTest::keyClick(list, Qt::Key_Down);
        QCOMPARE(list->currentIndex().row(), 1);
        QTest::keyClick(list, Qt::Key_Down); // last row: no wrap
        QCOMPARE(list->currentIndex().row(), 1);
        QTest::keyClick(list, Qt::Key_Return);
        QVERIFY(!list->isVisible());
        QCOMPARE(combo.currentIndex(), 1);
        QCOMPARE(activated.count(), 1);
        QCOMPARE(activated[0][0].toModelIndex(), items.index(1, 0));
    }

    void PopupOpensAboveNearTheBottomOfTheScreen()
    {
        CComboBox combo;
        combo.setWindowFlags(Qt::FramelessWindowHint);
        combo.addItems({"a", "b", "c"});
        QListView list;
        QStandardItemModel rows;
        for (int i = 0; i < 8; ++i)
            rows.appendRow(new QStandardItem(QString::number(i)));
        list.setModel(&rows);
        const QRect screen = combo.screen()->availableGeometry();
        combo.setGeometry(screen.x() + 10, screen.bottom() - 40, 150, 24);
        combo.show();
        QVERIFY(QTest::qWaitForWindowExposed(&combo));
        const QRect below = qDizid::PopupGeometry(&combo, &list, 0, QRect());
        QVERIFY(below.isValid());
        QVERIFY2(below.bottom() < combo.mapToGlobal(QPoint(0, 0)).y() + 2, "opens above the field");
        combo.move(screen.x() + 10, screen.y() + 10);
        QTRY_COMPARE(combo.mapToGlobal(QPoint(0, 0)).y(), screen.y() + 10);
        const QRect under = qDizid::PopupGeometry(&combo, &list, 0, QRect());
        QCOMPARE(under.top(), combo.mapToGlobal(QPoint(0, combo.height() - 2)).y());
        QCOMPARE(under.width(), 150);
        QStandardItemModel empty;
        list.setModel(&empty);
        QVERIFY(qDizid::PopupGeometry(&combo, &list, 0, QRect()).isNull());
    }

    void ContainerReplacesItsView()
    {
        auto* first = new CComboBoxTreeView;
        CFilterViewContainer container(first, false);
        QPointer<CComboBoxTreeView> firstGuard(first);
        container.SetView(nullptr);
        QCOMPARE(container.View(), first);
        auto* second = new CComboBoxTreeView;
        container.SetView(second);
        QVERIFY(firstGuard.isNull());
        QCOMPARE(container.View(), second);
        QCOMPARE(second->parentWidget(), &container);
    }

    void GroupComboStartsOnTheFirstCamera()
    {
        GroupModel groups({{"Lobby", {"Door", "Desk"}}});
        CGroupComboBox combo;
        combo.SetGroupModel(&groups.model);
        QCOMPARE(combo.currentText(), QString("Door"));
        QCOMPARE(combo.count(), 1);
        QCOMPARE(combo.GetCurrentIndex(), groups.Camera(0, 0));

        QCOMPARE(CLocationComboBox::ParseModel(&groups.model, QModelIndex(), "es"), groups.Camera(0, 1));
        QVERIFY(!CLocationComboBox::ParseModel(&groups.model, QModelIndex(), "door").isValid());

        GroupModel none;
        CGroupComboBox empty;
        empty.SetGroupModel(&none.model);
        QVERIFY(!empty.GetCurrentIndex().isValid());
        QCOMPARE(empty.count(), 0);
    }

    void GroupComboFollowsTheModel()
    {
        GroupModel groups({{"Lobby", {"Door", "Desk", "Hall"}}, {"Yard", {"Gate"}}});
        CGroupComboBox combo;
        combo.SetGroupModel(&groups.model);
        combo.SetCurrentIndex(0, 1); // Desk
        QSignalSpy changed(&combo, &CGroupComboBox::SignalCurrentIndexChanged);
        const auto selected = [&] { return combo.GetCurrentIndex().data().toString(); };

        groups.AddCamera(0, "Stairs", 0); // before the selection: same camera, no signal
        QCOMPARE(selected(), QString("Desk"));
        QCOMPARE(changed.count(), 0);

        groups.model.setData(groups.Camera(0, 2), QStringLiteral("Front desk"));
        QCOMPARE(combo.currentText(), QString("Front desk"));
        groups.model.setData(groups.Camera(1, 0), QStringLiteral("Back gate"));
        QCOMPARE(combo.currentText(), QString("Front desk"));

        groups.model.removeRows(2, 1, groups.model.index(0, 0)); // the selected camera
        QCOMPARE(selected(), QString("Hall"));
        QCOMPARE(changed.count(), 1);
        groups.model.removeRows(2, 1, groups.model.index(0, 0)); // the last one: the new last
        QCOMPARE(selected(), QString("Door"));

        groups.AddGroup("Roof", 0); // groups before the selection shift it
        QCOMPARE(selected(), QString("Door"));
        groups.model.removeRows(1, 1); // the selected group: first camera of group 0, which is empty
        QVERIFY(!combo.GetCurrentIndex().isValid());
        QCOMPARE(combo.count(), 0);
        QVERIFY(!changed.last()[0].toModelIndex().isValid());

        // The pending group (Yard, now row 1) takes the first camera added to it.
        groups.AddCamera(1, "Antenna");
        QCOMPARE(selected(), QString("Antenna"));
        QCOMPARE(combo.currentText(), QString("Antenna"));
        groups.model.removeRows(0, 2, groups.model.index(1, 0)); // every camera of the group
        QVERIFY(!combo.GetCurrentIndex().isValid());
        QCOMPARE(combo.count(), 0);
        QVERIFY(!changed.last()[0].toModelIndex().isValid());
    }

    void GroupComboDeletedGroupFallsBackToTheFirstCamera()
    {
        GroupModel groups({{"Lobby", {"Door"}}, {"Yard", {"Gate"}}});
        CGroupComboBox combo;
        combo.SetGroupModel(&groups.model);
        combo.SetCurrentIndex(1, 0);
        QCOMPARE(combo.currentText(), QString("Gate"));
        groups.model.removeRows(1, 1);
        QCOMPARE(combo.GetCurrentIndex(), groups.Camera(0, 0));
        QCOMPARE(combo.currentText(), QString("Door"));
    }

    void GroupComboPressesInThePopup()
    {
        GroupModel groups({{"Lobby", {"Door", "Desk"}}});
        CGroupComboBox combo;
        combo.SetGroupModel(&groups.model);
        QSignalSpy pressed(&combo, &CGroupComboBox::SignalPressed);
        QSignalSpy changed(&combo, &CGroupComboBox::SignalCurrentIndexChanged);
        combo.resize(200, 24);
        combo.show();
        QVERIFY(QTest::qWaitForWindowExposed(&combo));
        combo.showPopup();
        QTRY_VERIFY(combo.ViewContainer()->isVisible());
        QCOMPARE(combo.ViewContainer()->height(), 500);
        combo.OnPressed(groups.model.index(0, 0)); // a group: the pop-up stays
        QVERIFY(combo.ViewContainer()->isVisible());
        combo.OnPressed(groups.Camera(0, 0)); // the selected camera: hides, nothing emitted
        QVERIFY(!combo.ViewContainer()->isVisible());
        QCOMPARE(pressed.count() + changed.count(), 0);
        combo.OnPressed(groups.Camera(0, 1));
        QCOMPARE(pressed.count(), 1);
        QCOMPARE(changed.count(), 1);
        QCOMPARE(combo.currentText(), QString("Desk"));
    }

    // A mouse user opens another device's group: its expander shows and takes a click, and a
    // double click (press, release, double click, release, as a mouse sends it) leaves it open.
    void GroupComboGroupsOpenByMouse()
    {
        GroupModel groups({{"Lobby", {"Door"}}, {"Yard", {"Shed", "Gate"}}});
        CGroupComboBox combo;
        combo.SetGroupModel(&groups.model);
        combo.resize(200, 24);
        combo.show();
        QVERIFY(QTest::qWaitForWindowExposed(&combo));
        combo.showPopup();
        QTRY_VERIFY(combo.ViewContainer()->isVisible());
        CTreeView* tree = combo.TreeView();
        tree->collapseAll();
        const QModelIndex yard = groups.model.index(1, 0);
        const QRect row = tree->visualRect(yard);
        QVERIFY2(row.left() >= tree->indentation(), "no room for the group's expander");
        const QPoint expander(row.left() - tree->indentation() / 2, row.center().y());
        QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, expander);
        QVERIFY(tree->isExpanded(yard));
        QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, expander);
        QVERIFY(!tree->isExpanded(yard));

        for (const QPoint name :
             {QPoint(row.left() + 10, row.center().y()), QPoint(row.right() - 5, row.center().y())})
        {
            for (const bool openBefore : {false, true})
            {
                tree->setExpanded(yard, openBefore);
                QTest::mousePress(tree->viewport(), Qt::LeftButton, {}, name);
                QTest::mouseRelease(tree->viewport(), Qt::LeftButton, {}, name);
                QTest::mouseDClick(tree->viewport(), Qt::LeftButton, {}, name);
                QTest::mouseRelease(tree->viewport(), Qt::LeftButton, {}, name);
                QTRY_VERIFY2(tree->isExpanded(yard),
                             qPrintable(QStringLiteral("double click at x %1, open before: %2")
                                            .arg(name.x())
                                            .arg(openBefore)));
                QVERIFY(combo.ViewContainer()->isVisible());
            }
        }
        // Its cameras are reached: a click on one chooses it.
        const QRect gate = tree->visualRect(groups.Camera(1, 1));
        QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, gate.center());
        QTRY_VERIFY(!combo.ViewContainer()->isVisible());
        QCOMPARE(combo.currentText(), QString("Gate"));
    }

    void PathComboSaveAndFolderModes()
    {
        CScriptedPathComboBox path;
        path.SetFileMode(QFileDialog::AnyFile);
        path.SetFilter("XML(*.xml)");
        const struct
        {
            const char* chosen;
            const char* shown;
        } saves[] = {{"/tmp/log", "/tmp/log.xml"},
                     {"/tmp/log.xml", "/tmp/log.xml"},
                     {"/tmp/log.XML", "/tmp/log.XML.xml"}};
        for (const auto& c : saves)
        {
            path.answer = QStringList{c.chosen};
            path.showPopup();
            QCOMPARE(path.currentText(), QString(c.shown));
            QCOMPARE(path.toolTip(), QString(c.shown));
            QCOMPARE(path.count(), 1);
        }
        path.answer = QStringList{QString()}; // cancelled
        path.showPopup();
        QCOMPARE(path.currentText(), QString("/tmp/log.XML.xml"));

        CScriptedPathComboBox folder;
        folder.SetFileMode(QFileDialog::Directory);
        folder.SetDirectory("/var");
        folder.answer = QStringList{"/tmp/records"};
        folder.showPopup();
        QCOMPARE(folder.PathTitle(), QString("Select Directory"));
        QCOMPARE(folder.startDirectory, QString("/var"));
        QCOMPARE(folder.currentText(), QString("/tmp/records/"));
        folder.showPopup();
        QCOMPARE(folder.startDirectory, QString("/tmp/records/"));

        CScriptedPathComboBox files;
        files.SetFileMode(QFileDialog::ExistingFiles);
        files.answer = QStringList{"/a.wav", "/b.wav"};
        files.showPopup();
        QCOMPARE(files.count(), 2);
    }

    void PathComboOpensOnlyFromItsArrowStrip()
    {
        CScriptedPathComboBox path;
        path.SetFileMode(QFileDialog::ExistingFile);
        path.answer = QStringList{"/tmp/map.png"};
        path.resize(200, 24);
        path.show();
        QVERIFY(QTest::qWaitForWindowExposed(&path));
        QTest::mouseClick(&path, Qt::LeftButton, {}, QPoint(100, 12));
        QCOMPARE(path.runs, 0);
        QTest::mouseClick(&path, Qt::LeftButton, {}, QPoint(190, 12));
        QTRY_COMPARE(path.runs, 1);
        QCOMPARE(path.currentText(), QString("/tmp/map.png"));
    }

    void ScheduleComboOnlyAsksForTheDialog()
    {
        CScheduleComBoBox schedule;
        schedule.addItems({"All day"});
        QSignalSpy asked(&schedule, &CScheduleComBoBox::ShowDialog);
        schedule.showPopup();
        QCOMPARE(asked.count(), 1);
        QVERIFY(!schedule.view()->isVisible());
    }

    // Under an application style sheet a page joining its stack restyles every field on it: a
    // plain combo box builds its list then, a form combo box only when the list is needed, and
    // style changes after it was first shown still reach it.
    void FormComboBuildsItsListOnlyWhenNeeded()
    {
        const QString sheet = qApp->styleSheet();
        qApp->setStyleSheet("QComboBox { padding: 1px; }");
        QStackedWidget stack;
        auto* page = new QWidget;
        auto* plain = new QComboBox(page);
        auto* form = new CFormComboBox(page);
        form->addItems({"Day", "Week"});
        stack.addWidget(page);
        QVERIFY(plain->findChild<QFrame*>(QString(), Qt::FindDirectChildrenOnly) != nullptr);
        QVERIFY(!form->HasPopup());

        stack.show();
        const int narrow = form->sizeHint().height();
        form->setStyleSheet("QComboBox { padding: 12px; }");
        QVERIFY(form->sizeHint().height() > narrow);

        QCOMPARE(form->view()->model()->rowCount(), 2);
        QVERIFY(form->HasPopup());
        qApp->setStyleSheet(sheet);
    }

    // A box its form keeps narrower than its longest choice (the encoder's network card type)
    // shortens that choice when closed, with the whole text as its tip; in the program's look its
    // list opens as wide as that choice, which reads whole there.
    void FormComboListShowsTheWidestChoiceWhole()
    {
        const QString sheet = qApp->styleSheet();
        const QString styleName = QApplication::style()->name();
        QApplication::setStyle(new CDizidStyle);
        qApp->setStyleSheet(DizidStyleSheet());
        const auto restore = qScopeGuard(
            [&]
            {
                qApp->setStyleSheet(sheet);
                QApplication::setStyle(styleName);
            });
        const QString longest = QStringLiteral("10M/100M/1000M Auto");
        QWidget form;
        form.setWindowFlags(Qt::FramelessWindowHint);
        auto* box = new CFormComboBox(&form);
        box->addItems({"10M Half-Dup", longest});
        box->SetTextElideMode(Qt::ElideRight);
        box->setCurrentIndex(1);
        box->setGeometry(10, 10, 120, 24);
        form.resize(200, 60);
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        QCOMPARE(box->toolTip(), longest);
        box->showPopup();
        QAbstractItemView* list = box->view();
        QTRY_VERIFY(list->isVisible());
        // The menu item's text sits inside the item's frame and margins, a few pixels each side.
        const int needed = list->fontMetrics().horizontalAdvance(longest) + 8;
        QVERIFY2(
            list->viewport()->width() >= needed,
            qPrintable(
                QStringLiteral("the list gives %1 px of %2").arg(list->viewport()->width()).arg(needed)));
        box->hidePopup();
        QCOMPARE(box->width(), 120);
    }

    void ExtensionOfAFilter()
    {
        QCOMPARE(CPathComboBox::FilterExtension("XML(*.xml)"), QString(".xml"));
        QCOMPARE(CPathComboBox::FilterExtension("Pictures (*.png *.jpg)"), QString(""));
        QCOMPARE(CPathComboBox::FilterExtension("Logs(*.log *.txt)"), QString(".log"));
        QCOMPARE(CPathComboBox::FilterExtension("All"), QString());
    }
};

QObject* MakeComboBoxTest()
{
    return new ComboBoxTest;
}

#include "ComboBoxTest.moc"
