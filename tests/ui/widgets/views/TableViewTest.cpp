#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QSignalSpy>
#include <QStandardItemModel>
#include <QTest>
#include <QToolTip>

#include "ViewsTests.h"
#include "ui/widgets/base/PlainToolTips.h"
#include "ui/widgets/dialogs/events/UserDataInterface.h"
#include "ui/widgets/views/input/RegExpValidator.h"
#include "ui/widgets/views/model/TreeItemDisposer.h"
#include "ui/widgets/views/model/TreeViewModel.h"
#include "ui/widgets/views/view/HeaderView.h"
#include "ui/widgets/views/view/TableDelegate.h"
#include "ui/widgets/views/view/TableView.h"

namespace
{

QPoint CellCentre(CTableView& view, int row, int column)
{
    return view.visualRect(view.model()->index(row, column)).center();
}

QStringList Labels(CTableView& view)
{
    QStringList labels;
    for (int c = 0; c < view.model()->columnCount(); ++c)
        labels << view.model()->headerData(c, Qt::Horizontal).toString();
    return labels;
}

// A shown table with `rows` rows and `columns` columns.
struct Table
{
    Table(int rows, int columns)
    {
        view.SetColumnCount(columns);
        for (int r = 0; r < rows; ++r)
            view.AddBottomLevelItem();
        view.resize(400, 300);
        view.show();
        exposed = QTest::qWaitForWindowExposed(&view);
    }
    CTableView view;
    bool exposed = false;
};

} // namespace

class TableViewTest : public QObject
{
    Q_OBJECT
private slots:
    void RowOperations()
    {
        CTableView view;
        QCOMPARE(view.AddBottomLevelItem(), 0);
        QCOMPARE(view.AddBottomLevelItem(), 1);
        QCOMPARE(view.InsertItem(2), -1);
        QCOMPARE(view.GetRowCount(), 2);
        QCOMPARE(view.InsertItem(1), 1);
        QCOMPARE(view.AddTopLevelItem(), 0);
        QCOMPARE(view.TopLevelItemCount(), 4);
        QVERIFY(!view.RemoveItem(4));
        QVERIFY(view.RemoveBottomRow());
        QCOMPARE(view.GetRowCount(), 3);
        view.Clear();
        QCOMPARE(view.GetRowCount(), 0);
        QVERIFY(!view.RemoveBottomRow());
    }

    // A large table clears in one reset; its rows are deleted a slice per event-loop turn, so the
    // window is not held for all of them at once.
    void ClearingALargeTableDeletesItsRowsOverSeveralTurns()
    {
        CTableView view;
        const int rows = 3 * CTreeItemDisposer::kRowsPerTurn;
        for (int row = 0; row < rows; ++row)
            view.AddBottomLevelItem();
        view.SetText(rows - 1, 0, "last");
        QSignalSpy resets(view.model(), &QAbstractItemModel::modelReset);
        const int waitingBefore = CTreeItemDisposer::Waiting();
        view.Clear();
        QCOMPARE(resets.count(), 1);
        QCOMPARE(view.GetRowCount(), 0);
        QCOMPARE(CTreeItemDisposer::Waiting(), waitingBefore + rows);
        // A turn deletes a slice, not all of them.
        for (int turn = 0; turn < 10 && CTreeItemDisposer::Waiting() == waitingBefore + rows; ++turn)
            QCoreApplication::processEvents();
        QVERIFY(CTreeItemDisposer::Waiting() < waitingBefore + rows);
        QVERIFY(CTreeItemDisposer::Waiting() >= waitingBefore + rows - 2 * CTreeItemDisposer::kRowsPerTurn);
        QTRY_COMPARE(CTreeItemDisposer::Waiting(), 0);
        QCOMPARE(view.AddBottomLevelItem(), 0);
    }

