// The playback page's pieces without a device: time spans of found files, the record-type lists,
// the camera tree's tick rules (model and view), the tag bar and the tag list.
#include "../BusinessRelated/BusinessFixture.h"

#include "module/InfoMgr/DeviceMgr/Device/Channel.h"
#include "module/Playback/DVRContinuousFile.h"
#include "module/Playback/DVREventFile.h"
#include "module/Playback/DVRLabelFile.h"
#include "module/Playback/DVRSmartFile.h"
#include "ui/models/PlaybackGroupModel.h"
#include "ui/playback/logic/PlaybackWidgetPrivate.h"
#include "ui/playback/search/PlaybackSearchThread.h"
#include "ui/playback/tags/PlaybackEditTag.h"
#include "ui/playback/tags/PlaybackTagToolBar.h"
#include "ui/playback/tree/PlaybackGroupView.h"
#include "ui/playback/tree/RecordFileTypeModel.h"
#include "ui/widgets/base/Helper.h"

#include <QAbstractItemModelTester>
#include <QBrush>

#include <QSignalSpy>
#include <QStandardItemModel>
#include <QTest>
#include <QToolButton>

#include <memory>

using Dizid::CPlaybackFile;

namespace
{

QVariant Level(const CDateTimePair& span)
{
    return span.GetData(CPlaybackSearchThread::kLevelKey);
}
QColor Colour(const CDateTimePair& span)
{
    const QVariant brush = span.GetData(CPlaybackSearchThread::kBrushKey);
    return brush.isValid() ? brush.value<QBrush>().color() : QColor();
}

} // namespace

TEST(PlaybackSpans, ContinuousFileColourFollowsTypeAndCard)
{
    const QColor blue(103, 121, 254), orange(197, 113, 43), green(141, 239, 41), none;
    struct Row
    {
        int type;
        QColor plain, card;
    };
    const Row rows[] = {{0, blue, blue},  {1, orange, orange}, {4, orange, orange}, {5, green, green},
                        {6, blue, blue},  {7, green, orange},  {8, none, orange},   {9, none, green},
                        {10, none, none}, {-1, none, none}};
    for (const Row& row : rows)
    {
        for (bool card : {false, true})
        {
            CDateTimePair span;
            CPlaybackSearchThread::ParseFile(card, row.type, span);
            EXPECT_EQ(Level(span), QVariant(row.type)) << row.type;
            EXPECT_EQ(Colour(span), card ? row.card : row.plain) << row.type << " card " << card;
        }
    }
}

TEST(PlaybackSpans, EachKindGetsItsLevel)
{
    Dizid::CDVRContinuousFile record("r", 100, 1000, 1600, 8, false);
    Dizid::CDVRLabelFile tag("door", "1", 1200);
    Dizid::CDVRSmartFile hit(1300, 1310);
    Dizid::CDVREventFile event(1400, 1410);
    const QList<CDateTimePair> spans =
        CPlaybackSearchThread::ParseFiles({&record, &tag, &hit, &event}, false);
    ASSERT_EQ(spans.size(), 4);
    EXPECT_EQ(spans[0].StartTime().toSecsSinceEpoch(), 1000);
    EXPECT_EQ(spans[0].EndTime().toSecsSinceEpoch(), 1600);
    EXPECT_EQ(Level(spans[0]), QVariant(8));
    EXPECT_FALSE(Colour(spans[0]).isValid()); // type 8 has no colour without a card
    EXPECT_EQ(spans[1].EndTime().toSecsSinceEpoch() - spans[1].StartTime().toSecsSinceEpoch(), 1);
    EXPECT_EQ(Level(spans[1]), QVariant(101));
    EXPECT_EQ(Colour(spans[1]), QColor(255, 239, 11));
    EXPECT_EQ(Level(spans[2]), QVariant(100));
    EXPECT_EQ(Colour(spans[2]), QColor(Qt::red));
    EXPECT_FALSE(Level(spans[3]).isValid());
    EXPECT_FALSE(Colour(spans[3]).isValid());
}

