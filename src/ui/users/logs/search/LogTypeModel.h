// The log kinds of the local log search: one row per kind in code order, the translated name
// as text and the code under Qt::UserRole.  UI thread.
#pragma once

#include <QStandardItemModel>

class CLogTypeModel : public QStandardItemModel
{
    Q_OBJECT
public:
    enum LogType
    {
        AlarmLog = 0,
        OperationLog = 1,
        SystemLog = 2,
    };

    explicit CLogTypeModel(QObject* parent = nullptr);

    // Empty for a value that is no kind.
    static QString GetLogName(LogType kind);
};
