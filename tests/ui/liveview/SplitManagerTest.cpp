// The window-layout templates as shipped and the split manager that lays windows out by them.
#include "ui/MainView/MainViewMulit.h"
#include "ui/videowindows/ElementConfig.h"
#include "ui/videowindows/ElementConfigManager.h"
#include "ui/videowindows/InterfaceSplitManager.h"

#include <QApplication>
#include <QGridLayout>
#include <QTemporaryDir>
#include <QTest>
#include <QWidget>

#include <memory>
#include <vector>

#include "ui/widgets/base/ProgramFont.h"

namespace
{
const QString s_templates = QStringLiteral(":/template/Default.xml");

struct Cell
{
    int row, column, rowSpan, columnSpan;
};

Cell CellOf(QWidget* area, QWidget* widget)
{
    auto* grid = qobject_cast<QGridLayout*>(area->layout());
    Cell cell{-1, -1, 0, 0};
    const int index = grid ? grid->indexOf(widget) : -1;
    if (index >= 0)
        grid->getItemPosition(index, &cell.row, &cell.column, &cell.rowSpan, &cell.columnSpan);
    return cell;
}

// A play area with n plain windows under a split manager.
struct Area
{
    explicit Area(int count, int type)
    {
        area.resize(800, 600);
        for (int i = 0; i < count; ++i)
        {
            windows.push_back(std::make_unique<QWidget>(&area));
            raw.push_back(windows.back().get());
        }
        manager.Init(s_templates, &area, raw, type);
        area.show();
    }
    QWidget area;
    std::vector<std::unique_ptr<QWidget>> windows;
    std::vector<QWidget*> raw;
    CInterfaceSplitManager manager;
};
} // namespace

class SplitManagerTest : public QObject
{
    Q_OBJECT
private slots:
    void AllTemplatesLoadWithTheirCells();
    void LaterTemplateOfOneNameWinsAndBadFilesKeepTheRegistry();
    void WindowsGivenLaterTakeTheTemplatesOfTheFirstLayout();
    void EightByEightPlacesWindowRowMajor();
    void FourByFourThirteenHasTheLargeTile();
    void SwitchHidesTheWindowsNotShown();
    void MaximiseAndBack();
    void NeighboursByDirection_data();
    void NeighboursByDirection();
    void SuitableLayoutType_data();
    void SuitableLayoutType();
    void GroupKeepsALayoutWithAWindowPerCamera_data();
    void GroupKeepsALayoutWithAWindowPerCamera();
    void MoreCellsThanWindowsStopsPlacing();
};

void SplitManagerTest::AllTemplatesLoadWithTheirCells()
{
    CElementConfigManager registry;
    QVERIFY(CInterfaceSplitManager::Load(s_templates, registry));
    QCOMPARE(registry.Size(), 19);
    // Every split type's template lists exactly its windows (rows tagged "element" included).
    for (int type = 1; type <= CInterfaceSplitManager::SplitTypeCount; ++type)
    {
        const QString name = CInterfaceSplitManager::GetTypeNameBySplitType(type);
        const ElementConfig* config = registry.GetElementConfig(name);
        QVERIFY2(config, qPrintable(name));
        QCOMPARE(config->Size(), CInterfaceSplitManager::GetWndCountByType(type));
        QCOMPARE(config->Type, CInterfaceSplitManager::GetXPlayWndCountByType(type));
        for (int i = 0; i < config->Size(); ++i)
            QCOMPARE(config->GetElementItem(i)->id, i);
    }
    const ElementConfig* twoOfThree = registry.GetElementConfig(QStringLiteral("2x2-3"));
    QVERIFY(twoOfThree);
    QCOMPARE(twoOfThree->GetElementItem(0)->name, QStringLiteral("QSpacerItem"));
    QCOMPARE(twoOfThree->rowstretch, QStringLiteral("1,1"));
    QCOMPARE(twoOfThree->columnstretch, QStringLiteral("1,1,1,1"));
    QVERIFY(!twoOfThree->GetElementItem(-1));
    QVERIFY(!twoOfThree->GetElementItem(twoOfThree->Size()));
}

