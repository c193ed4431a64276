-- ZozAzo.db: the client's local database as installed.
--
-- Readers take columns by position, so the column order of every table is part
-- of the file format.  Keys are AUTOINCREMENT so that a deleted key is never
-- handed out again: a new user, device or group must not inherit the
-- permissions, channels or cameras of a deleted one.
--
-- Links hold -1 when they point to nothing, so dependent rows are removed by
-- triggers rather than by foreign-key constraints (which would refuse -1).
-- A delete of an owner removes the rows that point to it in the same statement.

PRAGMA user_version = 100020000;

BEGIN TRANSACTION;

-- ---- settings -------------------------------------------------------------
CREATE TABLE TCfg_SystemParam (
    TVWallCycleTime INTEGER NOT NULL DEFAULT 30,
    LogRetentionTime INTEGER NOT NULL DEFAULT 30,
    PictureQuality INTEGER NOT NULL DEFAULT 0,
    PlaybackPriority INTEGER NOT NULL DEFAULT 0,
    IsEnableToolBar INTEGER NOT NULL DEFAULT 1,
    IsAutoStart INTEGER NOT NULL DEFAULT 0,
    IsAutoLogin INTEGER NOT NULL DEFAULT 0,
    VideoFile VARCHAR(256) NOT NULL DEFAULT '',
    CaptureFile VARCHAR(256) NOT NULL DEFAULT '',
    DeviceConfigFile VARCHAR(256) NOT NULL DEFAULT '',
    MotionSoundFile VARCHAR(256) NOT NULL DEFAULT '',
    VideoAbnormalSoundFile VARCHAR(256) NOT NULL DEFAULT '',
    AlarmInputSoundFile VARCHAR(256) NOT NULL DEFAULT '',
    DeviceAbnormalSoundFile VARCHAR(256) NOT NULL DEFAULT '',
    ConfigType INTEGER NOT NULL DEFAULT 1,
    DatabaseVersion INTEGER,
    Reserved VARCHAR(256),
    NetworkPerformance INTEGER NOT NULL DEFAULT 0,
    PlayPerformance INTEGER NOT NULL DEFAULT 0,
    DisplayScale INTEGER NOT NULL DEFAULT 0,
    IsAutoSyncTime INTEGER NOT NULL DEFAULT 0,
    SyncTime VARCHAR(8) NOT NULL DEFAULT '00:00:00',
    IsResumePreview INTEGER NOT NULL DEFAULT 0,
    InstantPlaybackTime INTEGER NOT NULL DEFAULT 300,
    COMJoystick INTEGER NOT NULL DEFAULT 0
);

CREATE TABLE TCfg_Email (
    SMTPAddr VARCHAR(256),
    SMTPPort INTEGER DEFAULT 25,
    SMTPUserName VARCHAR(64),
    SMTPPwd VARCHAR(256),
    EmailFrom VARCHAR(256),
    EmailTo VARCHAR(256),
    IsSSL INTEGER DEFAULT 0
);

-- ---- users ----------------------------------------------------------------
CREATE TABLE TInfo_User (
    LSH INTEGER PRIMARY KEY AUTOINCREMENT,
    Name VARCHAR(64),
    Password VARCHAR(256),
    Type INTEGER,
    LoginTimes INTEGER,
    LastLoginTime VARCHAR(19)
);

CREATE TABLE TInfo_UserPermission (
    LSH INTEGER PRIMARY KEY AUTOINCREMENT,
    UserLSH INTEGER,
    DeviceLSH INTEGER,
    StreamLSH INTEGER,
    PermissionType INTEGER
);
CREATE INDEX IX_UserPermission_User ON TInfo_UserPermission (UserLSH, PermissionType);

-- ---- devices --------------------------------------------------------------
CREATE TABLE TInfo_Device (
    LSH INTEGER PRIMARY KEY AUTOINCREMENT,
    Name VARCHAR(64),
    Address VARCHAR(64),
    UserName VARCHAR(64),
    UserPwd VARCHAR(256),
    Port INTEGER,
    Identifier VARCHAR(256),
    IPServerAddr VARCHAR(64),
    MulticastAddr VARCHAR(40),
    LoginType INTEGER,
    InputChanNum INTEGER,
    InputIpChanNum INTEGER,
    RealChanNum INTEGER,
    RealIpChanNum INTEGER,
    ZeroChanNum INTEGER,
    StarChanNo INTEGER,
    DVRType INTEGER,
    IDForLoginIPServer VARCHAR(256),
    ServerPort INTEGER
);