TEST(RecordTypes, OrdinaryAndCardLists)
{
    CRecordFileTypeModel model;
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Warning);
    auto codes = [&]
    {
        QList<int> list;
        for (int row = 0; row < model.rowCount(); ++row)
            list << model.index(row, 0).data(Qt::UserRole).toInt();
        return list;
    };
    EXPECT_EQ(codes(), (QList<int>{255, 0, 1, 2, 3, 4, 5, 6, 7}));
    EXPECT_EQ(model.index(0, 0).data().toString(), "All");
    EXPECT_EQ(model.index(3, 0).data().toString(), "Alarm");
    model.OnEnableCard(true);
    EXPECT_EQ(codes(), (QList<int>{255, 0, 1, 2, 3, 4, 5, 6, 7, 8, 9}));
    EXPECT_EQ(model.index(3, 0).data().toString(), "Approach Alarm");
    model.OnEnableCard(false);
    EXPECT_EQ(model.rowCount(), 9);

    EXPECT_TRUE(model.GetRecordFileName(8).isEmpty());
    EXPECT_TRUE(model.GetRecordFlieNameWithCard(10).isEmpty());
    EXPECT_TRUE(model.GetRecordIcon(255).isNull());
    EXPECT_TRUE(model.GetRecordIcon(8).isNull());
    // Every listed icon is a picture that exists.
    for (int code : {0, 1, 5, 7})
        EXPECT_FALSE(model.GetRecordIcon(code).pixmap(16, 16).isNull()) << code;
    EXPECT_FALSE(model.GetRecordIconWithCard(9).pixmap(16, 16).isNull());
}

TEST(TagToolBar, AddButtonsAndClose)
{
    QWidget page;
    CPlaybackTagToolBar bar(&page);
    bar.show();
    bar.OnEnableAddTag(false);
    EXPECT_FALSE(bar.Button(0)->isEnabled());
    EXPECT_FALSE(bar.Button(1)->isEnabled());
    EXPECT_TRUE(bar.Button(2)->isEnabled());
    EXPECT_TRUE(bar.Button(3)->isEnabled());
    bar.OnEnableAddTag(true);
    EXPECT_TRUE(bar.Button(0)->isEnabled());

    QSignalSpy hide(&bar, &CPlaybackTagToolBar::SignalHideTag);
    QSignalSpy edit(&bar, &CPlaybackTagToolBar::SignalEditTag);
    bar.Button(2)->click();
    EXPECT_EQ(edit.count(), 1);
    bar.Button(3)->click();
    EXPECT_EQ(hide.count(), 1);
    EXPECT_FALSE(bar.isVisible());
}

// The camera tree over the fixture's site plus a device of 18 cameras; Door is a zero channel.
class PlaybackTree : public DizidTest::CBusinessTest
{
protected:
    void SetUp() override
    {
        CBusinessTest::SetUp();
        m_big = AddGroup("Big", ChannelsOf(AddDevice("big", 18)));
        m_door->GetChannel()->SetChannelType(2);
        m_model = std::make_unique<CPlaybackGroupModel>();
    }
    void TearDown() override
    {
        m_model.reset();
        CBusinessTest::TearDown();
    }
    QModelIndex Camera(const Dizid::CHandle<Dizid::CStream>& camera) const
    {
        return m_model->GetStreamIndex(camera);
    }
    QModelIndex Camera(int group, int row) const { return m_model->index(row, 0, m_model->index(group, 0)); }
    bool Ticked(const QModelIndex& index) const { return index.data(Qt::CheckStateRole).toInt() == 2; }
    void Tick(const QModelIndex& index) { m_model->setData(index, Qt::Checked, Qt::CheckStateRole); }
    int TickedCount() const
    {
        int count = 0;
        for (int group = 0; group < m_model->rowCount(); ++group)
            for (int row = 0; row < m_model->rowCount(m_model->index(group, 0)); ++row)
                count += Ticked(Camera(group, row)) ? 1 : 0;
        return count;
    }

    Dizid::CHandle<Dizid::CGroup> m_big;
    std::unique_ptr<CPlaybackGroupModel> m_model;
};

TEST_F(PlaybackTree, SixteenTicksAtMostAndNoZeroChannel)
{
    QAbstractItemModelTester tester(m_model.get(), QAbstractItemModelTester::FailureReportingMode::Warning);
    ASSERT_EQ(m_model->rowCount(), 2);
    EXPECT_FALSE(m_model->index(0, 0).data(Qt::CheckStateRole).isValid()); // groups carry none
    const QModelIndex gate = Camera(m_gate);
    EXPECT_EQ(gate.data(Qt::CheckStateRole), QVariant(0));
    EXPECT_FALSE(m_model->flags(gate).testFlag(Qt::ItemIsUserCheckable));

    Tick(Camera(m_door));
    EXPECT_FALSE(Ticked(Camera(m_door)));

    Tick(gate);
    for (int row = 0; row < 15; ++row)
        Tick(Camera(1, row));
    EXPECT_EQ(TickedCount(), 16);
    Tick(Camera(1, 15));
    EXPECT_FALSE(Ticked(Camera(1, 15)));
    EXPECT_TRUE(Ticked(gate));
    EXPECT_TRUE(Ticked(Camera(1, 14)));
    EXPECT_EQ(TickedCount(), 16);
}