    // The header box follows the rows: all ticked checks it, and emptying the table, by one row
    // after another or by the fast clear, leaves it unchecked.
    void HeaderBoxFollowsTheRowsThroughAClear()
    {
        CTableView view;
        view.SetHeaderLabels({"  All", "Name"});
        view.SetHeaderCheckState(0, false);
        const auto header = [&view]
        { return view.model()->headerData(0, Qt::Horizontal, Qt::CheckStateRole).toInt(); };
        for (int pass = 0; pass < 2; ++pass)
        {
            for (int row = 0; row < 3; ++row)
            {
                view.AddBottomLevelItem();
                view.SetCheckState(row, 0, true);
            }
            QCOMPARE(header(), int(Qt::Checked));
            if (pass == 0)
                while (view.RemoveBottomRow())
                {
                }
            else
                view.Clear();
            QCOMPARE(view.GetRowCount(), 0);
            QCOMPARE(header(), int(Qt::Unchecked));
        }
    }

    void ColumnsGrowOnlyByTheNextOne()
    {
        CTableView view;
        view.AddBottomLevelItem();
        view.SetText(0, 0, "Door");
        QCOMPARE(view.model()->columnCount(), 1);
        QCOMPARE(view.GetText(0, 0), QString("Door"));
        QCOMPARE(view.GetUserDefineData(0, 0, Qt::ToolTipRole).toString(), QString("Door"));
        view.SetText(0, 3, "far");
        QCOMPARE(view.model()->columnCount(), 1);
        QCOMPARE(view.GetText(0, 3), QString());
        view.SetHeaderLabel(1, "Name");
        QCOMPARE(Labels(view), (QStringList{"", "Name"}));
        view.SetHeaderLabels({"A", "B"});
        QCOMPARE(Labels(view), (QStringList{"A", "B"}));
        view.SetColumnCount(2);
        QCOMPARE(Labels(view), (QStringList{"", ""}));
    }

    void RowsShareOneHeightThatFitsTheirText()
    {
        // A tall icon in a middle row and a style sheet that comes after the rows were measured:
        // every row still gets the one height the style gives, tall enough for its text.
        Table table(3, 2);
        CTableView& view = table.view;
        QVERIFY(table.exposed);
        view.SetText(0, 0, "Front Office DVR");
        view.SetText(1, 0, "Loading Dock Entrance");
        QPixmap tall(8, 40);
        tall.fill(Qt::red);
        view.SetUserDefineData(1, 1, QIcon(tall), Qt::DecorationRole);
        view.SetText(2, 0, "Lobby Camera");
        view.setStyleSheet("QTreeView::item { height: 30px; }");
        const auto heights = [&view]
        {
            QList<int> all;
            for (int row = 0; row < view.GetRowCount(); ++row)
                all << view.visualRect(view.model()->index(row, 0)).height();
            return all;
        };
        QTRY_COMPARE(heights(), (QList<int>{30, 30, 30}));
        QVERIFY(view.visualRect(view.model()->index(0, 0)).top() >= 0); // the first row is not cut at the top
    }

