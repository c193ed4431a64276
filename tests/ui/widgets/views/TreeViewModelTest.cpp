#include <gtest/gtest.h>

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QStringList>

#include "ui/widgets/views/model/TreeViewModel.h"

namespace
{

constexpr int kFlagsDefault = 57;

// A model with `columns` labelled columns and the given rows under the root.
class TreeModelFixture : public ::testing::Test
{
protected:
    void AddColumns(int columns)
    {
        ASSERT_TRUE(m_model.insertColumns(0, columns));
        for (int c = 0; c < columns; ++c)
            m_model.setHeaderData(c, Qt::Horizontal, QStringLiteral("C%1").arg(c));
    }
    QModelIndex AddRow(const QString& text, const QModelIndex& parent = QModelIndex())
    {
        const int row = m_model.rowCount(parent);
        EXPECT_TRUE(m_model.insertRows(row, 1, parent));
        const QModelIndex index = m_model.index(row, 0, parent);
        m_model.setData(index, text);
        return index;
    }

    CTreeViewModel m_model{nullptr};
};

TEST(TreeViewItem, EditRoleIsStoredAsDisplayAndCellsGrowFreely)
{
    CTreeViewItem item;
    EXPECT_TRUE(item.SetData(0, Qt::EditRole, QStringLiteral("Door")));
    EXPECT_EQ(item.data(0, Qt::DisplayRole).toString(), "Door");
    EXPECT_EQ(item.data(0, Qt::EditRole).toString(), "Door");
    EXPECT_TRUE(item.SetData(5, Qt::DisplayRole, 7));
    EXPECT_EQ(item.data(5, Qt::DisplayRole).toInt(), 7);
    EXPECT_EQ(item.ColumnCount(), 0);
    EXPECT_FALSE(item.data(4, Qt::DisplayRole).isValid());
    item.SetData(0, Qt::DisplayRole, QVariant());
    EXPECT_FALSE(item.data(0, Qt::DisplayRole).isValid());
}

TEST(TreeViewItem, FlagsDefaultAndChange)
{
    CTreeViewItem item;
    EXPECT_EQ(int(item.GetFlags(0)), kFlagsDefault);
    item.SetEnabled(0, false);
    EXPECT_EQ(int(item.GetFlags(0)), 25);
    item.ChangeFlags(0, true, Qt::ItemIsEditable | Qt::ItemIsEnabled);
    EXPECT_EQ(int(item.GetFlags(0)), kFlagsDefault | Qt::ItemIsEditable);
    EXPECT_EQ(int(item.GetFlags(1)), kFlagsDefault);
}

TEST(TreeViewItem, ChildrenAndColumnRanges)
{
    CTreeViewItem root;
    EXPECT_FALSE(root.InsertChildren(1, 1, 0));
    EXPECT_TRUE(root.InsertChildren(0, 2, 0));
    EXPECT_EQ(root.Child(1)->ChildNumber(), 1);
    EXPECT_EQ(root.Child(2), nullptr);
    EXPECT_EQ(root.Child(-1), nullptr);
    CTreeViewItem stray(&root); // its parent does not list it
    EXPECT_EQ(stray.ChildNumber(), -1);
    EXPECT_FALSE(root.RemoveChildren(1, 2));
    EXPECT_FALSE(root.InsertColumns(1, 1));
    EXPECT_TRUE(root.InsertColumns(0, 2));
    EXPECT_EQ(root.Child(0)->ColumnCount(), 2);
    EXPECT_FALSE(root.SetHeaderData(2, Qt::DisplayRole, "x"));
    EXPECT_FALSE(root.RemoveColumns(1, 2));
    EXPECT_TRUE(root.RemoveColumns(0, 2));
    EXPECT_EQ(root.Child(1)->ColumnCount(), 0);
}

TEST_F(TreeModelFixture, SetDataAnnouncesEvenAnEqualValue)
{
    AddColumns(1);
    const QModelIndex row = AddRow("Door");
    QSignalSpy changed(&m_model, &QAbstractItemModel::dataChanged);
    EXPECT_TRUE(m_model.setData(row, QStringLiteral("Door")));
    EXPECT_TRUE(m_model.setData(row, QStringLiteral("Door")));
    EXPECT_EQ(changed.count(), 2);
    EXPECT_FALSE(m_model.setData(QModelIndex(), 1));
}

TEST_F(TreeModelFixture, IndexAnswersForAnyColumnOfAnExistingRow)
{
    AddColumns(2);
    const QModelIndex group = AddRow("Lobby");
    AddRow("Door", group);
    EXPECT_TRUE(m_model.index(0, 7).isValid());
    EXPECT_FALSE(m_model.hasIndex(0, 7));
    EXPECT_FALSE(m_model.index(1, 0).isValid());
    const QModelIndex groupColumn1 = m_model.index(0, 1);
    EXPECT_EQ(m_model.rowCount(groupColumn1), 1);
    EXPECT_FALSE(m_model.index(0, 0, groupColumn1).isValid());
    EXPECT_EQ(m_model.parent(m_model.index(0, 1, group)), group);
}

TEST_F(TreeModelFixture, RefusedColumnAndRowChangesAnnounceNothing)
{
    AddColumns(1);
    AddRow("a");
    AddRow("b");
    QSignalSpy columns(&m_model, &QAbstractItemModel::columnsAboutToBeInserted);
    QSignalSpy rows(&m_model, &QAbstractItemModel::rowsAboutToBeRemoved);
    EXPECT_FALSE(m_model.insertColumns(3, 1));
    EXPECT_FALSE(m_model.removeRows(1, 2));
    EXPECT_FALSE(m_model.removeRows(0, 0));
    EXPECT_FALSE(m_model.insertRows(3, 1));
    EXPECT_EQ(columns.count(), 0);
    EXPECT_EQ(rows.count(), 0);
    EXPECT_EQ(m_model.rowCount(), 2);
}

TEST_F(TreeModelFixture, RemovingTheLastColumnRemovesEveryRowButClearKeepsColumns)
{
    AddColumns(2);
    AddRow("a");
    AddRow("b");
    m_model.setHeaderData(0, Qt::Horizontal, 2, Qt::CheckStateRole);
    m_model.Clear();
    EXPECT_EQ(m_model.rowCount(), 0);
    EXPECT_EQ(m_model.columnCount(), 2);
    EXPECT_EQ(m_model.headerData(1, Qt::Horizontal).toString(), "C1");
    EXPECT_EQ(m_model.headerData(0, Qt::Horizontal, Qt::CheckStateRole).toInt(), 2);

    AddRow("c");
    EXPECT_TRUE(m_model.removeColumns(1, 1));
    EXPECT_EQ(m_model.rowCount(), 1);
    EXPECT_TRUE(m_model.removeColumns(0, 1));
    EXPECT_EQ(m_model.rowCount(), 0);
}

TEST_F(TreeModelFixture, FlagsAndHeaderRoles)
{
    AddColumns(1);
    const QModelIndex row = AddRow("a");
    EXPECT_EQ(int(m_model.flags(row)), kFlagsDefault);
    EXPECT_EQ(int(m_model.flags(QModelIndex())), kFlagsDefault);
    m_model.GetItem(row)->SetEnabled(0, false);
    EXPECT_EQ(int(m_model.flags(row)), 25);
    EXPECT_FALSE(m_model.headerData(0, Qt::Vertical, Qt::DisplayRole).isValid());
    EXPECT_EQ(m_model.headerData(3, Qt::Vertical, Qt::TextAlignmentRole).toInt(), 129);
    EXPECT_EQ(m_model.headerData(0, Qt::Horizontal, Qt::TextAlignmentRole).toInt(), 129);
    EXPECT_TRUE(m_model.setHeaderData(0, Qt::Horizontal, 2, Qt::CheckStateRole));
    EXPECT_EQ(m_model.headerData(0, Qt::Horizontal, Qt::CheckStateRole).toInt(), 2);
    EXPECT_FALSE(m_model.setHeaderData(1, Qt::Horizontal, "x"));
}

TEST_F(TreeModelFixture, PreparedItemsEnterInOneInsertion)
{
    AddColumns(1);
    AddRow("first");
    QList<CTreeViewItem*> prepared;
    for (const char* name : {"x", "y", "z"})
    {
        auto* item = new CTreeViewItem(nullptr);
        item->SetData(0, Qt::DisplayRole, QString::fromLatin1(name));
        prepared << item;
    }
    QSignalSpy inserted(&m_model, &QAbstractItemModel::rowsInserted);
    EXPECT_TRUE(m_model.insertRows(1, prepared));
    ASSERT_EQ(inserted.count(), 1);
    EXPECT_EQ(inserted[0][1].toInt(), 1);
    EXPECT_EQ(inserted[0][2].toInt(), 3);
    EXPECT_EQ(m_model.index(3, 0).data().toString(), "z");
    EXPECT_EQ(m_model.GetItem(m_model.index(2, 0))->parent(), m_model.GetItem(QModelIndex()));
}

// The model tester runs in warning mode so that the kept behaviours above do not stop it; any
// warning other than the two those behaviours cause fails the test.
class ModelTesterWarnings
{
public:
    ModelTesterWarnings() { s_messages.clear(), m_previous = qInstallMessageHandler(&Record); }
    ~ModelTesterWarnings() { qInstallMessageHandler(m_previous); }
    static QStringList s_messages;

private:
    static void Record(QtMsgType, const QMessageLogContext&, const QString& message)
    {
        s_messages << message;
    }
    QtMessageHandler m_previous;
};
QStringList ModelTesterWarnings::s_messages;

TEST_F(TreeModelFixture, PassesTheModelTesterApartFromKeptBehaviours)
{
    AddColumns(2);
    ModelTesterWarnings warnings;
    QAbstractItemModelTester tester(&m_model, QAbstractItemModelTester::FailureReportingMode::Warning);
    const QModelIndex area = AddRow("Area");
    const QModelIndex group = AddRow("Group", area);
    AddRow("Camera 1", group);
    AddRow("Camera 2", group);
    AddRow("Yard");
    m_model.setData(m_model.index(0, 1, group), QStringLiteral("online"));
    m_model.setHeaderData(0, Qt::Horizontal, 2, Qt::CheckStateRole);
    EXPECT_TRUE(m_model.removeRows(0, 1, group));
    EXPECT_TRUE(m_model.insertColumns(2, 1));
    EXPECT_TRUE(m_model.removeColumns(2, 1));
    m_model.Clear();
    AddRow("After clear");

    EXPECT_FALSE(ModelTesterWarnings::s_messages.isEmpty()); // the tester did run
    QStringList unexpected;
    for (const QString& message : qAsConst(ModelTesterWarnings::s_messages))
    {
        // The invalid index reports the default flags (57); a parent in column 1 reports the
        // row's children but hands out no index for them.
        if (!message.contains(QLatin1String("flags == Qt::ItemIsDropEnabled || flags == 0")) &&
            !message.contains(QLatin1String("childIndex1.isValid()")))
        {
            unexpected << message;
        }
    }
    EXPECT_TRUE(unexpected.isEmpty()) << unexpected.join('\n').toStdString();
}

} // namespace
