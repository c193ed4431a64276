// One found log row of any kind behind one interface, so that the result table is built the
// same way for alarm, operation and system rows.  An adapter resolves the row's user, device
// and channel names once, when it is made, and does not own the record it stands for: the
// records must outlive the adapters.  Byte strings are in the database's code page.
// Made, read and deleted on the search worker; never shared between threads.
#pragma once

#include <cstdint>
#include <ctime>
#include <string>
#include <vector>

#include "module/InfoMgr/DataProcess/DataField.h"

namespace Dizid
{
struct tagALarmLog;
struct tagOperationLog;
struct tagSystemLog;
} // namespace Dizid

class CLogSearchData
{
public:
    CLogSearchData() = default;
    virtual ~CLogSearchData() = default;
    CLogSearchData(const CLogSearchData&) = delete;
    CLogSearchData& operator=(const CLogSearchData&) = delete;

    // 1 for alarm rows, 0 for the others.
    virtual int32_t GetID() const = 0;
    // Position in the whole result, from 0.
    virtual int32_t GetMaxNum() const = 0;
    virtual time_t GetHappenTime() const = 0;
    virtual std::string GetContent() const = 0;
    virtual uint32_t GetUserLSH() const = 0;
    virtual uint32_t GetDeviceLSH() const { return m_nDeviceLSH; }
    virtual uint32_t GetChannelLSH() const = 0;
    virtual uint32_t GetStreamLSH() const { return m_nStreamLSH; }
    virtual uint32_t GetGroupLSH() const { return m_nGroupLSH; }
    virtual uint32_t GetClipFileLSH() const { return m_nClipFileLSH; }
    virtual uint32_t GetSnapshotLSH() const { return m_nSnapshotLSH; }
    virtual std::string GetUserName() const { return m_strUserName; }
    virtual std::string GetServerName() const { return m_strServerName; }
    virtual std::string GetChannelName() const { return m_strChannelName; }
    // Resource path of the row's action icon; empty when the row has no action.
    virtual std::string GetIconName() const { return m_strIconName; }
    virtual int32_t GetLogType() const = 0;
    virtual std::string GetComment() const = 0;
    virtual std::string GetAlarmDetail() const { return std::string(); }

protected:
    // The name of the user with that key; empty when there is none.
    void ResolveUserName(uint32_t userLSH);

    uint32_t m_nDeviceLSH = Dizid::INVALID_LSH;
    uint32_t m_nStreamLSH = Dizid::INVALID_LSH;
    uint32_t m_nGroupLSH = Dizid::INVALID_LSH;
    uint32_t m_nClipFileLSH = Dizid::INVALID_LSH;
    uint32_t m_nSnapshotLSH = Dizid::INVALID_LSH;
    std::string m_strChannelName;
    std::string m_strUserName;
    std::string m_strServerName;
    std::string m_strIconName;
};

// What every kind reads straight from its record (HappenTime, Content, CurrentUserLSH, LogType),
// the position, and the user name resolved at creation.
template <class Record>
class CRecordLogSearchData : public CLogSearchData
{
public:
    int32_t GetMaxNum() const override { return m_nPosition; }
    time_t GetHappenTime() const override { return m_pRow->HappenTime; }
    std::string GetContent() const override { return m_pRow->Content; }
    uint32_t GetUserLSH() const override { return m_pRow->CurrentUserLSH; }
    int32_t GetLogType() const override { return m_pRow->LogType; }

protected:
    CRecordLogSearchData(const Record* row, int position) : m_pRow(row), m_nPosition(position)
    {
        ResolveUserName(row->CurrentUserLSH);
    }

    const Record* m_pRow;

private:
    int m_nPosition;
};

// One adapter per record: the alarm records first, then the operation and the system records,
// positions counting over the whole list.  The caller owns the adapters.
std::vector<CLogSearchData*> TransformLogs(const std::vector<Dizid::tagALarmLog>& alarms,
                                           const std::vector<Dizid::tagOperationLog>& operations,
                                           const std::vector<Dizid::tagSystemLog>& systems);