    void NarrowCaptionsAndCellsEndInAnEllipsisAndShowWholeAsTip()
    {
        Table table(1, 2);
        CTableView& view = table.view;
        QVERIFY(table.exposed);
        view.SetHeaderLabels({"Alarm Source", "ID"});
        view.setColumnWidth(0, 40);
        auto* header = qobject_cast<CHeaderView*>(view.header());
        QVERIFY(header != nullptr);
        QVERIFY(header->textElideMode() != Qt::ElideNone);
        const auto tipAt = [header](int section)
        {
            const QPoint at(header->sectionViewportPosition(section) + 5, header->height() / 2);
            QHelpEvent help(QEvent::ToolTip, at, header->viewport()->mapToGlobal(at));
            QApplication::sendEvent(header->viewport(), &help);
            return QToolTip::isVisible() ? QToolTip::text() : QString();
        };
        QCOMPARE(tipAt(0), QString("Alarm Source"));
        QToolTip::hideText();
        QTRY_VERIFY(!QToolTip::isVisible());
        QCOMPARE(tipAt(1), QString()); // a caption that fits needs no tip
        // Left of the section edge the elided caption paints otherwise than the whole one cut off.
        const QImage cut = header->grab(QRect(0, 0, 30, header->height())).toImage();
        view.setColumnWidth(0, 200);
        const QImage whole = header->grab(QRect(0, 0, 30, header->height())).toImage();
        QVERIFY(cut != whole);

        // Cells alike: a shortened one shows its whole text as tip, one that fits none.
        view.setColumnWidth(0, 40);
        // Set as display text only: SetText would give each cell its text as tip already.
        view.model()->setData(view.model()->index(0, 0), "Loading Dock Encoder", Qt::DisplayRole);
        view.model()->setData(view.model()->index(0, 1), "7", Qt::DisplayRole);
        QVERIFY(view.model()->index(0, 0).data(Qt::ToolTipRole).toString().isEmpty());
        const auto cellTip = [&view](int column)
        {
            const QPoint at = view.visualRect(view.model()->index(0, column)).center();
            QHelpEvent help(QEvent::ToolTip, at, view.viewport()->mapToGlobal(at));
            QApplication::sendEvent(view.viewport(), &help);
            return QToolTip::isVisible() ? QToolTip::text() : QString();
        };
        QToolTip::hideText();
        QTRY_VERIFY(!QToolTip::isVisible());
        QCOMPARE(cellTip(0), QString("Loading Dock Encoder"));
        QToolTip::hideText();
        QTRY_VERIFY(!QToolTip::isVisible());
        QCOMPARE(cellTip(1), QString());

        // A shortened device name that looks like markup shows as the text it is.
        const QString hostile = "<b>Dock</b> <img src=/nonexistent> Encoder";
        view.model()->setData(view.model()->index(0, 0), hostile, Qt::DisplayRole);
        QToolTip::hideText();
        QTRY_VERIFY(!QToolTip::isVisible());
        QCOMPARE(cellTip(0), qDizid::PlainToolTip(hostile));
        QToolTip::hideText();
    }

    // A column sized to its contents holds its whole caption, beside the header's box too.
    void ColumnsSizedToTheirCaptionsShowThemWhole()
    {
        for (const bool boxed : {false, true})
        {
            Table table(1, 2);
            table.view.SetHeaderLabels({"HDD No.", "Capacity(MB)"});
            if (boxed)
                table.view.SetHeaderCheckState(0, false);
            auto* header = static_cast<CHeaderView*>(table.view.header());
            header->setStretchLastSection(false);
            header->setSectionResizeMode(QHeaderView::ResizeToContents);
            for (int section = 0; section < 2; ++section)
            {
                const QString caption = Labels(table.view)[section];
                QVERIFY2(header->CaptionRoom(section) >= header->fontMetrics().horizontalAdvance(caption),
                         qPrintable(QString("%1 boxed %2").arg(caption).arg(boxed)));
            }
        }
    }

    // Captions name the columns there are, adding only missing ones: no empty column is left at
    // the end of a table given its count first, or named again.
    void HeaderLabelsNameTheColumnsThereAre()
    {
        CTableView view;
        view.SetColumnCount(2);
        view.SetHeaderLabels({"No.", "Name"});
        QCOMPARE(Labels(view), (QStringList{"No.", "Name"}));
        view.SetHeaderLabels({"No.", "Name", "Dwell"});
        view.SetHeaderLabels({"No.", "Preset"});
        QCOMPARE(Labels(view), (QStringList{"No.", "Preset", "Dwell"}));
    }

    void HeaderCheckStateTrimsTwoLeadingSpaces()
    {
        CTableView view;
        view.SetHeaderLabels({"  All", " One"});
        view.SetHeaderCheckState(0, true);
        view.SetHeaderCheckState(1, false);
        view.SetHeaderCheckState(5, true);
        QCOMPARE(Labels(view), (QStringList{"All", " One"}));
        QCOMPARE(view.model()->headerData(0, Qt::Horizontal, Qt::CheckStateRole).toInt(), 2);
        QCOMPARE(view.model()->headerData(1, Qt::Horizontal, Qt::CheckStateRole).toInt(), 0);
    }

