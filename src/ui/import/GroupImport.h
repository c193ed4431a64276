// The import of device channels into camera groups, shared by the import page, the group
// editor and (through the same calls) the device page and the batch-add worker: the capacity
// limits (64 cameras in a group, 1024 in all, 256 groups, always counted on the live lists),
// the making of a group and its rows in the shared group models, the channel loop and the
// result text, and the operation-log rows of groups and cameras.
//
// Threads: the UI thread (the group models are changed there); CheckLimit, ImportChannels and
// WriteGroupLog may run on a worker, which hands the group to the models with AddGroupToModels
// (models queue a worker's addGroup).
#pragma once

#include "module/InfoMgr/DataProcess/DataField.h"
#include "module/Public/ClientCodes.h"
#include "module/Public/Handle.h"

#include <QString>
#include <QStringList>

class QWidget;

namespace Dizid
{
class CChannel;
class CDevice;
class CGroup;
class CStream;
} // namespace Dizid

namespace qDizid
{
constexpr int kMaxGroups = 256;
constexpr int kMaxCamerasInGroup = 64;
constexpr int kMaxCameras = 1024;

enum class ImportLimit
{
    None,
    GroupFull,    // the group holds 64 cameras
    TotalReached, // all groups together hold 1024
};

// Which limit refuses one more camera in the group (group first, then the total).
ImportLimit CheckLimit(const Dizid::CHandle<Dizid::CGroup>& group);
// The reason sentence of a refusal, judged from the group's size after the fact.
QString LimitText(const Dizid::CHandle<Dizid::CGroup>& group);
int GroupCount();

// What one import run gathers.
struct tagImportRun
{
    QStringList failed;   // "<device name>: <channel name>" per channel not made a camera
    int existing = 0;     // channels the group held already
    int created = 0;      // cameras made
    bool stopped = false; // a limit stopped the run
};

// "<device name>: <channel name>"; empty for a channel gone.
QString FailedEntry(const Dizid::CHandle<Dizid::CChannel>& channel);
// Adds one camera per channel at position (and after it, in order; -1 appends), within the
// limits; channels the group holds already are counted, never renamed.  created gets each new
// camera when not null.  False when a limit stopped it (the rest listed as failed).
bool ImportChannels(const Dizid::CHandle<Dizid::CGroup>& group,
                    const std::vector<Dizid::CHandle<Dizid::CChannel>>& channels, long position,
                    tagImportRun& run, std::vector<Dizid::CHandle<Dizid::CStream>>* created = nullptr);
std::vector<Dizid::CHandle<Dizid::CChannel>> EnabledChannels(const Dizid::CHandle<Dizid::CDevice>& device);

// Logs the device in on a worker while the busy dialog shows over page (at once when it is
// logged in already); false when it is not logged in afterwards or is gone.  UI thread.
bool LoginDevice(QWidget* page, const Dizid::CHandle<Dizid::CDevice>& device);

// The result text of a run over total channels: "Import succeeded!", the all-existed text, the
// nothing-to-import text, or "Import failed!" with the reason and the failed entries.
QString ImportReport(const tagImportRun& run, int total, const Dizid::CHandle<Dizid::CGroup>& group,
                     const QString& allExisted);

// Makes the group in the core.  The name is the client's own, so it is kept in the locale codec
// that the tree, the pickers and the rename and duplicate checks read it with (the device codec
// turned "Bâtiment Süd" into bytes shown as "B?timent S��d").  Empty with reason set ("Group
// number already achieved maximum." or "Create group failed!") when refused.
Dizid::CHandle<Dizid::CGroup> CreateGroupInCore(const QString& name, QString& reason);
// Shows the group in the group models 1, 2, 3 and 11; logs "Add Group" when model 1 took it.
void AddGroupToModels(const Dizid::CHandle<Dizid::CGroup>& group);

// The device's enabled channels into the group named after it (made when missing), as the
// device page and the batch-add worker import.  failures (when given) gets the group's refusal,
// or the limit that stopped the run followed by one "<device name>: <channel name>" per channel
// not imported.  With a parent (the device page, UI thread) the device is logged in first (off
// the UI thread; one that cannot be reached fails with nothing made) and the outcome is told
// there: "Import succeeded!", or "Import failed!" with the reason and the failed channels as a
// notice with an event row.  True when all were imported.
bool ImportDeviceIntoItsGroup(const Dizid::CHandle<Dizid::CDevice>& device, QStringList* failures,
                              QWidget* parent);

// One operation-log row of the group editor and the import (no device unless given).
void WriteGroupLog(Dizid::OpLog::Code type, const QString& content, uint32_t groupLSH, uint32_t streamLSH,
                   uint32_t deviceLSH = Dizid::INVALID_LSH);
uint32_t LshOf(const Dizid::CHandle<Dizid::CGroup>& group);
uint32_t LshOf(const Dizid::CHandle<Dizid::CStream>& stream);
} // namespace qDizid
