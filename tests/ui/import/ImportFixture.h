// The camera import tests' world: a fresh database with the settings, the user root (super user)
// logged in, the notice service with its toasts and event rows recorded, the model registry
// built over the core, and optionally the simulator's site of import-site.xml with the SDK
// started.  Also an answerer for the modal dialogs the editor and the page open.
#pragma once

#include "support/DevSimProcess.h"
#include "support/DialogDriver.h"
#include "support/TestDatabase.h"

#include "module/Public/Handle.h"

#include <QDialog>
#include <QStringList>

#include <functional>
#include <memory>
#include <string>
#include <vector>

class CBusinessInterfaceMgr;

namespace Dizid
{
class CChannel;
class CDevice;
class CGroup;
class CStream;
} // namespace Dizid

namespace ImportTest
{
using GroupHandle = Dizid::CHandle<Dizid::CGroup>;
using StreamHandle = Dizid::CHandle<Dizid::CStream>;
using ChannelHandle = Dizid::CHandle<Dizid::CChannel>;
using DeviceHandle = Dizid::CHandle<Dizid::CDevice>;

class CImportWorld
{
public:
    // sim: the simulator (started once per process) and the SDK.
    explicit CImportWorld(bool sim);
    ~CImportWorld();

    // A device that is not logged in, with analog channels entered by hand.
    DeviceHandle AddOfflineDevice(const std::string& name, int analog);
    // The simulator's device registered by address under its own name, or under the nick name
    // given (the client's own text, in the locale's form), listed.
    DeviceHandle AddSimDevice(const std::string& name, const std::string& nickName = std::string());
    static std::vector<ChannelHandle> Channels(const DeviceHandle& device);
    static GroupHandle AddGroup(const std::string& name, const std::vector<ChannelHandle>& channels);
    static std::vector<StreamHandle> Streams(const GroupHandle& group);
    static QStringList StreamNames(const GroupHandle& group);
    static QStringList GroupNames();
    // Rebuilds the group manager from the database, as a new start would (nothing written first).
    static void ReloadGroups();
    // Rebuilds the registry's models from the core.
    static void RebuildModels();
    // The operation log's (type, group, stream) rows after a flush, in order.
    std::vector<std::vector<std::string>> OperationRows();
    const std::string& DatabasePath() const { return m_path; }

    QStringList m_toasts;
    QStringList m_rows;

private:
    std::unique_ptr<DizidTest::CTestDatabase> m_database;
    std::unique_ptr<CBusinessInterfaceMgr> m_notices;
    std::string m_path;
    int m_nDevices = 0;
    bool m_bSim;
};

Dizid::Test::CDevSimProcess& Sim();

// Acts on the next modal dialog once it is shown (the call returns at once).
[[nodiscard]] DizidTest::CDialogAnswer AnswerNextModal(const std::function<void(QDialog*)>& answer);
// Confirms or cancels the next question box.
[[nodiscard]] DizidTest::CDialogAnswer AnswerQuestion(bool confirm);
// Types the name into the next name dialog and confirms it.
[[nodiscard]] DizidTest::CDialogAnswer AnswerName(const QString& name);
} // namespace ImportTest
