#include "ui/widgets/views/model/UserModel.h"

#include <QTreeView>

#include "module/InfoMgr/UserMgr/User/UserMgr.h"
#include "module/Public/Singleton.h"
#include "ui/widgets/base/Helper.h"
#include "ui/widgets/views/model/UserLevelText.h"

using Dizid::CUser;
using Dizid::tagUserData;

namespace
{
QString UserName(const CUser* user)
{
    return qDizid::ConvertToUnicode(user->GetName().c_str(), false);
}

QStandardItem* Cell(const QString& text)
{
    auto* item = new QStandardItem(text);
    item->setEditable(false);
    return item;
}

// Which stored users a logged-in user of this level sees.
bool IsListed(const CUser* user, const tagUserData& current)
{
    if (current.Type == tagUserData::SuperUser)
        return true;
    if (user->GetUserLevel() == tagUserData::SuperUser)
        return false;
    return user->GetUserLevel() != tagUserData::Administrator || user->GetLSH() == current.LSH;
}
} // namespace

UserModel::UserModel(QTreeView* view, Dizid::CUserMgr* users)
    : QStandardItemModel(view), m_users(users ? *users : *Dizid::CSingleton<Dizid::CUserMgr>::Instance())
{
    setHorizontalHeaderLabels({tr("No."), tr("User Name"), tr("Type")});
    for (int column = 0; column < columnCount(); ++column)
        setHeaderData(column, Qt::Horizontal, int(Qt::AlignLeft | Qt::AlignVCenter), Qt::TextAlignmentRole);
    Reload();
}

void UserModel::AppendRow(const QString& number, const QString& name, const QVariant& lsh,
                          const QString& level)
{
    QStandardItem* nameCell = Cell(name);
    nameCell->setData(lsh, RoleUserLSH);
    appendRow({Cell(number), nameCell, Cell(level)});
}

void UserModel::AppendUser(CUser* user, int number)
{
    AppendRow(QString::number(number), UserName(user), user->GetLSH(),
              UserLevelShownText(user->GetUserLevel()));
    m_shown.push_back(user);
}

void UserModel::Reload()
{
    m_shown.clear();
    removeRows(0, rowCount());
    tagUserData current;
    current.LSH = static_cast<uint32_t>(-1);
    current.Type = tagUserData::SuperUser;
    m_users.GetCurrentUserData(current);
    if (current.Type > tagUserData::Administrator)
    {
        AppendRow(QStringLiteral("1"), qDizid::ConvertToUnicode(current.Name, false), current.LSH,
                  UserLevelShownText(current.Type));
        if (CUser* last = m_users.FindLastLogin())
            m_shown.push_back(last);
        return;
    }
    AppendRow(QString::number(rowCount()), tr("All User"), -1, QString());
    std::vector<CUser*> all;
    m_users.GetAllUsers(all);
    int number = 0;
    for (CUser* user : all)
    {
        if (IsListed(user, current))
            AppendUser(user, ++number);
    }
}

void UserModel::AddUser(CUser* user)
{
    if (user)
        AppendUser(user, rowCount());
}

void UserModel::ModifyUser(CUser* user)
{
    if (!user)
        return;
    for (int row = 0; row < rowCount(); ++row)
    {
        if (item(row, 1)->data(RoleUserLSH).toLongLong() == qint64(user->GetLSH()))
        {
            item(row, 1)->setText(UserName(user));
            item(row, 2)->setText(UserLevelShownText(user->GetUserLevel()));
            return;
        }
    }
}

void UserModel::RemoveUser(int row)
{
    removeRows(row, 1);
}
