// RecStore: the local recording store.  One store object serves every live
// recording of the process: each recording is opened under a key, fed the
// 40-byte stream header and the stream data as the connection delivers them,
// and written to .mp4 files that the store names, splits and, when space runs
// short, deletes oldest first.  Its user learns of files through a message
// callback.
//
// Files: "<folder>/<YYYYMMDD>/<key>_<YYYYMMDDhhmmss>.mp4" (day and time of the
// file's first frame, local time; "_1", "_2" ... added when the name is
// taken).  Characters of the key other than letters, digits, ".", "-", "_" and
// "#" become "_".  A file starts at a key frame and holds the video frames as
// they came (their time records included), G.711 sound as AAC, and the wall
// time of its first frame as creation time.  Files are fragmented .mp4: what
// was written before a crash stays playable.  A file is closed at the first
// key frame past the size limit (or past the time limit), and the next one
// starts with that key frame.
//
// Space: a thread of the store checks the free space of each folder's volume
// every second.  Below the limit it deletes, when allowed, the oldest files
// the store made in that folder (never a file being written, never a file it
// did not make; it remembers its files in "<folder>/.recstore-index"), one
// RECSTORE_MSG_FILE_DELETED each.  When that is not enough the folder is full:
// every recording writing there closes its file, sends RECSTORE_MSG_DISK_FULL
// once and drops data until space comes back; it then starts a new file at the
// next key frame.  A write that fails for want of space counts the same.
//
// Threads: every operation may be called from any thread; calls for different
// keys run side by side, calls for one key one after the other.  Messages of a
// recording (created, closed, disk full) are delivered on the thread of the
// store call that caused them, after the store released its own locks, before
// that call returns; deletions come from the store's space thread with a null
// user.  The callback may call the store again.
//
// Errors: operations return false and set the calling thread's last error
// (GetStoreLastError), one of the RECSTORE_ERR_ numbers.
#pragma once

#include <cstddef>
#include <cstdint>

// ---- messages ---------------------------------------------------------------
#define RECSTORE_MSG_DISK_FULL 1    // data: the folder's path (zero-terminated), user: the recording's
#define RECSTORE_MSG_FILE_CREATED 3 // data: tagStoreFileRecord of the new file
#define RECSTORE_MSG_FILE_DELETED 4 // data: the deleted file's full path (zero-terminated), user null
#define RECSTORE_MSG_FILE_CLOSED 5  // data: tagStoreFileRecord of the finished file

// ---- error numbers ------------------------------------------------------------
#define RECSTORE_ERR_NONE 0
#define RECSTORE_ERR_INDEX_CREATE (-1) // the folder's file index cannot be made
#define RECSTORE_ERR_INDEX_INIT (-2)   // the folder's file index cannot be read
#define RECSTORE_ERR_SPACE_THREAD (-4) // the space thread cannot be started
#define RECSTORE_ERR_DISK_FULL (-10)
#define RECSTORE_ERR_NOT_INIT (-11)      // InitStore has not succeeded
#define RECSTORE_ERR_ANALYSIS (-12)      // the stream data could not be taken apart
#define RECSTORE_ERR_KEY_RECORDING (-13) // a recording of that key is open already
#define RECSTORE_ERR_FILE (-14)          // a folder or file could not be made or written
#define RECSTORE_ERR_PARAMETER (-20)

// ---- data types ---------------------------------------------------------------
#define RECSTORE_DATA_HEADER 1 // InputStoreData type of the 40-byte stream header

#define RECSTORE_FOLDER_PATH_SIZE 260
#define RECSTORE_KEY_SIZE 64
#define RECSTORE_RECORD_PATH_SIZE 1024

// Called with the message type, its data and size, and the user given to
// StartStore (null for deletions).  Returns 1.
typedef int (*RecStoreMessageCallback)(unsigned int type, char* data, unsigned int length, void* user);

// Free bytes of the volume holding folder; false when unknown.  For tests and
// special volumes; the store asks the system when none is set.
typedef bool (*RecStoreSpaceQuery)(const char* folder, unsigned long long* freeBytes, void* user);

// A node of the folder list: a circular doubly linked list with a zero-filled
// head node.
struct tagStoreFolderNode
{
    char szPath[RECSTORE_FOLDER_PATH_SIZE]; // at most 259 characters
    tagStoreFolderNode* pNext;
    tagStoreFolderNode* pPrev;
};

// The store's set-up.  The first fields are what a recorder fills; the rest
// (0 = default) tune the store for special cases and tests.  Owns its list.
struct tagStoreInfo
{
    tagStoreInfo();
    ~tagStoreInfo();
    tagStoreInfo(const tagStoreInfo&) = delete;
    tagStoreInfo& operator=(const tagStoreInfo&) = delete;

