#include <gtest/gtest.h>

#include <QStringList>

#include "module/InfoMgr/UserMgr/User/UserMgr.h"
#include "support/TestDatabase.h"
#include "ui/widgets/views/model/UserModel.h"

using Dizid::CUser;
using Dizid::tagUserData;

namespace
{

// Stored in this order: root (super user), admins A and B, operators o1 and o2.
class UserModelFixture : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_users.InitUserMgr();
        ASSERT_NE(m_users.RegisterSuperAdmin("root", "rootpw"), nullptr);
        m_adminA = m_users.RegisterUser("A", "pw-a", tagUserData::Administrator);
        m_adminB = m_users.RegisterUser("B", "pw-b", tagUserData::Administrator);
        m_op1 = m_users.RegisterUser("o1", "pw-1", tagUserData::Operator);
        m_op2 = m_users.RegisterUser("o2", "pw-2", tagUserData::Operator);
        ASSERT_TRUE(m_adminA && m_adminB && m_op1 && m_op2);
    }

    // Each row as "number|name|level".
    static QStringList Rows(const UserModel& model)
    {
        QStringList rows;
        for (int row = 0; row < model.rowCount(); ++row)
        {
            rows << QStringList{model.item(row, 0)->text(), model.item(row, 1)->text(),
                                model.item(row, 2)->text()}
                        .join('|');
        }
        return rows;
    }

    DizidTest::CTestDatabase m_db;
    Dizid::CUserMgr m_users;
    CUser* m_adminA = nullptr;
    CUser* m_adminB = nullptr;
    CUser* m_op1 = nullptr;
    CUser* m_op2 = nullptr;
};

TEST_F(UserModelFixture, ListsWhatEachLevelMaySee)
{
    const struct
    {
        const char* name;
        const char* password;
        QStringList rows;
    } cases[] = {
        {"root",
         "rootpw",
         {"0|All User|", "1|root|Super User", "2|A|Administrator", "3|B|Administrator", "4|o1|Operator",
          "5|o2|Operator"}},
        {"A", "pw-a", {"0|All User|", "1|A|Administrator", "2|o1|Operator", "3|o2|Operator"}},
        {"o2", "pw-2", {"1|o2|Operator"}},
    };
    for (const auto& c : cases)
    {
        ASSERT_TRUE(m_users.Login(c.name, c.password));
        UserModel model(nullptr, &m_users);
        EXPECT_EQ(Rows(model), c.rows) << "logged in as " << c.name;
    }
}

TEST_F(UserModelFixture, HeadersAndDatabaseNumbers)
{
    UserModel model(nullptr, &m_users);
    EXPECT_EQ(model.headerData(0, Qt::Horizontal).toString(), "No.");
    EXPECT_EQ(model.headerData(1, Qt::Horizontal).toString(), "User Name");
    EXPECT_EQ(model.headerData(2, Qt::Horizontal).toString(), "Type");
    EXPECT_EQ(model.headerData(2, Qt::Horizontal, Qt::TextAlignmentRole).toInt(), 129);
    EXPECT_EQ(model.item(0, 1)->data(UserModel::RoleUserLSH).toInt(), -1);
    EXPECT_EQ(model.item(3, 1)->data(UserModel::RoleUserLSH).toUInt(), m_adminB->GetLSH());
    EXPECT_FALSE(model.item(1, 1)->isEditable());
}

TEST_F(UserModelFixture, PatchesAfterTheUserDialog)
{
    ASSERT_TRUE(m_users.Login("A", "pw-a"));
    UserModel model(nullptr, &m_users);
    ASSERT_EQ(model.rowCount(), 4);
    CUser* added = m_users.RegisterUser("o3", "pw-3", tagUserData::Operator);
    ASSERT_NE(added, nullptr);
    model.AddUser(added);
    EXPECT_EQ(Rows(model).last(), "4|o3|Operator");

    ASSERT_TRUE(m_op1->SetName("gate"));
    model.ModifyUser(m_op1);
    EXPECT_EQ(Rows(model)[2], "2|gate|Operator");
    const QStringList before = Rows(model);
    model.ModifyUser(m_adminB); // not listed: nothing changes
    EXPECT_EQ(Rows(model), before);

    model.RemoveUser(1);
    EXPECT_EQ(Rows(model), (QStringList{"0|All User|", "2|gate|Operator", "3|o2|Operator", "4|o3|Operator"}));
}

} // namespace