-- The certificate fingerprint pinned for a device (OwnerKind 0) or an NVR (1) at its first log-in.
CREATE TABLE TInfo_IdentityPin (
    OwnerKind INTEGER,
    OwnerLSH INTEGER,
    Fingerprint VARCHAR(96),
    PRIMARY KEY (OwnerKind, OwnerLSH)
);

CREATE TABLE TInfo_Channel (
    LSH INTEGER PRIMARY KEY AUTOINCREMENT,
    Name VARCHAR(64),
    DeviceLSH INTEGER,
    ChannelType INTEGER,
    ChannelNo INTEGER,
    PicturePath VARCHAR(256),
    NVRLSH INTEGER
);
CREATE INDEX IX_Channel_Device ON TInfo_Channel (DeviceLSH);

CREATE TABLE TInfo_Preset (
    LSH INTEGER PRIMARY KEY AUTOINCREMENT,
    Name VARCHAR(64),
    ChannelLSH INTEGER,
    PresetNo INTEGER
);
CREATE INDEX IX_Preset_Channel ON TInfo_Preset (ChannelLSH);

CREATE TABLE TInfo_NVR (
    LSH INTEGER PRIMARY KEY AUTOINCREMENT,
    Name VARCHAR(64),
    Address VARCHAR(64),
    UserName VARCHAR(64),
    UserPwd VARCHAR(256),
    Port INTEGER,
    Identifier VARCHAR(256),
    IPServerAddr VARCHAR(64),
    LoginType INTEGER,
    IDForLoginIPServer VARCHAR(256)
);

CREATE TABLE TInfo_SMS (
    LSH INTEGER PRIMARY KEY AUTOINCREMENT,
    Name VARCHAR(64),
    Address VARCHAR(64),
    Port INTEGER,
    Protocol INTEGER,
    CertFingerprint VARCHAR(64),
    PlainRtsp INTEGER
);

CREATE TABLE TInfo_AlarmGuard (
    DeviceLSH INTEGER,
    NVRLSH INTEGER,
    DecoderLSH INTEGER
);

-- ---- groups, cameras, maps ------------------------------------------------
CREATE TABLE TInfo_Group (
    LSH INTEGER PRIMARY KEY AUTOINCREMENT,
    Name VARCHAR(64),
    GroupIndex VARCHAR(64),
    Sequence INTEGER DEFAULT -1
);

CREATE TABLE TInfo_Stream (
    LSH INTEGER PRIMARY KEY AUTOINCREMENT,
    Name VARCHAR(128),
    GroupLSH INTEGER,
    ChannelLSH INTEGER,
    StreamType INTEGER,
    Protocol INTEGER,
    SMSLSH INTEGER,
    StreamIndex VARCHAR(64),
    IsInAlarm INTEGER,
    Sequence INTEGER DEFAULT -1
);
CREATE INDEX IX_Stream_Group ON TInfo_Stream (GroupLSH);
CREATE INDEX IX_Stream_Channel ON TInfo_Stream (ChannelLSH);

CREATE TABLE TInfo_Emap (
    LSH INTEGER PRIMARY KEY AUTOINCREMENT,
    Name VARCHAR(64),
    GroupLSH INTEGER,
    MapFilePath VARCHAR(256),
    ViewXPos INTEGER,
    ViewYPos INTEGER,
    IsLockScale INTEGER,
    Scale REAL
);

CREATE TABLE TInfo_HotSpot (
    LSH INTEGER PRIMARY KEY AUTOINCREMENT,
    Name VARCHAR(64),
    EmapLSH INTEGER,
    StreamLSH INTEGER,
    XPos INTEGER,
    YPos INTEGER,
    Color INTEGER,
    PicIndex INTEGER
);

CREATE TABLE TInfo_HotZone (
    LSH INTEGER PRIMARY KEY AUTOINCREMENT,
    Name VARCHAR(64),
    XPos INTEGER,
    YPos INTEGER,
    Color INTEGER,
    PicIndex INTEGER,
    LocationEMapLSH INTEGER,
    AssociatedEMapLSH INTEGER
);

-- ---- decoders and TV wall -------------------------------------------------
CREATE TABLE TInfo_Decoder (
    LSH INTEGER PRIMARY KEY AUTOINCREMENT,
    Name VARCHAR(64),
    Address VARCHAR(64),
    UserName VARCHAR(64),
    UserPwd VARCHAR(256),
    Port INTEGER,
    Identifier VARCHAR(256),
    IPServerAddr VARCHAR(64),
    LoginType INTEGER,
    BNCOutputNum INTEGER,
    VGAOutputNum INTEGER,
    HDMIOutputNum INTEGER,
    DVIOutputNum INTEGER,
    DecodingResolution INTEGER
);

