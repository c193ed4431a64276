// Privilege checks against the real user manager, and the operation-log rows of the writers.
#include "BusinessFixture.h"

#include "ui/BusinessRelated/PrivilegeChecks.h"
#include "ui/BusinessRelated/UserLogWriters.h"

using Dizid::CHandle;
using Dizid::CStream;
using Dizid::tagOperationLog;
using Dizid::tagPermissionData;
using DizidTest::tagLogRow;

namespace
{
tagPermissionData::PermissionTypes Code(int code)
{
    return tagPermissionData::PermissionTypes(code);
}
tagOperationLog::LogTypes Op(int code)
{
    return tagOperationLog::LogTypes(code);
}
} // namespace

class PrivilegeChecks : public DizidTest::CBusinessTest
{
protected:
    void SetUp() override
    {
        CBusinessTest::SetUp();
        // op: preview on Door and Gate, snapshot on Door, e-mail; admin: nothing at all.
        Grant("op", {{Code(1), {m_door->GetLSH(), m_gate->GetLSH()}},
                     {Code(3), {m_door->GetLSH()}},
                     {Code(200), {}}});
    }
};

TEST_F(PrivilegeChecks, MatrixOfLevelCodeTargetAndWay)
{
    enum ETarget
    {
        Door,
        Yard,
        NoCamera,   // an empty handle
        ClientWide, // the client-wide check (target -1)
    };
    const struct
    {
        const char* user;
        int code;
        ETarget target;
        qDizid::ShowNoPrivilegeWay way;
        bool granted;
        const char* notice; // toast and event row; "" for none
    } cases[] = {
        {"root", 3, Yard, qDizid::NoPrivilegeAtRightBottom, true, ""},
        {"root", 501, ClientWide, qDizid::NoPrivilegeAtRightBottom, true, ""},
        {"op", 3, Door, qDizid::NoPrivilegeAtRightBottom, true, ""},
        {"op", 3, Yard, qDizid::NoPrivilegeAtRightBottom, false, "Yard No snapshot privilege."},
        {"op", 3, Yard, qDizid::NoPrivilegeSilent, false, ""},
        {"op", 1, Yard, qDizid::NoPrivilegeAtRightBottom, false, "Yard No preview privilege."},
        {"op", 2, Door, qDizid::NoPrivilegeAtRightBottom, false, "Door No PTZ control privilege."},
        {"op", 4, Door, qDizid::NoPrivilegeAtRightBottom, false, "Door No record privilege."},
        {"op", 5, Door, qDizid::NoPrivilegeAtRightBottom, false, "Door No camera configure privilege."},
        {"op", 7, Door, qDizid::NoPrivilegeAtRightBottom, false, "Door No remote playback privilege."},
        {"op", 8, Door, qDizid::NoPrivilegeAtRightBottom, false, "Door No remote download privilege."},
        {"op", 9, Door, qDizid::NoPrivilegeAtRightBottom, false, "Door No playback video file privilege."},
        {"op", 10, Door, qDizid::NoPrivilegeAtRightBottom, false, "Door No voice talk privilege."},
        {"op", 12, Door, qDizid::NoPrivilegeAtRightBottom, false, "Door No synchronize time privilege."},
        {"op", 13, Door, qDizid::NoPrivilegeAtRightBottom, false,
         "Door No local snapshot file backup privilege."},
        {"op", 14, Door, qDizid::NoPrivilegeAtRightBottom, false,
         "Door No local record file backup privilege."},
        {"op", 101, Door, qDizid::NoPrivilegeAtRightBottom, false, "Door No audio broadcast privilege."},
        {"op", 100, Door, qDizid::NoPrivilegeAtRightBottom, false, "Door "}, // a code without its own text
        {"op", 3, NoCamera, qDizid::NoPrivilegeAtRightBottom, false, ""},
        {"op", 200, ClientWide, qDizid::NoPrivilegeAtRightBottom, true, ""},
        {"admin", 200, ClientWide, qDizid::NoPrivilegeAtRightBottom, false, ""}, // caller shows its own text
        {"admin", 402, ClientWide, qDizid::NoPrivilegeAtRightBottom, false, "No Emap config privilege."},
        {"op", 402, ClientWide, qDizid::NoPrivilegeAtRightBottom, false, "No Emap config privilege."},
        {"", 3, Door, qDizid::NoPrivilegeAtRightBottom, false, "Door No snapshot privilege."},
        {"", 200, ClientWide, qDizid::NoPrivilegeAtRightBottom, false, ""},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(std::string(c.user) + " code " + std::to_string(c.code) + " target " +
                     std::to_string(c.target));
        LoginAs(c.user);
        m_toasts.clear();
        m_rows.clear();
        CHandle<CStream> camera = c.target == Door ? m_door : c.target == Yard ? m_yard : CHandle<CStream>();
        bool granted = false;
        bool silent = false;
        if (c.target == ClientWide)
        {
            granted = g_VerifyPrivilege(Code(c.code), nullptr);
            silent = g_VerifyPrivilege_NoInfo(Code(c.code));
        }
        else
        {
            granted = g_VerifyPrivilege(Code(c.code), camera, nullptr, c.way);
            silent = g_VerifyPrivilege_NoInfo(Code(c.code), camera);
        }
        EXPECT_EQ(granted, c.granted);
        EXPECT_EQ(silent, c.granted);
        const QStringList expected = *c.notice ? QStringList{c.notice} : QStringList{};
        EXPECT_EQ(m_toasts, expected);
        EXPECT_EQ(m_rows, expected);
    }
}

