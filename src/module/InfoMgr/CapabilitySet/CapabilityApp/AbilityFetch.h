// The steps of one capability fetch: asking the device with an answer buffer that doubles while
// the answer does not fit, within a budget of calls and time, and the failure lines.
//
// Everything runs on the calling thread and blocks it while the SDK answers.  Buffers are
// allocated per try; std::bad_alloc leaves these functions (the fetcher turns it into an error).
#pragma once

#include <chrono>
#include <string>

namespace Dizid
{
// One fetch may make at most this many SDK calls (fallbacks included) ...
constexpr unsigned int kMaxCallsPerFetch = 32;
// ... and starts no call once this much time has passed since its first.
constexpr std::chrono::seconds kMaxFetchTime{30};

// How an ability is asked: the first buffer, and the largest one tried.
struct tagAskSizes
{
    unsigned int ability;
    unsigned int firstSize;
    unsigned int lastSize;
};

// How a fetch's failure is written: "<tag>failure to CCapabilityApp::<name>, userID = [%d],
// error code = [%d]" to the debug output (with debugTag, or exhaustedDebugTag when the tries are
// used up) and to the log at level 1 (with logTag and the line argument of the case).
struct tagFailureLine
{
    const char* name;
    const char* debugTag;
    const char* exhaustedDebugTag;
    const char* logTag;
    int errorLine;
    int exhaustedLine;
};

enum class AskResult
{
    Answered,   // answer holds the text
    Failed,     // an error other than 43; error holds it
    OutOfTries, // the largest buffer was too small, or the budget ran out; error holds 43 or 10
};

// The calls and time one fetch has left.  Starts its clock at construction.
class CFetchBudget
{
public:
    CFetchBudget();
    // True when one more call may be made, and counts it; else false with error set to
    // DEZ_ERR_BUFFER_TOO_SMALL (calls used up) or DEZ_ERR_TIMEOUT (time used up).
    bool TakeCall(unsigned int& error);

private:
    std::chrono::steady_clock::time_point m_start;
    unsigned int m_calls = 0;
};

// The sizes of successive tries: first, then doubled while below last, then last once.
class CBufferSizes
{
public:
    CBufferSizes(unsigned int first, unsigned int last) : m_size(first), m_last(last) {}
    unsigned int Current() const { return m_size; }
    // Moves to the next size; false when the last size was the current one.
    bool Next();

private:
    unsigned int m_size;
    unsigned int m_last;
};

enum class TryResult
{
    Answered,
    TooSmall, // error 43
    Failed,
};

// One SDK call with a fresh zero-filled buffer of size bytes; request null means none.  On
// Answered the text (up to its first zero, never past the buffer) is in answer.
TryResult AskOnce(unsigned int ability, unsigned int size, const std::string* request, int userId,
                  std::string& answer, unsigned int& error);

// Tries with growing buffers until an answer, another error, the last size or the budget's end.
AskResult AskGrowing(const tagAskSizes& ask, const std::string* request, int userId, CFetchBudget& budget,
                     std::string& answer, unsigned int& error);

void WriteFailure(const tagFailureLine& line, bool exhausted, int userId, unsigned int error);
} // namespace Dizid
