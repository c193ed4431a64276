// Import and export of the client's whole configuration (its database files) from the System menu.
#pragma once

#include <QString>

class QWidget;

namespace qDizid
{

// The title bar's configuration transfer: checks the permission, asks for the file, runs the work
// (the database tool threads behind the busy dialog), reports the outcome and writes the operation
// log.  UI thread; each call runs to its end.
class CConfigTransfer
{
public:
    // at: the title bar, where notices about the outcome appear.
    explicit CConfigTransfer(QWidget* at) : m_pAt(at) {}

    void Import();
    void Export();

    // The suffix tests are case-sensitive: "Backup.ZIP" is a database file, not an archive.
    static bool IsArchive(const QString& path);
    // The chosen export name with ".zip" appended unless it already ends so.
    static QString ExportArchiveName(const QString& chosen);
    // Whether path names one of the program's own live database files.
    static bool IsLiveDatabase(const QString& path);

private:
    static bool MayTransfer();
    QString ChooseFile(bool save, const QString& title, const QString& filter) const;
    // kind: a CTitleHooks::TransferKind.
    static bool Transfer(int kind, const QString& path, QString& message);
    void Report(bool ok, const QString& success, const QString& message) const;

    QWidget* m_pAt;
};

} // namespace qDizid