void SplitManagerTest::LaterTemplateOfOneNameWinsAndBadFilesKeepTheRegistry()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("t.xml"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("<Any><ElementConfig><Name>a</Name><Type>1</Type><ElementItems>"
               "<Element name=\"\" id=\"0\" row=\"0\" column=\"0\" rowSpan=\"1\" columnSpan=\"1\"/>"
               "</ElementItems></ElementConfig><Other/>"
               "<ElementConfig><Name>a</Name><ElementItems>"
               "<x id=\"3.7\" row=\"2junk\" column=\"\" rowSpan=\"1\" columnSpan=\"2\"/>"
               "<y id=\"4\"/></ElementItems></ElementConfig></Any>");
    file.close();
    CElementConfigManager registry;
    QVERIFY(CInterfaceSplitManager::Load(path, registry));
    QCOMPARE(registry.Size(), 1);
    const ElementConfig* a = registry.GetElementConfig(QStringLiteral("a"));
    QCOMPARE(a->Type, -1);
    QCOMPARE(a->Size(), 2);
    QCOMPARE(a->GetElementItem(0)->id, 3);
    QCOMPARE(a->GetElementItem(0)->row, 2);
    QCOMPARE(a->GetElementItem(0)->column, 0);
    QCOMPARE(a->GetElementItem(0)->columnSpan, 2);

    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("<Config><ElementConfig>"); // cut short
    file.close();
    QVERIFY(!CInterfaceSplitManager::Load(path, registry));
    QVERIFY(!CInterfaceSplitManager::Load(dir.filePath(QStringLiteral("missing.xml")), registry));
    QVERIFY(registry.GetElementConfig(QStringLiteral("a")));
}

// A page is given its windows first empty (at log-in), then one by one and again and again: the
// templates come with the first layout, for that page and for another page alike.
void SplitManagerTest::WindowsGivenLaterTakeTheTemplatesOfTheFirstLayout()
{
    QWidget area;
    area.resize(800, 600);
    CInterfaceSplitManager manager;
    manager.Init(s_templates, &area, {}, CInterfaceSplitManager::SplitNone);
    QVERIFY(area.layout() == nullptr);
    std::vector<std::unique_ptr<QWidget>> windows;
    std::vector<QWidget*> raw;
    for (int i = 0; i < 4; ++i)
    {
        windows.push_back(std::make_unique<QWidget>(&area));
        raw.push_back(windows.back().get());
        manager.AddWidget(raw.back());
    }
    QVERIFY(manager.ReDisplay(CInterfaceSplitManager::Split2x2_4));
    const Cell last = CellOf(&area, raw[3]);
    QCOMPARE(last.row, 1);
    QCOMPARE(last.column, 1);
    manager.Init(s_templates, &area, raw, CInterfaceSplitManager::Split1x1_1);
    QCOMPARE(CellOf(&area, raw[0]).row, 0);
    QVERIFY(!raw[1]->isVisibleTo(&area));

    QWidget otherArea;
    QWidget window(&otherArea);
    CInterfaceSplitManager other;
    other.Init(s_templates, &otherArea, {&window}, CInterfaceSplitManager::Split1x1_1);
    QCOMPARE(CellOf(&otherArea, &window).columnSpan, 1);
    QCOMPARE(other.Registry().Size(), 19);
    QCOMPARE(manager.Registry().Size(), 19);
}

void SplitManagerTest::EightByEightPlacesWindowRowMajor()
{
    Area a(64, CInterfaceSplitManager::Split8x8_64);
    auto* grid = qobject_cast<QGridLayout*>(a.area.layout());
    QVERIFY(grid);
    QCOMPARE(grid->spacing(), 0);
    QCOMPARE(grid->contentsMargins(), QMargins());
    for (int i = 0; i < 64; ++i)
    {
        const Cell cell = CellOf(&a.area, a.raw[i]);
        QCOMPARE(cell.row, i / 8);
        QCOMPARE(cell.column, i % 8);
        QVERIFY(a.raw[i]->isVisible());
    }
    for (int r = 0; r < 8; ++r)
    {
        QCOMPARE(grid->rowStretch(r), 1);
        QCOMPARE(grid->columnStretch(r), 1);
    }
}

