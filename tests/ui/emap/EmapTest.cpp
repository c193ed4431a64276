// The electronic map over the real core on a fresh database, under Xvfb: the map picture item and
// navigation rectangle, the hot spot and hot region items (limits, delayed saving, alarm texts),
// the page's zoom, pan and thumbnail, editing by drag and drop and through the dialogs with right
// 402, view mode, the stored zoom, broken pictures, the database after a reload, and screenshots of
// a map in view and edit mode (screenshots/emap/).
#include "module/InfoMgr/LocalLogMgr/LocalLogMgr/LocalLogMgr.h"
#include "module/InfoMgr/SystemCfgMgr/SystemCfg/SystemCfgMgr.h"
#include "module/InfoMgr/UserMgr/User/UserMgr.h"
#include "module/Public/StringResource.h"
#include "support/TestDatabase.h"
#include "ui/BusinessRelated/CameraLookups.h"
#include "ui/ElectronicMap/CameraNode.h"
#include "ui/ElectronicMap/EMapAddHotspot.h"
#include "ui/ElectronicMap/EMapAddMap.h"
#include "ui/ElectronicMap/EMapAddRegion.h"
#include "ui/ElectronicMap/EMapAlarm.h"
#include "ui/ElectronicMap/EMapIcon.h"
#include "ui/ElectronicMap/EMapMarkerRules.h"
#include "ui/ElectronicMap/EMapStreamAlarm.h"
#include "ui/ElectronicMap/ElectronicMap.h"
#include "ui/ElectronicMap/EmapPageSetup.h"
#include "ui/ElectronicMap/HotRegionNode.h"
#include "ui/ElectronicMap/MapNode.h"
#include "ui/ElectronicMap/MapRect.h"
#include "ui/models/CoreFixture.h"
#include "ui/models/ModelManager.h"
#include "ui/models/lists/EMapGroupView.h"
#include "ui/models/lists/EmapModel.h"
#include "ui/shell/services/BusinessInterfaceMgr.h"
#include "ui/shell/window/pages/ViewStoregeManager.h"
#include "ui/widgets/base/CutTexts.h"
#include "ui/widgets/dialogs/style/DizidStyle.h"
#include "ui/widgets/views/combo/ComboBox.h"
#include "ui/widgets/views/edit/SearchLineEdit.h"
#include "ui/widgets/views/edit/ValidateLineEdit.h"
#include "ui/widgets/views/view/TableView.h"
#include "ui_EMapAddHotspot.h"
#include "ui_EMapAddRegion.h"
#include "ui_ElectronicMapForm.h"

#include <QApplication>
#include <QComboBox>
#include <QDateTime>
#include <QDir>
#include <QGraphicsScene>
#include <QGraphicsSceneDragDropEvent>
#include <QGraphicsView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMimeData>
#include <QPainter>
#include <QScreen>
#include <QSignalSpy>
#include <QSlider>
#include <QStackedWidget>
#include <QStandardItemModel>
#include <QStyle>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolButton>
#include <QTreeView>
#include <QtTest>

#include <functional>
#include <memory>
#include <thread>
#include <tuple>

#include "support/QtTestMain.h"

using namespace ModelsTest;

namespace
{
using PermissionTypes = Dizid::tagPermissionData::PermissionTypes;

Dizid::CUserMgr& Users()
{
    return *Dizid::CSingleton<Dizid::CUserMgr>::Instance();
}

std::vector<std::string> Query(const std::string& sql)
{
    return DizidTest::QueryColumn(Dizid::g_struStrResource.strDBPath + "ZozAzo.db", sql);
}

// A floor plan: rooms, corridors and labels, size w x h.
QString DrawFloorPlan(const QString& path, int w, int h)
{
    QImage plan(w, h, QImage::Format_RGB32);
    plan.fill(QColor(245, 242, 232));
    QPainter painter(&plan);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QColor(70, 70, 80), 6));
    painter.drawRect(20, 20, w - 40, h - 40);
    painter.setPen(QPen(QColor(90, 90, 100), 3));
    const int cols = 4, rows = 2;
    for (int c = 1; c < cols; ++c)
        painter.drawLine(20 + c * (w - 40) / cols, 20, 20 + c * (w - 40) / cols, h / 2 - 60);
    for (int c = 1; c < cols; ++c)
        painter.drawLine(20 + c * (w - 40) / cols, h / 2 + 60, 20 + c * (w - 40) / cols, h - 20);
    painter.drawLine(20, h / 2 - 60, w - 20, h / 2 - 60);
    painter.drawLine(20, h / 2 + 60, w - 20, h / 2 + 60);
    painter.fillRect(QRect(20, h / 2 - 57, w - 40, 114), QColor(225, 230, 238));
    QFont font;
    font.setPointSize(18);
    painter.setFont(font);
    painter.setPen(QColor(110, 110, 120));
    const char* const rooms[] = {"Office 101", "Office 102", "Server Room", "Store",
                                 "Lobby",      "Meeting",    "Kitchen",     "Archive"};
    for (int r = 0; r < rows; ++r)
    {
        for (int c = 0; c < cols; ++c)
        {
            const QRect room(20 + c * (w - 40) / cols, r == 0 ? 20 : h / 2 + 60, (w - 40) / cols, h / 2 - 80);
            painter.drawText(room, Qt::AlignCenter, QString::fromLatin1(rooms[r * cols + c]));
        }
    }
    painter.drawText(QRect(20, h / 2 - 57, w - 40, 114), Qt::AlignCenter, QStringLiteral("Corridor"));
    painter.end();
    plan.save(path);
    return path;
}

// The page with its dialogs and questions answered by the test.
class CTestPage : public CElectronicMap
{
public:
    explicit CTestPage(EmapModel* model) : CElectronicMap(nullptr, model) {}
    std::function<int(QDialog&)> m_answer = [](QDialog&) { return int(QDialog::Rejected); };
    bool m_bConfirm = true;
    int m_nDialogs = 0;

protected:
    int RunDialog(QDialog& dialog) override
    {
        ++m_nDialogs;
        return m_answer(dialog);
    }
    bool Confirm(const QString& question) override
    {
        m_questions << question;
        return m_bConfirm;
    }

public:
    QStringList m_questions;
};

void SendDrop(QGraphicsScene& scene, QGraphicsItem* item, const QPointF& at, QWidget* source,
              const QByteArray& data, const QString& format = QStringLiteral("Group/StreamMap"))
{
    QMimeData mime;
    mime.setData(format, data);
    QGraphicsSceneDragDropEvent drop(QEvent::GraphicsSceneDrop);
    drop.setMimeData(&mime);
    drop.setPos(at);
    drop.setSource(source);
    drop.setProposedAction(Qt::MoveAction);
    drop.setPossibleActions(Qt::MoveAction);
    scene.sendEvent(item, &drop);
}

// A node's position-save timer (its one single-shot timer).
QTimer* SaveTimer(const QObject* node)
{
    for (QTimer* timer : node->findChildren<QTimer*>(QString(), Qt::FindDirectChildrenOnly))
    {
        if (timer->isSingleShot())
            return timer;
    }
    qFatal("the node has no save timer");
}

// No node of the page waits to write its position.
bool PositionsWritten(const CElectronicMap& page)
{
    for (const CCameraNode* node : page.HotspotNodes())
    {
        if (SaveTimer(node)->isActive())
            return false;
    }
    for (const CHotRegionNode* node : page.HotRegionNodes())
    {
        if (SaveTimer(node)->isActive())
            return false;
    }
    const CEMapNode* navigation = page.NavMapNode();
    return !SaveTimer(page.MapNode())->isActive() &&
           (navigation == nullptr || !SaveTimer(navigation)->isActive());
}

QByteArray Payload(int group, int camera)
{
    QByteArray bytes;
    for (int value : {group, camera})
        for (int i = 0; i < 4; ++i)
            bytes.append(char((value >> (8 * i)) & 0xFF));
    return bytes;
}

// ---- driving the hot spot and hot region dialogs as a user would ----

// The row of the camera with that name under the group.
int RowOfCamera(const QAbstractItemModel& model, const QModelIndex& group, const QString& name)
{
    for (int row = 0; row < model.rowCount(group); ++row)
        if (model.index(row, 0, group).data().toString() == name)
            return row;
    return -1;
}

int RowOf(const CEMapAddMarker& dialog, const QString& text)
{
    const QStandardItemModel* model = dialog.Model();
    for (int row = 0; row < model->rowCount(); ++row)
        if (model->index(row, 0).data().toString() == text)
            return row;
    return -1;
}

QStringList RowTexts(const CEMapAddMarker& dialog)
{
    QStringList texts;
    for (int row = 0; row < dialog.Model()->rowCount(); ++row)
        texts << dialog.Model()->index(row, 0).data().toString();
    return texts;
}

// The cells of the source and name columns that do not show their text whole within the view's
// width (the source cell's text beside its check box).
QStringList ShortenedNames(const CEMapAddMarker& dialog, const QTreeView* table)
{
    QStringList shortened;
    const QFontMetrics metrics(table->font());
    const int box = table->style()->pixelMetric(QStyle::PM_IndicatorWidth, nullptr, table);
    for (int row = 0; row < dialog.Model()->rowCount(); ++row)
        for (int column : {0, 1})
        {
            const QModelIndex index = dialog.Model()->index(row, column);
            const QRect cell = table->visualRect(index);
            const int needed = metrics.horizontalAdvance(index.data().toString()) + (column == 0 ? box : 0);
            if (cell.width() <= needed || cell.right() >= table->viewport()->width())
                shortened << QStringLiteral("%1 (%2 px of %3)")
                                 .arg(index.data().toString())
                                 .arg(cell.width())
                                 .arg(needed);
        }
    return shortened;
}

// A check box toggled without the mouse (the Space key on the current row).
void SetChecked(CEMapAddMarker& dialog, int row, bool checked)
{
    dialog.Model()->setData(dialog.Model()->index(row, 0), int(checked ? Qt::Checked : Qt::Unchecked),
                            Qt::CheckStateRole);
}

int CheckedCount(const CEMapAddMarker& dialog)
{
    int checked = 0;
    for (int row = 0; row < dialog.Model()->rowCount(); ++row)
        checked += dialog.Model()->index(row, 0).data(Qt::CheckStateRole).toInt() == Qt::Checked ? 1 : 0;
    return checked;
}

// Opens the cell's editor in the table, lets `change` work on it and commits it.
template <typename Editor>
void EditCell(CTableView* table, int row, int column, const std::function<void(Editor*)>& change)
{
    const QModelIndex cell = table->model()->index(row, column);
    table->setCurrentIndex(cell);
    table->edit(cell);
    auto* editor = qobject_cast<Editor*>(table->indexWidget(cell));
    QVERIFY(editor != nullptr);
    change(editor);
    emit table->itemDelegate()->commitData(editor);
    emit table->itemDelegate()->closeEditor(editor);
}

void TypeName(CTableView* table, int row, const QString& name)
{
    EditCell<QLineEdit>(table, row, 1, [&](QLineEdit* editor) { editor->setText(name); });
}

void PickColor(CTableView* table, int row, int entry)
{
    EditCell<QComboBox>(table, row, 2, [&](QComboBox* editor) { editor->setCurrentIndex(entry); });
}

// A left click on the row's name in column 0.
void ClickRow(CTableView* table, int row)
{
    const QRect cell = table->visualRect(table->model()->index(row, 0));
    QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, cell.center() + QPoint(cell.width() / 4, 0));
}
} // namespace

class CEmapTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void MapNodeRangeZoomAndDrop();
    void NavRectInsetAndLimit();
    void MarkerLimitsSavingAndIcons();
    void HotSpotAlarmTexts();
    void MarkerNamesKeepWhatTellsThemApart();
    void HotRegionAlarms();
    void PageFormNamesTextsAndStartPage();
    void MarkerColorsAndNamePattern();
    void MarkerConfirmRules_data();
    void MarkerConfirmRules();
    void HotspotDialogAddsSeveralAndModifiesOne();
    void MarkerDialogsShowLongNamesWhole();
    void HotRegionDialogOffersOtherGroupsMaps();
    void HotRegionNeedsAnotherGroupsMap();
    void NewMarkersGoUnderTheViewCentreAndTheLastIsSelected();
    void MapDialogRefusesUnreadablePictures();
    void ZoomPanAndThumbnail();
    void StoredZoomIsShownAsStoredAndKept();
    void BrokenAndMissingPictures();
    void EditingByDropAndDialogsMatchesDatabase();
    void ViewModeAndMissingRightRefuseEdits();
    void AlarmsBlinkHotSpotsAndRegions();
    void HotSpotSearchStepsThroughMatchesAndEnds();
    void TreeItemDecidesWhatTheHotspotKeysActOn();
    void DoubleClickOnThePictureOpensTheMapDialog();
    void RemovedShownGroupGivesWayToTheFirst();
    void GroupMenuFollowsExpandState();
    void TreePanelHandleShowsWhichWayItOpens();
    void StartUpRegistersThePage();
    void IconPickerReportsButtonsAndHidesOutsideItsDialog();
    void Screenshots();

private:
    // Groups: 0 "Office" (4 cameras) with a map, 1 "Warehouse" (2 cameras) with a map, 2 "Yard"
    // (1 camera) without one.
    void BuildSite();
    void LoginAs(const std::string& name);
    std::unique_ptr<CTestPage> OpenPage();
    void ReloadCore();

    QTemporaryDir m_dir;
    QString m_officePlan;
    QString m_warehousePlan;
    std::unique_ptr<CCoreFixture> m_core;
    std::unique_ptr<EmapModel> m_model;
    std::unique_ptr<CBusinessInterfaceMgr> m_notices;
    QStringList m_toasts;
    QStringList m_events; // rows the notices add to the event list
    std::vector<GroupHandle> m_groups;
};

void CEmapTest::IconPickerReportsButtonsAndHidesOutsideItsDialog()
{
    QWidget dialog;
    dialog.setGeometry(100, 100, 300, 200);
    dialog.show();
    CEMapIcon picker(&dialog);
    picker.SetBtnStyle(false);
    QCOMPARE(picker.Button(0)->icon().pixmap(32).toImage(),
             QIcon(CEMapIcon::IconPath(false, 0)).pixmap(32).toImage());
    picker.SetBtnStyle(true);
    QCOMPARE(picker.Button(5)->icon().pixmap(32).toImage(),
             QIcon(QStringLiteral(":/images/eMap/camera_gray.png")).pixmap(32).toImage());
    QVERIFY(!picker.Button(5)->icon().isNull());
    QSignalSpy clicked(&picker, &CEMapIcon::SignalClickedBtn);
    picker.Button(4)->click();
    picker.Button(0)->click();
    QCOMPARE(clicked.size(), 2);
    QCOMPARE(clicked[0].value(0).toInt(), 4);
    QCOMPARE(clicked[1].value(0).toInt(), 0);
    QVERIFY(picker.windowFlags().testFlag(Qt::FramelessWindowHint));

    // Losing activation with the pointer over the dialog keeps it open; elsewhere it hides.
    picker.move(420, 100);
    picker.show();
    QCursor::setPos(dialog.mapToGlobal(QPoint(10, 10)));
    QEvent change(QEvent::ActivationChange);
    QApplication::sendEvent(&picker, &change);
    QVERIFY(picker.isVisible());
    QCursor::setPos(QPoint(900, 700));
    QTRY_COMPARE(QCursor::pos(), QPoint(900, 700));
    QApplication::sendEvent(&picker, &change);
    QVERIFY(!picker.isVisible());
}

void CEmapTest::initTestCase()
{
    QApplication::setStyle(new CDizidStyle);
    qApp->setStyleSheet(DizidStyleSheet());
    m_officePlan = DrawFloorPlan(m_dir.filePath("office.png"), 1600, 1000);
    m_warehousePlan = DrawFloorPlan(m_dir.filePath("warehouse.png"), 500, 300);
}

void CEmapTest::init()
{
    m_core = std::make_unique<CCoreFixture>();
    Dizid::CSingleton<Dizid::CSystemCfgMgr>::Instance()->InitSystemMgr();
    Users().InitUserMgr();
    QVERIFY(Users().RegisterSuperAdmin("root", "rootpw") != nullptr);
    QVERIFY(Users().RegisterUser("op", "oppw12", Dizid::tagUserData::Operator) != nullptr);
    QVERIFY(Users().RegisterUser("admin", "adminpw", Dizid::tagUserData::Administrator) != nullptr);
    m_notices = std::make_unique<CBusinessInterfaceMgr>();
    m_toasts.clear();
    connect(m_notices.get(), &CBusinessInterfaceMgr::SignalShowInformationAtScreenRightBottom, this,
            [this](const QString& text, QPointer<QWidget>, bool) { m_toasts << text; });
    m_events.clear();
    connect(m_notices.get(), &CBusinessInterfaceMgr::SignalAddEvent, this,
            [this](const QString& text, const QDateTime&) { m_events << text; });
    BuildSite();
    LoginAs("root");
}

void CEmapTest::cleanup()
{
    m_model.reset();
    m_notices.reset();
    Dizid::CSingleton<Dizid::CLocalLogMgr>::Instance()->UninitLocalLogMgr();
    Users().UninitUserMgr();
    Dizid::CSingleton<Dizid::CSystemCfgMgr>::Instance()->UninitSystemMgr();
    m_groups.clear();
    m_core.reset();
}

void CEmapTest::BuildSite()
{
    const auto channels = m_core->AddDevice("NVR-Building-A", 8);
    const std::vector<std::pair<const char*, QStringList>> layout = {
        {"Office", {"Main Entrance", "Reception", "Server Room", "Back Door"}},
        {"Warehouse", {"Loading Dock", "Aisle 4"}},
        {"Yard", {"Gate"}}};
    std::size_t next = 0;
    for (const auto& [name, cameras] : layout)
    {
        const GroupHandle group = CCoreFixture::AddGroup(name, {});
        for (const QString& camera : cameras)
            group->CreateStream(channels[next++], 1000)->SetName(camera.toStdString());
        m_groups.push_back(group);
    }
    Emaps().CreateEmap(m_groups[0], m_officePlan.toStdString())->SetName("Office floor");
    Emaps().CreateEmap(m_groups[1], m_warehousePlan.toStdString())->SetName("Warehouse floor");
    m_model = std::make_unique<EmapModel>();
}

void CEmapTest::LoginAs(const std::string& name)
{
    QVERIFY(Users().Login(name, name == "root" ? "rootpw" : name == "admin" ? "adminpw" : "oppw12"));
}

std::unique_ptr<CTestPage> CEmapTest::OpenPage()
{
    auto page = std::make_unique<CTestPage>(m_model.get());
    page->resize(1280, 800);
    page->show();
    return page;
}

// Forgets the core's maps and groups and reads them again from the database.
void CEmapTest::ReloadCore()
{
    m_model.reset();
    Emaps().ClearWithoutDB();
    Groups().ClearWithoutDB();
    Groups().InitGroupMgr();
    Emaps().InitEmapMgr();
    m_model = std::make_unique<EmapModel>();
}

// ---- scene items ----

void CEmapTest::MapNodeRangeZoomAndDrop()
{
    QPixmap picture(400, 300);
    picture.fill(Qt::white);
    QGraphicsScene scene;
    auto* node = new CEMapNode(picture);
    scene.addItem(node);
    QCOMPARE(node->boundingRect(), QRectF(0, 0, 400, 300));
    QVERIFY(!node->SetMoveRange(10, 0, 5, 100));
    node->setPos(500, 500);
    QCOMPARE(node->pos(), QPointF(500, 500));
    QVERIFY(node->SetMoveRange(-200, -100, 0, 0));
    QSignalSpy moved(node, &CEMapNode::PosChanged);
    node->setPos(50, -300);
    QCOMPARE(node->pos(), QPointF(0, -100));
    QCOMPARE(moved.count(), 1);
    node->SetNewPos(false, -20, -20);
    QCOMPARE(moved.count(), 1);

    QSignalSpy sized(node, &CEMapNode::SizeChanged);
    QVERIFY(!node->SetZoomRatio(0));
    QCOMPARE(sized.count(), 0);
    QVERIFY(node->SetZoomRatio(1.5));
    QCOMPARE(node->scale(), 1.5);

    QSignalSpy dropped(node, &CEMapNode::DropSig);
    CEMapGroupView tree;
    QLabel stranger;
    SendDrop(scene, node, QPointF(10.9, 20.7), &tree, Payload(1, 3));
    SendDrop(scene, node, QPointF(5, 5), nullptr, Payload(1, 3));
    SendDrop(scene, node, QPointF(5, 5), &stranger, Payload(1, 3));
    SendDrop(scene, node, QPointF(5, 5), &tree, Payload(1, 3), QStringLiteral("text/plain"));
    QCOMPARE(dropped.count(), 1);
    QCOMPARE(dropped[0], (QVariantList{1, 3, 10, 20}));
    SendDrop(scene, node, QPointF(7, 8), &tree, QByteArray("\x02\x00\x00\x00\x05", 5));
    QCOMPARE(dropped.last(), (QVariantList{2, -1, 7, 8}));

    // Written once the moves rested, only while allowed.
    QSignalSpy written(node, &CEMapNode::WriteMapPosToDB);
    QSignalSpy rested(SaveTimer(node), &QTimer::timeout);
    node->setPos(-30, -30);
    QVERIFY(rested.wait());
    QCOMPARE(written.count(), 0);
    node->m_bAllowSavePos = true;
    node->setPos(-40, -50);
    QTRY_COMPARE(written.count(), 1);
    QCOMPARE(written[0], (QVariantList{-40.0, -50.0}));
}

void CEmapTest::NavRectInsetAndLimit()
{
    QPixmap picture(206, 170);
    QGraphicsScene scene;
    auto* thumb = new CEMapNode(picture);
    scene.addItem(thumb);
    auto* rect = new CEMapRect(thumb);
    rect->SetNewRect(0, 0, 3, 50);
    QCOMPARE(rect->rect(), QRectF(2, 2, 4, 46));
    QVERIFY(!rect->SetMoveRange(5, 0, 1, 0));
    rect->SetNewRect(0, 0, 100, 80);
    QCOMPARE(rect->boundingRect(), QRectF(0, 0, 100, 80));
    rect->setPos(500, -40);
    QCOMPARE(rect->pos(), QPointF(106, 0));
}

void CEmapTest::MarkerLimitsSavingAndIcons()
{
    QPixmap picture(1000, 800);
    QGraphicsScene scene;
    auto* map = new CEMapNode(picture);
    scene.addItem(map);
    auto* spot = new CCameraNode(nullptr, map);
    spot->SetHotspotListNO(4);
    spot->SetHotspotListNO(-5);
    QCOMPARE(spot->GetHotspotListNO(), 4);
    QCOMPARE(CCameraNode::GetIconPath(6), QStringLiteral(":/images/eMap/camera.png"));
    QCOMPARE(CCameraNode::GetIconPath(-1), QStringLiteral(":/images/eMap/camera.png"));
    QCOMPARE(CCameraNode::GetIconPath(3), QStringLiteral(":/images/eMap/camera_blue.png"));
    QCOMPARE(CHotRegionNode::GetIconPath(7), QStringLiteral(":/images/eMap/map-link.png"));
    for (int i = 0; i < 6; ++i)
    {
        QVERIFY2(!QPixmap(CCameraNode::GetIconPath(i)).isNull(), qPrintable(CCameraNode::GetIconPath(i)));
        QVERIFY2(!QPixmap(CHotRegionNode::GetIconPath(i)).isNull(),
                 qPrintable(CHotRegionNode::GetIconPath(i)));
    }

    // The centre stays on the picture at any zoom.
    spot->setPos(5000, -5000);
    QCOMPARE(spot->pos(), QPointF(1000 - 45, -40));
    map->SetZoomRatio(0.5);
    spot->setPos(-1000, 5000);
    QCOMPARE(spot->pos(), QPointF(-90, 800 - 80));

    // The centre keeps its place on the picture across a zoom.
    connect(map, &CEMapNode::SizeChanged, spot, &CMarkerNode::ParentItemSizeChanged);
    map->SetZoomRatio(1.0);
    spot->setPos(455, 360);
    map->SetZoomRatio(2.0);
    QCOMPARE(spot->pos(), QPointF(500 - 22.5, 400 - 20));

    // Three moves, each once half the delay has passed: each starts the delay again, and one
    // write of the last place follows the last; nothing while not allowed.
    QSignalSpy written(spot, &CCameraNode::WriteCameraPosToDB);
    QTimer* saveTimer = SaveTimer(spot);
    QSignalSpy rested(saveTimer, &QTimer::timeout);
    spot->m_bAllowSavePos = true;
    for (int x : {100, 110, 120})
    {
        const int left = saveTimer->isActive() ? saveTimer->remainingTime() : 0;
        spot->setPos(x, 50);
        QVERIFY(saveTimer->remainingTime() >= left);
        QTRY_VERIFY(saveTimer->remainingTime() < saveTimer->interval() / 2);
        QCOMPARE(written.count(), 0);
    }
    QVERIFY(rested.wait());
    QCOMPARE(written.count(), 1);
    QCOMPARE(written[0], (QVariantList{4, 120.0, 50.0}));
    spot->m_bAllowSavePos = false;
    spot->setPos(130, 50);
    QVERIFY(rested.wait());
    QCOMPARE(written.count(), 1);
    QCOMPARE(spot->GetAlarmEntries().size(), 0);
}

