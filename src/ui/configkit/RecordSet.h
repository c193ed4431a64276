// The records of one configuration dialog, in the order they are written.  Reading and writing
// go through record calls (the device's, or the client's own store for local settings); the
// set itself makes no call and holds no thread: the call runner runs Read/Write on its worker
// and applies the outcome on the UI thread.
#pragma once

#include "ui/configkit/RecordCopy.h"

#include <functional>
#include <memory>
#include <vector>

// The outcome of one record call: ok, or the error the call gave.
struct tagCallResult
{
    bool ok = false;
    unsigned int error = 0;
};

using RecordRead = std::function<tagCallResult(const tagRecordKey& key, void* bytes, size_t size)>;
using RecordWrite = std::function<tagCallResult(const tagRecordKey& key, const void* bytes, size_t size)>;

// How a batch learns it was cancelled (between calls) and says how far it got.
struct tagBatchControl
{
    std::function<bool()> cancelled;
    std::function<void(int done, int total)> progress;
};

struct tagRecordFailure
{
    tagRecordKey key;
    unsigned int error = 0;
    // The record was changed but never read, so it was not written.
    bool notRead = false;
};

// What a save did: every record written, every failure with its error, what was left.
struct tagSaveReport
{
    std::vector<tagRecordKey> written;
    std::vector<tagRecordFailure> failed;
    std::vector<tagRecordKey> notTried; // after a stop or a cancel
    bool cancelled = false;

    bool Succeeded() const { return failed.empty() && notTried.empty() && !cancelled; }
    // The failed records' names with their errors, e.g. "Picture (23), Display (2)".
    QString FailedNames() const;
};

// What a load did: the records whose read failed, with their errors.
struct tagLoadReport
{
    std::vector<tagRecordFailure> failed;
    bool cancelled = false;
    bool Succeeded() const { return failed.empty() && !cancelled; }
};

class CRecordSet
{
public:
    enum class OnFailure
    {
        Stop,
        GoOn,
    };

    template <class Record>
    CRecordRef<Record> Add(tagRecordKey key)
    {
        m_records.push_back(std::make_unique<CRecordCopy>(std::move(key), sizeof(Record)));
        return CRecordRef<Record>(*m_records.back());
    }

    CRecordCopy* Find(const tagRecordKey& key) const;
    std::vector<CRecordCopy*> Records() const;
    // The loaded records whose working copy differs, in the set's order.
    std::vector<CRecordCopy*> Differing() const;
    bool IsDirty() const;
    void RevertAll();

    // Worker side: reads each record into its own buffer; Apply takes them on the UI thread.
    struct tagReadOutcome
    {
        CRecordCopy* record = nullptr;
        std::vector<unsigned char> bytes;
        tagCallResult result;
    };
    std::vector<tagReadOutcome> Read(const std::vector<CRecordCopy*>& records, const RecordRead& read,
                                     const tagBatchControl& control) const;
    static tagLoadReport Apply(const std::vector<tagReadOutcome>& outcomes, size_t asked, bool cancelled);

    // Worker side: writes the differing records in order; a record changed but never read is
    // named in the report and not written.  CommitWritten then makes the written copies the
    // loaded ones on the UI thread.
    tagSaveReport Write(const RecordWrite& write, OnFailure onFailure, const tagBatchControl& control) const;
    void CommitWritten(const tagSaveReport& report);

private:
    std::vector<std::unique_ptr<CRecordCopy>> m_records;
};
