#include <QHeaderView>
#include <QImage>
#include <QPainter>
#include <QSignalSpy>
#include <QTest>

#include "ViewsTests.h"
#include "ui/widgets/views/view/HeaderView.h"
#include "ui/widgets/views/view/TreeView.h"
#include "ui/widgets/views/view/TreeViewDelegate.h"

namespace
{

constexpr int U = Qt::Unchecked;
constexpr int P = Qt::PartiallyChecked;
constexpr int C = Qt::Checked;

int State(const QModelIndex& index)
{
    return index.data(Qt::CheckStateRole).toInt();
}

// Area A with groups G1 (cameras a, b) and G2 (cameras c, d), all checkable and unchecked;
// top-level row Yard without a check box, with camera y (checkable).
struct SiteTree
{
    SiteTree()
    {
        view.SetColumnCount(1);
        area = Add(QModelIndex(), "A", true);
        g1 = Add(area, "G1", true);
        a = Add(g1, "a", true);
        b = Add(g1, "b", true);
        g2 = Add(area, "G2", true);
        c = Add(g2, "c", true);
        d = Add(g2, "d", true);
        yard = Add(QModelIndex(), "Yard", false);
        y = Add(yard, "y", true);
        yChild = Add(y, "y1", true);
    }
    QPersistentModelIndex Add(const QModelIndex& parent, const QString& text, bool checkable)
    {
        QAbstractItemModel* model = view.model();
        const int row = model->rowCount(parent);
        model->insertRows(row, 1, parent);
        const QModelIndex added = model->index(row, 0, parent);
        view.SetText(added, text);
        if (checkable)
            view.SetCheckState(added, false);
        return added;
    }
    void Set(const QModelIndex& index, int state) { view.model()->setData(index, state, Qt::CheckStateRole); }
    QList<int> States() const
    {
        return {State(area), State(g1), State(a), State(b), State(g2), State(c), State(d)};
    }

    CTreeView view;
    QPersistentModelIndex area, g1, a, b, g2, c, d, yard, y, yChild;
};

QRect HeaderBox(QHeaderView* header, int offset)
{
    const int top = (header->height() - 1 - 15) / 2;
    return QRect(header->sectionViewportPosition(0) + offset, top, 16, 16);
}

// How many pixels of a colour one cell of the delegate paints into a white 120 x 24 picture.
int PaintedPixels(const CTreeViewDelegate& delegate, const QModelIndex& index, QStyle::State state,
                  const QColor& colour)
{
    QImage image(120, 24, QImage::Format_ARGB32);
    image.fill(Qt::white);
    QStyleOptionViewItem option;
    option.rect = image.rect();
    option.state = state;
    QPainter painter(&image);
    delegate.paint(&painter, option, index);
    painter.end();
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            count += image.pixelColor(x, y) == colour;
    return count;
}

} // namespace

class TreeViewTest : public QObject
{
    Q_OBJECT
private slots:
    void CheckPropagatesOverThreeLevels()
    {
        SiteTree tree;
        tree.Set(tree.a, C);
        QCOMPARE(tree.States(), (QList<int>{U, P, C, U, U, U, U}));
        tree.Set(tree.b, C);
        QCOMPARE(tree.States(), (QList<int>{P, C, C, C, U, U, U}));
        tree.Set(tree.g2, C);
        QCOMPARE(tree.States(), (QList<int>{C, C, C, C, C, C, C}));
        tree.Set(tree.c, U); // G2 becomes partly checked, which stops the climb
        QCOMPARE(tree.States(), (QList<int>{C, C, C, C, P, U, C}));
        tree.Set(tree.area, U);
        QCOMPARE(tree.States(), (QList<int>{U, U, U, U, U, U, U}));
        tree.Set(tree.area, C);
        QCOMPARE(tree.States(), (QList<int>{C, C, C, C, C, C, C}));
    }