CREATE TABLE TInfo_DecoderOutput (
    LSH INTEGER PRIMARY KEY AUTOINCREMENT,
    Name VARCHAR(64),
    DecoderLSH INTEGER,
    OutputNo INTEGER,
    OutputType INTEGER,
    IsEnable INTEGER,
    DivideType INTEGER,
    XPos INTEGER,
    YPos INTEGER,
    Width INTEGER,
    Height INTEGER
);

CREATE TABLE TInfo_DecoderOutputRegion (
    DecoderOutputLSH INTEGER,
    RegionNo INTEGER,
    RegionIndex VARCHAR(64),
    Usage INTEGER
);

CREATE TABLE TInfo_DecoderOutputWndDivide (
    WndDivideType INTEGER,
    DecoderOutputLSH INTEGER
);

CREATE TABLE TInfo_StreamOnWall (
    LSH INTEGER PRIMARY KEY AUTOINCREMENT,
    DecoderOutputLSH INTEGER,
    RegionNo INTEGER,
    GroupLSH INTEGER,
    StreamLSH INTEGER,
    StreamEnable INTEGER
);

CREATE TABLE TInfo_TVWall (
    LSH INTEGER PRIMARY KEY AUTOINCREMENT,
    CurOutputCfg INTEGER
);

-- ---- logs -----------------------------------------------------------------
CREATE TABLE TLog_Alarm (
    LSH INTEGER PRIMARY KEY AUTOINCREMENT,
    DeviceLSH INTEGER,
    ChannelLSH INTEGER,
    NVRLSH INTEGER,
    DecoderLSH INTEGER,
    HappenTime VARCHAR(19),
    LogType INTEGER,
    Content VARCHAR(256),
    Details VARCHAR(256),
    CurrentUserLSH INTEGER,
    Comment VARCHAR(256)
);
CREATE INDEX IX_LogAlarm_Time ON TLog_Alarm (HappenTime);

CREATE TABLE TLog_Operation (
    LSH INTEGER PRIMARY KEY AUTOINCREMENT,
    DeviceLSH INTEGER,
    GroupLSH INTEGER,
    StreamLSH INTEGER,
    HappenTime VARCHAR(19),
    LogType INTEGER,
    Content VARCHAR(256),
    CurrentUserLSH INTEGER,
    IsSnapshot INTEGER,
    SnapShotFileLSH INTEGER,
    IsClip INTEGER,
    ClipFileLSH INTEGER
);
CREATE INDEX IX_LogOperation_Time ON TLog_Operation (HappenTime);

CREATE TABLE TLog_System (
    LSH INTEGER PRIMARY KEY AUTOINCREMENT,
    HappenTime VARCHAR(19),
    LogType INTEGER,
    Content VARCHAR(256),
    CurrentUserLSH INTEGER
);
CREATE INDEX IX_LogSystem_Time ON TLog_System (HappenTime);

-- ---- local media catalogue ------------------------------------------------
CREATE TABLE TInfo_ClipFile (
    LSH INTEGER PRIMARY KEY AUTOINCREMENT,
    ChannelLSH INTEGER,
    StreamLSH INTEGER,
    FileType INTEGER,
    CreateTime VARCHAR(19),
    FileName VARCHAR(256),
    Picture VARCHAR(256),
    FilePath VARCHAR(256),
    FileStartTime VARCHAR(19),
    FileStopTime VARCHAR(19),
    FileSize INTEGER DEFAULT 0
);
CREATE INDEX IX_ClipFile_Stream ON TInfo_ClipFile (StreamLSH);

CREATE TABLE TInfo_SnapshotFile (
    LSH INTEGER PRIMARY KEY AUTOINCREMENT,
    ChannelLSH INTEGER,
    StreamLSH INTEGER,
    CreateTime VARCHAR(19),
    FileName VARCHAR(256),
    FilePath VARCHAR(256),
    FileSize INTEGER DEFAULT 0
);
CREATE INDEX IX_SnapshotFile_Stream ON TInfo_SnapshotFile (StreamLSH);

-- ---- record schedules -----------------------------------------------------
CREATE TABLE TCfg_RecordScheduleTemplate (
    No INTEGER PRIMARY KEY,
    Name VARCHAR(64)
);

CREATE TABLE TCfg_RecordSchedule (
    LSH INTEGER PRIMARY KEY AUTOINCREMENT,
    DayOfWeek INTEGER,
    TemplateNo INTEGER
);
CREATE INDEX IX_RecordSchedule_Template ON TCfg_RecordSchedule (TemplateNo);

