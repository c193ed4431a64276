// The program's diagnostic log: free functions over the one LogService.
//
// Any thread calls WriteLog(); the line is formatted on the caller's thread, copied
// into a 2 MB ring and written later by the service's one writer thread, so a call
// never waits for the disk.  The program entry starts the service, enables the file
// target and, at exit, disables it and stops the service for good; every other piece
// of code only calls WriteLog() (or the DIZID_LOG_* shorthands below).
//
// What to log: the format is a printf format checked by the compiler, and every value
// is an explicit argument.  Never pass a password, key, token or a whole record that
// may hold one; name the object by its name, address or key instead.  A format must
// be a literal (non-literal formats without arguments are refused at build time).
//
// Result codes (all functions return int): 0 success; -1 ring or writer thread could
// not be created; -2 service not running or stopped for good; -3 level above the
// threshold; -4 ring full, line dropped; -5 no target on; -6 bad argument; -7
// formatting failed; -8 (writer only) a log file could not be opened.  WriteLog()
// never throws and never blocks on file access; callers may ignore its result.
#pragma once

enum log_level
{
    LOG_LEVEL_DISABLE = 0,
    LOG_LEVEL_ERR = 1,
    LOG_LEVEL_DBG = 2,
    LOG_LEVEL_INF = 3,
};

enum log_services
{
    LOG_TARGET_STDOUT = 0,
    LOG_TARGET_DEBUG = 1, // the runtime's debug output (DOD_OutputDebugString)
    LOG_TARGET_FILE = 2,
};

class LogService;

// Creates the service if needed and lifts a stop "for good".  Does not start the
// writer thread: the first WriteLog() with a target on does.
int StartLogService();

// Stops the writer after it has written every queued line.  forGood: WriteLog()
// returns -2 until StartLogService() is called again.
int StopLogService(bool forGood);

// Switches a target on.  For LOG_TARGET_FILE, folder is the log folder ("\" becomes
// "/", a final "/" is added; null means "/home/sdklog/"), maxSize the size at which a
// file is finished (0: 2 MB) and wrap non-zero to number files modulo 100.  A folder
// longer than 256 characters leaves the file target off; the result is still 0.
// Unknown target: -6.
int EnableTarget(log_services target, const char* folder, unsigned maxSize, unsigned wrap);

// Switches a target off after the lines queued so far have been written.  The open
// log file keeps its "_W" name.  When no target is left on, the writer stops.
int DisableTarget(log_services target);

// Sets the threshold: a line is written when its level is at most this value (3 at first).
int AdjustLogLevel(log_level level);

// Formats and queues one line "[YYYY-MM-DD hh:mm:ss.mmm][LVL] <text>\r\n".  file and
// line are taken (and must not be null) but are not written.  Text beyond 10237
// characters per line (time stamp included) is cut.
int WriteLog(log_level level, const char* file, int line, const char* format, ...)
    __attribute__((format(printf, 4, 5)));

// The one service object, created on first use, destroyed at process exit.
LogService& GetLogService();

// Writes the line prefix (time stamp and level name) into buffer (size bytes).  file
// and line are not used.  Returns the number of characters, negative on failure.
int FormatTimeAndName(char* buffer, unsigned size, log_level level, const char* file, int line);

// Shorthands that pass the calling file and line.
#define DIZID_LOG_ERR(...) WriteLog(LOG_LEVEL_ERR, __FILE__, __LINE__, __VA_ARGS__)
#define DIZID_LOG_DBG(...) WriteLog(LOG_LEVEL_DBG, __FILE__, __LINE__, __VA_ARGS__)
#define DIZID_LOG_INF(...) WriteLog(LOG_LEVEL_INF, __FILE__, __LINE__, __VA_ARGS__)