    void CellRolesAndFlags()
    {
        CTableView view;
        view.SetColumnCount(2);
        view.AddBottomLevelItem();
        QCOMPARE(int(view.GetFlags(0, 1)), 57);
        QCOMPARE(int(view.GetFlags(3, 0)), 0);
        view.SetFlags(0, 1, Qt::ItemIsEnabled | Qt::ItemIsEditable);
        QCOMPARE(int(view.model()->flags(view.model()->index(0, 1))),
                 int(Qt::ItemIsEnabled | Qt::ItemIsEditable));
        view.SetButtonState(0, 1, "Go", QIcon(":/images/public/CheckBox/checkbox.png"));
        view.SetButtonState(0, 1, true);
        QCOMPARE(view.GetUserDefineData(0, 1, qDizid::RoleButtonEnabled).toBool(), true);
        QCOMPARE(view.GetUserDefineData(0, 1, Qt::DecorationRole).toInt(), 0);
        QCOMPARE(view.GetUserDefineData(0, 1, Qt::DecorationRole).userType(), int(QMetaType::Int));
        view.SetCheckState(0, 0, true);
        QCOMPARE(view.GetUserDefineData(0, 0, Qt::CheckStateRole).toInt(), 2);
        view.SetMaxLength(0, 0, 16);
        QCOMPARE(view.GetUserDefineData(0, 0, qDizid::RoleInputMaxBytes).toInt(), 16);
        QVERIFY(view.SetUserDefineData(0, 0, 42, Qt::UserRole));
        QCOMPARE(view.GetItemFromIndex(view.model()->index(0, 0))->data(0, Qt::UserRole).toInt(), 42);
        QVERIFY(!view.GetItemFromIndex(QModelIndex()));
    }

    void ButtonSignalsNeedPressAndReleaseOnOneEnabledButton()
    {
        Table table(2, 2);
        CTableView& view = table.view;
        view.SetButtonState(0, 1, "A", QIcon());
        view.SetButtonState(1, 1, "B", QIcon());
        view.SetButtonState(1, 0, false);
        QSignalSpy pressed(&view, &CTableView::PressedBtn);
        QSignalSpy clicked(&view, &CTableView::ClickedBtn);
        QSignalSpy released(&view, &CTableView::SignalClickRelease);

        QTest::mousePress(view.viewport(), Qt::LeftButton, {}, CellCentre(view, 0, 1));
        QTest::mouseRelease(view.viewport(), Qt::LeftButton, {}, CellCentre(view, 1, 1));
        QCOMPARE(pressed.count(), 1);
        QCOMPARE(pressed[0][0].toModelIndex(), view.model()->index(0, 1));
        QCOMPARE(clicked.count(), 0);
        QCOMPARE(released.count(), 1);
        QCOMPARE(released[0][0].toModelIndex(), view.model()->index(1, 1));

        QTest::mouseClick(view.viewport(), Qt::LeftButton, {}, CellCentre(view, 1, 0));
        QCOMPARE(pressed.count(), 1);
        QCOMPARE(clicked.count(), 0);

        QTest::mouseClick(view.viewport(), Qt::LeftButton, {}, CellCentre(view, 1, 1));
        QCOMPARE(clicked.count(), 1);
        QCOMPARE(clicked[0][0].toModelIndex(), view.model()->index(1, 1));
        QCOMPARE(released.count(), 3);
    }

    void OpenMouseStatePointsAtReactingCells()
    {
        Table table(1, 3);
        CTableView& view = table.view;
        view.SetFlags(0, 0, Qt::ItemIsEnabled | Qt::ItemIsEditable | Qt::ItemIsSelectable);
        view.SetButtonState(0, 1, "Go", QIcon());
        view.SetOpenMouseState(true);
        const struct
        {
            int column;
            Qt::CursorShape shape;
        } cases[] = {{0, Qt::PointingHandCursor}, {2, Qt::ArrowCursor}, {1, Qt::PointingHandCursor}};
        for (const auto& c : cases)
        {
            QTest::mouseMove(view.viewport(), CellCentre(view, 0, c.column));
            QTRY_COMPARE(view.cursor().shape(), c.shape);
        }
        // An editable cell opens its editor on a single click.
        QTest::mouseClick(view.viewport(), Qt::LeftButton, {}, CellCentre(view, 0, 0));
        QTRY_VERIFY(view.findChild<QLineEdit*>() != nullptr);
    }