void CEmapTest::HotSpotAlarmTexts()
{
    QGraphicsScene scene;
    auto* map = new CEMapNode(QPixmap(300, 300));
    scene.addItem(map);
    auto* spot = new CCameraNode(nullptr, map);
    for (const char* text : {"Motion 1", "Motion 2", "Video loss", "Motion 3"})
        spot->InsertAlarmInfo(QString::fromLatin1(text));
    QCOMPARE(spot->GetAlarmEntries(), (QStringList{"Motion 3", "Video loss", "Motion 2"}));
    QVERIFY(spot->IsAlarm());
    QVERIFY(spot->IsBlinking());
    spot->SetAlarmInfo({"A", "B"});
    QCOMPARE(spot->GetAlarmEntries(), (QStringList{"B", "A", ""}));
    spot->SetAlarmInfo({});
    QVERIFY(!spot->IsAlarm());
    QVERIFY(!spot->IsBlinking());
    QVERIFY(spot->ClickInAlarmArea(QPointF(67, 0)));
    QVERIFY(spot->ClickInAlarmArea(QPointF(88.9, 19.5)));
    QVERIFY(!spot->ClickInAlarmArea(QPointF(89, 10)));
    QVERIFY(!spot->ClickInAlarmArea(QPointF(66.9, 10)));
    spot->InsertAlarmInfo(QStringLiteral("Alarm input 2"));
    spot->Clear();
    QVERIFY(!spot->IsAlarm());
    QVERIFY(!spot->isVisible());
    QCOMPARE(spot->GetAlarmEntries(), (QStringList{"", "", ""}));
}

// The name band of a marker as the map paints it.
static QImage NameBand(CMarkerNode& node)
{
    QImage image(90, 80, QImage::Format_ARGB32);
    image.fill(Qt::black);
    QPainter painter(&image);
    node.paint(&painter, nullptr, nullptr);
    painter.end();
    return image.copy(0, 60, 90, 20);
}

// The cameras of one device are named "<device>_<camera>": with a long device name their hot
// spots still read apart, and each reads whole in its tip.
void CEmapTest::MarkerNamesKeepWhatTellsThemApart()
{
    QGraphicsScene scene;
    auto* map = new CEMapNode(QPixmap(300, 300));
    scene.addItem(map);
    const QString first = QStringLiteral("Warehouse North Entrance_Camera01");
    const QString second = QStringLiteral("Warehouse North Entrance_Camera02");
    auto* one = new CCameraNode(nullptr, map);
    auto* two = new CCameraNode(nullptr, map);
    one->SetCameraText(first);
    two->SetCameraText(second);
    QVERIFY(NameBand(*one) != NameBand(*two));
    QCOMPARE(one->toolTip(), first);

    QFont font;
    font.setWeight(QFont::Bold);
    font.setPointSize(11);
    const QFontMetrics metrics(font);
    const QString shown = qDizid::MarkerLabel(first, metrics, 90);
    QVERIFY2(shown.startsWith(QLatin1Char('W')) && shown.endsWith(QLatin1String("01")) &&
                 shown.contains(QChar(0x2026)),
             qPrintable(shown));
    QVERIFY(metrics.horizontalAdvance(shown) <= 90);
    QVERIFY(qDizid::MarkerLabel(second, metrics, 90) != shown);
    QCOMPARE(qDizid::MarkerLabel(QStringLiteral("Gate"), metrics, 90), QStringLiteral("Gate"));
}

void CEmapTest::HotRegionAlarms()
{
    QGraphicsScene scene;
    auto* map = new CEMapNode(QPixmap(300, 300));
    scene.addItem(map);
    auto* region = new CHotRegionNode(nullptr, map);
    QCOMPARE(region->GetHotRegionText(), QStringLiteral("HotRegion 01"));
    QCOMPARE(region->GetAssociatedEMapLSH(), 0u);
    region->SetAlarm(11, QStringLiteral("Dock"));
    region->SetAlarm(12, QStringLiteral("Aisle"));
    region->SetAlarm(11, QStringLiteral("Dock again"));
    QCOMPARE(region->GetAlarmEntries(), (QStringList{"Aisle  Alarm", "Dock  Alarm", ""}));
    region->SetAlarm(13, QStringLiteral("Gate"));
    region->SetAlarm(14, QStringLiteral("Roof"));
    QCOMPARE(region->GetAlarmEntries(), (QStringList{"Roof  Alarm", "Gate  Alarm", "Aisle  Alarm"}));
    QVERIFY(region->IsBlinking());
    for (unsigned int key : {11u, 12u, 13u})
        region->StopAlarm(key, QString());
    QVERIFY(region->IsAlarm());
    region->StopAlarm(14, QString());
    QVERIFY(!region->IsAlarm());
    QVERIFY(!region->IsBlinking());
    region->SetAlarmedHotSpots({{7u, QStringLiteral("B")}, {3u, QStringLiteral("A")}});
    QCOMPARE(region->GetAlarmEntries(), (QStringList{"A  Alarm", "B  Alarm", "               "}));
    QVERIFY(region->IsBlinking());
}

// ---- dialogs ----

void CEmapTest::PageFormNamesTextsAndStartPage()
{
    QFrame frame;
    DizidUiForMac::Ui_CElectronicMapClass form;
    form.setupUi(&frame);
    QCOMPARE(frame.objectName(), QStringLiteral("DizidUiForMac__CElectronicMapClass"));
    QCOMPARE(frame.windowTitle(), QStringLiteral("CElectronicMap"));
    QCOMPARE(form.m_pStackedWidget->currentWidget(), form.m_pPageAddMap);
    QVERIFY(form.m_pBtnAddMap->isVisibleTo(&frame));
    QVERIFY(form.m_pLabelWarnInfo->isVisibleTo(&frame));
    QCOMPARE(form.m_pBtnAddMap->text(), QStringLiteral("Add a map"));
    QCOMPARE(form.m_pBtnViewMap->text(), QStringLiteral("Map View"));
    QCOMPARE(form.m_pBtnEditEMap->text(), QStringLiteral("Edit Map"));
    const std::vector<std::pair<QToolButton*, const char*>> tips = {
        {form.m_pBtnModifyMap, "Modify Emap"},
        {form.m_pBtnRemoveMap, "Remove Emap"},
        {form.m_pBtnAddCamera, "Add Camera"},
        {form.m_pBtnModifyCamera, "Modify Camera"},
        {form.m_pRemoveHotspot, "Remove Camera"},
        {form.m_pBtnAddHotRegion, "Add HotRegion"},
        {form.m_pBtnModifyRegion, "Modify HotRegion"},
        {form.m_pBtnRemoveRegion, "Remove HotRegion"},
        {form.m_BtnParentMap, "Return to Parent Map"},
        {form.m_pBtnClearAlarm, "Clear Alarm"},
        {form.m_BtnParentViewMap, "Return to Parent Map"}};
    for (const auto& [button, tip] : tips)
    {
        QCOMPARE(button->toolTip(), QString::fromLatin1(tip));
        QVERIFY(button->text().isEmpty());
        QVERIFY2(!button->icon().isNull(), tip);
        QCOMPARE(button->iconSize(), QSize(32, 32));
        QCOMPARE(button->objectName().isEmpty(), false);
    }
    // Every widget carries its member name; the pad's centre has the pad's look and no icon.
    for (QWidget* widget : std::initializer_list<QWidget*>{
             form.m_pGroupsTree, form.m_pViewMap, form.m_pSliderMapSize, form.m_pFrameMapBottom,
             form.m_pSearchLineEdit, form.m_pBtnMiddle, form.m_pViewNavigationMap})
        QVERIFY(frame.findChild<QWidget*>(widget->objectName()) == widget);
    QVERIFY(form.m_pBtnMiddle->icon().isNull());
    QCOMPARE(form.m_pBtnMiddle->styleSheet(), form.m_pBtnMapUp->styleSheet());
    QVERIFY(form.m_pBtnMapUp->autoRepeat());
    QCOMPARE(form.m_pBtnMapUp->autoRepeatDelay(), 300);
    QCOMPARE(form.m_pBtnMapUp->autoRepeatInterval(), 25);
    QCOMPARE(form.m_pBtnMapReduce->geometry(), QRect(53, 262, 23, 24));
    QCOMPARE(form.m_pViewNavigationMap->size(), QSize(206, 170));
    QCOMPARE(form.frameBottom->maximumHeight(), 56);
    QCOMPARE(form.m_pFrameAlarm->parentWidget(), form.m_pFrameAddMap); // until the page moves it
}

void CEmapTest::MarkerColorsAndNamePattern()
{
    const std::vector<std::pair<const char*, QColor>> expected = {
        {"Green", {146, 189, 86}},  {"White", {240, 240, 240}}, {"Red", {240, 60, 60}},
        {"Yellow", {250, 250, 70}}, {"Gray", {140, 140, 140}},  {"Blue", {55, 85, 240}},
        {"Black", {50, 50, 50}}};
    for (int index = 0; index < qDizid::kEmapColorCount; ++index)
    {
        const qDizid::tagEmapColorEntry& entry = qDizid::EmapColorEntry(index);
        QCOMPARE(QString::fromLatin1(entry.name), QString::fromLatin1(expected[std::size_t(index)].first));
        QCOMPARE(entry.color, expected[std::size_t(index)].second);
        QVERIFY2(!QPixmap(QString::fromLatin1(entry.image)).isNull(), entry.image);
        // Both ways of the conversion agree.
        QColor color;
        int back = -1;
        qDizid::SelectColor(index, color, true);
        qDizid::SelectColor(back, color, false);
        QCOMPARE(back, index);
    }
    // Outside the list: Green both ways; the alpha counts.
    for (int outside : {-1, 7, 100})
    {
        QColor color;
        qDizid::SelectColor(outside, color, true);
        QCOMPARE(color, QColor(146, 189, 86));
    }
    for (const QColor& unknown : {QColor(1, 2, 3), QColor(240, 60, 60, 128), QColor()})
    {
        int index = -1;
        QColor copy = unknown;
        qDizid::SelectColor(index, copy, false);
        QCOMPARE(index, 0);
    }

    const QRegularExpression refused = qDizid::EmapNameRefusedPattern();
    for (const char* bad : {"a\\b", "a/b", "c:", "*", "what?", "say \"hi\"", "<", ">", "a|b"})
        QVERIFY2(refused.match(QString::fromUtf8(bad)).hasMatch(), bad);
    for (const char* good : {"Front door", "Lobby-2 (east)", "Caf\u00e9 #1", "O'Brien"})
        QVERIFY2(!refused.match(QString::fromUtf8(good)).hasMatch(), good);
}

