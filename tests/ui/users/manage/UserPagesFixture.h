// A small site for the user pages' tests: a fresh database, the settings and users loaded, two
// devices with cameras in two groups (and one empty group), the notice service recording what
// it shows, and helpers for the modal dialogs the pages open.
#pragma once

#include <QDateTime>
#include <QObject>
#include <QStringList>
#include <QWidget>

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "module/InfoMgr/DataProcess/UserDataProcess.h"
#include "support/QuestionDriver.h"

class CBusinessInterfaceMgr;

namespace DizidTest
{
class CTestDatabase;
}

namespace UsersTest
{

struct tagLogRow
{
    int type;
    std::string content;
    uint32_t user;
    bool operator==(const tagLogRow& other) const
    {
        return type == other.type && content == other.content && user == other.user;
    }
};

class CUserSite
{
public:
    CUserSite();
    ~CUserSite();

    // Registers root (super user, logged in), and optionally more users.
    void AddUser(const std::string& name, Dizid::tagUserData::UserLevel level);
    void LoginAs(const std::string& name);
    uint32_t Key(const std::string& name) const;
    static std::string Password(const std::string& name) { return name + "-secret"; }

    // Every camera key in group order, every device key in list order.
    std::vector<uint32_t> CameraKeys() const;
    std::vector<uint32_t> DeviceKeys() const;

    // Writes the queued log rows, then reads TLog_Operation in order.
    std::vector<tagLogRow> OperationRows() const;
    std::string DatabasePath() const;

    QStringList m_toasts;
    QStringList m_rows;

private:
    std::unique_ptr<DizidTest::CTestDatabase> m_pDb;
    std::unique_ptr<CBusinessInterfaceMgr> m_pNotices;
};

// The named child of a widget; the test stops when there is none.
template <class T>
T* Child(QWidget* parent, const char* name)
{
    T* child = parent->findChild<T*>(name);
    if (child == nullptr)
        qFatal("no child %s", name);
    return child;
}

// Runs `act` on the next modal widget once it is up (polled from the event loop), once.
[[nodiscard]] DizidTest::CDialogAnswer WhenModal(std::function<void(QWidget*)> act);
// Answers the next modal question: confirm or reject.
using DizidTest::AnswerQuestion;

} // namespace UsersTest
