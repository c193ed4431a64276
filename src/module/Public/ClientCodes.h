// Every code the client checks, logs or shows a page by, named once: permission codes,
// operation-log codes and the categories a log search asks for, the three log kinds, the
// system-log types and the view (page) types.  The alarm kinds that alarm-log rows carry are
// Dizid::AlarmType's (module/Alarm/Core/Records/AlarmType.h).  The numbers are stored in the
// database, in exported log files and in the saved window layout, so none of them may change.
#pragma once

#include <cstdint>

namespace Dizid
{

// Permission codes; a user holds each for a camera (Preview to BackupLocalRecord), a device
// (DeviceParameters, VoiceBroadcast) or the whole client (the rest).  6, 11, 201, 202, 304 and 403
// have no name: nothing checks them.
namespace Right
{
enum Code : int32_t
{
    NoPermission = 0,
    Preview = 1,
    PtzControl = 2,
    Snapshot = 3,
    Record = 4,
    CameraConfig = 5,
    RemotePlayback = 7,
    DownloadRemoteFile = 8,
    RemoteRecord = 9,
    VoiceTalk = 10,
    TimeSync = 12,
    BackupLocalSnapshot = 13,
    BackupLocalRecord = 14,
    DeviceParameters = 100,
    VoiceBroadcast = 101,
    SendEmail = 200,
    RecordSchedule = 203,
    DeviceManagement = 300,
    GroupManagement = 301,
    StreamMediaServerManagement = 302,
    NVRManagement = 303,
    CloseSoftware = 400,
    LocalParameters = 401,
    EmapConfiguration = 402,
    ConfigFileTransfer = 404,
    AllLogs = 500,
    AllUsers = 501,
};
} // namespace Right

// Operation-log codes: category x 100 + action number.
namespace OpLog
{
enum Code : int32_t
{
    AddDevice = 0,
    ModifyDevice = 1,
    RemoveDevice = 2,
    RemoteSetting = 3,
    AddNVR = 4,
    AddStreamMediaServer = 8,
    ModifyStreamMediaServer = 9,
    RemoveStreamMediaServer = 10,
    AddGroup = 100,
    ModifyGroup = 101,
    RemoveGroup = 102,
    ImportCamera = 103,
    ModifyCamera = 104,
    RemoveCamera = 105,
    StartPreview = 200,
    StopPreview = 201,
    PreviewSnapshot = 204,
    StartPreviewRecord = 205,
    StopPreviewRecord = 206,
    PtzControl = 300,
    StartVoiceTalk = 400,
    StopVoiceTalk = 401,
    SynchronizeTime = 500,
    StartRemotePlayback = 800,
    StopRemotePlayback = 801,
    StartPlaybackRecord = 802,
    StopPlaybackRecord = 803,
    StartPlaybackDownload = 804,
    StopPlaybackDownload = 805,
    PlaybackSnapshot = 806,
    PreviewSnapshotFile = 900,
    StartLocalPlayback = 1000,
    StopLocalPlayback = 1001,
    ExportConfigFile = 1102,
    ImportConfigFile = 1103,
    LogSearch = 1300,
    LogBackup = 1400,
    AddMap = 1500,
    ModifyMap = 1501,
    RemoveMap = 1502,
    AddHotspot = 1503,
    ModifyHotspot = 1504,
    RemoveHotspot = 1505,
    AddHotZone = 1506,
    ModifyHotZone = 1507,
    RemoveHotZone = 1508,
    EmailSent = 1600,
    EmailFailed = 1601,
    LocalParameters = 1800,
    AddUser = 1900,
    DeleteUser = 1901,
    ModifyUser = 1902,
    VoiceBroadcast = 2000,
    DeviceArmed = 2100,
    DeviceDisarmed = 2101,
};
} // namespace OpLog

// The operation-log category a search asks for: the hundreds of its codes.  7 is no category;
// 17 (hundreds never written by the client) has no name.
namespace OpLogCategory
{
enum Code : int32_t
{
    AllCategories = -1,
    DeviceManage = 0,
    GroupManage = 1,
    NetworkPreview = 2,
    Ptz = 3,
    VoiceTalk = 4,
    Synchronization = 5,
    ChannelParameters = 6,
    Playback = 8,
    PreviewSnapshotFile = 9,
    LocalPlayback = 10,
    LocalFileBackup = 11,
    DeviceParameters = 12,
    LogSearch = 13,
    LogBackup = 14,
    EmapManage = 15,
    SendEmail = 16,
    LocalParameters = 18,
    UserManage = 19,
    VoiceBroadcast = 20,
    DeviceSetalarm = 21,
};
} // namespace OpLogCategory

// The three local logs, as the log pages and exported log files number them.
namespace LogKind
{
enum Code : int32_t
{
    AlarmLog = 0,
    OperationLog = 1,
    SystemLog = 2,
};
} // namespace LogKind

// The type of a system-log row; -1 in a search: any type.
namespace SystemLogType
{
enum Code : int32_t
{
    AnyType = -1,
    UserLogin = 0,
    UserLogout = 1,
    Lock = 2,
    UnLock = 3,
};
} // namespace SystemLogType

} // namespace Dizid

namespace qDizid
{

// The kinds of page the main window shows, by view type (there is no 12).  A page's GetType()
// returns one, a tab carries it as its data and the saved layout stores it.
struct struFrameTypeData
{
    enum FrameType : int
    {
        InvalidType = -1,
        ControlPanel = 1,
        MainView = 2,
        EmapView = 3,
        EventSearch = 4,
        Playback = 5,
        CameraImport = 6,
        LocalLogSearch = 7,
        UserManagement = 8,
        DeviceManagement = 9,
        NVRManagement = 10,
        StreamMediaServer = 11,
        CameraConfiguration = 13,
        SystemOption = 14,
        AlarmEvent = 15,
        MainView2 = 16,
        MainView3 = 17,
        MainView4 = 18,
    };
};

} // namespace qDizid