void CEmapTest::MarkerConfirmRules_data()
{
    QTest::addColumn<bool>("modify");
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("checked");
    QTest::addColumn<int>("verdict");
    using V = qDizid::EmapConfirm;
    QTest::newRow("add, none checked") << false << QString() << 0 << int(V::Accept);
    QTest::newRow("add, several checked") << false << QString() << 3 << int(V::Accept);
    QTest::newRow("modify, one row") << true << "Gate" << 1 << int(V::Accept);
    QTest::newRow("modify, blanks around the name") << true << "  Gate " << 1 << int(V::Accept);
    QTest::newRow("modify, blank name") << true << "   " << 1 << int(V::NameEmpty);
    QTest::newRow("modify, no row") << true << "Gate" << 0 << int(V::NeedOneRow);
    QTest::newRow("modify, two rows") << true << "Gate" << 2 << int(V::NeedOneRow);
}

void CEmapTest::MarkerConfirmRules()
{
    QFETCH(bool, modify);
    QFETCH(QString, name);
    QFETCH(int, checked);
    QFETCH(int, verdict);
    QCOMPARE(int(qDizid::CheckEmapConfirm(modify, name, checked)), verdict);
}

void CEmapTest::HotspotDialogAddsSeveralAndModifiesOne()
{
    auto page = OpenPage();
    QVERIFY(QTest::qWaitForWindowExposed(page.get()));
    page->SelectGroup(m_model->index(0, 0));
    page->Ui().m_pBtnEditEMap->click();

    // Add: three of the four office cameras, each with its own name and colour.
    page->m_answer = [](QDialog& shown)
    {
        auto& dialog = dynamic_cast<CEMapAddHotspot&>(shown);
        auto& form = dialog.Form();
        [&]
        {
            QCOMPARE(dialog.GetTitle(), QStringLiteral("Add Hotspot"));
            QCOMPARE(RowTexts(dialog),
                     (QStringList{"Main Entrance", "Reception", "Server Room", "Back Door"}));
            QVERIFY(!form.m_pEditHotspotName->isVisibleTo(&dialog));
            QVERIFY(!form.m_pcomboBoxColor->isVisibleTo(&dialog));
            QVERIFY(!form.m_pBtnHotspotIcon->isVisibleTo(&dialog));
            QCOMPARE(dialog.Model()->index(2, 2).data().toString(), QStringLiteral("  Green"));
            CTableView* table = form.m_pTableCameras;
            TypeName(table, 0, QStringLiteral("  Lobby  "));
            PickColor(table, 0, 5);
            TypeName(table, 2, QStringLiteral("   ")); // blanks only: the cell takes its old name back
            PickColor(table, 2, 2);
            PickColor(table, 3, 6);
            QCOMPARE(dialog.Model()->index(2, 1).data().toString(), QStringLiteral("Server Room"));
            QCOMPARE(dialog.Model()->index(0, 2).data().toString(), QStringLiteral("  Blue"));
            for (int row : {0, 2, 3})
                SetChecked(dialog, row, true);
        }();
        dialog.OnClickedOKBtn();
        return dialog.result();
    };
    page->Ui().m_pBtnAddCamera->click();
    QCOMPARE(page->HotspotCount(), 3);
    QCOMPARE(
        Query("SELECT Name || '/' || (Color & 16777215) FROM TInfo_HotSpot ORDER BY Name"),
        (std::vector<std::string>{"  Lobby  /" + std::to_string(QColor(55, 85, 240).rgb() & 0xFFFFFFu),
                                  "Back Door/" + std::to_string(QColor(50, 50, 50).rgb() & 0xFFFFFFu),
                                  "Server Room/" + std::to_string(QColor(240, 60, 60).rgb() & 0xFFFFFFu)}));

    // Another add offers only the camera left; with none left the page does not run the dialog.
    page->m_answer = [](QDialog& shown)
    {
        auto& dialog = dynamic_cast<CEMapAddHotspot&>(shown);
        [&] { QCOMPARE(RowTexts(dialog), QStringList{"Reception"}); }();
        dialog.OnClickedOKBtn(); // nothing checked: accepted, nothing made
        return dialog.result();
    };
    page->m_nDialogs = 0;
    page->Ui().m_pBtnAddCamera->click();
    QCOMPARE(page->m_nDialogs, 1);
    QCOMPARE(page->HotspotCount(), 3);

    // Modify the red one: one column, its camera checked alone, the fields shown; the colour and
    // name previewed on the map at once, and refused counts and names keep the dialog open.
    int red = -1;
    for (int i = 0; i < page->HotspotCount(); ++i)
        if (page->HotspotNodes()[i]->GetCameraText() == QStringLiteral("Server Room"))
            red = i;
    QVERIFY(red >= 0);
    CCameraNode* node = page->HotspotNodes()[red];
    page->HotspotClicked(red, false);
    page->m_answer = [node](QDialog& shown)
    {
        auto& dialog = dynamic_cast<CEMapAddHotspot&>(shown);
        auto& form = dialog.Form();
        [&]
        {
            QVERIFY(dialog.IsModify());
            QCOMPARE(RowTexts(dialog), (QStringList{"Reception", "Server Room"}));
            // Beside the item: at its right edge, or left of it when the screen would cut it.
            QPointF corner;
            int itemWidth = 0, itemHeight = 0;
            node->GetHotspotRect(corner, itemWidth, itemHeight);
            const QRect screen = dialog.screen()->geometry();
            const bool fitsRight = corner.x() + dialog.width() <= screen.width();
            QCOMPARE(dialog.x(), fitsRight ? int(corner.x()) : int(corner.x() - itemWidth - dialog.width()));
            QVERIFY(dialog.x() + dialog.width() <= screen.width());
            QVERIFY(form.m_pTableCameras->isColumnHidden(1));
            QVERIFY(form.m_pTableCameras->isColumnHidden(2));
            QVERIFY(form.m_pTableCameras->header()->isHidden());
            QVERIFY(form.m_pEditHotspotName->isVisibleTo(&dialog));
            QVERIFY(!form.m_pBtnHotspotIcon->isVisibleTo(&dialog));
            QCOMPARE(form.m_pEditHotspotName->text(), QStringLiteral("Server Room"));
            QCOMPARE(form.m_pcomboBoxColor->currentIndex(), 2);
            QCOMPARE(CheckedCount(dialog), 1);
            QCOMPARE(dialog.Model()->index(1, 0).data(Qt::CheckStateRole).toInt(), int(Qt::Checked));

            form.m_pcomboBoxColor->setCurrentIndex(3);
            QCOMPARE(node->GetBkColor(), QColor(250, 250, 70));
            form.m_pEditHotspotName->setText(QStringLiteral("Racks"));
            QCOMPARE(node->GetCameraText(), QStringLiteral("Racks"));

            // A click moves the check and the camera's name into the field.
            dialog.show();
            QVERIFY(QTest::qWaitForWindowExposed(&dialog));
            ClickRow(form.m_pTableCameras, 0);
            QCOMPARE(CheckedCount(dialog), 1);
            QCOMPARE(form.m_pEditHotspotName->text(), QStringLiteral("Reception"));
            // The keyboard too keeps one row checked; none checked is refused.
            SetChecked(dialog, 1, true);
            QCOMPARE(CheckedCount(dialog), 1);
            QCOMPARE(dialog.Model()->index(1, 0).data(Qt::CheckStateRole).toInt(), int(Qt::Checked));
            SetChecked(dialog, 1, false);
            QCOMPARE(CheckedCount(dialog), 0);
            dialog.OnClickedOKBtn();
            QCOMPARE(dialog.result(), int(QDialog::Rejected));
            SetChecked(dialog, 1, true);
            form.m_pEditHotspotName->setText(QStringLiteral("   "));
            dialog.OnClickedOKBtn();
            QCOMPARE(dialog.result(), int(QDialog::Rejected));
        }();
        return int(QDialog::Rejected);
    };
    page->Ui().m_pBtnModifyCamera->click();
    // Cancelled: the preview is undone and nothing is written.
    QCOMPARE(node->GetBkColor(), QColor(240, 60, 60));
    QCOMPARE(node->GetCameraText(), QStringLiteral("Server Room"));
    QCOMPARE(Query("SELECT COUNT(*) FROM TInfo_HotSpot WHERE Name='Server Room'"),
             std::vector<std::string>{"1"});

    page->HotspotClicked(red, false);
    page->m_answer = [](QDialog& shown)
    {
        auto& dialog = dynamic_cast<CEMapAddHotspot&>(shown);
        dialog.Form().m_pcomboBoxColor->setCurrentIndex(1);
        dialog.Form().m_pEditHotspotName->setText(QStringLiteral(" Racks "));
        dialog.OnClickedOKBtn();
        [&] { QCOMPARE(dialog.GetHotspotName(), QStringLiteral(" Racks ")); }();
        return dialog.result();
    };
    page->Ui().m_pBtnModifyCamera->click();
    QCOMPARE(Query("SELECT Name || '/' || (Color & 16777215) FROM TInfo_HotSpot WHERE Name LIKE '%Racks%'"),
             std::vector<std::string>{" Racks /" + std::to_string(QColor(240, 240, 240).rgb() & 0xFFFFFFu)});
    // The modified hot spot stays selected after the map is drawn again.
    QCOMPARE(page->SelectedHotspots().size(), std::size_t(1));
    QCOMPARE(page->HotspotNodes()[page->SelectedHotspots().begin()->first]->GetCameraText(),
             QStringLiteral(" Racks "));

    // Every camera placed: the page tells so and runs no dialog.
    page->m_nDialogs = 0;
    QVERIFY(m_model->CreateHotspot(m_model->index(2, 0, m_model->index(0, 0)), QStringLiteral("Reception"), 5,
                                   5, QColor(146, 189, 86), 0));
    page->Ui().m_pBtnAddCamera->click();
    QCOMPARE(page->m_nDialogs, 0);
    QVERIFY(
        m_toasts.contains(QStringLiteral("There is no camera, or all cameras connected with the hotspots.")));
    QVERIFY(!m_events.contains(
        QStringLiteral("There is no camera, or all cameras connected with the hotspots.")));
}

void CEmapTest::MarkerDialogsShowLongNamesWhole()
{
    // Device-made camera names and long map names: the columns take their texts and the dialog
    // widens for the row instead of shortening a name that the screen has room for.
    CCoreFixture::Streams(m_groups[0])[0]->SetName("dvr1_ZeroCamera_Main Entrance 01");
    std::vector<Dizid::CHandle<Dizid::CEmap>> maps;
    Emaps().GetAllEmaps(maps);
    QCOMPARE(maps.size(), std::size_t(2));
    maps[1]->SetName("Warehouse floor, loading bays and cold store"); // the second group's map
    m_model = std::make_unique<EmapModel>();
    QModelIndex officeGroup = m_model->index(0, 0);

    CEMapAddHotspot spots(nullptr);
    QVERIFY(spots.AddCamerasToTable(m_model.get(), officeGroup, officeGroup));
    CEMapAddRegion regions(nullptr);
    QVERIFY(regions.AddMapsToTable(m_model.get(), officeGroup, QString()));
    const std::vector<std::tuple<CEMapAddMarker*, QTreeView*, QString>> dialogs = {
        {&spots, spots.Form().m_pTableCameras, QStringLiteral("dvr1_ZeroCamera_Main Entrance 01")},
        {&regions, regions.Form().m_pTableMaps,
         QStringLiteral("Warehouse floor, loading bays and cold store")}};
    for (const auto& [dialog, table, longName] : dialogs)
    {
        dialog->show();
        QVERIFY(QTest::qWaitForWindowExposed(dialog));
        QVERIFY(RowTexts(*dialog).contains(longName));
        const QStringList shortened = ShortenedNames(*dialog, table);
        QVERIFY2(shortened.isEmpty(), qPrintable(shortened.join(QStringLiteral(" ; "))));
        const QStringList cuts = qDizid::CutTexts(dialog);
        QVERIFY2(cuts.isEmpty(), qPrintable(cuts.join(QStringLiteral(" ; "))));
        QVERIFY(dialog->frameGeometry().width() <= dialog->screen()->availableGeometry().width());
    }
}

