// One configuration record of a device (or of the client) as loaded and as edited.  The working
// copy is what the page's fields write into; the record differs when the two copies differ byte
// for byte, so "write only what changed" falls out of it.  A record that was never loaded, or
// whose read failed, is never dirty and never written: its bytes are not the device's.
//
// Records are plain byte layouts (trivially copyable); the copies are made with memcpy so that
// padding bytes compare equal too.  UI thread; a worker may read the bytes of a record while the
// page is locked by the call runner.
#pragma once

#include <QString>

#include <cstddef>
#include <cstring>
#include <type_traits>
#include <vector>

// Which record: the get and set commands of the device call and the channel (or other index).
struct tagRecordKey
{
    unsigned int getCommand = 0;
    unsigned int setCommand = 0;
    int channel = 0;
    QString name; // what a report calls the record, e.g. "Picture"

    bool SameRecord(const tagRecordKey& other) const
    {
        return getCommand == other.getCommand && setCommand == other.setCommand && channel == other.channel;
    }
};

class CRecordCopy
{
public:
    enum class State
    {
        NeverLoaded,
        Loaded,
        ReadFailed,
    };

    CRecordCopy(tagRecordKey key, size_t size);

    const tagRecordKey& Key() const { return m_key; }
    size_t Size() const { return m_size; }
    State GetState() const { return m_state; }
    // The error of the failed read; 0 otherwise.
    unsigned int ReadError() const { return m_readError; }
    bool CanWrite() const { return m_state == State::Loaded; }

    // Both copies take the bytes read; size must be the record's.
    void SetLoaded(const void* bytes, size_t size);
    // The read failed: the copies are zeroed and the record can no longer be written.
    void SetReadFailed(unsigned int error);

    // Loaded and the working copy differs from the copy as loaded.
    bool IsDirty() const;
    // The working copy goes back to the copy as loaded.
    void Revert();
    // After a successful write the working copy is what the device holds.
    void Commit();

    const void* WorkingBytes() const { return m_working.data(); }
    void* WorkingBytes() { return m_working.data(); }
    const void* LoadedBytes() const { return m_loaded.data(); }

    template <class Record>
    Record& Working()
    {
        CheckType<Record>();
        return *static_cast<Record*>(WorkingBytes());
    }
    template <class Record>
    const Record& Working() const
    {
        CheckType<Record>();
        return *static_cast<const Record*>(WorkingBytes());
    }
    template <class Record>
    const Record& Loaded() const
    {
        CheckType<Record>();
        return *static_cast<const Record*>(LoadedBytes());
    }

private:
    // Whole words, so that any record's alignment is met.
    using Storage = std::vector<std::max_align_t>;

    template <class Record>
    void CheckType() const
    {
        static_assert(std::is_trivially_copyable<Record>::value, "records are plain byte layouts");
        CheckSize(sizeof(Record));
    }
    void CheckSize(size_t size) const;

    tagRecordKey m_key;
    size_t m_size;
    State m_state = State::NeverLoaded;
    unsigned int m_readError = 0;
    Storage m_loaded;
    Storage m_working;
};

// A typed view of a record copy, for the field tables: the record type is named once.
template <class Record>
class CRecordRef
{
public:
    explicit CRecordRef(CRecordCopy& copy) : m_pCopy(&copy) {}
    Record& Working() const { return m_pCopy->Working<Record>(); }
    const Record& Loaded() const { return m_pCopy->Loaded<Record>(); }
    CRecordCopy& Copy() const { return *m_pCopy; }

private:
    CRecordCopy* m_pCopy;
};
