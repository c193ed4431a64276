#include "BusinessFixture.h"

#include "module/InfoMgr/LocalLogMgr/LocalLogMgr/LocalLogMgr.h"
#include "module/InfoMgr/SystemCfgMgr/SystemCfg/SystemCfgMgr.h"
#include "support/HangWatch.h"
#include "ui/shell/services/BusinessInterfaceMgr.h"

#include <QApplication>
#include <QObject>

#include <ostream>
#include <tuple>

#include "ui/widgets/base/ProgramFont.h"

namespace DizidTest
{

bool tagLogRow::operator==(const tagLogRow& other) const
{
    return std::tie(Code, Content, Group, Stream, User, IsSnapshot, Snapshot) ==
           std::tie(other.Code, other.Content, other.Group, other.Stream, other.User, other.IsSnapshot,
                    other.Snapshot);
}

void PrintTo(const tagLogRow& row, std::ostream* out)
{
    *out << "{" << row.Code << ", \"" << row.Content << "\", group " << row.Group << ", stream " << row.Stream
         << ", user " << row.User << ", snapshot " << row.IsSnapshot << "/" << row.Snapshot << "}";
}

CBusinessTest::CBusinessTest() = default;
CBusinessTest::~CBusinessTest() = default;

void CBusinessTest::SetUp()
{
    CGroupModelTest::SetUp();
    Dizid::CSingleton<Dizid::CSystemCfgMgr>::Instance()->InitSystemMgr();
    Users().InitUserMgr();
    ASSERT_NE(Users().RegisterSuperAdmin("root", "rootpw"), nullptr);
    ASSERT_NE(Users().RegisterUser("admin", "adminpw", Dizid::tagUserData::Administrator), nullptr);
    ASSERT_NE(Users().RegisterUser("op", "oppw12", Dizid::tagUserData::Operator), nullptr);

    m_device = AddDevice("dvr", 3);
    m_hall = AddGroup("Hall", ChannelsOf(m_device));
    const auto cameras = StreamsOf(m_hall);
    ASSERT_EQ(cameras.size(), 3u);
    m_door = cameras[0];
    m_gate = cameras[1];
    m_yard = cameras[2];
    ASSERT_TRUE(m_door->SetName("Door") && m_gate->SetName("Gate") && m_yard->SetName("Yard"));

    m_notices = std::make_unique<CBusinessInterfaceMgr>();
    m_notices->SetEventSink([this](const QString& text, const QDateTime&) { m_rows << text; });
    QObject::connect(m_notices.get(), &CBusinessInterfaceMgr::SignalShowInformationAtScreenRightBottom,
                     m_notices.get(),
                     [this](const QString& text, QPointer<QWidget>, bool) { m_toasts << text; });
}

void CBusinessTest::TearDown()
{
    m_notices.reset();
    Dizid::CSingleton<Dizid::CLocalLogMgr>::Instance()->UninitLocalLogMgr();
    Users().UninitUserMgr();
    Dizid::CSingleton<Dizid::CSystemCfgMgr>::Instance()->UninitSystemMgr();
    CGroupModelTest::TearDown();
}

Dizid::CUserMgr& CBusinessTest::Users()
{
    return *Dizid::CSingleton<Dizid::CUserMgr>::Instance();
}

void CBusinessTest::LoginAs(const std::string& name)
{
    if (name.empty())
    {
        Users().UninitUserMgr();
        Users().InitUserMgr();
        return;
    }
    const std::string password = name == "root" ? "rootpw" : name == "admin" ? "adminpw" : "oppw12";
    ASSERT_TRUE(Users().Login(name, password)) << name;
}

void CBusinessTest::Grant(const std::string& name, const std::vector<Dizid::tagPermissionWrap>& wraps)
{
    Dizid::CUser* user = Users().FindUserByName(name);
    ASSERT_NE(user, nullptr);
    ASSERT_TRUE(user->SetAssignedPermises(wraps));
}

uint32_t CBusinessTest::UserKey(const std::string& name)
{
    return Users().FindUserByName(name)->GetLSH();
}

std::vector<tagLogRow> CBusinessTest::OperationRows()
{
    Dizid::CSingleton<Dizid::CLocalLogMgr>::Instance()->UninitLocalLogMgr();
    const std::string columns[] = {"LogType",        "Content",    "GroupLSH",        "StreamLSH",
                                   "CurrentUserLSH", "IsSnapshot", "SnapShotFileLSH", "DeviceLSH"};
    std::vector<std::vector<std::string>> values;
    for (const std::string& column : columns)
        values.push_back(Column(Database(), "SELECT " + column + " FROM TLog_Operation ORDER BY LSH"));
    std::vector<tagLogRow> rows;
    auto key = [](const std::string& text) { return static_cast<uint32_t>(std::stoll(text)); };
    for (size_t i = 0; i < values[0].size(); ++i)
    {
        EXPECT_EQ(key(values[7][i]), 0xFFFFFFFFu) << "DeviceLSH of row " << i;
        rows.push_back({std::stoi(values[0][i]), values[1][i], key(values[2][i]), key(values[3][i]),
                        key(values[4][i]), values[5][i] != "0", key(values[6][i])});
    }
    return rows;
}

} // namespace DizidTest

int main(int argc, char** argv)
{
    // Test discovery runs the program without the test's environment.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    qDizid::SetProgramFont();
    ::testing::InitGoogleTest(&argc, argv);
    DizidTest::InstallHangWatch();
    return RUN_ALL_TESTS();
}
