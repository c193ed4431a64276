// Picture groups with title bars over pages: the geometry of the import page's settings, the
// continuation of a long group, folding, small heights, selection across groups.
#include "ui/pictures/PictureGroup.h"
#include "ui/pictures/PageInfo.h"
#include "ui/pictures/PicLabel.h"
#include "ui/pictures/PicLabelList.h"
#include "ui/pictures/TitleBar.h"
#include "ui/widgets/dialogs/buttons/PushButton.h"

#include "PicturePaths.h"

#include <QApplication>
#include <QSignalSpy>
#include <QTest>

namespace
{
// The import page's settings in a widget of 600 x 500.
struct Groups
{
    Groups()
    {
        widget.Init(28, 96, 75, 25);
        widget.resize(600, 500);
        widget.show();
    }
    CPicLabelList* ListOf(unsigned int id) const
    {
        CPicLabelList* list = nullptr;
        widget.GetPicListbyLsh(id, &list);
        return list;
    }
    QList<CPicLabel*> Labels(unsigned int id) const
    {
        QList<CPicLabel*> labels;
        if (CPicLabelList* list = ListOf(id))
            list->GetPicLabels(&labels);
        return labels;
    }
    CPictureGroup widget;
};
} // namespace

class PictureGroupTest : public QObject
{
    Q_OBJECT
private slots:
    void TwoGroupsOnOnePage();
    void LongGroupContinuesOnTheNextPage();
    void FoldingAndOneGroupMode();
    void SmallHeightsEnd();
    void SelectionAcrossGroups();
    void NamesIdsAndButtons();
};

void PictureGroupTest::TwoGroupsOnOnePage()
{
    Groups g;
    QCOMPARE(g.widget.GroupBox()->size(), QSize(600, 469));
    const unsigned int first = g.widget.AddPicGroup(QStringLiteral("dvr1"), PicturePaths(12));
    const unsigned int second = g.widget.AddPicGroup(QStringLiteral("dvr2"), PicturePaths(3));
    QCOMPARE(g.widget.PageCount(), 1u);
    const QList<CTitleBar*> bars = g.widget.TitleBarsOnShow();
    QCOMPARE(bars.size(), 2);
    QCOMPARE(bars[0]->geometry(), QRect(5, 10, 592, 28));
    QCOMPARE(bars[1]->geometry(), QRect(5, 289, 592, 28));
    QCOMPARE(g.ListOf(first)->geometry(), QRect(22, 38, 575, 251));
    QCOMPARE(g.ListOf(second)->geometry(), QRect(22, 317, 575, 87));
    QCOMPARE(g.Labels(first).size(), 12);
    QCOMPARE(bars[1]->TitleName(), QStringLiteral("dvr2"));
}

void PictureGroupTest::LongGroupContinuesOnTheNextPage()
{
    Groups g;
    const unsigned int id = g.widget.AddPicGroup(QStringLiteral("nvr"), PicturePaths(30));
    QCOMPARE(g.widget.PageCount(), 2u);
    QCOMPARE(g.ListOf(id)->geometry(), QRect(22, 38, 575, 420));
    QCOMPARE(g.Labels(id).size(), 25);
    g.widget.Pager()->ShowSelectedPage(2);
    QVERIFY(g.widget.TitleBarsOnShow().isEmpty());
    QCOMPARE(g.ListOf(id)->geometry(), QRect(22, 8, 575, 87));
    QCOMPARE(g.Labels(id).size(), 5);
    // A picture at place 2 of page 2 is the group's 27th.
    QTest::mouseClick(g.Labels(id)[1], Qt::LeftButton);
    QMap<unsigned int, QList<unsigned int>> positions;
    QVERIFY(g.widget.GetSelectedPics(&positions));
    QCOMPARE(positions.value(id), (QList<unsigned int>{27}));
}

void PictureGroupTest::FoldingAndOneGroupMode()
{
    Groups g;
    const unsigned int first = g.widget.AddPicGroup(QStringLiteral("a"), PicturePaths(30));
    const unsigned int second = g.widget.AddPicGroup(QStringLiteral("b"), PicturePaths(3));
    QCOMPARE(g.widget.PageCount(), 2u);
    g.widget.TitleBarsOnShow()[0]->ExpandButton()->click();
    QCOMPARE(g.widget.PageCount(), 1u);
    QVERIFY(g.ListOf(first) == nullptr);
    QCOMPARE(g.widget.TitleBarsOnShow()[0]->ExpandButton()->toolTip(), QStringLiteral("Expand"));
    QCOMPARE(g.widget.TitleBarsOnShow()[1]->geometry().y(), 10 + 28 + 5);
    g.widget.FoldAllPicList();
    g.widget.ExpandAllPicList();
    QCOMPARE(g.widget.PageCount(), 2u);
    QCOMPARE(g.Labels(first).size(), 25);
    QVERIFY(g.widget.ShowCurGroup(second));
    QCOMPARE(g.widget.PageCount(), 1u);
    QCOMPARE(g.widget.TitleBarsOnShow().size(), 1);
    QVERIFY(!g.widget.ShowCurGroup(99));
    QVERIFY(g.widget.ShowCurGroup(0));
    QCOMPARE(g.widget.PageCount(), 2u);
}