TEST_F(PlaybackTree, ViewClicksFlipTicks)
{
    CPlaybackGroupView view;
    view.setModel(m_model.get());
    view.resize(300, 700);
    view.show();
    view.expandAll();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
    auto click = [&](const QModelIndex& index, Qt::MouseButton button, Qt::KeyboardModifiers modifiers)
    { QTest::mouseClick(view.viewport(), button, modifiers, view.visualRect(index).center()); };
    const QModelIndex gate = Camera(m_gate);
    click(gate, Qt::LeftButton, Qt::NoModifier);
    EXPECT_TRUE(Ticked(gate));
    click(gate, Qt::LeftButton, Qt::ControlModifier);
    EXPECT_FALSE(Ticked(gate));
    click(gate, Qt::LeftButton, Qt::AltModifier);
    click(gate, Qt::RightButton, Qt::NoModifier);
    click(m_model->index(0, 0), Qt::LeftButton, Qt::NoModifier);
    EXPECT_EQ(TickedCount(), 0);

    // Shift with five cameras selected, three of them ticked: all five; again: none.
    view.selectionModel()->clearSelection();
    for (int row = 0; row < 5; ++row)
    {
        view.selectionModel()->select(Camera(1, row), QItemSelectionModel::Select);
        if (row < 3)
            Tick(Camera(1, row));
    }
    QTest::mouseRelease(view.viewport(), Qt::LeftButton, Qt::ShiftModifier,
                        view.visualRect(Camera(1, 4)).center());
    EXPECT_EQ(TickedCount(), 5);
    QTest::mouseRelease(view.viewport(), Qt::LeftButton, Qt::ShiftModifier,
                        view.visualRect(Camera(1, 4)).center());
    EXPECT_EQ(TickedCount(), 0);

    // Twenty selected and unticked: the first sixteen stay ticked.
    view.selectionModel()->clearSelection();
    view.selectionModel()->select(Camera(m_gate), QItemSelectionModel::Select);
    view.selectionModel()->select(Camera(m_yard), QItemSelectionModel::Select);
    for (int row = 0; row < 18; ++row)
        view.selectionModel()->select(Camera(1, row), QItemSelectionModel::Select);
    QTest::mouseRelease(view.viewport(), Qt::LeftButton, Qt::ShiftModifier,
                        view.visualRect(Camera(1, 0)).center());
    EXPECT_EQ(TickedCount(), 16);
}

// The tag list over tags held in the page state, without a controller.
TEST_F(PlaybackTree, TagListRowsNumbersAndLocation)
{
    CPlayBackWidgetPrivate state;
    const long noon = QDateTime(QDate(2024, 5, 6), QTime(12, 0, 0)).toSecsSinceEpoch();
    // Names as the device keeps them, in its codec.
    Dizid::CDVRLabelFile first("door", "1", noon), second("gate", "2", noon + 60),
        third(qDizid::ConvertFromUnicodeQString(QString::fromUtf8("Hof Süd 南门"), true), "3", noon + 120);
    state.m_mapTagFiles[3] = {&first, &third};
    CPlaybackEditTag list(&state, 3);
    QStandardItemModel* model = list.Model();
    ASSERT_EQ(model->rowCount(), 2);
    EXPECT_EQ(model->columnCount(), 6);
    EXPECT_EQ(model->headerData(5, Qt::Horizontal).toString(), "Location");
    EXPECT_EQ(model->index(1, 1).data().toString(), QString::fromUtf8("Hof Süd 南门"));
    EXPECT_EQ(model->index(0, 2).data().toString(), "2024-05-06 12:00:00");

    state.m_mapTagFiles[3] = {&first, &second, &third};
    list.InsertLabelFile(&second);
    ASSERT_EQ(model->rowCount(), 3);
    EXPECT_EQ(model->index(1, 1).data().toString(), "gate");
    EXPECT_EQ(model->index(2, 0).data().toString(), "3");
    list.InsertLabelFile(static_cast<CPlaybackFile*>(nullptr));
    EXPECT_EQ(model->rowCount(), 3);

    QSignalSpy play(&list, &CPlaybackEditTag::SignalSetPlaybackTime);
    list.OnClickAction(model->index(0, CPlaybackEditTag::ColumnLocation));
    ASSERT_EQ(play.count(), 1);
    EXPECT_EQ(play.at(0).at(0).toInt(), 3);
    EXPECT_EQ(play.at(0).at(1).value<time_t>(), noon - 30);

    // Without a controller Delete does nothing.
    QSignalSpy deleted(&list, &CPlaybackEditTag::SignalDeleteTag);
    list.OnClickAction(model->index(1, CPlaybackEditTag::ColumnDelete));
    EXPECT_EQ(model->rowCount(), 3);
    EXPECT_EQ(deleted.count(), 0);
}