void SplitManagerTest::FourByFourThirteenHasTheLargeTile()
{
    Area a(16, CInterfaceSplitManager::Split4x4_13);
    const Cell five = CellOf(&a.area, a.raw[5]);
    QCOMPARE(five.row, 1);
    QCOMPARE(five.column, 1);
    QCOMPARE(five.rowSpan, 2);
    QCOMPARE(five.columnSpan, 2);
    QCOMPARE(CellOf(&a.area, a.raw[6]).column, 3);
    QCOMPARE(CellOf(&a.area, a.raw[8]).row, 2);
    QCOMPARE(CellOf(&a.area, a.raw[8]).column, 3);
    QCOMPARE(CellOf(&a.area, a.raw[7]).row, 2);
    QCOMPARE(CellOf(&a.area, a.raw[7]).column, 0);
    for (int i = 13; i < 16; ++i)
        QVERIFY(a.raw[i]->isHidden());
}

void SplitManagerTest::SwitchHidesTheWindowsNotShown()
{
    Area a(16, CInterfaceSplitManager::Split4x4_16);
    QLayout* before = a.area.layout();
    QVERIFY(a.manager.ReDisplay(CInterfaceSplitManager::Split4x4_16));
    QCOMPARE(a.area.layout(), before); // the same type again changes nothing
    QVERIFY(a.manager.ReDisplay(CInterfaceSplitManager::Split2x2_4));
    for (int i = 0; i < 16; ++i)
        QCOMPARE(a.raw[i]->isVisible(), i < 4);
    QCOMPARE(CellOf(&a.area, a.raw[3]).row, 1);
    QCOMPARE(CellOf(&a.area, a.raw[3]).column, 1);
    // An unknown type is refused but remembered: asking again answers true without change.
    QVERIFY(!a.manager.ReDisplay(40));
    QVERIFY(a.manager.ReDisplay(40));
    QVERIFY(a.raw[3]->isVisible());
}

void SplitManagerTest::MaximiseAndBack()
{
    Area a(4, CInterfaceSplitManager::Split2x2_4);
    a.manager.ShowMaximized(a.raw[2]);
    QVERIFY(a.manager.Maximized(a.raw[2]));
    QVERIFY(a.raw[0]->isHidden());
    QCOMPARE(CellOf(&a.area, a.raw[2]).row, 0);
    // The current type while maximised rebuilds the grid.
    QVERIFY(a.manager.ReDisplay(CInterfaceSplitManager::Split2x2_4));
    QVERIFY(!a.manager.Maximized(a.raw[2]));
    QVERIFY(a.raw[0]->isVisible());
    a.manager.ShowMaximized(a.raw[1]);
    a.manager.ShowNormal();
    QCOMPARE(CellOf(&a.area, a.raw[2]).row, 1);
    QVERIFY(a.raw[3]->isVisible());

    Area one(4, CInterfaceSplitManager::Split1x1_1);
    QLayout* before = one.area.layout();
    one.manager.ShowMaximized(one.raw[0]);
    one.manager.ShowNormal();
    QCOMPARE(one.area.layout(), before);
    QVERIFY(!one.manager.Maximized(one.raw[0]));
}

void SplitManagerTest::NeighboursByDirection_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("direction");
    QTest::addColumn<int>("to");
    using S = CInterfaceSplitManager;
    QTest::newRow("2x2 left wraps") << int(S::Split2x2_4) << 0 << int(S::DirLeft) << 3;
    QTest::newRow("2x2 right wraps") << int(S::Split2x2_4) << 3 << int(S::DirRight) << 0;
    QTest::newRow("2x2 up stays") << int(S::Split2x2_4) << 0 << int(S::DirUp) << 0;
    QTest::newRow("2x2 down") << int(S::Split2x2_4) << 0 << int(S::DirDown) << 2;
    QTest::newRow("4x4-13 down into tile") << int(S::Split4x4_13) << 1 << int(S::DirDown) << 5;
    QTest::newRow("4x4-13 up into tile") << int(S::Split4x4_13) << 10 << int(S::DirUp) << 5;
}