    void UncheckingTheOnlyCheckedCameraUnchecksAPartialSibling()
    {
        // Group G under area R holds camera X and group H (cameras h1, h2).
        SiteTree tree;
        const QPersistentModelIndex r = tree.Add(QModelIndex(), "R", true);
        const QPersistentModelIndex g = tree.Add(r, "G", true);
        const QPersistentModelIndex x = tree.Add(g, "X", true);
        const QPersistentModelIndex h = tree.Add(g, "H", true);
        const QPersistentModelIndex h1 = tree.Add(h, "h1", true);
        const QPersistentModelIndex h2 = tree.Add(h, "h2", true);
        tree.Set(h1, C);
        QCOMPARE(State(h), P);
        QCOMPARE(State(g), U); // a partly checked parent stops the climb
        tree.Set(x, C);
        QCOMPARE(State(g), P);
        QCOMPARE(State(r), U);
        tree.Set(x, U);
        QCOMPARE((QList<int>{State(g), State(x), State(h), State(h1), State(h2)}),
                 (QList<int>{U, U, U, U, U}));
    }

    void PartialFromOutsideChangesNothingElse()
    {
        SiteTree tree;
        tree.Set(tree.g1, P);
        QCOMPARE(tree.States(), (QList<int>{U, P, U, U, U, U, U}));
    }

    void ParentWithoutCheckBoxStopsTheDownwardCheck()
    {
        SiteTree tree;
        tree.Set(tree.y, C);
        QCOMPARE(State(tree.yChild), U);
        tree.Set(tree.yChild, C);
        tree.Set(tree.y, U);
        QCOMPARE(State(tree.yChild), U);
    }

    void HeaderFollowsTheTopLevelRows()
    {
        CTreeView view;
        view.SetColumnCount(1);
        for (int i = 0; i < 3; ++i)
            view.SetCheckState(view.InsertRow(QModelIndex()), true);
        view.SetHeaderCheckState(0, true);
        QSignalSpy changed(&view, &CTableView::SignalHeaderCheckStateChanged);
        QAbstractItemModel* model = view.model();
        const auto header = [&] { return model->headerData(0, Qt::Horizontal, Qt::CheckStateRole).toInt(); };
        model->setData(model->index(0, 0), U, Qt::CheckStateRole);
        QCOMPARE(header(), P);
        model->setData(model->index(1, 0), P, Qt::CheckStateRole);
        model->setData(model->index(2, 0), U, Qt::CheckStateRole);
        QCOMPARE(header(), U);
        model->setData(model->index(2, 0), C, Qt::CheckStateRole);
        QCOMPARE(header(), P);
        model->removeRows(0, 2);
        QCOMPARE(header(), C);
        QCOMPARE(changed.count(), 4);
        QCOMPARE(changed.last()[0].toInt(), C);
        // A row without a check box counts as not checked.
        view.InsertRow(QModelIndex());
        QCOMPARE(header(), P);
    }

    void HeaderBoxClicks()
    {
        CTreeView view;
        view.SetColumnCount(1);
        view.resize(300, 200);
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        view.SetHeaderCheckState(0, false);
        auto* header = static_cast<CHeaderView*>(view.header());
        QSignalSpy clicked(header, &CHeaderView::SignalHeadClicked);
        QSignalSpy changed(header, &CHeaderView::SignalCheckStateChanged);
        header->repaint();
        // Indentation 16: the box starts 19 pixels into the section.
        const QPoint box = HeaderBox(header, 19).center();
        QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, box);
        QCOMPARE(clicked.count(), 1);
        QCOMPARE(clicked[0][0].toInt(), C);
        QCOMPARE(changed.count(), 0); // no rows: stays unchecked