void PictureGroupTest::SmallHeightsEnd()
{
    // Usable heights where a continuation page takes no row: the layout still ends.
    for (int height : {80 + 16 + 31, 89 + 16 + 31, 100 + 16 + 31})
    {
        Groups g;
        g.widget.resize(600, height);
        g.widget.AddPicGroup(QStringLiteral("a"), PicturePaths(40));
        QVERIFY(g.widget.PageCount() >= 1);
    }
}

void PictureGroupTest::SelectionAcrossGroups()
{
    Groups g;
    const unsigned int first = g.widget.AddPicGroup(QStringLiteral("a"), PicturePaths(3));
    const unsigned int second = g.widget.AddPicGroup(QStringLiteral("b"), PicturePaths(2));
    QVERIFY(QTest::qWaitForWindowExposed(&g.widget));
    QTest::mouseClick(g.Labels(first)[2], Qt::LeftButton);
    QTest::mouseClick(g.Labels(second)[0], Qt::LeftButton, Qt::ControlModifier);
    QList<CPicLabel*> selected;
    QVERIFY(g.widget.GetSelectedPics(&selected));
    QCOMPARE(selected.size(), 2);
    QTest::mouseClick(g.Labels(second)[1], Qt::LeftButton); // a plain click clears every group
    selected.clear();
    g.widget.GetSelectedPics(&selected);
    QCOMPARE(selected, (QList<CPicLabel*>{g.Labels(second)[1]}));

    g.Labels(second)[1]->SetSelected(false);
    g.Labels(first)[2]->SetSelected(true);
    g.widget.OnMoveToNext(); // from the last of a group to the first of the next
    QVERIFY(g.Labels(second)[0]->IsSelected());
    QVERIFY(!g.Labels(first)[2]->IsSelected());
    g.Labels(second)[0]->SetSelected(false);
    g.Labels(second)[1]->SetSelected(true);
    g.widget.OnMoveToNext(); // the last of the page stays
    QVERIFY(g.Labels(second)[1]->IsSelected());

    QTest::mouseDClick(g.widget.TitleBarsOnShow()[0], Qt::LeftButton);
    for (CPicLabel* label : g.Labels(first))
        QVERIFY(label->IsSelected());
}

void PictureGroupTest::NamesIdsAndButtons()
{
    Groups g;
    const QList<tagTitleBtnInfo> buttons{{4, QStringLiteral("Add"), QString(), QIcon(), true}};
    g.widget.AddButtoninTitle(&buttons);
    QCOMPARE(g.widget.AddPicGroup(QStringLiteral("a"), PicturePaths(2)), 1u);
    const unsigned int last = g.widget.AddPicGroup(QStringLiteral("b"), PicturePaths(2));
    QCOMPARE(g.widget.AddPicGroup(QStringLiteral("a"), PicturePaths(1)), 0u);
    g.widget.UpdateTitleBtn(4, false, last);
    g.widget.UpdateTitleBtn(4, false, last);
    g.widget.UpdateTitleBtn(4, true, last);
    g.widget.UpdateCurrentPage();
    QVERIFY(g.widget.TitleBarsOnShow()[1]->Button(4)->isEnabled());
    g.widget.UpdateTitleBtn(4, false, last);
    g.widget.TitleBarsOnShow()[1]->ExpandButton()->click(); // fold the last group
    QSignalSpy clicked(&g.widget, &CPictureGroup::SignalTitleBtnClicked);
    g.widget.TitleBarsOnShow()[0]->Button(4)->click();
    QCOMPARE(clicked.size(), 1);
    QCOMPARE(clicked[0][1].toUInt(), 1u);

    // A deleted group's id given out again starts unfolded with its buttons enabled.
    QVERIFY(g.widget.DelPicGroup(last));
    QVERIFY(!g.widget.DelPicGroup(last));
    QCOMPARE(g.widget.AddPicGroup(QStringLiteral("c"), PicturePaths(2)), last);
    QCOMPARE(g.Labels(last).size(), 2);
    QVERIFY(g.widget.TitleBarsOnShow()[1]->Button(4)->isEnabled());
}

int RunPictureGroupTest(int argc, char** argv)
{
    PictureGroupTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "PictureGroupTest.moc"
