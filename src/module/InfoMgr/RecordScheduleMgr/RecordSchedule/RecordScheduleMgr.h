// The 66 weekly schedule templates, loaded once on first use, and the search for
// the template a schedule on screen equals.
//
// Reached through CSingleton<CRecordScheduleMgr>::Instance().  The schedule editor
// uses the templates as six kinds of 11, from the indexes 0 (recording), 11
// (motion), 22 (tampering), 33 (video loss), 44 (alarm input) and 55 (capture).
//
// Ownership: the manager owns the templates; the pointers it hands out stay valid
// until the program ends.
// Threads: loading may be asked for from any thread and runs once; the templates
// themselves are used on the UI thread.
// Errors: a database without 66 templates of 8 day rows each is refused: the load
// throws CError(4), keeps nothing, and the next call tries again.
#pragma once

#include <atomic>
#include <memory>
#include <vector>

#include "module/InfoMgr/RecordScheduleMgr/RecordSchedule/RecordSchedule.h"
#include "module/Public/Singleton.h"
#include "platform/DOD/DOD.h"

namespace Dizid
{

class CRecordScheduleMgr : public CSingleton<CRecordScheduleMgr>
{
public:
    static constexpr unsigned long s_nTemplateCount = 66;
    static constexpr unsigned long s_nTemplatesPerKind = 11;
    static constexpr unsigned long s_nNoMatch = static_cast<unsigned long>(-1);

    CRecordScheduleMgr();
    virtual ~CRecordScheduleMgr();

    // Loads if needed; the template at index (template number index + 1), null
    // beyond the list.
    CRecordSchedule* GetRecordSchedule(unsigned long index);
    // Loads if needed; one pointer per template in template order.
    void GetRecordSchedule(std::vector<CRecordSchedule*>& out);
    void InitSchedules();

    // The first index among count templates from first whose template equals the
    // week: on the first maxPeriods periods of each day when maxPeriods > 0, else
    // exactly.  s_nNoMatch when none does.  Works on the loaded list, never loads.
    unsigned long MathRecordSchedule(const CRecordSchedule::Week& week, unsigned long first,
                                     unsigned long count, int maxPeriods) const;

private:
    DOD_Mutex m_mutex;
    std::atomic<bool> m_bLoaded{false};
    std::vector<std::unique_ptr<CRecordSchedule>> m_schedules;
};

} // namespace Dizid
