// Export of the live database into an archive made by the database tool; the copy it
// packs is a consistent snapshot (the core may be writing meanwhile) in a fresh private
// temporary folder that is always removed afterwards.
#pragma once

#include "BaseProcessThread.h"

class CDBExportThread : public CBaseProcessThread
{
    Q_OBJECT

public:
    explicit CDBExportThread(const QString& archive);

protected:
    bool Process() override;

private:
    QString m_strArchive;
};
