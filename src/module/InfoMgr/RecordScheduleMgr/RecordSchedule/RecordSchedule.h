// One weekly schedule template: its number (1-66), its name and its 8 day slots of
// recording periods (0-6 the days of the week in the editor's order, 7 the holiday).
//
// Ownership: the schedule manager owns the templates and hands out pointers that
// stay valid until the program ends.
// Threads: no lock; the templates are read and changed on the UI thread only.
// Errors: the constructor throws CError(4) when the template has not exactly 8 day
// rows numbered 0 to 7; the table layer's errors pass through.  A day outside 0-7
// gives an empty list or false.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "module/InfoMgr/DataProcess/RecordScheduleDataProcess.h"
#include "module/InfoMgr/RecordScheduleMgr/RecordSchedule/RecordingTime.h"

namespace Dizid
{

class CRecordSchedule
{
public:
    // The periods of each day of a week, as the schedule editor shows them.
    using Week = std::vector<std::vector<CRecordingTime>>;

    static constexpr unsigned s_nDaySlots = 8;

    // Loads the template's day rows and their periods (earliest start first).
    CRecordSchedule(unsigned templateNo, const std::string& name);

    unsigned GetTemplateNo() const { return m_nTemplateNo; }
    const std::string& GetTemplateName() const { return m_strName; }

    // Replaced by the periods of the day in the order the template holds them.
    void GetRecordingTimes(std::vector<CRecordingTime>& out, tagRecordScheduleData::Week day) const;
    // Rewrites the day's periods in one transaction, then in memory (given order);
    // on failure the day keeps its old periods, stored and in memory.
    bool SetRecordingTimes(const std::vector<CRecordingTime>& periods, tagRecordScheduleData::Week day);
    bool DelRecordingTimes(tagRecordScheduleData::Week day);
    // Stores a different name (64 characters kept); the same name writes nothing.
    bool SetTemplateName(const std::string& name);

    // Equal to the week on the first maxPeriods periods of each of its days; the
    // week must hold 7 days (holiday not compared) or 8.
    bool Compare(const Week& week, unsigned maxPeriods) const;
    // Equal to the week on every period of each of its days (7 or 8 days).
    friend bool operator==(const CRecordSchedule& schedule, const Week& week);

private:
    bool IsDay(tagRecordScheduleData::Week day) const;
    bool SameDay(size_t day, const std::vector<CRecordingTime>& periods, size_t maxPeriods) const;

    unsigned m_nTemplateNo;
    std::string m_strName;
    std::vector<tagRecordScheduleData> m_days;
    std::vector<std::vector<tagRecordingTimeData>> m_periods;
};

} // namespace Dizid