        const QModelIndex first = view.InsertRow(QModelIndex());
        view.SetCheckState(first, true);
        view.SetCheckState(view.InsertRow(QModelIndex()), false);
        QCOMPARE(changed.last()[0].toInt(), P);
        QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, box);
        QCOMPARE(clicked.last()[0].toInt(), C);
        QCOMPARE(changed.last()[0].toInt(), C);
        QCOMPARE(State(view.model()->index(1, 0)), C);

        header->SetAutoChangeCheckbox(false);
        QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, box);
        QCOMPARE(clicked.last()[0].toInt(), U);
        QCOMPARE(State(view.model()->index(1, 0)), C);
        QCOMPARE(clicked.count(), 3);

        // Outside the box (on the label) a click is an ordinary header click.
        QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, HeaderBox(header, 60).center());
        QCOMPARE(clicked.count(), 3);
    }

    void TableHeaderBoxSitsThreePixelsIn()
    {
        CTableView view;
        view.SetColumnCount(1);
        view.SetCheckState(view.AddBottomLevelItem(), 0, false);
        view.resize(300, 200);
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        view.SetHeaderCheckState(0, false);
        auto* header = static_cast<CHeaderView*>(view.header());
        header->repaint();
        QSignalSpy clicked(header, &CHeaderView::SignalHeadClicked);
        QTest::mouseClick(header->viewport(), Qt::LeftButton, {},
                          HeaderBox(header, 3).topLeft() + QPoint(1, 1));
        QCOMPARE(clicked.count(), 1);
        QCOMPARE(State(view.model()->index(0, 0)), C);
    }

    void ExpandStateAndInsertRow()
    {
        CTreeView view;
        QCOMPARE(view.GetExpandState(), 0);
        const QModelIndex first = view.InsertRow(QModelIndex());
        QVERIFY(first.isValid());
        QCOMPARE(view.model()->columnCount(), 1);
        const QModelIndex second = view.InsertRow(first, "second");
        QCOMPARE(second.row(), 1);
        QCOMPARE(second.data().toString(), QString("second"));
        view.model()->insertRows(0, 1, first);
        view.model()->insertRows(0, 1, second);
        view.collapseAll();
        QCOMPARE(view.GetExpandState(), 0);
        view.expand(first);
        QCOMPARE(view.GetExpandState(), 1);
        view.expand(second);
        QCOMPARE(view.GetExpandState(), 2);
        view.RemoveRow(second);
        QCOMPARE(view.model()->rowCount(), 1);
    }

    void DelegatePicturesByRowKind()
    {
        CTreeView view;
        auto* delegate = new CTreeViewDelegate(&view);
        view.setItemDelegate(delegate);
        const QModelIndex group = view.InsertRow(QModelIndex());
        view.model()->insertRows(0, 1, group);
        const QModelIndex camera = view.model()->index(0, 0, group);
        QPixmap status(8, 8);
        status.fill(Qt::red);
        view.model()->setData(camera, status, 151);
        const QColor background(0xee, 0xf1, 0xf5); // middle of the top-level background picture
        const QColor selection(0x5a, 0x9a, 0xd8);  // middle of the selection picture
        const QColor arrow(0x4a, 0x4f, 0x57);
        QVERIFY(PaintedPixels(*delegate, group, QStyle::State_None, background) > 1000);
        QVERIFY(PaintedPixels(*delegate, group, QStyle::State_Selected, background) > 1000);
        QVERIFY(PaintedPixels(*delegate, group, QStyle::State_None, arrow) > 0);
        QCOMPARE(PaintedPixels(*delegate, camera, QStyle::State_None, selection), 0);
        QVERIFY(PaintedPixels(*delegate, camera, QStyle::State_Selected, selection) > 1000);
        QCOMPARE(PaintedPixels(*delegate, camera, QStyle::State_None, Qt::red), 64);
    }

    void ClickAtTheRightEndTogglesTheRow()
    {
        CTreeView view;
        const QModelIndex group = view.InsertRow(QModelIndex(), "Lobby");
        view.model()->insertRows(0, 1, group);
        view.collapseAll();
        view.resize(300, 200);
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        const QRect row = view.visualRect(group);
        QTest::mouseClick(view.viewport(), Qt::LeftButton, {}, QPoint(row.right() - 10, row.center().y()));
        QCOMPARE(view.currentIndex(), QModelIndex(group));
        QVERIFY(view.isExpanded(group));
        QTest::mouseClick(view.viewport(), Qt::LeftButton, {}, QPoint(row.right() - 10, row.center().y()));
        QVERIFY(!view.isExpanded(group));
        QTest::mouseClick(view.viewport(), Qt::LeftButton, {}, QPoint(row.left() + 40, row.center().y()));
        QVERIFY(!view.isExpanded(group));
    }
};

QObject* MakeTreeViewTest()
{
    return new TreeViewTest;
}

#include "TreeViewTest.moc"
