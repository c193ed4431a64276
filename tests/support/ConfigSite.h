// The capability site as the configuration dialogs' site tests meet it: a test database with a
// logged-in super administrator (the client's rights), the device simulator on
// capability-site.xml and the SDK started.  Log-ins made through Login() are logged out, and the
// models, users and database cleared, when the site ends.
#pragma once

#include "module/InfoMgr/UserMgr/User/UserMgr.h"
#include "module/Public/Singleton.h"
#include "platform/Dudizavu/Dudizavu.h"
#include "support/DevSimProcess.h"
#include "support/TestDatabase.h"
#include "support/UiThreadWatch.h"
#include "ui/models/ModelManager.h"

#include <memory>
#include <string>
#include <vector>

namespace DizidTest
{
class CConfigSite
{
public:
    CConfigSite() = default;
    CConfigSite(const CConfigSite&) = delete;
    CConfigSite& operator=(const CConfigSite&) = delete;
    ~CConfigSite()
    {
        OffUiThread(
            [this]
            {
                for (const int login : m_logins)
                    DEZ_Logout_V30(login);
            });
        if (m_bSdk)
            DEZ_Cleanup();
        m_pSim.reset();
        Dizid::CSingleton<CModelManager>::Instance()->Clear();
        if (m_pDb != nullptr)
            Dizid::CSingleton<Dizid::CUserMgr>::Instance()->UninitUserMgr();
        m_pDb.reset();
    }

    // False with the reason when any part does not start.
    bool Start(std::string& error)
    {
        m_pDb = std::make_unique<CTestDatabase>();
        Dizid::CUserMgr* users = Dizid::CSingleton<Dizid::CUserMgr>::Instance();
        users->InitUserMgr();
        if (users->RegisterSuperAdmin("root", "rootpw") == nullptr || !users->Login("root", "rootpw"))
        {
            error = "the client's administrator did not log in";
            return false;
        }
        m_pSim = std::make_unique<Dizid::Test::CDevSimProcess>(
            Dizid::Test::CDevSimProcess::ProfilePath("capability-site.xml"));
        if (!m_pSim->Start(&error))
            return false;
        m_bSdk = DEZ_Init() != 0;
        if (!m_bSdk || !DEZ_SetConnectTime(3000, 0))
        {
            error = "the SDK did not start";
            return false;
        }
        return true;
    }

    // A log-in of the account on the device; -1 when refused.
    int Login(const std::string& device, const std::string& user, const std::string& password)
    {
        const auto& endpoint = m_pSim->Device(device);
        // Off the UI thread: the watch reports only the program's own device calls.
        const int login = OffUiThread(
            [&] {
                return DEZ_Login_V30(endpoint.address.c_str(), endpoint.port, user.c_str(), password.c_str(),
                                     nullptr);
            });
        if (login >= 0)
            m_logins.push_back(login);
        return login;
    }

    Dizid::Test::CDevSimProcess& Sim() const { return *m_pSim; }

private:
    std::unique_ptr<CTestDatabase> m_pDb;
    std::unique_ptr<Dizid::Test::CDevSimProcess> m_pSim;
    std::vector<int> m_logins;
    bool m_bSdk = false;
};
} // namespace DizidTest