void CEmapTest::HotRegionDialogOffersOtherGroupsMaps()
{
    QModelIndex office = m_model->index(0, 0);
    QModelIndex warehouse = m_model->index(1, 0);
    {
        // The own map and a group without a map are never offered.
        CEMapAddRegion dialog(nullptr);
        QVERIFY(dialog.AddMapsToTable(m_model.get(), office, QString()));
        QCOMPARE(RowTexts(dialog), QStringList{"Warehouse floor"});
        QCOMPARE(dialog.Model()->index(0, 0).data(33).toUInt(),
                 m_model->GetMapLSHByIndex(m_model->index(0, 0, warehouse)));
        QCOMPARE(dialog.Model()->headerData(2, Qt::Horizontal).toString(), QStringLiteral("HotRegion Color"));
        dialog.OnClickedOKBtn();
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        QVERIFY(dialog.m_mapAddHotregion.empty());
    }
    QVERIFY(m_model->CreateHotRegion(office, m_model->index(0, 0, warehouse), QStringLiteral("To warehouse"),
                                     10, 10, QColor(55, 85, 240), 0));
    {
        CEMapAddRegion dialog(nullptr);
        QVERIFY(!dialog.AddMapsToTable(m_model.get(), office, QString()));
        QVERIFY(!dialog.AddMapsToTable(m_model.get(), office, QStringLiteral("Another map")));
    }
    CEMapAddRegion dialog(nullptr);
    QVERIFY(dialog.AddMapsToTable(m_model.get(), office, QStringLiteral("Warehouse floor")));
    QVERIFY(dialog.AddMapsToTable(m_model.get(), warehouse, QString()));
    QCOMPARE(RowTexts(dialog), (QStringList{"Warehouse floor", "Office floor"}));
    dialog.SetModifyHotRegion(QStringLiteral("No such map"), QStringLiteral("x"));
    QVERIFY(!dialog.IsModify());
    QSignalSpy colours(&dialog, &CEMapAddRegion::SignalHotRegionColorChange);
    dialog.Form().m_pComboBoxColor->setCurrentIndex(4); // add mode: no preview
    QCOMPARE(colours.count(), 0);
    dialog.SetColorAndIcon(QColor(1, 2, 3), 0);
    QCOMPARE(dialog.Form().m_pComboBoxColor->currentIndex(), 0);
    QCOMPARE(dialog.GetHotRegionColor(), QColor(146, 189, 86)); // the box moved from Gray to Green
    dialog.SetColorAndIcon(QColor(7, 8, 9), 0);
    QCOMPARE(dialog.GetHotRegionColor(), QColor(7, 8, 9)); // box already at Green: the colour is kept
    dialog.SetModifyHotRegion(QStringLiteral("Warehouse floor"), QStringLiteral("To warehouse"));
    QVERIFY(dialog.IsModify());
    QCOMPARE(dialog.GetHotRegionName(), QStringLiteral("To warehouse"));
    QCOMPARE(CheckedCount(dialog), 1);
    dialog.Form().m_pComboBoxColor->setCurrentIndex(5);
    QCOMPARE(colours.count(), 1);
    QCOMPARE(colours[0][0].value<QColor>(), QColor(55, 85, 240));
    SetChecked(dialog, 1, true);
    dialog.ClickedOKBtn();
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    QCOMPARE(dialog.m_mapAddHotregion.size(), std::size_t(1));
    QCOMPARE(dialog.m_mapAddHotregion.begin()->second.strName, QStringLiteral("Office floor"));
    QCOMPARE(dialog.m_mapAddHotregion.begin()->second.iIconIndex, 0);
}

void CEmapTest::NewMarkersGoUnderTheViewCentreAndTheLastIsSelected()
{
    auto page = OpenPage();
    QVERIFY(QTest::qWaitForWindowExposed(page.get()));
    auto& ui = page->Ui();
    page->SelectGroup(m_model->index(0, 0));
    ui.m_pBtnEditEMap->click();
    // The map panned so that the picture point under the view's centre is (700, 400) at 1.0.
    ui.m_pSliderMapSize->setValue(50);
    const QSize view = ui.m_pViewMap->size();
    page->SetMapItemPos(true, view.width() / 2 - 700, view.height() / 2 - 400);
    QCOMPARE(page->MapNode()->pos(), QPointF(view.width() / 2 - 700, view.height() / 2 - 400));

    // Three cameras at once: all on one point, 45 left of and 50 above the centre's picture point;
    // the hot spot of the camera last in the dialog's order is selected, in the tree too.
    page->m_answer = [](QDialog& shown)
    {
        auto& dialog = dynamic_cast<CEMapAddHotspot&>(shown);
        for (const char* camera : {"Back Door", "Main Entrance", "Reception"})
            SetChecked(dialog, RowOf(dialog, camera), true);
        dialog.OnClickedOKBtn();
        return dialog.result();
    };
    ui.m_pBtnAddCamera->click();
    QCOMPARE(page->HotspotCount(), 3);
    QCOMPARE(Query("SELECT DISTINCT XPos || ',' || YPos FROM TInfo_HotSpot"),
             std::vector<std::string>{"655,350"});
    const QModelIndex office = m_model->index(0, 0);
    QString last;
    unsigned int lastLSH = 0;
    for (const char* camera : {"Back Door", "Main Entrance", "Reception"})
    {
        const QModelIndex row = m_model->index(RowOfCamera(*m_model, office, camera), 0, office);
        if (m_model->GetCameraLSHByIndex(row) >= lastLSH)
        {
            lastLSH = m_model->GetCameraLSHByIndex(row);
            last = camera;
        }
    }
    QCOMPARE(page->SelectedHotspots().size(), std::size_t(1));
    for (int i = 0; i < page->HotspotCount(); ++i)
    {
        const CCameraNode* node = page->HotspotNodes()[i];
        QCOMPARE(node->pos(), QPointF(655, 350));
        QCOMPARE(node->IsMarkerSelected(), node->GetCameraText() == last);
        QCOMPARE(page->SelectedHotspots().count(i) != 0, node->GetCameraText() == last);
    }
    QCOMPARE(ui.m_pGroupsTree->currentIndex().data().toString(), last);
    QVERIFY(ui.m_pBtnModifyCamera->isEnabled());

    // Hot regions to two maps at 1.4, fractions cut: (1002 / 1.4 - 45, 703 / 1.4 - 50) = (670, 452);
    // the region of the map last in the dialog's order is selected and the hot spot no longer is.
    QVERIFY(m_model->addMap(m_model->index(2, 0), m_warehousePlan, QStringLiteral("Yard plan")));
    ui.m_pSliderMapSize->setValue(70);
    page->SetMapItemPos(true, view.width() / 2 - 1002, view.height() / 2 - 703);
    QCOMPARE(page->MapNode()->pos(), QPointF(view.width() / 2 - 1002, view.height() / 2 - 703));
    page->m_answer = [](QDialog& shown)
    {
        auto& dialog = dynamic_cast<CEMapAddRegion&>(shown);
        [&] { QCOMPARE(RowTexts(dialog), (QStringList{"Warehouse floor", "Yard plan"})); }();
        SetChecked(dialog, 0, true);
        SetChecked(dialog, 1, true);
        dialog.ClickedOKBtn();
        return dialog.result();
    };
    ui.m_pBtnAddHotRegion->click();
    QCOMPARE(page->HotRegionCount(), 2);
    QCOMPARE(Query("SELECT DISTINCT XPos || ',' || YPos FROM TInfo_HotZone"),
             std::vector<std::string>{"670,452"});
    const unsigned int yardMap = Emaps().FindEmap(m_groups[2])->GetLSH();
    const unsigned int lastMap = std::max(yardMap, Emaps().FindEmap(m_groups[1])->GetLSH());
    QCOMPARE(page->SelectedHotRegions().size(), std::size_t(1));
    QCOMPARE(page->SelectedHotRegions().begin()->second, lastMap);
    for (int i = 0; i < page->HotRegionCount(); ++i)
        QCOMPARE(page->HotRegionNodes()[i]->IsMarkerSelected(),
                 page->HotRegionNodes()[i]->GetAssociatedEMapLSH() == lastMap);
    QVERIFY(page->SelectedHotspots().empty());
    for (int i = 0; i < page->HotspotCount(); ++i)
        QVERIFY(!page->HotspotNodes()[i]->IsMarkerSelected());
    QVERIFY(ui.m_pBtnModifyRegion->isEnabled());
}

void CEmapTest::MapDialogRefusesUnreadablePictures()
{
    QFile broken(m_dir.filePath("broken.png"));
    QVERIFY(broken.open(QIODevice::WriteOnly));
    broken.write("this is not a picture");
    broken.close();
    CEMapAddMap dialog;
    QCOMPARE(dialog.CheckFields(), QStringLiteral("Name cannot be empty."));
    dialog.SetMapName(QStringLiteral("  Roof  "));
    QCOMPARE(dialog.GetMapName(), QStringLiteral("Roof"));
    QCOMPARE(dialog.CheckFields(), QStringLiteral("File path cannot be empty."));
    dialog.SetMapFilePath(m_dir.filePath("absent.png"));
    QCOMPARE(dialog.CheckFields(), QStringLiteral("This file is not exist."));
    dialog.SetMapFilePath(broken.fileName());
    QCOMPARE(dialog.CheckFields(), QStringLiteral("Load map file failed."));
    dialog.ClickedOKBtn();
    QCOMPARE(m_toasts, QStringList{"Load map file failed."});
    dialog.SetMapFilePath(m_officePlan);
    QVERIFY(dialog.CheckFields().isEmpty());
}

// ---- page ----