    // Links a folder in at the tail (a path longer than 259 characters is
    // refused) and counts it in nFolderCount.
    bool AddFolder(const char* path);

    uint32_t nMaxRecordings = 0; // recordings open at once (0: 64)
    uint32_t nFileMinutes = 0;   // 0: no time limit; else a file ends at the first key frame past it
    uint8_t byOverwrite = 0;     // 1: delete the oldest files when space runs short
    uint8_t byReserved = 0;
    RecStoreMessageCallback pfnMessage = nullptr;
    tagStoreFolderNode* pFolderList = nullptr; // head node
    uint32_t nFolderCount = 0;
    uint32_t nFileSizeGiB = 0;  // size limit of a file (0: 1 GiB)
    uint32_t nFreeSpaceMiB = 0; // a folder is short of space below this much free space (0: no limit)
    uint8_t byDayFolders = 0;   // 1: a folder per day

    uint64_t ullFileSizeBytes = 0;  // size limit in bytes; takes precedence over nFileSizeGiB
    uint64_t ullFreeSpaceBytes = 0; // free-space limit in bytes; takes precedence over nFreeSpaceMiB
    uint32_t nCheckIntervalMs = 0;  // space checks (0: 1000)
    RecStoreSpaceQuery pfnFreeSpace = nullptr;
    void* pSpaceUser = nullptr;
};

// Passed with every recording call; the store accepts null as well.
struct tagRecFileInfo
{
    int32_t nReserved[4] = {0, 0, 0, 0};
    int32_t nFileFormat = 1; // 1: .mp4, the only format
    uint8_t byReserved = 0;
};

// Data of the created and closed messages.
struct tagStoreFileRecord
{
    char szKey[RECSTORE_KEY_SIZE]; //   0: the recording's key (cut to 63 characters)
    int64_t llStartTimeUs;         //  64: wall time of the first frame (UTC microseconds), -1 unknown
    int64_t llStopTimeUs;          //  72: of the last frame (closed files)
    uint64_t ullFileSize;          //  80: bytes on disk (closed files)
    uint32_t nVideoFrames;         //  88
    uint32_t nCloseReason;         //  92: RECSTORE_CLOSE_...
    uint8_t byReserved[32];        //  96
    char szPath[RECSTORE_RECORD_PATH_SIZE]; // 128: the file's full path
};

#define RECSTORE_CLOSE_STOPPED 1
#define RECSTORE_CLOSE_SIZE 2
#define RECSTORE_CLOSE_TIME 3
#define RECSTORE_CLOSE_DISK_FULL 4
#define RECSTORE_CLOSE_WRITE_ERROR 5
#define RECSTORE_CLOSE_NEW_HEADER 6

class CRecStore
{
public:
    virtual ~CRecStore() = default;

    // Once, before any recording: takes the folders (made when missing) and
    // limits, reads the folders' file indexes and starts the space thread.
    virtual bool InitStore(const tagStoreInfo* info) = 0;

    // Opens a recording under key; user comes back with its messages.  No file
    // is made before the header and a key frame arrived.  Fails with
    // RECSTORE_ERR_KEY_RECORDING for a key already open, RECSTORE_ERR_DISK_FULL
    // when every folder is full, RECSTORE_ERR_PARAMETER for an empty key or
    // when the maximum number of recordings is open.
    virtual bool StartStore(const char* key, void* user, const tagRecFileInfo* fileInfo) = 0;

    // Closes the file (RECSTORE_MSG_FILE_CLOSED) and forgets the key.  A frame
    // whose end has not arrived yet is left out.
    virtual bool StopStore(const char* key, const tagRecFileInfo* fileInfo) = 0;

    // type RECSTORE_DATA_HEADER: the 40-byte stream header (a changed header
    // ends the file; the next starts with the new one).  Other types: stream
    // data in any cut.  Data before a header are dropped.
    virtual bool InputStoreData(const char* key, int type, const unsigned char* data, unsigned int length,
                                const tagRecFileInfo* fileInfo) = 0;

    // The calling thread's last error of a store operation.
    virtual int GetStoreLastError() = 0;
};

// Makes a store; false (and *store null) when it cannot.  Two stores must not
// share a folder.
bool NewRecStoreClass(CRecStore** store);
// Ends its recordings (files closed, no messages), stops its thread, deletes
// it and clears the pointer.  False for a null pointer.
bool DelRecStoreClass(CRecStore** store);
