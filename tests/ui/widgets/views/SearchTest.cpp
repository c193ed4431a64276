#include <QAbstractButton>
#include <QImage>
#include <QLineEdit>
#include <QPainter>
#include <QSignalSpy>
#include <QStyleOptionViewItem>
#include <QTest>

#include "ViewsTests.h"
#include "ui/widgets/views/edit/ListWidget.h"
#include "ui/widgets/views/edit/ListWidgetStyle.h"
#include "ui/widgets/views/edit/LocationViewWidget.h"
#include "ui/widgets/views/edit/SearchLineEdit.h"
#include "ui/widgets/views/view/TreeView.h"

namespace
{

constexpr int kClip = 2;
constexpr int kEmap = 4;

// Lobby (Door, Desk), Yard (Gate), with a clip "Door clip" under Gate.
struct SearchedTree
{
    SearchedTree()
    {
        view.SetColumnCount(1);
        const QModelIndex lobby = Add(QModelIndex(), "Lobby", 0);
        Add(lobby, "Door", 1);
        Add(lobby, "Desk", 1);
        const QModelIndex yard = Add(QModelIndex(), "Yard", 0);
        const QModelIndex gate = Add(yard, "Gate", 1);
        Add(gate, "Door clip", kClip);
        search.SetView(&view);
    }
    QModelIndex Add(const QModelIndex& parent, const QString& text, int kind)
    {
        QAbstractItemModel* model = view.model();
        const int row = model->rowCount(parent);
        model->insertRows(row, 1, parent);
        const QModelIndex added = model->index(row, 0, parent);
        model->setData(added, text);
        model->setData(added, kind, CLocationViewWidget::RoleItemKind);
        return added;
    }
    QString Current() const { return view.currentIndex().data().toString(); }
    void Type(const QString& text)
    {
        auto* field = search.findChild<QLineEdit*>("m_pFilterLineEdit");
        field->clear();
        QTest::keyClicks(field, text);
    }
    void Next() { QTest::mouseClick(search.findChild<QAbstractButton*>("m_pSearchBtn"), Qt::LeftButton); }

    CTreeView view;
    CLocationViewWidget search;
};

} // namespace

class SearchTest : public QObject
{
    Q_OBJECT
private slots:
    void FormAndRelays()
    {
        CSearchLineEdit bar;
        QCOMPARE(bar.height(), 23);
        auto* field = bar.findChild<QLineEdit*>("m_pFilterLineEdit");
        QVERIFY(field);
        QCOMPARE(field->placeholderText(), QString("Search..."));
        QSignalSpy changed(&bar, &CSearchLineEdit::SignalFilterChanged);
        QSignalSpy search(&bar, &CSearchLineEdit::SignalSearch);
        QTest::keyClicks(field, "ab");
        QTest::keyClick(field, Qt::Key_Return);
        QCOMPARE(changed.count(), 2);
        QCOMPARE(search.count(), 0);
        QTest::mouseClick(bar.findChild<QAbstractButton*>("m_pSearchBtn"), Qt::LeftButton);
        QCOMPARE(search.count(), 1);
        bar.SetMaxLineEditLength(3, &bar);
        field->clear();
        QTest::keyClicks(field, "abcdef");
        QCOMPARE(bar.GetCurrentFilterText(), QString("abc"));
    }

    void TypingSelectsAndTheButtonStepsAndWraps()
    {
        SearchedTree tree;
        tree.Type("d");
        QCOMPARE(tree.Current(), QString("Door"));
        const QStringList steps = {"Desk", "Yard", "Door", "Desk"};
        for (const QString& expected : steps)
        {
            tree.Next();
            QCOMPARE(tree.Current(), expected);
        }
    }

    void FurtherKeywordsAreCaseSensitive()
    {
        SearchedTree tree;
        const struct
        {
            const char* typed;
            const char* selected;
        } cases[] = {
            {"lobby", "Lobby"}, {"  do  ", "Door"}, {"DOOR", "Door"}, {"e D", "Desk"},
            {"e d", ""},        {"oo c", ""},       {"zzz", ""},      {"clip", ""},
        };
        for (const auto& c : cases)
        {
            tree.Type(c.typed);
            QCOMPARE(tree.Current(), QString(c.selected));
        }
    }

    void ButtonWithoutCurrentItem()
    {
        SearchedTree tree;
        tree.Type("gat");
        QCOMPARE(tree.Current(), QString("Gate"));
        tree.view.setCurrentIndex(QModelIndex());
        tree.Next(); // one match only: nothing
        QCOMPARE(tree.Current(), QString());
        tree.Type("o");
        tree.view.setCurrentIndex(QModelIndex());
        tree.Next(); // several matches: the first
        QCOMPARE(tree.Current(), QString("Lobby"));
    }

    void ListWidgetIgnoresKeysAndRightClicks()
    {
        CListWidget list;
        list.addItems({"Live", "Playback", "Map"});
        list.resize(200, 200);
        list.show();
        QVERIFY(QTest::qWaitForWindowExposed(&list));
        list.setCurrentRow(0);
        QTest::keyClick(&list, Qt::Key_Down);
        QCOMPARE(list.currentRow(), 0);
        QSignalSpy clicked(&list, &QListWidget::itemClicked);
        const QPoint second = list.visualItemRect(list.item(1)).center();
        QTest::mouseClick(list.viewport(), Qt::RightButton, {}, second);
        QCOMPARE(clicked.count(), 0);
        QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, second);
        QCOMPARE(clicked.count(), 1);
        QSignalSpy left(&list, &CListWidget::LeaveWidget);
        QEvent leave(QEvent::Leave);
        QCoreApplication::sendEvent(list.viewport(), &leave);
        QCOMPARE(left.count(), 1);
    }

    void ListStyleFillsOnlyHoveredOrSelectedItems()
    {
        CListWidgetStyle style;
        QListWidget list;
        QStyleOptionViewItem option;
        option.initFrom(&list);
        option.rect = QRect(0, 0, 64, 32);
        option.features |= QStyleOptionViewItem::HasDecoration;
        option.decorationSize = QSize(16, 16);
        option.backgroundBrush = QBrush(Qt::red);
        const auto paint = [&](QStyle::State state)
        {
            QImage image(64, 32, QImage::Format_ARGB32);
            image.fill(Qt::white);
            option.state = state;
            QPainter painter(&image);
            style.drawPrimitive(QStyle::PE_PanelItemViewItem, &option, &painter, &list);
            painter.end();
            int red = 0;
            for (int y = 0; y < image.height(); ++y)
                for (int x = 0; x < image.width(); ++x)
                    red += image.pixelColor(x, y) == QColor(Qt::red);
            return red;
        };
        QCOMPARE(paint(QStyle::State_Enabled), 0);
        QVERIFY(paint(QStyle::State_Enabled | QStyle::State_MouseOver) > 0);
        QVERIFY(paint(QStyle::State_Enabled | QStyle::State_Selected) > 0);
    }
};

QObject* MakeSearchTest()
{
    return new SearchTest;
}

#include "SearchTest.moc"
