// The resource database "RodurareZor.db": recognising one (it has the table "TMatrix"),
// staging an imported one, and putting the staged copy in place at the next start.
// Threads: static operations without state; one caller at a time.
#pragma once

#include <QCoreApplication>
#include <QString>

#include <string>

namespace TransportResource
{

extern const char* const g_cstrResourceMaintain; // "maintain\" (part of the file names)
extern const char* const g_cstrResourceBackDB;   // the staged copy
extern const char* const g_cstrResourceTempDB;   // the scratch copy that is tested

class ResourceProcess
{
    Q_DECLARE_TR_FUNCTIONS(ResourceProcess)

public:
    static bool IsDB(const QString& path);
    static bool IsDB(const std::string& path);
    static bool IsNeedToReplace();
    static bool Replace(QString& error);
    static bool Import(QString& error, const QString& path);

    static QString ResourceDB();
    static QString StagedDB();
    static QString ScratchDB();
};

} // namespace TransportResource
