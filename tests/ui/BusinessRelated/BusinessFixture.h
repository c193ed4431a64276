// A fresh database with one device of three channels shown as the cameras Door, Gate and Yard
// of the group Hall, the users root (super user), admin and op, the notice service with its
// toasts and event rows recorded, and the operation log read back after a flush.
#pragma once

#include <gtest/gtest.h>

#include <QStringList>

#include <memory>
#include <string>
#include <vector>

#include "module/InfoMgr/DataProcess/PermissionDataProcess.h"
#include "module/InfoMgr/GroupMgr/GroupModelTest.h"
#include "module/InfoMgr/UserMgr/User/UserMgr.h"

class CBusinessInterfaceMgr;

namespace DizidTest
{

struct tagLogRow
{
    int Code;
    std::string Content;
    uint32_t Group;
    uint32_t Stream;
    uint32_t User;
    bool IsSnapshot;
    uint32_t Snapshot;
    bool operator==(const tagLogRow& other) const;
};
void PrintTo(const tagLogRow& row, std::ostream* out);

class CBusinessTest : public CGroupModelTest
{
protected:
    CBusinessTest();
    ~CBusinessTest() override;
    void SetUp() override;
    void TearDown() override;

    Dizid::CUserMgr& Users();
    // Logs in root, admin or op; "" logs nobody in (a fresh user manager).
    void LoginAs(const std::string& name);
    void Grant(const std::string& name, const std::vector<Dizid::tagPermissionWrap>& wraps);
    uint32_t UserKey(const std::string& name);

    // Flushes the queued log rows and reads the operation log in row order.
    std::vector<tagLogRow> OperationRows();

    Dizid::CHandle<Dizid::CDevice> m_device;
    Dizid::CHandle<Dizid::CGroup> m_hall;
    Dizid::CHandle<Dizid::CStream> m_door, m_gate, m_yard;
    QStringList m_toasts; // every toast, with or without a row
    QStringList m_rows;   // event-list rows

private:
    std::unique_ptr<CBusinessInterfaceMgr> m_notices;
};

} // namespace DizidTest