CREATE TABLE TCfg_RecordingTime (
    LSH INTEGER PRIMARY KEY AUTOINCREMENT,
    BeginTime VARCHAR(8),
    EndTime VARCHAR(8),
    RecordType INTEGER,
    RecordScheduleLSH INTEGER
);
CREATE INDEX IX_RecordingTime_Schedule ON TCfg_RecordingTime (RecordScheduleLSH);

-- ---- live-view restore state ----------------------------------------------
CREATE TABLE TState_Module (
    ModuleNo INTEGER,
    Param1 INTEGER,
    Param2 TEXT
);

CREATE TABLE TState_Stream (
    StreamLSH INTEGER,
    Param1 INTEGER,
    Param2 TEXT,
    ModuleNo INTEGER
);

CREATE TABLE TState_Group (
    GroupLSH INTEGER,
    Param1 INTEGER,
    Param2 TEXT,
    ModuleNo INTEGER
);

-- ---- dependent rows go with their owner ------------------------------------
CREATE TRIGGER TR_Device_Delete AFTER DELETE ON TInfo_Device
BEGIN
    DELETE FROM TInfo_Channel WHERE DeviceLSH = OLD.LSH;
    DELETE FROM TInfo_UserPermission WHERE DeviceLSH = OLD.LSH AND PermissionType IN (100, 101);
    DELETE FROM TInfo_AlarmGuard WHERE DeviceLSH = OLD.LSH;
    DELETE FROM TInfo_IdentityPin WHERE OwnerKind = 0 AND OwnerLSH = OLD.LSH;
END;

CREATE TRIGGER TR_Channel_Delete AFTER DELETE ON TInfo_Channel
BEGIN
    DELETE FROM TInfo_Preset WHERE ChannelLSH = OLD.LSH;
    DELETE FROM TInfo_Stream WHERE ChannelLSH = OLD.LSH;
END;

CREATE TRIGGER TR_NVR_Delete AFTER DELETE ON TInfo_NVR
BEGIN
    UPDATE TInfo_Channel SET NVRLSH = -1 WHERE NVRLSH = OLD.LSH;
    DELETE FROM TInfo_AlarmGuard WHERE NVRLSH = OLD.LSH;
    DELETE FROM TInfo_IdentityPin WHERE OwnerKind = 1 AND OwnerLSH = OLD.LSH;
END;

CREATE TRIGGER TR_SMS_Delete AFTER DELETE ON TInfo_SMS
BEGIN
    UPDATE TInfo_Stream SET SMSLSH = -1 WHERE SMSLSH = OLD.LSH;
END;

CREATE TRIGGER TR_Group_Delete AFTER DELETE ON TInfo_Group
BEGIN
    DELETE FROM TInfo_Stream WHERE GroupLSH = OLD.LSH;
    DELETE FROM TInfo_Emap WHERE GroupLSH = OLD.LSH;
    DELETE FROM TInfo_StreamOnWall WHERE GroupLSH = OLD.LSH;
END;

CREATE TRIGGER TR_Stream_Delete AFTER DELETE ON TInfo_Stream
BEGIN
    DELETE FROM TInfo_HotSpot WHERE StreamLSH = OLD.LSH;
    DELETE FROM TInfo_StreamOnWall WHERE StreamLSH = OLD.LSH;
    DELETE FROM TInfo_UserPermission WHERE StreamLSH = OLD.LSH AND PermissionType NOT IN (100, 101);
END;

CREATE TRIGGER TR_User_Delete AFTER DELETE ON TInfo_User
BEGIN
    DELETE FROM TInfo_UserPermission WHERE UserLSH = OLD.LSH;
END;

CREATE TRIGGER TR_Emap_Delete AFTER DELETE ON TInfo_Emap
BEGIN
    DELETE FROM TInfo_HotSpot WHERE EmapLSH = OLD.LSH;
    DELETE FROM TInfo_HotZone WHERE LocationEMapLSH = OLD.LSH OR AssociatedEMapLSH = OLD.LSH;
END;

CREATE TRIGGER TR_Decoder_Delete AFTER DELETE ON TInfo_Decoder
BEGIN
    DELETE FROM TInfo_DecoderOutput WHERE DecoderLSH = OLD.LSH;
    DELETE FROM TInfo_AlarmGuard WHERE DecoderLSH = OLD.LSH;
END;

CREATE TRIGGER TR_DecoderOutput_Delete AFTER DELETE ON TInfo_DecoderOutput
BEGIN
    DELETE FROM TInfo_DecoderOutputRegion WHERE DecoderOutputLSH = OLD.LSH;
    DELETE FROM TInfo_DecoderOutputWndDivide WHERE DecoderOutputLSH = OLD.LSH;
    DELETE FROM TInfo_StreamOnWall WHERE DecoderOutputLSH = OLD.LSH;
