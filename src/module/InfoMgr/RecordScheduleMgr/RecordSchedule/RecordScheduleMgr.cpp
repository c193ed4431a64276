#include "module/InfoMgr/RecordScheduleMgr/RecordSchedule/RecordScheduleMgr.h"

#include "module/InfoMgr/DataProcess/RecordScheduleTemplateDataProcess.h"
#include "module/Public/Error.h"

namespace Dizid
{

namespace
{

// GBK: "数据库数据异常，" (the database data is abnormal), then the failed condition.
const char kWrongTemplateRows[] = "\xca\xfd\xbe\xdd\xbf\xe2\xca\xfd\xbe\xdd\xd2\xec\xb3\xa3\xa3\xac"
                                  "TCfg_RecordScheduleTemplate rows == 66";

} // namespace

CRecordScheduleMgr::CRecordScheduleMgr() = default;
CRecordScheduleMgr::~CRecordScheduleMgr() = default;

void CRecordScheduleMgr::InitSchedules()
{
    if (m_bLoaded.load(std::memory_order_acquire))
    {
        return;
    }
    DOD_MutexGuard guard(m_mutex);
    if (m_bLoaded.load(std::memory_order_relaxed))
    {
        return;
    }
    std::vector<tagRecordScheduleTemplate> rows;
    CRecordScheduleTemplateDataProcess::SelectAll(rows);
    if (rows.size() != s_nTemplateCount)
    {
        throw CError(CError::DataInconsistent, kWrongTemplateRows, 0);
    }
    // Built aside and published whole: a template that fails leaves no partial list.
    std::vector<std::unique_ptr<CRecordSchedule>> schedules;
    for (unsigned long i = 0; i < s_nTemplateCount; ++i)
    {
        schedules.emplace_back(new CRecordSchedule(static_cast<unsigned>(i + 1), GetText(rows[i].Name)));
    }
    m_schedules = std::move(schedules);
    m_bLoaded.store(true, std::memory_order_release);
}

CRecordSchedule* CRecordScheduleMgr::GetRecordSchedule(unsigned long index)
{
    InitSchedules();
    return index < m_schedules.size() ? m_schedules[index].get() : nullptr;
}

void CRecordScheduleMgr::GetRecordSchedule(std::vector<CRecordSchedule*>& out)
{
    InitSchedules();
    out.clear();
    for (const std::unique_ptr<CRecordSchedule>& schedule : m_schedules)
    {
        out.push_back(schedule.get());
    }
}

unsigned long CRecordScheduleMgr::MathRecordSchedule(const CRecordSchedule::Week& week, unsigned long first,
                                                     unsigned long count, int maxPeriods) const
{
    if (!m_bLoaded.load(std::memory_order_acquire))
    {
        return s_nNoMatch;
    }
    unsigned long size = m_schedules.size();
    unsigned long last = first < size && count < size - first ? first + count : size;
    for (unsigned long index = first; index < last; ++index)
    {
        const CRecordSchedule& schedule = *m_schedules[index];
        bool matches =
            maxPeriods > 0 ? schedule.Compare(week, static_cast<unsigned>(maxPeriods)) : schedule == week;
        if (matches)
        {
            return index;
        }
    }
    return s_nNoMatch;
}

} // namespace Dizid