    void ComboCellKeepsItsTextAsAChoice()
    {
        Table table(1, 1);
        CTableView& view = table.view;
        view.SetFlags(0, 0, Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsEditable);
        QList<CUserDataInterface> choices;
        for (const char* text : {"Low", "High"})
        {
            CUserDataInterface choice;
            choice.SetData(QString::fromLatin1(text), 0);
            choices << choice;
        }
        view.SetText(0, 0, "Medium");
        view.SetUserDefineData(0, 0, QVariant::fromValue(choices), qDizid::RoleComboItems);
        QSignalSpy comboChanged(&view, &CTableView::SignalComboBoxTextChanged);
        const QModelIndex cell = view.model()->index(0, 0);
        view.edit(cell);
        auto* combo = view.findChild<QComboBox*>();
        QVERIFY(combo);
        QCOMPARE(combo->count(), 3);
        QCOMPARE(combo->currentText(), QString("Medium"));
        QCOMPARE(cell.data(qDizid::RoleComboItems).value<QList<CUserDataInterface>>().size(), 3);
        combo->setCurrentIndex(1);
        view.itemDelegate()->setModelData(combo, view.model(), cell);
        QCOMPARE(view.GetText(0, 0), QString("High"));
        QCOMPARE(comboChanged.count(), 1);
    }

    void DateCellWritesItsTextWithoutSignals()
    {
        Table table(1, 1);
        CTableView& view = table.view;
        view.SetFlags(0, 0, Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsEditable);
        view.SetUserDefineData(0, 0, QDate(2024, 2, 29), qDizid::RoleDate);
        QSignalSpy edited(&view, &CTableView::SignalEditingFinished);
        QSignalSpy comboChanged(&view, &CTableView::SignalComboBoxTextChanged);
        const QModelIndex cell = view.model()->index(0, 0);
        view.edit(cell);
        auto* editor = view.findChild<QDateEdit*>();
        QVERIFY(editor);
        QCOMPARE(editor->date(), QDate(2024, 2, 29));
        editor->setDate(QDate(2025, 3, 1));
        view.itemDelegate()->setModelData(editor, view.model(), cell);
        QCOMPARE(view.GetText(0, 0), QString("2025-03-01"));
        QCOMPARE(cell.data(qDizid::RoleDate).toDate(), QDate(2025, 3, 1));
        QCOMPARE(edited.count() + comboChanged.count(), 0);
    }

    void LineCellIsLimitedAndReportsTheEdit()
    {
        Table table(1, 1);
        CTableView& view = table.view;
        view.SetFlags(0, 0, Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsEditable);
        view.SetText(0, 0, "ab");
        view.SetMaxLength(0, 0, 4);
        QSignalSpy edited(&view, &CTableView::SignalEditingFinished);
        const QModelIndex cell = view.model()->index(0, 0);
        view.edit(cell);
        auto* editor = view.findChild<QLineEdit*>();
        QVERIFY(editor);
        QVERIFY(qobject_cast<const CRegExpValidator*>(editor->validator()));
        editor->selectAll();
        QTest::keyClicks(editor, "abcdef");
        QCOMPARE(editor->text(), QString("abcd"));
        view.itemDelegate()->setModelData(editor, view.model(), cell);
        QCOMPARE(view.GetText(0, 0), QString("abcd"));
        QCOMPARE(edited.count(), 1);
    }

    void OutsideModelStaysTheCallersAndSilencesTheCurrentRelay()
    {
        Table table(2, 1);
        CTableView& view = table.view;
        QSignalSpy current(&view, &CTableView::currentItemChanged);
        view.setCurrentIndex(view.model()->index(1, 0));
        QCOMPARE(current.count(), 1);

        QSignalSpy ownGone(view.model(), &QObject::destroyed);
        QStandardItemModel outside;
        outside.appendRow(new QStandardItem("x"));
        outside.appendRow(new QStandardItem("y"));
        view.setModel(&outside);
        QCOMPARE(ownGone.count(), 1);
        view.setCurrentIndex(outside.index(1, 0));
        QCOMPARE(current.count(), 1);
        QCOMPARE(view.GetText(0, 0), QString("x"));
        QCOMPARE(int(view.GetFlags(0, 0)), 0); // not a tree model
        view.Clear();
        QCOMPARE(outside.rowCount(), 2);
    }
};

QObject* MakeTableViewTest()
{
    return new TableViewTest;
}

#include "TableViewTest.moc"
