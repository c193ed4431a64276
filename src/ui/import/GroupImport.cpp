#include "ui/import/GroupImport.h"

#include "module/InfoMgr/DataProcess/DataField.h"
#include "module/InfoMgr/DeviceMgr/Device/Channel.h"
#include "module/InfoMgr/DeviceMgr/Device/Device.h"
#include "module/InfoMgr/DeviceMgr/Device/DeviceMgr.h"
#include "module/InfoMgr/GroupMgr/Group/GroupMgr.h"
#include "module/InfoMgr/LocalLogMgr/LocalLogMgr/LocalLogMgr.h"
#include "module/Public/HandleException.h"
#include "module/Public/Singleton.h"
#include "ui/BusinessRelated/CameraLookups.h"
#include "ui/BusinessRelated/CurrentUser.h"
#include "ui/BusinessRelated/Notices.h"
#include "ui/models/GroupModel.h"
#include "ui/models/ModelManager.h"
#include "ui/widgets/base/Helper.h"
#include "ui/widgets/dialogs/busy/BusyCall.h"

#include <QCoreApplication>

#include <ctime>

namespace qDizid
{
namespace
{
QString Tr(const char* text)
{
    return QCoreApplication::translate("CImportStream", text);
}

Dizid::CGroupMgr& Groups()
{
    return *Dizid::CSingleton<Dizid::CGroupMgr>::Instance();
}

int CameraCount(const Dizid::CHandle<Dizid::CGroup>& group)
{
    return group.Empty() ? 0 : int(group->GetAllStreamLSHs().size());
}

int TotalCameras()
{
    std::vector<Dizid::CHandle<Dizid::CGroup>> groups;
    Groups().GetAllGroups(groups);
    int total = 0;
    for (const auto& group : groups)
    {
        try
        {
            total += CameraCount(group);
        }
        catch (const Dizid::CHandleException&)
        {
        }
    }
    return total;
}
} // namespace

ImportLimit CheckLimit(const Dizid::CHandle<Dizid::CGroup>& group)
{
    if (CameraCount(group) >= kMaxCamerasInGroup)
        return ImportLimit::GroupFull;
    return TotalCameras() >= kMaxCameras ? ImportLimit::TotalReached : ImportLimit::None;
}

QString LimitText(const Dizid::CHandle<Dizid::CGroup>& group)
{
    return CameraCount(group) < kMaxCamerasInGroup ? Tr("Already has maximum cameras.")
                                                   : Tr("This group has maximum cameras.");
}

int GroupCount()
{
    std::vector<Dizid::CHandle<Dizid::CGroup>> groups;
    Groups().GetAllGroups(groups);
    return int(groups.size());
}

QString FailedEntry(const Dizid::CHandle<Dizid::CChannel>& channel)
{
    try
    {
        if (channel.Empty())
            return QString();
        const Dizid::tagDeviceData device = channel->GetHostDeviceData();
        // The core keeps a channel's name as the client's own text (read from the device and
        // converted), like the device's nick name.
        return ConvertToUnicode(device.Name, false) + ": " +
               ConvertToUnicode(channel->GetName().c_str(), false);
    }
    catch (const Dizid::CHandleException&)
    {
        return QString();
    }
}

std::vector<Dizid::CHandle<Dizid::CChannel>> EnabledChannels(const Dizid::CHandle<Dizid::CDevice>& device)
{
    std::vector<Dizid::CHandle<Dizid::CChannel>> channels;
    if (!device.Empty())
        device->GetEnableChannels(channels);
    return channels;
}

bool ImportChannels(const Dizid::CHandle<Dizid::CGroup>& group,
                    const std::vector<Dizid::CHandle<Dizid::CChannel>>& channels, long position,
                    tagImportRun& run, std::vector<Dizid::CHandle<Dizid::CStream>>* created)
{
    const QString content = Tr("Import Camera");
    for (std::size_t i = 0; i < channels.size(); ++i)
    {
        const auto& channel = channels[i];
        if (CheckLimit(group) != ImportLimit::None)
        {
            for (std::size_t rest = i; rest < channels.size(); ++rest)
            {
                if (IsContainChannel(group, channels[rest]))
                    ++run.existing;
                else
                    run.failed << FailedEntry(channels[rest]);
            }
            run.stopped = true;
            return false;
        }
        if (channel.Empty())
            continue;
        if (IsContainChannel(group, channel))
        {
            ++run.existing;
            continue;
        }
        const unsigned long at =
            position < 0 ? 0xFFFFFFFFul : static_cast<unsigned long>(position + run.created);
        Dizid::CHandle<Dizid::CStream> stream = group->CreateStream(channel, at);
        if (stream.Empty())
        {
            run.failed << FailedEntry(channel);
            continue;
        }
        ++run.created;
        if (created != nullptr)
            created->push_back(stream);
        WriteGroupLog(Dizid::OpLog::ImportCamera, content, LshOf(group), LshOf(stream));
    }
    return true;
}

bool LoginDevice(QWidget* page, const Dizid::CHandle<Dizid::CDevice>& device)
{
    auto login = [device]
    {
        try
        {
            return !device.Empty() && device->Login();
        }
        catch (const Dizid::CHandleException&)
        {
            return false;
        }
    };
    try
    {
        if (device.Empty())
            return false;
        if (device->IsOnline())
            return true;
    }
    catch (const Dizid::CHandleException&)
    {
        return false;
    }
    return CBusyCall::Call<bool>(page, Tr("Logging in..."), login).value_or(false);
}

QString ImportReport(const tagImportRun& run, int total, const Dizid::CHandle<Dizid::CGroup>& group,
                     const QString& allExisted)
{
    if (run.failed.isEmpty())
    {
        if (total == 0)
            return Tr("There is nothing to import.");
        return run.existing == total ? allExisted : Tr("Import succeeded!");
    }
    // How many made it comes first: a run a limit stopped has imported most of them.
    QString text = Tr("Import failed!") + " " +
                   Tr("%1 of %2 channels imported.").arg(run.created + run.existing).arg(total);
    if (run.stopped)
        text += " " + LimitText(group);
    text += " " + Tr("The failed channel(s) are:");
    for (const QString& entry : run.failed)
        text += "\n" + entry;
    return text;
}

Dizid::CHandle<Dizid::CGroup> CreateGroupInCore(const QString& name, QString& reason)
{
    if (GroupCount() >= kMaxGroups)
    {
        reason = Tr("Group number already achieved maximum.");
        return {};
    }
    Dizid::CHandle<Dizid::CGroup> group = Groups().CreateGroup(ConvertFromUnicodeQString(name, false));
    if (group.Empty())
        reason = Tr("Create group failed!");
    return group;
}

void AddGroupToModels(const Dizid::CHandle<Dizid::CGroup>& group)
{
    CModelManager& models = *Dizid::CSingleton<CModelManager>::Instance();
    if (auto* model = models.GetModelAs<CGroupModel>(CModelManager::GroupModelId))
        if (model->addGroup(group))
            WriteGroupLog(Dizid::OpLog::AddGroup, Tr("Add Group"), LshOf(group), Dizid::INVALID_LSH);
    for (int id : {int(CModelManager::EmapModelId), int(CModelManager::MainviewGroupModelId),
                   int(CModelManager::PlaybackGroupModelId)})
        if (auto* model = models.GetModelAs<CGroupModel>(id))
            model->addGroup(group);
}

void WriteGroupLog(Dizid::OpLog::Code type, const QString& content, uint32_t groupLSH, uint32_t streamLSH,
                   uint32_t deviceLSH)
{
    Dizid::CSingleton<Dizid::CLocalLogMgr>::Instance()->AddOperationLog(
        deviceLSH, groupLSH, streamLSH, std::time(nullptr), type, ConvertFromUnicodeQString(content, false),
        CurrentUserLSH(), false, Dizid::INVALID_LSH, false, Dizid::INVALID_LSH);
}

uint32_t LshOf(const Dizid::CHandle<Dizid::CGroup>& group)
{
    try
    {
        return group.Empty() ? Dizid::INVALID_LSH : group->GetLSH();
    }
    catch (const Dizid::CHandleException&)
    {
        return Dizid::INVALID_LSH;
    }
}

uint32_t LshOf(const Dizid::CHandle<Dizid::CStream>& stream)
{
    try
    {
        return stream.Empty() ? Dizid::INVALID_LSH : stream->GetLSH();
    }
    catch (const Dizid::CHandleException&)
    {
        return Dizid::INVALID_LSH;
    }
}
bool ImportDeviceIntoItsGroup(const Dizid::CHandle<Dizid::CDevice>& device, QStringList* failures,
                              QWidget* parent)
{
    // The device page may import a device added without a log-in: it has no channels to import
    // until it is logged in, and one that cannot be reached gets no group.  (The batch worker
    // logs its devices in itself.)
    if (parent != nullptr && !LoginDevice(parent, device))
    {
        const QString reason = Tr("Failed to connect to the device.");
        if (failures != nullptr)
            *failures << reason;
        NoticeWithEvent(Tr("Import failed!") + " " + reason, parent);
        return false;
    }
    try
    {
        const std::string name = device->GetName();
        Dizid::CHandle<Dizid::CGroup> group = Groups().FindGroup(name);
        if (group.Empty())
        {
            QString refusal;
            group = CreateGroupInCore(ConvertToUnicode(name.c_str(), false), refusal);
            if (group.Empty())
            {
                if (failures != nullptr)
                    *failures << refusal;
                if (parent != nullptr)
                    NoticeWithEvent(Tr("Import failed!") + " " + refusal, parent);
                return false;
            }
            AddGroupToModels(group);
        }
        const auto channels = EnabledChannels(device);
        tagImportRun run;
        ImportChannels(group, channels, -1, run);
        if (failures != nullptr && run.stopped)
            *failures << LimitText(group);
        if (failures != nullptr)
            *failures << run.failed;
        const bool complete = run.failed.isEmpty() && !run.stopped;
        // The device page tells channels that were all there already as a success too.
        if (parent != nullptr && run.failed.isEmpty())
            NoticeToast(Tr("Import succeeded!"), parent);
        else if (parent != nullptr)
            NoticeWithEvent(ImportReport(run, int(channels.size()), group, QString()), parent);
        return complete;
    }
    catch (const Dizid::CHandleException&)
    {
        return false;
    }
}
} // namespace qDizid