END;

CREATE TRIGGER TR_RecordSchedule_Delete AFTER DELETE ON TCfg_RecordSchedule
BEGIN
    DELETE FROM TCfg_RecordingTime WHERE RecordScheduleLSH = OLD.LSH;
END;

-- ---- factory settings -------------------------------------------------------
INSERT INTO TCfg_SystemParam (TVWallCycleTime, LogRetentionTime, PictureQuality, PlaybackPriority,
    IsEnableToolBar, IsAutoStart, IsAutoLogin, VideoFile, CaptureFile, DeviceConfigFile,
    MotionSoundFile, VideoAbnormalSoundFile, AlarmInputSoundFile, DeviceAbnormalSoundFile,
    ConfigType, DatabaseVersion, Reserved, NetworkPerformance, PlayPerformance, DisplayScale,
    IsAutoSyncTime, SyncTime, IsResumePreview, InstantPlaybackTime, COMJoystick)
VALUES (30, 30, 0, 0, 1, 0, 0, '/Share/video/', '/Share/capture/', '/Share/config/',
    '', '', '', '', 0, 100020000, '', 0, 0, 0, 0, '00:00:00', 0, 300, 0);

-- ---- record schedule templates ----------------------------------------------
-- 66 templates in six kinds of 11 (recording, motion, tampering, video loss,
-- alarm input, capture).  Each template owns 8 day rows (weekdays 0-6, then the
-- holiday); day row keys are (template - 1) * 8 + 1 + day, which the import of
-- older databases relies on.
CREATE TEMP TABLE TmpKind (First INTEGER, Prefix TEXT, RecordType INTEGER);
INSERT INTO TmpKind VALUES
    (1, 'Record', 0), (12, 'Motion', 3), (23, 'Tamper', 4),
    (34, 'Video Loss', 5), (45, 'Alarm', 6), (56, 'Capture', 0);

CREATE TEMP TABLE TmpSeq (N INTEGER);
INSERT INTO TmpSeq VALUES (0), (1), (2), (3), (4), (5), (6), (7), (8), (9), (10);

INSERT INTO TCfg_RecordScheduleTemplate (No, Name)
SELECT k.First + s.N,
       CASE s.N
           WHEN 0 THEN 'All Day'
           WHEN 1 THEN 'Weekday'
           WHEN 2 THEN CASE WHEN k.First = 1 THEN 'Event' ELSE k.Prefix || ' Template 1' END
           ELSE k.Prefix || ' Template ' || (s.N - CASE WHEN k.First = 1 THEN 2 ELSE 1 END)
       END
FROM TmpKind k, TmpSeq s
ORDER BY k.First + s.N;

INSERT INTO TCfg_RecordSchedule (LSH, DayOfWeek, TemplateNo)
SELECT (t.No - 1) * 8 + 1 + d.N, d.N, t.No
FROM TCfg_RecordScheduleTemplate t, TmpSeq d
WHERE d.N < 8
ORDER BY t.No, d.N;

-- "All Day": every day and the holiday, the whole day, of the kind's type.
INSERT INTO TCfg_RecordingTime (BeginTime, EndTime, RecordType, RecordScheduleLSH)
SELECT '00:00:00', '23:59:59', k.RecordType, (k.First - 1) * 8 + 1 + d.N
FROM TmpKind k, TmpSeq d
WHERE d.N < 8
ORDER BY k.First, d.N;

-- "Weekday": Monday to Friday (day slots 0-4), 08:00 to 18:00.
INSERT INTO TCfg_RecordingTime (BeginTime, EndTime, RecordType, RecordScheduleLSH)
SELECT '08:00:00', '17:59:59', k.RecordType, k.First * 8 + 1 + d.N
FROM TmpKind k, TmpSeq d
WHERE d.N < 5
ORDER BY k.First, d.N;

-- "Event" (recording kind): event recording all day, every day.
INSERT INTO TCfg_RecordingTime (BeginTime, EndTime, RecordType, RecordScheduleLSH)
SELECT '00:00:00', '23:59:59', 1, 2 * 8 + 1 + d.N
FROM TmpSeq d
WHERE d.N < 8
ORDER BY d.N;

DROP TABLE TmpKind;
DROP TABLE TmpSeq;

-- ---- live-view restore state ----------------------------------------------
INSERT INTO TState_Module (ModuleNo, Param1, Param2) VALUES (1, 0, '');

COMMIT;
