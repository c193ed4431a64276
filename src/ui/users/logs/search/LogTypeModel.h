// The log kinds of the local log search: one row per kind in code order, the translated name
// as text and the code under Qt::UserRole.  UI thread.
#pragma once

#include <QStandardItemModel>

#include "module/Public/ClientCodes.h"

class CLogTypeModel : public QStandardItemModel
{
    Q_OBJECT
public:
    using LogType = Dizid::LogKind::Code;

    explicit CLogTypeModel(QObject* parent = nullptr);

    // Empty for a value that is no kind.
    static QString GetLogName(LogType kind);
};
