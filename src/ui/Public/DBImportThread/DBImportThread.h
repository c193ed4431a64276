// Import of database files, or of a database archive, for the next start: at most one
// main database and one resource database per run; a main database is staged beside the
// live one, which the next start puts in place.  An archive is unpacked by the database
// tool into a fresh private temporary folder that is always removed afterwards.
#pragma once

#include "BaseProcessThread.h"

#include <QVector>

class CDBImportThread : public CBaseProcessThread
{
    Q_OBJECT

public:
    explicit CDBImportThread(const QVector<QString>& files);
    explicit CDBImportThread(const QString& archive);

    bool ImportDatabaseFromFiles(QString& error, const QVector<QString>& files) const;

protected:
    bool Process() override;

private:
    bool ImportArchive() const;

    QVector<QString> m_vecFiles;
    QString m_strArchive;
};
