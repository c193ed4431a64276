// Local recording of one live stream through the process's recording store
// (RecStore): the store names, splits and deletes the files; the recorder
// opens a recording under its key, hands it the 40-byte stream header and the
// stream data, and reports what the store tells it.  Every live preview embeds
// one recorder and feeds it while it records; the user interface stops a
// recording through the preview's recorder directly.
//
// Notifications (CObservableRecord, with the notifying thread's id): 1 and 2
// after the recorder's lock is released, on the thread that started or
// stopped; 3 (a file closed, its path in GetFinishFile()) and 4 (disk full)
// from inside the store call that caused them, on that call's thread (the
// feeding thread at a split or a full disk, the stopping thread at the end),
// with the recorder's lock held: an observer may call the recorder again on
// that thread but must not wait for another thread that does.
//
// Threads: StartRecord/StopRecord from the user interface or the preview,
// InputHeader/InputData from the connection's thread; m_mutex (re-entrant)
// serialises them with every store call.  Errors: (SubOwn, ErrNoStore) when the store
// could not be created (for the life of the process), (SubRecordStore, store
// error) when the store refused to open the recording; writing reports none.
// Lifetime: the owner stops a recording before destroying the recorder; a
// recorder destroyed while recording closes it itself (notifying 3 only).
#pragma once

#include "module/Public/Noncopyable.h"
#include "module/Public/SimpleErrorCode.h"
#include "module/Public/ThreadStateObservable.h"
#include "platform/DOD/DOD.h"

#include <atomic>
#include <cstdint>
#include <functional>
#include <string>

struct tagStoreInfo;

namespace Dizid
{

struct RecordNotice
{
    enum StateType
    {
        StateNone = 0,
        RecordStarted = 1,
        RecordStopped = 2,
        FileFinished = 3, // the store closed a file; its path is in GetFinishFile()
        DiskFull = 4,
    };
};

class CObservableRecord : public RecordNotice, public CThreadStateObservable<RecordNotice::StateType>
{
public:
    using StateType = RecordNotice::StateType;
};

// What names a recording in the store.
struct RecordParam
{
    std::string strDeviceAddress;
    uint16_t wDevicePort = 0;
    int iChannelNo = -1;
    int iCameraId = -1; // the camera row's key
    int iSMSId = -1;    // the stream media server's key, -1 without one
};

class CRecord : public CObservableRecord, public CSimpleErrorCode, private CNoncopyable
{
public:
    enum ErrorNumber : uint32_t
    {
        ErrNoStore = 1, // creating the store failed at start
    };
    static const std::size_t s_nRecordNameSize = 1074;

    // The first recorder of the process creates the store (once; a failure is
    // not retried) on the recording folder of the client settings: it is built
    // after the settings are loaded.
    CRecord();
    ~CRecord() override;

    // Opens a recording (closing one already open first, notifying RecordStopped); the
    // header is written at once unless null or its first byte is 0 (then the
    // next InputHeader writes it).  Notifies RecordStarted.
    bool StartRecord(const RecordParam& param, const unsigned char* header, unsigned int length);
    // Closes the recording and notifies RecordStopped; nothing when none is open.
    void StopRecord();
    // While recording: the stream header / one packet of stream data.
    void InputHeader(const unsigned char* header, unsigned int length);
    void InputData(const unsigned char* data, unsigned int length, int type);

    bool IsRecording() const { return m_bRecording; }
    bool IsHeaderWritten() const { return m_bHeaderWritten; }
    // Full path of the last file the store closed (read during notification 3).
    std::string GetFinishFile() const;
    // The store key of the open recording (empty when none was opened).
    std::string GetRecordName() const;

    // The store key: the address with every ":" as "#", then
    // "_<port>_<channel>_<camera>_<server>".
    static std::string MakeStoreKey(const RecordParam& param);

    // The store's message callback (store threads); returns 1.
    static int RecordMsgCallBack(unsigned int type, char* data, unsigned int length, void* user);
    void DiskFullCallBack();
    void CloseFileCallBack(const char* path);
    void CreateFileCallBack() {}

    // Adjusts the store's set-up before it is made (special volumes, tests):
    // takes effect only when installed before the first recorder is built.
    static void SetStoreTuning(std::function<void(tagStoreInfo&)> tuning);

private:
    void CloseRecording();

    std::atomic<bool> m_bRecording{false};
    std::atomic<bool> m_bHeaderWritten{false};
    std::string m_strFinishFile;
    char m_szRecordName[s_nRecordNameSize] = {};
    mutable DOD_Mutex m_mutex;
};

} // namespace Dizid