void SplitManagerTest::NeighboursByDirection()
{
    QFETCH(int, type);
    QFETCH(int, from);
    QFETCH(int, direction);
    QFETCH(int, to);
    Area a(16, type);
    QCOMPARE(a.manager.GetWidget(a.raw[from], CInterfaceSplitManager::Direction(direction)), a.raw[to]);
}

void SplitManagerTest::SuitableLayoutType_data()
{
    QTest::addColumn<int>("min");
    QTest::addColumn<int>("max");
    QTest::addColumn<int>("type");
    QTest::newRow("5 of 16") << 5 << 16 << 3;
    QTest::newRow("2 of 64") << 2 << 64 << 2;
    QTest::newRow("10 of 64, lower type on a tie") << 10 << 64 << 6;
    QTest::newRow("13 of 64") << 13 << 64 << 7;
    QTest::newRow("17 of 64") << 17 << 64 << 12;
    QTest::newRow("max below min") << 65 << 64 << 0;
    QTest::newRow("no count in range") << 33 << 40 << 0;
}

void SplitManagerTest::SuitableLayoutType()
{
    QFETCH(int, min);
    QFETCH(int, max);
    QFETCH(int, type);
    QCOMPARE(CInterfaceSplitManager::GetSuitableLayoutType(min, max), type);
}

void SplitManagerTest::GroupKeepsALayoutWithAWindowPerCamera_data()
{
    using S = CInterfaceSplitManager;
    QTest::addColumn<int>("current");
    QTest::addColumn<int>("cameras");
    QTest::addColumn<int>("windows");
    QTest::addColumn<int>("type");
    QTest::newRow("13 cameras on 16 windows") << int(S::Split4x4_16) << 13 << 64 << int(S::Split4x4_16);
    QTest::newRow("4 cameras on 64 windows") << int(S::Split8x8_64) << 4 << 64 << int(S::Split8x8_64);
    QTest::newRow("as many cameras as windows") << int(S::Split2x2_4) << 4 << 64 << int(S::Split2x2_4);
    QTest::newRow("6 cameras outgrow 4 windows") << int(S::Split2x2_4) << 6 << 64 << int(S::Split3x3_6);
    QTest::newRow("11 cameras outgrow 9 windows") << int(S::Split3x3_9) << 11 << 64 << int(S::Split4x4_13);
    QTest::newRow("more cameras than the page's windows")
        << int(S::Split4x4_16) << 80 << 32 << int(S::Split7x7_32);
    QTest::newRow("no layout yet") << int(S::SplitNone) << 5 << 64 << int(S::Split3x3_6);
}

void SplitManagerTest::GroupKeepsALayoutWithAWindowPerCamera()
{
    QFETCH(int, current);
    QFETCH(int, cameras);
    QFETCH(int, windows);
    QFETCH(int, type);
    QCOMPARE(CMainViewMulit::LayoutForGroup(current, cameras, windows), type);
}

void SplitManagerTest::MoreCellsThanWindowsStopsPlacing()
{
    Area a(3, CInterfaceSplitManager::Split2x2_4);
    QVERIFY(a.manager.CurrentTemplate());
    for (QWidget* w : a.raw)
        QVERIFY(w->isVisible());
    QCOMPARE(CellOf(&a.area, a.raw[2]).row, 1);
    QCOMPARE(CInterfaceSplitManager::GetSplitTypeByString(QStringLiteral("2x2-3")), 1);
    QCOMPARE(CInterfaceSplitManager::GetWndCountByType(0), 0);
}

int RunToolBarControlsTest(int argc, char** argv);
int RunPictureListTest(int argc, char** argv);
int RunPictureGroupTest(int argc, char** argv);
int RunRecordDayFinderTest(int argc, char** argv);

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    qDizid::SetProgramFont();
    SplitManagerTest layout;
    const int failed = QTest::qExec(&layout, argc, argv);
    return failed + RunToolBarControlsTest(argc, argv) + RunPictureListTest(argc, argv) +
           RunPictureGroupTest(argc, argv) + RunRecordDayFinderTest(argc, argv);
}

#include "SplitManagerTest.moc"
