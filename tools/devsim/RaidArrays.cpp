#include "RaidArrays.h"

#include "CommandTable.h"
#include "ControlServer.h"
#include "LongOperations.h"
#include "RecordBytes.h"

#include "platform/Dudizavu/Dudizavu.h"

#include <algorithm>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <utility>

namespace DevSim
{
namespace
{
constexpr uint16_t kNone = 0xFFFF;

enum RaidLevel : uint8_t
{
    kRaid0 = 1,
    kRaid1 = 2,
    kRaid10 = 3,
    kRaid1E = 4,
    kRaid5 = 5,
    kRaid6 = 6,
    kRaid50 = 7,
    kJbod = 8,
    kRaid60 = 9,
};

enum DiskRole : uint8_t
{
    kGeneral = 0,
    kGlobalSpare = 1,
    kArraySpare = 2,
    kRaidMember = 3,
};

constexpr uint8_t kDiskSound = 0;
constexpr uint8_t kDiskFailed = 1; // "Exception"
constexpr uint8_t kArrayOnline = 0;
constexpr uint8_t kArrayDegraded = 3; // "Demotion"

// The background tasks of an array (tagDEZ_BGA_INFO).
constexpr uint8_t kRebuildTask = 1;
constexpr uint8_t kMigrationTask = 32;
constexpr uint8_t kTaskNone = 0;
constexpr uint8_t kTaskRunning = 1;
constexpr uint8_t kTaskAborted = 2;

std::mutex& ChangeLock()
{
    static std::mutex lock;
    return lock;
}

// One-key set-ups running, by device and operation id, with the name they were given.
std::map<std::pair<const CSimDevice*, int32_t>, std::string>& PendingFastConfigs()
{
    static std::map<std::pair<const CSimDevice*, int32_t>, std::string> pending;
    return pending;
}

// Migrations and rebuilds running, by device and array number: their long operation.  A lock
// of its own, as reading the array list (which shows their progress) happens under ChangeLock.
std::mutex& TaskLock()
{
    static std::mutex lock;
    return lock;
}

std::map<std::pair<const CSimDevice*, uint16_t>, int32_t>& RunningTasks()
{
    static std::map<std::pair<const CSimDevice*, uint16_t>, int32_t> tasks;
    return tasks;
}

// The disks and arrays as stored, read together and written back together.
struct tagRaidState
{
    tagDEZ_PHY_DISK_LIST disks;
    tagDEZ_ARRAY_LIST arrays;
};

int Load(const CSimDevice& device, tagRaidState& state)
{
    std::vector<uint8_t> bytes;
    if (const int error = ReadConfig(device, DevWire::kRecordPhysicalDisks, 0, bytes))
    {
        return error;
    }
    state.disks = Take<tagDEZ_PHY_DISK_LIST>(bytes);
    if (const int error = ReadConfig(device, DevWire::kRecordArrays, 0, bytes))
    {
        return error;
    }
    state.arrays = Take<tagDEZ_ARRAY_LIST>(bytes);
    state.disks.count = std::min<uint32_t>(state.disks.count, std::size(state.disks.entries));
    state.arrays.count = std::min<uint32_t>(state.arrays.count, std::size(state.arrays.entries));
    return DEZ_ERR_NONE;
}

int Save(CSimDevice& device, const tagRaidState& state)
{
    std::vector<uint8_t> disks;
    std::vector<uint8_t> arrays;
    Put(state.disks, disks);
    Put(state.arrays, arrays);
    const bool saved = device.Store().Put(DevWire::kRecordPhysicalDisks, 0, disks) &&
                       device.Store().Put(DevWire::kRecordArrays, 0, arrays);
    return saved ? DEZ_ERR_NONE : DEZ_ERR_OPERATION;
}

PhysicalDiskEntry* FindDisk(tagRaidState& state, uint16_t number)
{
    for (uint32_t i = 0; i < state.disks.count; ++i)
    {
        if (state.disks.entries[i].diskNumber == number)
        {
            return &state.disks.entries[i];
        }
    }
    return nullptr;
}

tagDEZ_ARRAY_INFO* FindArray(tagRaidState& state, uint16_t number)
{
    for (uint32_t i = 0; i < state.arrays.count; ++i)
    {
        if (state.arrays.entries[i].arrayNumber == number)
        {
            return &state.arrays.entries[i];
        }
    }
    return nullptr;
}

bool IsFree(const PhysicalDiskEntry& disk)
{
    return disk.diskType == kGeneral && disk.arrayNumber == kNone && disk.diskStatus == kDiskSound;
}

uint64_t CapacityKB(uint32_t high, uint32_t low)
{
    return (uint64_t(high) << 32) | low;
}

void SetCapacity(uint32_t& high, uint32_t& low, uint64_t kb)
{
    high = static_cast<uint32_t>(kb >> 32);
    low = static_cast<uint32_t>(kb);
}

void MakeFree(PhysicalDiskEntry& disk)
{
    disk.diskType = kGeneral;
    disk.arrayNumber = kNone;
    std::memset(disk.arrayName, 0, sizeof disk.arrayName);
}

bool HasFailed(tagRaidState& state, uint16_t number)
{
    const PhysicalDiskEntry* disk = FindDisk(state, number);
    return disk != nullptr && disk->diskStatus != kDiskSound;
}

void JoinArray(tagRaidState& state, const tagDEZ_ARRAY_INFO& array, uint16_t diskNumber)
{
    PhysicalDiskEntry* disk = FindDisk(state, diskNumber);
    disk->diskType = kRaidMember;
    disk->arrayNumber = array.arrayNumber;
    std::memcpy(disk->arrayName, array.arrayName, sizeof disk->arrayName);
}

void BeginTask(tagDEZ_ARRAY_INFO& array, uint8_t kind)
{
    array.backgroundTask.taskKind = kind;
    array.backgroundTask.taskState = kTaskRunning;
    array.backgroundTask.taskProgress = 0;
}

// The members' capacities, or an error when a disk is unknown, named twice or not free.
int FreeMembers(tagRaidState& state, const tagDEZ_OPER_ARRAY_INFO& request, std::vector<uint64_t>& capacities)
{
    if (request.diskCount == 0 || request.diskCount > std::size(request.diskNumbers))
    {
        return DEZ_ERR_OPERATION;
    }
    const uint16_t* first = request.diskNumbers;
    const uint16_t* last = request.diskNumbers + request.diskCount;
    for (const uint16_t* number = first; number != last; ++number)
    {
        const PhysicalDiskEntry* disk = FindDisk(state, *number);
        if (disk == nullptr || !IsFree(*disk) || std::count(first, last, *number) != 1)
        {
            return DEZ_ERR_OPERATION;
        }
        capacities.push_back(CapacityKB(disk->capacityHigh, disk->capacityLow));
    }
    return DEZ_ERR_NONE;
}

int PlannedCapacity(tagRaidState& state, const tagDEZ_OPER_ARRAY_INFO& request, int64_t& capacity)
{
    std::vector<uint64_t> members;
    if (const int error = FreeMembers(state, request, members))
    {
        return error;
    }
    capacity = ArrayCapacityKB(request.level, members);
    return capacity < 0 ? DEZ_ERR_OPERATION : DEZ_ERR_NONE;
}

bool NameTaken(const tagRaidState& state, const char (&name)[16])
{
    for (uint32_t i = 0; i < state.arrays.count; ++i)
    {
        if (std::memcmp(state.arrays.entries[i].arrayName, name, sizeof name) == 0)
        {
            return true;
        }
    }
    return false;
}

uint16_t LowestFreeArrayNumber(tagRaidState& state)
{
    uint16_t number = 0;
    while (FindArray(state, number) != nullptr)
    {
        ++number;
    }
    return number;
}

int CreateArray(tagRaidState& state, const tagDEZ_OPER_ARRAY_INFO& request)
{
    int64_t capacity = 0;
    if (const int error = PlannedCapacity(state, request, capacity))
    {
        return error;
    }
    if (request.arrayName[0] == '\0' || NameTaken(state, request.arrayName) ||
        state.arrays.count >= std::size(state.arrays.entries))
    {
        return DEZ_ERR_OPERATION;
    }
    tagDEZ_ARRAY_INFO& array = state.arrays.entries[state.arrays.count];
    array = Zeroed<tagDEZ_ARRAY_INFO>();
    array.arrayNumber = LowestFreeArrayNumber(state);
    ++state.arrays.count;
    array.raidType = request.level;
    SetCapacity(array.capacityHigh, array.capacityLow, static_cast<uint64_t>(capacity));
    SetCapacity(array.freeSpaceHigh, array.freeSpaceLow, static_cast<uint64_t>(capacity));
    std::memcpy(array.arrayName, request.arrayName, sizeof array.arrayName);
    array.diskCount = request.diskCount;
    std::copy_n(request.diskNumbers, request.diskCount, array.diskNumbers);
    array.backgroundTask.taskProgress = kNone;
    for (uint8_t i = 0; i < request.diskCount; ++i)
        JoinArray(state, array, request.diskNumbers[i]);
    return DEZ_ERR_NONE;
}

// A migration adds free disks to an array as members and may change its level (the capacity
// follows); it then runs as the array's background task.
int Migrate(tagRaidState& state, const tagDEZ_OPER_ARRAY_INFO& request)
{
    tagDEZ_ARRAY_INFO* array = FindArray(state, request.arrayId);
    std::vector<uint64_t> added;
    if (array == nullptr)
        return DEZ_ERR_OPERATION;
    if (const int error = FreeMembers(state, request, added))
        return error;
    const size_t members = array->diskCount + added.size();
    if (members > std::size(array->diskNumbers))
        return DEZ_ERR_OPERATION;
    std::vector<uint64_t> capacities;
    for (uint8_t i = 0; i < array->diskCount; ++i)
    {
        const PhysicalDiskEntry* disk = FindDisk(state, array->diskNumbers[i]);
        capacities.push_back(disk == nullptr ? 0 : CapacityKB(disk->capacityHigh, disk->capacityLow));
    }
    capacities.insert(capacities.end(), added.begin(), added.end());
    const int64_t capacity = ArrayCapacityKB(request.level, capacities);
    if (capacity < 0)
        return DEZ_ERR_OPERATION;
    std::copy_n(request.diskNumbers, request.diskCount, array->diskNumbers + array->diskCount);
    array->diskCount = static_cast<uint8_t>(members);
    array->raidType = request.level;
    SetCapacity(array->capacityHigh, array->capacityLow, static_cast<uint64_t>(capacity));
    BeginTask(*array, kMigrationTask);
    for (uint8_t i = 0; i < request.diskCount; ++i)
        JoinArray(state, *array, request.diskNumbers[i]);
    return DEZ_ERR_NONE;
}

// A rebuild puts one free disk in the place of the array's failed member (which leaves the
// array) at the array's own level; the array stays degraded until the task ends.
int Rebuild(tagRaidState& state, const tagDEZ_OPER_ARRAY_INFO& request)
{
    tagDEZ_ARRAY_INFO* array = FindArray(state, request.arrayId);
    std::vector<uint64_t> added;
    if (array == nullptr || request.diskCount != 1 || request.level != array->raidType)
        return DEZ_ERR_OPERATION;
    if (const int error = FreeMembers(state, request, added))
        return error;
    uint16_t* const end = array->diskNumbers + array->diskCount;
    uint16_t* const failed =
        std::find_if(array->diskNumbers, end, [&state](uint16_t number) { return HasFailed(state, number); });
    if (failed == end)
        return DEZ_ERR_OPERATION;
    MakeFree(*FindDisk(state, *failed));
    *failed = request.diskNumbers[0];
    JoinArray(state, *array, request.diskNumbers[0]);
    BeginTask(*array, kRebuildTask);
    return DEZ_ERR_NONE;
}

int DeleteArray(tagRaidState& state, uint16_t number)
{
    tagDEZ_ARRAY_INFO* array = FindArray(state, number);
    if (array == nullptr)
    {
        return DEZ_ERR_OPERATION;
    }
    for (uint32_t i = 0; i < state.disks.count; ++i)
    {
        PhysicalDiskEntry& disk = state.disks.entries[i];
        if (disk.diskType != kGlobalSpare && disk.arrayNumber == number)
        {
            MakeFree(disk);
        }
    }
    tagDEZ_ARRAY_INFO* end = state.arrays.entries + state.arrays.count;
    std::move(array + 1, end, array);
    --state.arrays.count;
    state.arrays.entries[state.arrays.count] = Zeroed<tagDEZ_ARRAY_INFO>();
    return DEZ_ERR_NONE;
}

void RemoveSpare(tagRaidState& state, const PhysicalDiskEntry& disk)
{
    tagDEZ_ARRAY_INFO* array = FindArray(state, disk.arrayNumber);
    if (disk.diskType != kArraySpare || array == nullptr)
    {
        return;
    }
    uint16_t* first = array->spareNumbers;
    uint16_t* last = std::remove(first, first + array->spareCount, disk.diskNumber);
    std::fill(last, first + std::size(array->spareNumbers), uint16_t(0));
    array->spareCount = static_cast<uint8_t>(last - first);
}

int AddArraySpare(tagRaidState& state, PhysicalDiskEntry& disk, uint16_t arrayNumber)
{
    tagDEZ_ARRAY_INFO* array = FindArray(state, arrayNumber);
    if (array == nullptr || array->spareCount >= std::size(array->spareNumbers))
    {
        return DEZ_ERR_OPERATION;
    }
    array->spareNumbers[array->spareCount++] = disk.diskNumber;
    disk.diskType = kArraySpare;
    disk.arrayNumber = arrayNumber;
    std::memcpy(disk.arrayName, array->arrayName, sizeof disk.arrayName);
    return DEZ_ERR_NONE;
}

int SetSpare(tagRaidState& state, const SpareDiskRequest& request)
{
    PhysicalDiskEntry* disk = FindDisk(state, request.diskNumber);
    if (disk == nullptr)
    {
        return DEZ_ERR_OPERATION;
    }
    switch (request.spareType)
    {
    case kGeneral:
        if (disk->diskType != kGlobalSpare && disk->diskType != kArraySpare)
        {
            return DEZ_ERR_OPERATION;
        }
        RemoveSpare(state, *disk);
        MakeFree(*disk);
        return DEZ_ERR_NONE;
    case kGlobalSpare:
        if (!IsFree(*disk))
        {
            return DEZ_ERR_OPERATION;
        }
        disk->diskType = kGlobalSpare;
        return DEZ_ERR_NONE;
    case kArraySpare:
        return IsFree(*disk) ? AddArraySpare(state, *disk, request.arrayNumber) : DEZ_ERR_OPERATION;
    default:
        return DEZ_ERR_OPERATION;
    }
}

std::vector<uint16_t> FreeDiskNumbers(const tagRaidState& state)
{
    std::vector<uint16_t> numbers;
    for (uint32_t i = 0; i < state.disks.count; ++i)
    {
        if (IsFree(state.disks.entries[i]))
            numbers.push_back(state.disks.entries[i].diskNumber);
    }
    return numbers;
}

// The array a one-key set-up builds of the free disks.
tagDEZ_OPER_ARRAY_INFO FastConfigArray(const tagRaidState& state, const std::string& name)
{
    const std::vector<uint16_t> free = FreeDiskNumbers(state);
    tagDEZ_OPER_ARRAY_INFO request = Zeroed<tagDEZ_OPER_ARRAY_INFO>();
    const size_t count = std::min(free.size(), std::size(request.diskNumbers));
    request.level = count >= 3 ? kRaid5 : count == 2 ? kRaid1 : kJbod;
    request.diskCount = static_cast<uint8_t>(count);
    std::copy_n(free.begin(), count, request.diskNumbers);
    std::memcpy(request.arrayName, name.data(), std::min(name.size(), sizeof request.arrayName));
    return request;
}

int StartFastConfig(CSimDevice& device, const tagRaidState& state, const std::vector<uint8_t>& bytes,
                    DevWire::CWriter& answer)
{
    constexpr size_t kNameBytes = 128;
    if (bytes.size() != kNameBytes)
        return DEZ_ERR_BAD_DATA;
    const std::string name(reinterpret_cast<const char*>(bytes.data()),
                           std::find(bytes.begin(), bytes.end(), uint8_t(0)) - bytes.begin());
    if (name.empty() || NameTaken(state, FastConfigArray(state, name).arrayName) ||
        FreeDiskNumbers(state).empty() || state.arrays.count >= std::size(state.arrays.entries))
        return DEZ_ERR_OPERATION;
    const int32_t operation = device.Operations().Start(LongOperation::RaidFastConfig, 0);
    PendingFastConfigs()[{&device, operation}] = name;
    answer.I32(operation);
    return DEZ_ERR_NONE;
}

template <class Request>
bool TakeRequest(const std::vector<uint8_t>& bytes, Request& request)
{
    if (bytes.size() != sizeof request)
    {
        return false;
    }
    std::memcpy(&request, bytes.data(), sizeof request);
    return true;
}

int Change(tagRaidState& state, uint32_t kind, const std::vector<uint8_t>& bytes, DevWire::CWriter& answer)
{
    tagDEZ_OPER_ARRAY_INFO array{};
    SpareDiskRequest spare{};
    uint16_t number = 0;
    switch (kind)
    {
    case DevWire::kRaidCalcSize:
    {
        int64_t capacity = 0;
        if (!TakeRequest(bytes, array))
            return DEZ_ERR_BAD_DATA;
        if (const int error = PlannedCapacity(state, array, capacity))
            return error;
        answer.U32(static_cast<uint32_t>(capacity)).U32(static_cast<uint32_t>(uint64_t(capacity) >> 32));
        return DEZ_ERR_NONE;
    }
    case DevWire::kRaidCreateArray:
        return TakeRequest(bytes, array) ? CreateArray(state, array) : DEZ_ERR_BAD_DATA;
    case DevWire::kRaidDeleteArray:
        return TakeRequest(bytes, number) ? DeleteArray(state, number) : DEZ_ERR_BAD_DATA;
    case DevWire::kRaidSetSpare:
        return TakeRequest(bytes, spare) ? SetSpare(state, spare) : DEZ_ERR_BAD_DATA;
    case DevWire::kRaidMigrateArray:
        return TakeRequest(bytes, array) ? Migrate(state, array) : DEZ_ERR_BAD_DATA;
    case DevWire::kRaidRebuildArray:
        return TakeRequest(bytes, array) ? Rebuild(state, array) : DEZ_ERR_BAD_DATA;
    default:
        return DEZ_ERR_UNSUPPORTED;
    }
}
// Deletes or repairs a virtual disk of the stored list; repairing makes it normal (state 0)
// and no longer repairable.
int VirtualDiskChange(CSimDevice& device, uint32_t kind, const std::vector<uint8_t>& bytes)
{
    uint16_t number = 0;
    if (!TakeRequest(bytes, number))
        return DEZ_ERR_BAD_DATA;
    std::vector<uint8_t> stored;
    if (const int error = ReadConfig(device, DevWire::kRecordVirtualDisks, 0, stored))
        return error;
    auto list = std::make_unique<tagDEZ_VD_LIST>(Take<tagDEZ_VD_LIST>(stored));
    list->count = std::min<uint32_t>(list->count, std::size(list->entries));
    VirtualDiskEntry* const end = list->entries + list->count;
    VirtualDiskEntry* const disk = std::find_if(
        list->entries, end, [number](const VirtualDiskEntry& entry) { return entry.vdNumber == number; });
    if (disk == end || (kind == DevWire::kRaidRepairVD && disk->repairable == 0))
        return DEZ_ERR_OPERATION;
    if (kind == DevWire::kRaidRepairVD)
    {
        disk->vdStatus = 0;
        disk->repairable = 0;
    }
    else
    {
        std::move(disk + 1, end, disk);
        --list->count;
        list->entries[list->count] = Zeroed<VirtualDiskEntry>();
    }
    Put(*list, stored);
    return device.Store().Put(DevWire::kRecordVirtualDisks, 0, stored) ? DEZ_ERR_NONE : DEZ_ERR_OPERATION;
}
// The stored virtual disks; false (error set) when they cannot be read.
int LoadVirtualDisks(const CSimDevice& device, std::unique_ptr<tagDEZ_VD_LIST>& list)
{
    std::vector<uint8_t> stored;
    if (const int error = ReadConfig(device, DevWire::kRecordVirtualDisks, 0, stored))
        return error;
    list = std::make_unique<tagDEZ_VD_LIST>(Take<tagDEZ_VD_LIST>(stored));
    list->count = std::min<uint32_t>(list->count, std::size(list->entries));
    return DEZ_ERR_NONE;
}

uint64_t UsedKB(const tagDEZ_VD_LIST& list, uint16_t arrayNumber)
{
    uint64_t used = 0;
    for (uint32_t i = 0; i < list.count; ++i)
        if (list.entries[i].arrayNumber == arrayNumber)
            used += CapacityKB(list.entries[i].capacityHigh, list.entries[i].capacityLow);
    return used;
}

// The lowest virtual disk number no disk has.
uint16_t LowestFreeVdNumber(const tagDEZ_VD_LIST& list)
{
    for (uint16_t number = 0;; ++number)
    {
        const VirtualDiskEntry* end = list.entries + list.count;
        if (std::none_of(list.entries, end,
                         [number](const VirtualDiskEntry& e) { return e.vdNumber == number; }))
            return number;
    }
}

// A virtual disk in an array's free slot (numbered as the disk it receives), at most the
// array's free space; the array's free space follows.
int CreateVirtualDisk(CSimDevice& device, tagRaidState& state, const std::vector<uint8_t>& bytes)
{
    tagDEZ_VD_CREATE_REQUEST request{};
    if (!TakeRequest(bytes, request))
        return DEZ_ERR_BAD_DATA;
    tagDEZ_ARRAY_INFO* array = FindArray(state, request.arrayNumber);
    std::unique_ptr<tagDEZ_VD_LIST> list;
    if (array == nullptr)
        return DEZ_ERR_OPERATION;
    if (const int error = LoadVirtualDisks(device, list))
        return error;
    const uint64_t capacity = CapacityKB(request.capacityHigh, request.capacityLow);
    const uint64_t arrayKB = CapacityKB(array->capacityHigh, array->capacityLow);
    const uint64_t used = UsedKB(*list, array->arrayNumber);
    if (capacity == 0 || used + capacity > arrayKB || list->count >= std::size(list->entries) ||
        request.slotNumber != LowestFreeVdNumber(*list))
        return DEZ_ERR_OPERATION;
    VirtualDiskEntry& disk = list->entries[list->count++];
    disk = Zeroed<VirtualDiskEntry>();
    disk.vdNumber = request.slotNumber;
    disk.raidType = array->raidType;
    disk.arrayNumber = array->arrayNumber;
    std::memcpy(disk.vdName, request.vdName, sizeof disk.vdName);
    SetCapacity(disk.capacityHigh, disk.capacityLow, capacity);
    disk.backgroundTask.taskProgress = kNone;
    SetCapacity(array->freeSpaceHigh, array->freeSpaceLow, arrayKB - used - capacity);
    std::vector<uint8_t> stored;
    Put(*list, stored);
    if (!device.Store().Put(DevWire::kRecordVirtualDisks, 0, stored))
        return DEZ_ERR_OPERATION;
    return Save(device, state);
}
// Follows a change's task: a migration or rebuild starts the array's, a deletion ends it.
void FollowTask(CSimDevice& device, uint32_t kind, const std::vector<uint8_t>& bytes)
{
    tagDEZ_OPER_ARRAY_INFO request{};
    uint16_t deleted = 0;
    const std::lock_guard<std::mutex> lock(TaskLock());
    auto& tasks = RunningTasks();
    const auto end = [&](uint16_t array)
    {
        const auto found = tasks.find({&device, array});
        if (found == tasks.end())
            return;
        device.Operations().Close(found->second);
        tasks.erase(found);
    };
    if (kind == DevWire::kRaidDeleteArray && TakeRequest(bytes, deleted))
        end(deleted);
    if ((kind == DevWire::kRaidMigrateArray || kind == DevWire::kRaidRebuildArray) &&
        TakeRequest(bytes, request))
    {
        end(request.arrayId);
        tasks[{&device, request.arrayId}] =
            device.Operations().Start(LongOperation::RaidTask, request.arrayId);
    }
}

// Where an array's running task stands: running at a percent, ended, or aborted at a percent.
void AdvanceTask(const CSimDevice& device, tagDEZ_ARRAY_INFO& array)
{
    tagDEZ_BGA_INFO& task = array.backgroundTask;
    int32_t id = 0;
    {
        const std::lock_guard<std::mutex> lock(TaskLock());
        const auto found = RunningTasks().find({&device, array.arrayNumber});
        id = found == RunningTasks().end() ? 0 : found->second;
    }
    tagOperationProgress progress;
    const int status = id == 0 ? DEZ_ERR_USER_ID : device.Operations().Progress(id, progress);
    if (status == DEZ_ERR_NONE && progress.state == 0)
    {
        task.taskProgress = static_cast<uint16_t>(progress.percent);
    }
    else if (status == DEZ_ERR_NONE && progress.state != 1)
    {
        task.taskState = kTaskAborted;
        task.taskProgress = static_cast<uint16_t>(progress.percent);
    }
    else if (status == DEZ_ERR_USER_ID || (status == DEZ_ERR_NONE && progress.state == 1))
    {
        if (task.taskKind == kRebuildTask)
            array.arrayStatus = kArrayOnline;
        task = tagDEZ_BGA_INFO{kTaskNone, kTaskNone, kNone};
    }
}
} // namespace

int32_t StartRaidScan(CSimDevice& device, uint32_t target)
{
    constexpr uint32_t kRescan = 0xFFFFFFFF;
    bool missing = false;
    if (target != kRescan)
    {
        const std::lock_guard<std::mutex> lock(ChangeLock());
        tagRaidState state{};
        missing = target > 0xFFFF || Load(device, state) != DEZ_ERR_NONE ||
                  FindArray(state, static_cast<uint16_t>(target)) == nullptr;
    }
    return missing
               ? device.Operations().StartEnding(LongOperation::RaidRescan, target, OperationEnd::NoTarget)
               : device.Operations().Start(LongOperation::RaidRescan, target);
}

void PatchArrayTasks(const CSimDevice& device, int32_t, std::vector<uint8_t>& bytes)
{
    auto list = std::make_unique<tagDEZ_ARRAY_LIST>(Take<tagDEZ_ARRAY_LIST>(bytes));
    list->size = sizeof *list;
    const uint32_t count = std::min<uint32_t>(list->count, std::size(list->entries));
    for (uint32_t i = 0; i < count; ++i)
    {
        if (list->entries[i].backgroundTask.taskState == kTaskRunning)
            AdvanceTask(device, list->entries[i]);
    }
    Put(*list, bytes);
}

void BuildDiskRaidInfo(const CSimDevice& device, int32_t, std::vector<uint8_t>& bytes)
{
    constexpr uint16_t kX86NvrType = 199;
    auto info = Zeroed<tagDEZ_DISK_RAID_INFO>();
    info.size = sizeof info;
    info.raidMode = device.Profile().typeCode == kX86NvrType ? 1 : 0;
    Put(info, bytes);
}

std::string RaidDiskCommand(CSimDevice& device, const std::vector<std::string>& args)
{
    unsigned long number = 0;
    if (args.size() != 2 || (args[0] != "fail" && args[0] != "heal") ||
        !ParseControlNumber(args[1], 0xFFFF, number))
        return "error raid takes fail or heal and a disk number";
    const std::lock_guard<std::mutex> lock(ChangeLock());
    tagRaidState state{};
    if (Load(device, state) != DEZ_ERR_NONE)
        return "error the device has no RAID disks";
    PhysicalDiskEntry* disk = FindDisk(state, static_cast<uint16_t>(number));
    if (disk == nullptr)
        return "error no disk " + args[1];
    disk->diskStatus = args[0] == "fail" ? kDiskFailed : kDiskSound;
    tagDEZ_ARRAY_INFO* array = disk->diskType == kRaidMember ? FindArray(state, disk->arrayNumber) : nullptr;
    if (array != nullptr)
    {
        uint16_t* const end = array->diskNumbers + array->diskCount;
        const bool anyFailed = std::any_of(array->diskNumbers, end,
                                           [&state](uint16_t member) { return HasFailed(state, member); });
        array->arrayStatus = anyFailed ? kArrayDegraded : kArrayOnline;
    }
    return Save(device, state) == DEZ_ERR_NONE ? "ok" : "error the disks were not stored";
}

void BuildArraySpace(const CSimDevice& device, int32_t arrayNumber, std::vector<uint8_t>& bytes)
{
    auto info = std::make_unique<tagDEZ_ARRAY_SPACE_ALLOC_INFO>(Zeroed<tagDEZ_ARRAY_SPACE_ALLOC_INFO>());
    tagRaidState state{};
    std::unique_ptr<tagDEZ_VD_LIST> list;
    const tagDEZ_ARRAY_INFO* array = nullptr;
    if (Load(device, state) == DEZ_ERR_NONE && LoadVirtualDisks(device, list) == DEZ_ERR_NONE)
        array = FindArray(state, static_cast<uint16_t>(arrayNumber));
    if (array != nullptr)
    {
        const auto addSlot = [&info](uint16_t number, bool allocated, uint64_t kb)
        {
            AllocationSlot& slot = info->spaceSlots[info->slotCount++];
            slot.slotNumber = number;
            slot.allocated = allocated ? 1 : 0;
            slot.capacityHigh = static_cast<int32_t>(kb >> 32);
            slot.capacityLow = static_cast<uint32_t>(kb);
        };
        for (uint32_t i = 0; i < list->count && info->slotCount < std::size(info->spaceSlots); ++i)
        {
            const VirtualDiskEntry& disk = list->entries[i];
            if (disk.arrayNumber == array->arrayNumber)
                addSlot(disk.vdNumber, true, CapacityKB(disk.capacityHigh, disk.capacityLow));
        }
        const uint64_t arrayKB = CapacityKB(array->capacityHigh, array->capacityLow);
        const uint64_t used = UsedKB(*list, array->arrayNumber);
        if (used < arrayKB && info->slotCount < std::size(info->spaceSlots))
            addSlot(LowestFreeVdNumber(*list), false, arrayKB - used);
    }
    Put(*info, bytes);
}

int64_t ArrayCapacityKB(uint8_t level, const std::vector<uint64_t>& memberKB)
{
    const int64_t n = static_cast<int64_t>(memberKB.size());
    if (n == 0)
    {
        return -1;
    }
    const int64_t smallest = static_cast<int64_t>(*std::min_element(memberKB.begin(), memberKB.end()));
    const bool even = n % 2 == 0;
    switch (level)
    {
    case kRaid0:
        return n >= 2 ? n * smallest : -1;
    case kRaid1:
        return n == 2 ? smallest : -1;
    case kRaid10:
        return n >= 4 && even ? n / 2 * smallest : -1;
    case kRaid1E:
        return n >= 3 ? n * smallest / 2 : -1;
    case kRaid5:
        return n >= 3 ? (n - 1) * smallest : -1;
    case kRaid6:
        return n >= 4 ? (n - 2) * smallest : -1;
    case kRaid50:
        return n >= 6 && even ? (n - 2) * smallest : -1;
    case kJbod:
    {
        uint64_t sum = 0;
        for (const uint64_t kb : memberKB)
            sum += kb;
        return static_cast<int64_t>(sum);
    }
    case kRaid60:
        return n >= 8 && even ? (n - 4) * smallest : -1;
    default:
        return -1;
    }
}

int RaidOperation(CSimDevice& device, uint32_t kind, const std::vector<uint8_t>& request,
                  DevWire::CWriter& answer)
{
    const std::lock_guard<std::mutex> lock(ChangeLock());
    tagRaidState state{};
    if (const int error = Load(device, state))
    {
        return error;
    }
    if (kind == DevWire::kRaidFastConfig)
    {
        return StartFastConfig(device, state, request, answer);
    }
    if (kind == DevWire::kRaidDeleteVD || kind == DevWire::kRaidRepairVD)
    {
        return VirtualDiskChange(device, kind, request);
    }
    if (kind == DevWire::kRaidCreateVD)
    {
        return CreateVirtualDisk(device, state, request);
    }
    if (const int error = Change(state, kind, request, answer))
    {
        return error;
    }
    if (kind == DevWire::kRaidCalcSize)
        return DEZ_ERR_NONE;
    const int saved = Save(device, state);
    if (saved == DEZ_ERR_NONE)
        FollowTask(device, kind, request);
    return saved;
}

void FinishRaidFastConfig(CSimDevice& device, int32_t operation)
{
    const std::lock_guard<std::mutex> lock(ChangeLock());
    const auto found = PendingFastConfigs().find({&device, operation});
    if (found == PendingFastConfigs().end())
    {
        return;
    }
    const std::string name = found->second;
    PendingFastConfigs().erase(found);
    tagRaidState state{};
    if (Load(device, state) == DEZ_ERR_NONE &&
        CreateArray(state, FastConfigArray(state, name)) == DEZ_ERR_NONE)
    {
        Save(device, state);
    }
}
} // namespace DevSim
