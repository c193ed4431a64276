#include "ui/configkit/RecordSet.h"

#include <QStringList>

QString tagSaveReport::FailedNames() const
{
    QStringList names;
    for (const tagRecordFailure& failure : failed)
        names << QStringLiteral("%1 (%2)").arg(failure.key.name).arg(failure.error);
    return names.join(QStringLiteral(", "));
}

CRecordCopy* CRecordSet::Find(const tagRecordKey& key) const
{
    for (const auto& record : m_records)
    {
        if (record->Key().SameRecord(key))
            return record.get();
    }
    return nullptr;
}

std::vector<CRecordCopy*> CRecordSet::Records() const
{
    std::vector<CRecordCopy*> records;
    for (const auto& record : m_records)
        records.push_back(record.get());
    return records;
}

std::vector<CRecordCopy*> CRecordSet::Differing() const
{
    std::vector<CRecordCopy*> records;
    for (const auto& record : m_records)
    {
        if (record->IsDirty())
            records.push_back(record.get());
    }
    return records;
}

bool CRecordSet::IsDirty() const
{
    return !Differing().empty();
}

void CRecordSet::RevertAll()
{
    for (const auto& record : m_records)
        record->Revert();
}

std::vector<CRecordSet::tagReadOutcome> CRecordSet::Read(const std::vector<CRecordCopy*>& records,
                                                         const RecordRead& read,
                                                         const tagBatchControl& control) const
{
    std::vector<tagReadOutcome> outcomes;
    const int total = static_cast<int>(records.size());
    for (CRecordCopy* record : records)
    {
        if (control.cancelled())
            break;
        tagReadOutcome outcome;
        outcome.record = record;
        outcome.bytes.resize(record->Size());
        outcome.result = read(record->Key(), outcome.bytes.data(), outcome.bytes.size());
        outcomes.push_back(std::move(outcome));
        control.progress(static_cast<int>(outcomes.size()), total);
    }
    return outcomes;
}

tagLoadReport CRecordSet::Apply(const std::vector<tagReadOutcome>& outcomes, size_t asked, bool cancelled)
{
    tagLoadReport report;
    for (const tagReadOutcome& outcome : outcomes)
    {
        if (outcome.result.ok)
        {
            outcome.record->SetLoaded(outcome.bytes.data(), outcome.bytes.size());
            continue;
        }
        outcome.record->SetReadFailed(outcome.result.error);
        report.failed.push_back({outcome.record->Key(), outcome.result.error, true});
    }
    // Records the batch did not reach keep their state: never loaded stays never loaded.
    report.cancelled = cancelled || outcomes.size() < asked;
    return report;
}

namespace
{
// Changed while its bytes are not the device's: a zeroed copy that the page wrote into.
bool ChangedWithoutRead(const CRecordCopy& record)
{
    return !record.CanWrite() && std::memcmp(record.WorkingBytes(), record.LoadedBytes(), record.Size()) != 0;
}
} // namespace

tagSaveReport CRecordSet::Write(const RecordWrite& write, OnFailure onFailure,
                                const tagBatchControl& control) const
{
    tagSaveReport report;
    std::vector<CRecordCopy*> pending;
    for (const auto& record : m_records)
    {
        if (ChangedWithoutRead(*record))
            report.failed.push_back({record->Key(), record->ReadError(), true});
        else if (record->IsDirty())
            pending.push_back(record.get());
    }
    const int total = static_cast<int>(pending.size());
    for (size_t i = 0; i < pending.size(); ++i)
    {
        const bool stopped = onFailure == OnFailure::Stop && !report.failed.empty();
        const bool cancelled = control.cancelled();
        if (cancelled || stopped)
        {
            report.cancelled = cancelled;
            for (size_t left = i; left < pending.size(); ++left)
                report.notTried.push_back(pending[left]->Key());
            break;
        }
        const CRecordCopy& record = *pending[i];
        const tagCallResult result = write(record.Key(), record.WorkingBytes(), record.Size());
        if (result.ok)
            report.written.push_back(record.Key());
        else
            report.failed.push_back({record.Key(), result.error, false});
        control.progress(static_cast<int>(i + 1), total);
    }
    return report;
}

void CRecordSet::CommitWritten(const tagSaveReport& report)
{
    for (const tagRecordKey& key : report.written)
    {
        if (CRecordCopy* record = Find(key))
            record->Commit();
    }
}