void CEmapTest::ZoomPanAndThumbnail()
{
    auto page = OpenPage();
    auto& ui = page->Ui();
    QVERIFY(QTest::qWaitForWindowExposed(page.get()));
    QCOMPARE(page->CurrentGroup(), m_model->index(0, 0));
    QCOMPARE(ui.m_pStackedWidget->currentWidget(), ui.m_pPageMap);
    QVERIFY(!page->IsEditMode()); // the first show is in view mode
    QCOMPARE(page->MapWidth(), 1600);

    for (const auto& [value, ratio] :
         std::vector<std::pair<int, double>>{{10, 0.2}, {55, 1.0}, {100, 2.0}, {37, 0.6}})
    {
        ui.m_pSliderMapSize->setValue(value);
        QCOMPARE(page->Scale(), ratio);
        QCOMPARE(page->MapNode()->scale(), ratio);
    }
    for (const auto& [from, zoomIn, to] : std::vector<std::tuple<int, bool, int>>{
             {55, true, 60}, {55, false, 50}, {50, false, 40}, {10, false, 10}, {100, true, 100}})
    {
        ui.m_pSliderMapSize->setValue(from);
        page->ZoomEMap(zoomIn);
        QCOMPARE(ui.m_pSliderMapSize->value(), to);
    }

    // At 1.0 the 1600 x 1000 plan is larger than the view: it pans, and the thumbnail follows.
    ui.m_pSliderMapSize->setValue(50);
    const QSize view = ui.m_pViewMap->size();
    QVERIFY(view.width() < 1600 && view.height() < 1000);
    page->SetMapItemPos(true, 0, 0);
    ui.m_pBtnMapRight->click();
    QCOMPARE(page->MapNode()->pos(), QPointF(-10, 0));
    QCOMPARE(page->NavRect()->pos().x(), 206.0 * 10 / 1600);
    ui.m_pBtnMapLeft->click();
    ui.m_pBtnMapLeft->click();
    QCOMPARE(page->MapNode()->pos().x(), 0.0); // the move range stops the picture at its edge
    QCOMPARE(page->NavRect()->boundingRect().width(), double(view.width() * 206) / 1600);

    // Dragging the thumbnail rectangle to its right end shows the picture's right end.
    page->NavRect()->setPos(500, 0);
    QCOMPARE(page->NavRect()->pos().x(), 206 - page->NavRect()->boundingRect().width());
    QCOMPARE(qRound(page->MapNode()->pos().x()), view.width() - 1600);

    // At 0.2 the picture fits: centred, not pannable, the rectangle covers the thumbnail.
    ui.m_pSliderMapSize->setValue(10);
    QCOMPARE(page->MapNode()->pos().x(), (view.width() - 320) * 0.5);
    ui.m_pBtnMapRight->click();
    QCOMPARE(page->MapNode()->pos().x(), (view.width() - 320) * 0.5);
    QCOMPARE(page->NavRect()->boundingRect(), QRectF(0, 0, 206, 170));
    // While the whole map shows, the thumbnail and its handle would only cover its corner.
    QVERIFY(ui.m_pFrameOperate->isHidden());
    QVERIFY(ui.m_pBtnHideShow->isHidden());

    // The wheel zooms in steps of 10.
    QWheelEvent wheel(QPointF(50, 50), ui.m_pViewMap->mapToGlobal(QPointF(50, 50)), QPoint(), QPoint(0, 120),
                      Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(ui.m_pViewMap->viewport(), &wheel);
    QCOMPARE(ui.m_pSliderMapSize->value(), 20);

    // With a map larger than its view: the thumbnail comes back; hiding it and showing it again.
    ui.m_pSliderMapSize->setValue(50);
    QVERIFY(!ui.m_pFrameOperate->isHidden());
    QVERIFY(!ui.m_pBtnHideShow->isHidden());
    page->ShowOrHideOperate();
    QVERIFY(ui.m_pFrameOperate->isHidden());
    QCOMPARE(ui.m_pBtnHideShow->x(), ui.m_pFrameMap->width() - ui.m_pBtnHideShow->width());
    page->ShowOrHideOperate();
    QVERIFY(!ui.m_pFrameOperate->isHidden());
    QCOMPARE(ui.m_pBtnHideShow->x(), ui.m_pFrameOperate->x() - ui.m_pBtnHideShow->width());
}

void CEmapTest::StoredZoomIsShownAsStoredAndKept()
{
    std::vector<Dizid::CHandle<Dizid::CEmap>> maps;
    Emaps().GetAllEmaps(maps);
    for (const auto& map : maps)
        map->SetScale(1.1);
    auto page = OpenPage();
    QVERIFY(QTest::qWaitForWindowExposed(page.get()));
    QCOMPARE(page->Scale(), 1.1);
    page->Ui().m_pSliderMapSize->blockSignals(true);
    page->Ui().m_pSliderMapSize->setValue(55);
    page->Ui().m_pSliderMapSize->blockSignals(false);
    page->SelectGroup(m_model->index(1, 0));
    QCOMPARE(page->Scale(), 1.1); // the slider's earlier position does not change the stored zoom
    QCOMPARE(page->MapNode()->scale(), 1.1);
    QCOMPARE(Query("SELECT Scale FROM TInfo_Emap ORDER BY LSH"), (std::vector<std::string>{"1.1", "1.1"}));
    // A stored ratio below 0.2 shows at 0.2.
    maps[0]->SetScale(0.05);
    page->SelectGroup(m_model->index(0, 0));
    QCOMPARE(page->Scale(), 0.2);
}

void CEmapTest::BrokenAndMissingPictures()
{
    QFile broken(m_dir.filePath("torn.png"));
    QVERIFY(broken.open(QIODevice::WriteOnly));
    broken.write(QByteArray(300, 'x'));
    broken.close();
    std::vector<Dizid::CHandle<Dizid::CEmap>> maps;
    Emaps().GetAllEmaps(maps);
    QVERIFY(maps[0]->SetFilePath(broken.fileName().toStdString()));
    QVERIFY(maps[1]->SetFilePath(m_dir.filePath("gone.png").toStdString()));
    auto page = OpenPage();
    QVERIFY(QTest::qWaitForWindowExposed(page.get()));
    auto& ui = page->Ui();
    QCOMPARE(ui.m_pStackedWidget->currentWidget(), ui.m_pPageMap);
    QVERIFY(page->IsPictureBroken());
    QCOMPARE(page->MapWidth(), 800); // a placeholder sheet stands in for the picture
    QCOMPARE(m_toasts.size(), 1);
    QVERIFY(m_toasts[0].contains(QStringLiteral("cannot be read")));

    page->SelectGroup(m_model->index(1, 0));
    QCOMPARE(ui.m_pStackedWidget->currentWidget(), ui.m_pPageAddMap);
    QVERIFY(!ui.m_pLabelWarnInfo->isHidden());
    QVERIFY(ui.m_pBtnAddMap->isHidden());
    page->SelectGroup(m_model->index(2, 0));
    QVERIFY(ui.m_pLabelWarnInfo->isHidden());
    QVERIFY(!ui.m_pBtnAddMap->isHidden());
    QVERIFY(!ui.m_pBtnViewMap->isEnabled());
}

void CEmapTest::EditingByDropAndDialogsMatchesDatabase()
{
    auto page = OpenPage();
    QVERIFY(QTest::qWaitForWindowExposed(page.get()));
    auto& ui = page->Ui();

    // A map picture for the yard.
    page->SelectGroup(m_model->index(2, 0));
    page->m_answer = [this](QDialog& dialog)
    {
        auto& map = dynamic_cast<CEMapAddMap&>(dialog);
        map.SetMapName(QStringLiteral("Yard plan"));
        map.SetMapFilePath(m_warehousePlan);
        return map.CheckFields().isEmpty() ? int(QDialog::Accepted) : int(QDialog::Rejected);
    };
    ui.m_pBtnAddMap->click();
    QCOMPARE(ui.m_pStackedWidget->currentWidget(), ui.m_pPageMap);
    QVERIFY(page->IsEditMode());
    QCOMPARE(Query("SELECT Name FROM TInfo_Emap WHERE GroupLSH=" + std::to_string(m_groups[2]->GetLSH())),
             std::vector<std::string>{"Yard plan"});

    // Cameras dragged from the tree onto the office map in edit mode.
    page->SelectGroup(m_model->index(0, 0));
    ui.m_pBtnEditEMap->click();
    QVERIFY(page->IsEditMode());
    QCOMPARE(page->HotspotCount(), 0);
    SendDrop(*page->Scene(), page->MapNode(), QPointF(300.7, 200.2), ui.m_pGroupsTree, Payload(0, 1));
    SendDrop(*page->Scene(), page->MapNode(), QPointF(900, 600), ui.m_pGroupsTree, Payload(0, 3));
    QCOMPARE(page->HotspotCount(), 2);
    QCOMPARE(page->HotspotNodes()[0]->GetCameraText(), QStringLiteral("Main Entrance"));
    QVERIFY(page->HotspotNodes()[1]->IsMarkerSelected()); // the dropped camera is selected
    QCOMPARE(page->HotspotNodes()[0]->GetBkColor(), QColor(146, 189, 86));
    // A camera of another group is not placed on this map.
    SendDrop(*page->Scene(), page->MapNode(), QPointF(50, 50), ui.m_pGroupsTree, Payload(1, 1));
    QCOMPARE(page->HotspotCount(), 2);

    // A hot region leading to the warehouse map.
    page->m_answer = [](QDialog& dialog)
    {
        auto& region = dynamic_cast<CEMapAddRegion&>(dialog);
        SetChecked(region, 0, true);
        TypeName(region.Form().m_pTableMaps, 0, QStringLiteral("To warehouse"));
        PickColor(region.Form().m_pTableMaps, 0, 5);
        region.ClickedOKBtn();
        return region.result();
    };
    ui.m_pBtnAddHotRegion->click();
    QCOMPARE(page->HotRegionCount(), 1);
    QCOMPARE(page->HotRegionNodes()[0]->GetHotRegionText(), QStringLiteral("To warehouse"));
    std::vector<Dizid::CHandle<Dizid::CEmap>> maps;
    Emaps().GetAllEmaps(maps);
    QCOMPARE(page->HotRegionNodes()[0]->GetAssociatedEMapLSH(), maps[1]->GetLSH());

    // Moved: written once the drag has rested, as integers.
    page->HotspotNodes()[0]->setPos(120.9, 340.4);
    page->HotRegionNodes()[0]->setPos(700, 150);
    QTRY_COMPARE(Query("SELECT XPos || ',' || YPos FROM TInfo_HotSpot WHERE Name='Main Entrance'"),
                 std::vector<std::string>{"120,340"});
    QTRY_COMPARE(Query("SELECT XPos || ',' || YPos FROM TInfo_HotZone"), std::vector<std::string>{"700,150"});

    // Renamed through the modify dialog; another camera chosen keeps the old one until the new exists.
    page->HotspotClicked(0, false);
    page->m_answer = [](QDialog& dialog)
    {
        auto& spot = dynamic_cast<CEMapAddHotspot&>(dialog);
        spot.Form().m_pEditHotspotName->setText(QStringLiteral("Front door"));
        spot.OnClickedOKBtn();
        return spot.result();
    };
    ui.m_pBtnModifyCamera->click();
    QCOMPARE(page->HotspotNodes()[0]->GetCameraText(), QStringLiteral("Front door"));
    page->HotspotClicked(0, false);
    page->m_answer = [](QDialog& dialog)
    {
        auto& spot = dynamic_cast<CEMapAddHotspot&>(dialog);
        SetChecked(spot, RowOf(spot, QStringLiteral("Reception")), true);
        spot.Form().m_pEditHotspotName->setText(QStringLiteral("Reception desk"));
        spot.OnClickedOKBtn();
        return spot.result();
    };
    ui.m_pBtnModifyCamera->click();
    QCOMPARE(Query("SELECT Name || '@' || XPos FROM TInfo_HotSpot ORDER BY Name"),
             (std::vector<std::string>{"Reception desk@120", "Server Room@900"}));

    // Navigation: the region leads to the warehouse map, and back.
    page->on_m_pBtnViewMap_clicked();
    page->HotRegionClicked(0, false);
    page->OnGotoLinkMap();
    QCOMPARE(page->CurrentGroup(), m_model->index(1, 0));
    QVERIFY(ui.m_BtnParentViewMap->isEnabled());
    ui.m_BtnParentViewMap->click();
    QCOMPARE(page->CurrentGroup(), m_model->index(0, 0));
    ui.m_pBtnEditEMap->click();

    // Deleted: one hot spot (after the question) and the region.
    page->HotspotClicked(1, false);
    const QString doomed = page->HotspotNodes()[1]->GetCameraText();
    QVERIFY(!doomed.isEmpty());
    page->m_bConfirm = false;
    ui.m_pRemoveHotspot->click();
    QCOMPARE(page->HotspotCount(), 2);
    page->m_bConfirm = true;
    page->HotspotClicked(1, false);
    ui.m_pRemoveHotspot->click();
    QCOMPARE(page->HotspotCount(), 1);
    // The question names the hot spot it deletes.
    QCOMPARE(page->m_questions.last(),
             QStringLiteral("Are you sure you want to delete this hotspot?\n") + doomed);
    page->HotRegionClicked(0, false);
    ui.m_pBtnRemoveRegion->click();
    QCOMPARE(page->HotRegionCount(), 0);
    QCOMPARE(page->m_questions.last(), QStringLiteral("Are you sure you want to delete the hotregions?"));

    // A region again, then a restart: the database gives back what was shown.
    page->m_answer = [](QDialog& dialog)
    {
        auto& region = dynamic_cast<CEMapAddRegion&>(dialog);
        SetChecked(region, 0, true);
        region.ClickedOKBtn();
        return region.result();
    };
    ui.m_pBtnAddHotRegion->click();
    QCOMPARE(page->HotRegionCount(), 1);
    // Its link changed to the yard's map: the new region is made before the old one goes.
    page->HotRegionClicked(0, false);
    page->m_answer = [](QDialog& dialog)
    {
        auto& region = dynamic_cast<CEMapAddRegion&>(dialog);
        SetChecked(region, RowOf(region, QStringLiteral("Yard plan")), true);
        region.Form().m_pEditHotRegionName->setText(QStringLiteral("To yard"));
        region.ClickedOKBtn();
        return region.result();
    };
    ui.m_pBtnModifyRegion->click();
    QCOMPARE(page->HotRegionCount(), 1);
    const auto yardMap = Emaps().FindEmap(m_groups[2]);
    QCOMPARE(Query("SELECT Name || '>' || AssociatedEMapLSH FROM TInfo_HotZone"),
             std::vector<std::string>{"To yard>" + std::to_string(yardMap->GetLSH())});
    // A region whose link changed is not selected; one modified with its link kept stays selected.
    QVERIFY(page->SelectedHotRegions().empty());
    page->HotRegionClicked(0, false);
    page->m_answer = [](QDialog& dialog)
    {
        auto& region = dynamic_cast<CEMapAddRegion&>(dialog);
        region.Form().m_pEditHotRegionName->setText(QStringLiteral("Yard gate"));
        region.ClickedOKBtn();
        return region.result();
    };
    ui.m_pBtnModifyRegion->click();
    QCOMPARE(page->SelectedHotRegions().size(), std::size_t(1));
    QCOMPARE(page->SelectedHotRegions().begin()->second, yardMap->GetLSH());
    QCOMPARE(page->HotRegionNodes()[page->SelectedHotRegions().begin()->first]->GetHotRegionText(),
             QStringLiteral("Yard gate"));
    const QString regionName = page->HotRegionNodes()[0]->GetHotRegionText();
    const QPointF spotPos = page->HotspotNodes()[0]->pos();
    QTRY_VERIFY(PositionsWritten(*page));
    page.reset();
    ReloadCore();
    auto again = OpenPage();
    QVERIFY(QTest::qWaitForWindowExposed(again.get()));
    QCOMPARE(again->HotspotCount(), 1);
    QCOMPARE(again->HotspotNodes()[0]->GetCameraText(), QStringLiteral("Reception desk"));
    QCOMPARE(again->HotspotNodes()[0]->pos(), spotPos);
    QCOMPARE(again->HotRegionCount(), 1);
    QCOMPARE(again->HotRegionNodes()[0]->GetHotRegionText(), regionName);
}

// With no other group's map to link to, "Add HotRegion" says so and runs no dialog.
void CEmapTest::HotRegionNeedsAnotherGroupsMap()
{
    m_model.reset();
    Emaps().Delete(Emaps().FindEmap(m_groups[1]));
    m_model = std::make_unique<EmapModel>();
    auto page = OpenPage();
    page->SelectGroup(m_model->index(0, 0));
    page->OnClickAddHotRegion();
    QCOMPARE(page->m_nDialogs, 0);
    QCOMPARE(m_toasts, QStringList{QStringLiteral("There is no other map to link a hot region to.")});
    QCOMPARE(m_events, QStringList()); // a plain notice: nothing goes to the event list
}

void CEmapTest::ViewModeAndMissingRightRefuseEdits()
{
    auto page = OpenPage();
    QVERIFY(QTest::qWaitForWindowExposed(page.get()));
    auto& ui = page->Ui();
    // View mode: drops place nothing, items do not move with the mouse, the edit bar is hidden.
    QVERIFY(!page->IsEditMode());
    QVERIFY(ui.m_pFrameMapEditBtns->isHidden());
    SendDrop(*page->Scene(), page->MapNode(), QPointF(300, 200), ui.m_pGroupsTree, Payload(0, 1));
    QCOMPARE(page->HotspotCount(), 0);
    QCOMPARE(Query("SELECT COUNT(*) FROM TInfo_HotSpot"), std::vector<std::string>{"0"});

    // A user without right 402: "Edit Map" and every command refuse with the notice.
    LoginAs("op");
    page->OnUpdate();
    ui.m_pBtnEditEMap->click();
    QVERIFY(!page->IsEditMode());
    QCOMPARE(m_toasts.value(0), QStringLiteral("No Emap config privilege."));
    page->DropHotspot(0, 1, 10, 10);
    page->on_m_pBtnRemoveMap_clicked();
    page->OnClickAddHotRegion();
    QCOMPARE(page->m_nDialogs, 0);
    QCOMPARE(page->HotspotCount(), 0);
    QCOMPARE(Query("SELECT COUNT(*) FROM TInfo_Emap"), std::vector<std::string>{"2"});

    // An administrator granted the right may edit; losing it on a user change forces view mode.
    Dizid::CUser* op = Users().FindUserByName("admin");
    Dizid::tagPermissionWrap wrap;
    wrap.PermissionType = PermissionTypes(402);
    QVERIFY(op->SetAssignedPermises({wrap}));
    LoginAs("admin");
    ui.m_pBtnEditEMap->click();
    QVERIFY(page->IsEditMode());
    QCOMPARE(Query("SELECT IsLockScale FROM TInfo_Emap ORDER BY LSH"), (std::vector<std::string>{"0", "0"}));
    QVERIFY(op->SetAssignedPermises({}));
    LoginAs("admin");
    page->OnUpdate();
    QVERIFY(!page->IsEditMode());
    QCOMPARE(Query("SELECT IsLockScale FROM TInfo_Emap ORDER BY LSH"), (std::vector<std::string>{"1", "0"}));
}

void CEmapTest::AlarmsBlinkHotSpotsAndRegions()
{
    std::vector<Dizid::CHandle<Dizid::CEmap>> maps;
    Emaps().GetAllEmaps(maps);
    const auto office = CCoreFixture::Streams(m_groups[0]);
    const auto warehouse = CCoreFixture::Streams(m_groups[1]);
    QVERIFY(!maps[0]->CreateHotSpot(office[0]).Empty());
    const auto dock = maps[1]->CreateHotSpot(warehouse[0]);
    QVERIFY(dock->SetName("Dock spot"));
    maps[0]->CreateHotZone("To warehouse", 700, 400, 0xFF3755F0u, 0, maps[1]->GetLSH());
    maps[1]->SetIsLockScale(true);
    m_model = std::make_unique<EmapModel>();
    auto page = OpenPage();
    QVERIFY(QTest::qWaitForWindowExposed(page.get()));
    QCOMPARE(page->HotspotCount(), 1);
    QCOMPARE(page->HotRegionCount(), 1);

    const auto record = [](const StreamHandle& camera, const char* text)
    {
        tagEmapAlarmInfo info;
        StreamHandle copy = camera;
        GetDeviceInfoByHStream(info.iDeviceLSH, info.iChannelLSH, copy);
        info.strAlarmInfo = QString::fromLatin1(text);
        return info;
    };
    // From the alarm centre's thread, queued to the page.
    CEMapAlarmReceiver* receiver = page->Alarm()->Receiver();
    std::thread centre(
        [&]
        {
            for (const char* text :
                 {"19:00:01 Motion", "19:00:02 Video lost", "19:00:03 Tampering", "19:00:04 Motion"})
                emit receiver->AlarmSignal(record(office[0], text));
            emit receiver->AlarmSignal(record(warehouse[0], "19:00:05 Line crossing"));
        });
    centre.join();
    CCameraNode* spot = page->HotspotNodes()[0];
    QTRY_VERIFY(page->HotRegionNodes()[0]->IsAlarm());
    QVERIFY(spot->IsBlinking());
    QCOMPARE(spot->GetAlarmEntries(),
             (QStringList{"19:00:04 Motion", "19:00:03 Tampering", "19:00:02 Video lost"}));
    QCOMPARE(page->HotRegionNodes()[0]->GetAlarmEntries().value(0), QStringLiteral("Dock spot  Alarm"));

    // A device-level alarm (no channel) changes nothing.
    tagEmapAlarmInfo device = record(office[0], "19:00:06 HDD full");
    device.iChannelLSH = -1;
    page->StreamAlarm()->ProcessAlarm(device);
    QCOMPARE(spot->GetAlarmEntries().value(0), QStringLiteral("19:00:04 Motion"));

    // A reload shows the stored texts again; a finished alarm removes its text; the last one stops
    // the region.
    page->ShowCurrentGroupMap();
    QCOMPARE(page->HotspotNodes()[0]->GetAlarmEntries().value(0), QStringLiteral("19:00:04 Motion"));
    QVERIFY(page->HotRegionNodes()[0]->IsAlarm());
    // The item takes the linked map's alarmed hot spots from the store it is given.
    CHotRegionNode* region = page->HotRegionNodes()[0];
    region->SetAlarmedHotSpots({});
    region->SetAlarmCenterHotRegion(nullptr);
    QVERIFY(!region->IsAlarm());
    region->SetAlarmCenterHotRegion(page->StreamAlarm());
    QVERIFY(region->IsBlinking());
    QCOMPARE(region->GetAlarmEntries(),
             (QStringList{"Dock spot  Alarm", "               ", "               "}));
    page->StreamAlarm()->OnCleanHotspotAlarm(record(warehouse[0], "19:00:05 Line crossing"));
    QVERIFY(!page->HotRegionNodes()[0]->IsAlarm());
    page->StreamAlarm()->OnCleanHotspotAlarm(record(office[0], "19:00:03 Tampering"));
    QCOMPARE(spot->GetAlarmEntries(), (QStringList{"19:00:04 Motion", "19:00:02 Video lost", ""}));

    // "Clear Alarm" empties the store for the shown cameras; a hot region, which stands for the
    // alarms of the map it links to, keeps blinking.
    page->StreamAlarm()->ProcessAlarm(record(warehouse[0], "19:00:07 Motion"));
    QVERIFY(region->IsAlarm());
    page->Ui().m_pBtnClearAlarm->click();
    QVERIFY(!spot->IsAlarm());
    QVERIFY(region->IsAlarm());
    QList<QString> left;
    page->StreamAlarm()->GetAlarmInfo(office[0], left);
    QVERIFY(left.isEmpty());
}

void CEmapTest::HotSpotSearchStepsThroughMatchesAndEnds()
{
    QVERIFY(CElectronicMap::CheckSearchString(QStringLiteral("cam 1"), QStringLiteral("cam 12")));
    QVERIFY(CElectronicMap::CheckSearchString(QStringLiteral("cam 1"), QStringLiteral("1 cam")));
    QVERIFY(!CElectronicMap::CheckSearchString(QStringLiteral("cam 1"), QStringLiteral("Cam 1")));
    QVERIFY(CElectronicMap::CheckSearchString(QStringLiteral("  "), QStringLiteral("anything")));

    std::vector<Dizid::CHandle<Dizid::CEmap>> maps;
    Emaps().GetAllEmaps(maps);
    const auto office = CCoreFixture::Streams(m_groups[0]);
    const char* const names[] = {"cam 12", "Cam 1", "1 cam"};
    for (int i = 0; i < 3; ++i)
        QVERIFY(maps[0]->CreateHotSpot(office[std::size_t(i)])->SetName(names[i]));
    m_model = std::make_unique<EmapModel>();
    auto page = OpenPage();
    QVERIFY(QTest::qWaitForWindowExposed(page.get()));
    page->Ui().m_pGroupsTree->expandAll();
    CSearchLineEdit* field = page->Ui().m_pSearchLineEdit;
    QLineEdit* edit = field->findChild<QLineEdit*>();
    QVERIFY(edit != nullptr);
    // Typing searches already; each further search steps to the next match, wrapping around.
    const auto selected = [&page]
    { return page->HotspotNodes()[page->SelectedHotspots().begin()->first]->GetCameraText(); };
    edit->setText(QStringLiteral("cam 1"));
    QStringList found{selected()};
    for (int i = 0; i < 2; ++i)
    {
        page->OnClickSearch();
        found << selected();
    }
    QCOMPARE(found, (QStringList{"cam 12", "1 cam", "cam 12"}));
    QCOMPARE(page->Ui().m_pGroupsTree->currentIndex().data().toString(), QStringLiteral("Main Entrance"));
    QCOMPARE(page->SelectedHotspots().size(), std::size_t(1));

    // No match, starting from a row hidden in a collapsed group: the search ends.
    page->Ui().m_pGroupsTree->collapseAll();
    page->Ui().m_pGroupsTree->setCurrentIndex(m_model->index(2, 0, m_model->index(0, 0)));
    edit->setText(QStringLiteral("nowhere"));
    page->OnClickSearch();
    QCOMPARE(page->CurrentGroup(), m_model->index(0, 0));
}

// Pressing a camera in the tree selects its hot spot, so Remove and Modify act on it and on no
// other; a camera without a hot spot leaves none selected for them.
void CEmapTest::TreeItemDecidesWhatTheHotspotKeysActOn()
{
    const QModelIndex office = m_model->index(0, 0);
    QVERIFY(m_model->CreateHotspot(m_model->index(1, 0, office), QStringLiteral("Main Entrance"), 20, 20,
                                   QColor(146, 189, 86), 0));
    QVERIFY(m_model->CreateHotspot(m_model->index(2, 0, office), QStringLiteral("Reception"), 200, 20,
                                   QColor(146, 189, 86), 0));
    auto page = OpenPage();
    QVERIFY(QTest::qWaitForWindowExposed(page.get()));
    auto& ui = page->Ui();
    page->ClickedGroup(office);
    ui.m_pBtnEditEMap->click();
    QCOMPARE(page->HotspotCount(), 2);
    page->HotspotClicked(0, false);

    const QModelIndex reception = m_model->index(2, 0, office);
    ui.m_pGroupsTree->setCurrentIndex(reception);
    page->ClickedGroup(reception);
    QVERIFY(page->HotspotNodes()[1]->IsMarkerSelected());
    QVERIFY(!page->HotspotNodes()[0]->IsMarkerSelected());
    QVERIFY(ui.m_pRemoveHotspot->isEnabled());
    ui.m_pRemoveHotspot->click();
    QCOMPARE(page->HotspotCount(), 1);
    QCOMPARE(page->HotspotNodes()[0]->GetCameraText(), QStringLiteral("Main Entrance"));

    page->HotspotClicked(0, false);
    const QModelIndex serverRoom = m_model->index(3, 0, office); // no hot spot
    ui.m_pGroupsTree->setCurrentIndex(serverRoom);
    page->ClickedGroup(serverRoom);
    QVERIFY(!page->HotspotNodes()[0]->IsMarkerSelected());
    const int questions = int(page->m_questions.size());
    ui.m_pRemoveHotspot->click();
    ui.m_pBtnModifyCamera->click();
    QCOMPARE(int(page->m_questions.size()), questions);
    QCOMPARE(page->m_nDialogs, 0);
    QCOMPARE(page->HotspotCount(), 1);
}

// In edit mode a double click on the map picture opens the map dialog; in view mode nothing.
void CEmapTest::DoubleClickOnThePictureOpensTheMapDialog()
{
    auto page = OpenPage();
    QVERIFY(QTest::qWaitForWindowExposed(page.get()));
    auto& ui = page->Ui();
    page->ClickedGroup(m_model->index(0, 0));
    QWidget* viewport = ui.m_pViewMap->viewport();
    const QPoint picture = ui.m_pViewMap->mapFromScene(page->MapNode()->mapToScene(QPointF(400, 300)));
    QVERIFY(viewport->rect().contains(picture));
    page->on_m_pBtnViewMap_clicked();
    QTest::mouseDClick(viewport, Qt::LeftButton, {}, picture);
    QCOMPARE(page->m_nDialogs, 0);
    ui.m_pBtnEditEMap->click();
    QTest::mouseDClick(viewport, Qt::LeftButton, {}, picture);
    QCOMPARE(page->m_nDialogs, 1);
}

// The shown group removed: the first group is shown, not the empty page of a group without map.
void CEmapTest::RemovedShownGroupGivesWayToTheFirst()
{
    auto page = OpenPage();
    QVERIFY(QTest::qWaitForWindowExposed(page.get()));
    page->ClickedGroup(m_model->index(0, 0));
    QCOMPARE(page->Ui().m_pStackedWidget->currentWidget(), page->Ui().m_pPageMap);
    m_model->DeleteGroup(m_groups[0]);
    QCOMPARE(page->CurrentGroup(), m_model->index(0, 0));
    QCOMPARE(m_model->index(0, 0).data().toString(), QStringLiteral("Warehouse"));
    QCOMPARE(page->Ui().m_pStackedWidget->currentWidget(), page->Ui().m_pPageMap);
}

void CEmapTest::GroupMenuFollowsExpandState()
{
    auto page = OpenPage();
    QVERIFY(QTest::qWaitForWindowExposed(page.get()));
    const QModelIndex office = m_model->index(0, 0);
    QVERIFY(!page->PrepareGroupMenu(m_model->index(1, 0, office)));
    QVERIFY(!page->PrepareGroupMenu(QModelIndex()));
    bool all = false, none = false;
    page->SetAllExpand(true);
    page->GetGroupExpandState(all, none);
    QVERIFY(all && !none);
    QVERIFY(page->PrepareGroupMenu(office));
    const QList<QAction*> actions = page->GroupMenu()->actions();
    QCOMPARE(actions.size(), 2);
    actions[1]->trigger();
    page->GetGroupExpandState(all, none);
    QVERIFY(!all && none);
    page->Ui().m_pGroupsTree->expand(office);
    page->GetGroupExpandState(all, none);
    QVERIFY(!all && !none);
}

// The handle between tree and map hides and shows the tree, and its picture points the way the
// next click goes.
void CEmapTest::TreePanelHandleShowsWhichWayItOpens()
{
    auto page = OpenPage();
    auto& ui = page->Ui();
    QVERIFY(QTest::qWaitForWindowExposed(page.get()));
    QVERIFY(ui.m_pFrameGroupTree->isVisible());
    QVERIFY(QFile::exists(QStringLiteral(":/images/public/separate/SepShow.png")));
    for (const auto& [shown, picture] :
         std::vector<std::pair<bool, QString>>{{false, "SepShow.png"}, {true, "SepHide.png"}})
    {
        ui.m_pBtnShrink->click();
        QCOMPARE(ui.m_pFrameGroupTree->isVisible(), shown);
        QVERIFY2(ui.m_pBtnShrink->styleSheet().contains(picture), qPrintable(ui.m_pBtnShrink->styleSheet()));
    }
}

void CEmapTest::StartUpRegistersThePage()
{
    auto& registry = *Dizid::CSingleton<CViewStoregeManager>::Instance();
    qDizid::RegisterEmapPage();
    QVERIFY(registry.IsViewAvailable(qDizid::struFrameTypeData::EmapView));
    CBaseFrame* page = registry.CreatViewByType(qDizid::struFrameTypeData::EmapView);
    QVERIFY(qobject_cast<CElectronicMap*>(page) != nullptr);
    QCOMPARE(page->GetType(), 3);
    QVERIFY(qobject_cast<CElectronicMap*>(page)->Ui().m_pGroupsTree->model() ==
            Dizid::CSingleton<CModelManager>::Instance()->GetModel(CModelManager::EmapModelId));
    registry.Clear();
    Dizid::CSingleton<CModelManager>::Instance()->Clear();
}

void CEmapTest::Screenshots()
{
    QDir().mkpath(QStringLiteral(DIZID_SCREENSHOT_DIR));
    Emaps().CreateEmap(m_groups[2], m_warehousePlan.toStdString())->SetName("Yard plan");
    m_model = std::make_unique<EmapModel>();
    QModelIndex officeGroup = m_model->index(0, 0);
    {
        // Adding hot spots: two cameras checked, one renamed and one given another colour.
        CEMapAddHotspot spots(nullptr);
        spots.SetTitle(QStringLiteral("Add Hotspot"));
        QVERIFY(spots.AddCamerasToTable(m_model.get(), officeGroup, officeGroup));
        spots.show();
        QVERIFY(QTest::qWaitForWindowExposed(&spots));
        TypeName(spots.Form().m_pTableCameras, 0, QStringLiteral("Lobby entrance"));
        PickColor(spots.Form().m_pTableCameras, 2, 2);
        SetChecked(spots, 0, true);
        SetChecked(spots, 2, true);
        QVERIFY(spots.grab().save(QStringLiteral(DIZID_SCREENSHOT_DIR "/emap-hotspot-add.png")));

        CEMapAddRegion regions(nullptr);
        regions.SetTitle(QStringLiteral("Add HotRegion"));
        QVERIFY(regions.AddMapsToTable(m_model.get(), officeGroup, QString()));
        regions.show();
        QVERIFY(QTest::qWaitForWindowExposed(&regions));
        TypeName(regions.Form().m_pTableMaps, 0, QStringLiteral("To warehouse"));
        PickColor(regions.Form().m_pTableMaps, 0, 5);
        SetChecked(regions, 0, true);
        QVERIFY(regions.grab().save(QStringLiteral(DIZID_SCREENSHOT_DIR "/emap-hotregion-add.png")));
    }
    std::vector<Dizid::CHandle<Dizid::CEmap>> maps;
    Emaps().GetAllEmaps(maps);
    const auto office = CCoreFixture::Streams(m_groups[0]);
    const std::vector<std::pair<int, QPoint>> placed = {
        {0, {130, 560}}, {1, {420, 610}}, {2, {930, 160}}, {3, {1380, 540}}};
    for (const auto& [camera, at] : placed)
    {
        auto spot = maps[0]->CreateHotSpot(office[std::size_t(camera)]);
        spot->SetName(office[std::size_t(camera)]->GetName());
        spot->SetPosition(at.x(), at.y());
        spot->SetColor(0xFF92BD56u);
    }
    maps[0]->CreateHotZone("To warehouse", 1150, 820, 0xFF3755F0u, 0, maps[1]->GetLSH());
    maps[0]->SetScale(0.6);
    m_model = std::make_unique<EmapModel>();
    auto page = OpenPage();
    page->resize(1280, 760);
    QVERIFY(QTest::qWaitForWindowExposed(page.get()));
    page->Ui().m_pGroupsTree->expandAll();
    QCOMPARE(page->HotspotCount(), 4);

    page->HotspotNodes()[2]->InsertAlarmInfo(QStringLiteral("19:02:11 Motion detection"));
    page->HotRegionNodes()[0]->SetAlarm(7, QStringLiteral("Loading Dock"));
    QTest::qWait(100);
    QVERIFY(page->grab().save(QStringLiteral(DIZID_SCREENSHOT_DIR "/emap-view-mode.png")));

    page->Ui().m_pBtnEditEMap->click();
    page->HotspotClicked(1, false);
    QTest::qWait(100);
    QVERIFY(page->grab().save(QStringLiteral(DIZID_SCREENSHOT_DIR "/emap-edit-mode.png")));

    // Modifying: the dialogs in modify mode, their colour already previewed on the map.
    page->m_answer = [](QDialog& shown)
    {
        auto& dialog = dynamic_cast<CEMapAddHotspot&>(shown);
        dialog.Form().m_pcomboBoxColor->setCurrentIndex(3);
        dialog.show();
        if (QTest::qWaitForWindowExposed(&dialog))
            dialog.grab().save(QStringLiteral(DIZID_SCREENSHOT_DIR "/emap-hotspot-modify.png"));
        return int(QDialog::Rejected);
    };
    page->Ui().m_pBtnModifyCamera->click();
    page->HotRegionClicked(0, false);
    page->m_answer = [](QDialog& shown)
    {
        auto& dialog = dynamic_cast<CEMapAddRegion&>(shown);
        dialog.Form().m_pComboBoxColor->setCurrentIndex(2);
        dialog.show();
        if (QTest::qWaitForWindowExposed(&dialog))
            dialog.grab().save(QStringLiteral(DIZID_SCREENSHOT_DIR "/emap-hotregion-modify.png"));
        return int(QDialog::Rejected);
    };
    page->Ui().m_pBtnModifyRegion->click();
    for (const char* name : {"hotspot-add", "hotregion-add", "hotspot-modify", "hotregion-modify"})
        QVERIFY2(QFile::exists(QStringLiteral(DIZID_SCREENSHOT_DIR "/emap-%1.png").arg(QLatin1String(name))),
                 name);
}

DIZID_QTEST_MAIN(CEmapTest)
#include "EmapTest.moc"
