#include "module/InfoMgr/RecordScheduleMgr/RecordSchedule/RecordSchedule.h"

#include <algorithm>

#include "module/InfoMgr/DataProcess/RecordScheduleTemplateDataProcess.h"
#include "module/Public/Error.h"

namespace Dizid
{

namespace
{

// GBK: "数据库数据异常，" (the database data is abnormal), then the failed condition.
const char kWrongDayRows[] = "\xca\xfd\xbe\xdd\xbf\xe2\xca\xfd\xbe\xdd\xd2\xec\xb3\xa3\xa3\xac"
                             "m_vsSchduleDays.size() == DaysOfWeek";

const size_t kNameLength = sizeof(tagRecordScheduleTemplate::Name) - 1;

bool IsWeek(const CRecordSchedule::Week& week)
{
    return week.size() == CRecordSchedule::s_nDaySlots - 1 || week.size() == CRecordSchedule::s_nDaySlots;
}

} // namespace

CRecordSchedule::CRecordSchedule(unsigned templateNo, const std::string& name)
    : m_nTemplateNo(templateNo), m_strName(name.substr(0, kNameLength))
{
    CRecordScheduleDataProcess::SelectByTemplateNo(m_days, templateNo);
    bool daysInOrder = m_days.size() == s_nDaySlots;
    for (size_t i = 0; daysInOrder && i < m_days.size(); ++i)
    {
        daysInOrder = m_days[i].DayOfWeek == static_cast<int32_t>(i);
    }
    if (!daysInOrder)
    {
        throw CError(CError::DataInconsistent, kWrongDayRows, 0);
    }
    m_periods.resize(s_nDaySlots);
    for (size_t i = 0; i < s_nDaySlots; ++i)
    {
        CRecordingTimeDataProcess::SelectByScheduleLSH(m_periods[i], m_days[i].LSH);
    }
}

bool CRecordSchedule::IsDay(tagRecordScheduleData::Week day) const
{
    return day >= 0 && static_cast<size_t>(day) < m_periods.size();
}

void CRecordSchedule::GetRecordingTimes(std::vector<CRecordingTime>& out,
                                        tagRecordScheduleData::Week day) const
{
    out.clear();
    if (!IsDay(day))
    {
        return;
    }
    for (const tagRecordingTimeData& period : m_periods[day])
    {
        out.emplace_back(period.BeginTime, period.EndTime, period.RecordType);
    }
}

bool CRecordSchedule::SetRecordingTimes(const std::vector<CRecordingTime>& periods,
                                        tagRecordScheduleData::Week day)
{
    if (!IsDay(day))
    {
        return false;
    }
    std::vector<tagRecordingTimeData> records;
    for (const CRecordingTime& period : periods)
    {
        tagRecordingTimeData record;
        record.BeginTime = period.GetBegin();
        record.EndTime = period.GetEnd();
        record.RecordType = period.GetType();
        record.RecordScheduleLSH = m_days[day].LSH;
        records.push_back(record);
    }
    if (!CRecordingTimeDataProcess::ReplaceBySchedule(m_days[day].LSH, records))
    {
        return false;
    }
    m_periods[day] = records;
    return true;
}

bool CRecordSchedule::DelRecordingTimes(tagRecordScheduleData::Week day)
{
    if (!IsDay(day) || !CRecordingTimeDataProcess::DeleteByScheduleLSH(m_days[day].LSH))
    {
        return false;
    }
    m_periods[day].clear();
    return true;
}

bool CRecordSchedule::SetTemplateName(const std::string& name)
{
    std::string kept = name.substr(0, kNameLength);
    if (kept == m_strName)
    {
        return true;
    }
    if (!CRecordScheduleTemplateDataProcess::Update(kept, m_nTemplateNo))
    {
        return false;
    }
    m_strName = kept;
    return true;
}

bool CRecordSchedule::SameDay(size_t day, const std::vector<CRecordingTime>& periods, size_t maxPeriods) const
{
    const std::vector<tagRecordingTimeData>& mine = m_periods[day];
    size_t mineCount = std::min(mine.size(), maxPeriods);
    size_t theirCount = std::min(periods.size(), maxPeriods);
    if (mineCount != theirCount)
    {
        return false;
    }
    for (size_t i = 0; i < mineCount; ++i)
    {
        if (CRecordingTime(mine[i].BeginTime, mine[i].EndTime, mine[i].RecordType) != periods[i])
        {
            return false;
        }
    }
    return true;
}

bool CRecordSchedule::Compare(const Week& week, unsigned maxPeriods) const
{
    if (!IsWeek(week))
    {
        return false;
    }
    for (size_t day = 0; day < week.size(); ++day)
    {
        if (!SameDay(day, week[day], maxPeriods))
        {
            return false;
        }
    }
    return true;
}

bool operator==(const CRecordSchedule& schedule, const CRecordSchedule::Week& week)
{
    if (!IsWeek(week))
    {
        return false;
    }
    for (size_t day = 0; day < week.size(); ++day)
    {
        if (!schedule.SameDay(day, week[day], static_cast<size_t>(-1)))
        {
            return false;
        }
    }
    return true;
}

} // namespace Dizid
