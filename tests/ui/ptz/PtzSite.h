// The simulator's sample site for the PTZ and device-tool tests: a fresh database, the users
// root (super user) and op, dvr1, dvr2, ipc1 and the NVR nvr1 logged in, dvr1's channels shown as the group
// Site, the notice service with its toasts and event rows recorded, and the operation log read
// back.  One site per test program (the simulator starts once); UI thread.
#pragma once

#include "module/Public/Handle.h"

#include <QStringList>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace Dizid
{
class CDevice;
class CGroup;
class CNVR;
class CStream;
namespace Test
{
class CDevSimProcess;
}
} // namespace Dizid

namespace DizidTest
{
struct tagOperationRow
{
    int code;
    std::string content;
    uint32_t device;
    uint32_t user;
};

class CPtzSite
{
public:
    CPtzSite();
    ~CPtzSite();

    // False with the reason when the site could not be set up.
    bool Start(std::string& error);

    Dizid::Test::CDevSimProcess& Sim();
    // The PTZ head of a camera as the simulator reports it ("pan", "tilt", "zoom", ...).
    std::map<std::string, std::string> Head(const Dizid::CHandle<Dizid::CStream>& camera);
    int HeadValue(const Dizid::CHandle<Dizid::CStream>& camera, const std::string& field);

    // Logs root or op in; op holds only what Grant gave it.
    bool LoginAs(const std::string& name);
    bool GrantOp(int code, const std::vector<uint32_t>& targets);
    uint32_t UserKey(const std::string& name);

    // Flushes the queued rows and reads the operation log in row order (restarts the log manager).
    std::vector<tagOperationRow> OperationRows();
    size_t CountOperationRows(int code);
    // Starts a site and runs the tests made on it; the failures (1 when the site did not start).
    static int Run(const std::function<int(CPtzSite& site)>& tests);
    void ClearNotices();

    Dizid::CHandle<Dizid::CDevice> m_dvr1, m_dvr2, m_ipc1;
    Dizid::CHandle<Dizid::CNVR> m_nvr1;
    Dizid::CHandle<Dizid::CGroup> m_site;
    // dvr1's first two cameras that are no zero channel.
    Dizid::CHandle<Dizid::CStream> m_camera, m_other;
    QStringList m_toasts;
    QStringList m_rows;

private:
    struct tagImpl;
    std::unique_ptr<tagImpl> m_pImpl;
};
} // namespace DizidTest
