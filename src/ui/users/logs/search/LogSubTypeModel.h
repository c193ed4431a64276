// The sub-kinds of one log kind: alarm types, operation categories or system-log types, each
// row with its translated name (also as tool tip) and the code the log queries take under
// Qt::UserRole; "All" (-1) first.  UI thread.
#pragma once

#include <QStandardItemModel>

class CLogSubTypeModel : public QStandardItemModel
{
    Q_OBJECT
public:
    // Filled with the alarm sub-kinds.
    explicit CLogSubTypeModel(QObject* parent = nullptr);

    // Empty for a kind or code without a name.
    QString GetLogSubName(int kind, int code) const;
    QString GetAlarmLogSubName(int code) const;
    QString GetOperationLogSubName(int code) const;
    QString GetSystemLogSubName(int code) const;

public slots:
    // Rebuilds the rows for the kind; no row at all for a value that is no kind.
    void OnLogTypeChanged(int kind);
};
