#include "ui/timewidgets/schedule/ScheduleTemplateMatcher.h"

#include "module/InfoMgr/RecordScheduleMgr/RecordSchedule/RecordScheduleMgr.h"
#include "ui/widgets/base/Helper.h"

#include <QCoreApplication>

namespace
{
const int kKindTemplates = CScheduleTemplateMatcher::s_nRows - 1;

Dizid::CRecordScheduleMgr* KindStore()
{
    return Dizid::CSingleton<Dizid::CRecordScheduleMgr>::Instance();
}
} // namespace

CScheduleTemplateMatcher::CScheduleTemplateMatcher(int base, int maxItems)
    : m_base(base), m_maxItems(maxItems)
{
}

int CScheduleTemplateMatcher::Match(const ScheduleWeek& week) const
{
    Dizid::CRecordSchedule::Week days;
    for (auto it = week.constBegin(); it != week.constEnd(); ++it)
    {
        std::vector<Dizid::CRecordingTime> periods;
        for (const ScheduleData& span : it.value())
            if (span.timeStart != span.timeStop)
                periods.push_back(qDizid::ToRecordingTime(span));
        days.push_back(periods);
    }
    Dizid::CRecordScheduleMgr* store = KindStore();
    store->InitSchedules();
    const unsigned long found = store->MathRecordSchedule(
        days, static_cast<unsigned long>(m_base), kKindTemplates, m_maxItems == s_nAllPeriods ? 0 : m_maxItems);
    return found == Dizid::CRecordScheduleMgr::s_nNoMatch ? -1 : int(found);
}

QString CScheduleTemplateMatcher::Text(int id) const
{
    return RowText(id >= 0 && id < kKindTemplates ? id : s_nRows - 1);
}

// The row texts keep the editor's translation context: the editor shows the same rows.
QString CScheduleTemplateMatcher::RowText(int row) const
{
    if (row == s_nRows - 1)
        return QCoreApplication::translate("ScheduleWidget", "Custom");
    if (row >= 0 && row < kKindTemplates)
    {
        const Dizid::CRecordSchedule* stored =
            KindStore()->GetRecordSchedule(static_cast<unsigned long>(m_base + row));
        if (stored && !stored->GetTemplateName().empty())
            return qDizid::ConvertToUnicode(stored->GetTemplateName().c_str(), false);
    }
    if (row == 0)
        return QCoreApplication::translate("ScheduleWidget", "Day Template");
    if (row == 1)
        return QCoreApplication::translate("ScheduleWidget", "Business Day");
    if (IsRecordLike() && row == 2)
        return QCoreApplication::translate("ScheduleWidget", "Alarm Template");
    return QCoreApplication::translate("ScheduleWidget", "Template%1")
        .arg(IsRecordLike() ? row - 2 : row - 1, 2, 10, QLatin1Char('0'));
}