TEST_F(PrivilegeChecks, GroupAndCameraPreviewChecks)
{
    LoginAs("op");
    EXPECT_FALSE(g_VerifyPrivilege_GroupPreview(m_hall, nullptr)); // Yard, the third camera, refuses
    EXPECT_EQ(m_rows, QStringList{"Some cameras have no preview privilege."});
    EXPECT_EQ(m_toasts, m_rows);

    m_rows.clear();
    CHandle<Dizid::CGroup> empty = DizidTest::Groups().CreateGroup("Empty");
    EXPECT_TRUE(g_VerifyPrivilege_GroupPreview(empty, nullptr));
    CHandle<Dizid::CGroup> none;
    EXPECT_FALSE(g_VerifyPrivilege_GroupPreview(none, nullptr));
    EXPECT_TRUE(g_VerifyPrivilege_StreamPreview(m_gate, nullptr));
    EXPECT_TRUE(m_rows.isEmpty());

    EXPECT_FALSE(g_VerifyPrivilege_StreamPreview(m_yard, nullptr));
    EXPECT_EQ(m_rows, QStringList{"The camera has no preview privilege."});

    LoginAs("root");
    EXPECT_TRUE(g_VerifyPrivilege_GroupPreview(m_hall, nullptr));
}

class UserLogWriters : public DizidTest::CBusinessTest
{
};

TEST_F(UserLogWriters, RowsPerWriterAndCode)
{
    LoginAs("op");
    const uint32_t op = UserKey("op");
    const uint32_t hall = m_hall->GetLSH();
    const uint32_t door = m_door->GetLSH();
    const uint32_t none = 0xFFFFFFFFu;
    CHandle<CStream> empty;
    CHandle<Dizid::CGroup> noGroup;
    const struct
    {
        const char* name;
        std::function<bool()> write;
        bool result;
        std::vector<tagLogRow> rows;
    } cases[] = {
        {"stop preview",
         [&] { return g_WriteUserLog(Op(201), m_door); },
         true,
         {{201, "Stop Preview", hall, door, op, false, none}}},
        {"code without content",
         [&] { return g_WriteUserLog(Op(202), m_door); },
         true,
         {{202, "", hall, door, op, false, none}}},
        {"playback snapshot",
         [&] { return g_WriteUserLog(Op(806), m_door); },
         true,
         {{806, "Playback Snapshot", hall, door, op, false, none}}},
        {"empty camera", [&] { return g_WriteUserLog(Op(200), empty); }, false, {}},
        {"map of a group",
         [&] { return g_WriteUserLog_Emap(Op(1500), m_hall); },
         true,
         {{1500, "Add Map", hall, none, op, false, none}}},
        {"hot zone",
         [&] { return g_WriteUserLog_Emap(Op(1508), m_hall); },
         true,
         {{1508, "Remove HotZone", hall, none, op, false, none}}},
        {"hot spot of a camera",
         [&] { return g_WriteUserLog_Emap(Op(1503), m_door); },
         true,
         {{1503, "Add hotspot", hall, door, op, false, none}}},
        {"empty group", [&] { return g_WriteUserLog_Emap(Op(1500), noGroup); }, false, {}},
        {"auto turn stops",
         [&] { return g_WriteUserLog_PTZControl(m_door, 29, false); },
         true,
         {{300, "Stop auto turn", hall, door, op, false, none}}},
        {"auto turn starts",
         [&] { return g_WriteUserLog_PTZControl(m_door, 29, true); },
         true,
         {{300, "Start auto turn", hall, door, op, false, none}}},
        {"movement starts",
         [&] { return g_WriteUserLog_PTZControl(m_door, 21, true); },
         true,
         {{300, "PTZ Control", hall, door, op, false, none}}},
        {"movement stops: not logged",
         [&] { return g_WriteUserLog_PTZControl(m_door, 21, false); },
         false,
         {}},
        {"preset",
         [&] { return g_WriteUserLog_PTZPreset(m_door, 7); },
         true,
         {{300, "PTZ Preset Operation", hall, door, op, false, none}}},
        {"track",
         [&] { return g_WriteUserLog_PTZTrack(m_door, 1); },
         true,
         {{300, "PTZ Track Operation", hall, door, op, false, none}}},
        {"cruise",
         [&] { return g_WriteUserLog_PTZCruise(m_door, 2); },
         true,
         {{300, "PTZ Cruise Operation", hall, door, op, false, none}}},
    };
    size_t written = 0;
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.write(), c.result);
        const std::vector<tagLogRow> rows = OperationRows();
        ASSERT_EQ(rows.size(), written + c.rows.size());
        EXPECT_EQ(std::vector<tagLogRow>(rows.begin() + written, rows.end()), c.rows);
        written = rows.size();
    }
}

TEST_F(UserLogWriters, NobodyLoggedInAndVanishedCamera)
{
    LoginAs("");
    EXPECT_TRUE(g_WriteUserLog(Op(200), m_gate));
    CHandle<CStream> gone = m_yard;
    m_hall->Delete(m_yard);
    EXPECT_FALSE(g_WriteUserLog(Op(200), gone)); // emptied before the first test
    EXPECT_EQ(OperationRows(), (std::vector<tagLogRow>{{200, "Start Preview", m_hall->GetLSH(),
                                                        m_gate->GetLSH(), 0xFFFFFFFFu, false, 0xFFFFFFFFu}}));
}
