// The texts of a device log entry: its time, its major type and its minor type within the major
// type, and the major and minor types the Log page offers to search by.  Holds no state; any
// thread may use it.
#pragma once

#include "platform/Dudizavu/Dudizavu.h"
#include "platform/Dudizavu/DudizavuLog.h"

#include <QString>

#include <utility>
#include <vector>

namespace Dizid
{

class CRemoteLogTrans
{
public:
    CRemoteLogTrans() = default;
    virtual ~CRemoteLogTrans() = default;

    // "2013-05-07 08:09:10".
    QString GetLogTime(DEZ_TIME time) const;
    // "Alarm", "Exception", "Operation", "Information"; empty for other codes.
    QString GetLogMajorType(int major) const;
    // The minor type's text in its major type's table; empty for a code outside it.
    QString GetLogMinorType(int major, int minor) const;
    QString GetAlarmLogMinorType(int minor) const;
    QString GetExceptionLogMinorType(int minor) const;
    QString GetOperationLogMinorType(int minor) const;
    QString GetInformaionLogMinorType(int minor) const;
    // The log table composes its channel texts itself.
    QString GetLogChanenlName(int /*channel*/) const { return QString(); }

    // The minor types offered to search by under a major type (1-4), in order, without "All".
    static std::vector<std::pair<QString, int>> SearchMinorTypes(int major);
};

} // namespace Dizid
