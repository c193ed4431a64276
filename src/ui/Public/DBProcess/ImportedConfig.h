// What a configuration file an operator imports must be, and what it may never bring.
//
// An imported database replaces the live one at the next start, so it is checked before it is
// staged (a regular file of bounded size, intact, only this program's tables, each of bounded
// length; a file of the reference's version has the reference's tables, columns, triggers, views
// and indexes). The file itself is never staged: the staged copy is the reference copy filled with
// the file's rows of known tables, so nothing of the file's schema runs. That copy is then made safe: the
// users and their permissions stay those of this installation (an imported file must not set the super user's
// password), and picture paths that point outside the program's own folders are cleared (a map picture or
// channel thumbnail is a file this program reads and may delete).
//
// Operations that fail write one translated message into their error text.
// Threads: static operations without shared state; called on the import thread.
#pragma once

#include <QCoreApplication>
#include <QString>
#include <QStringList>

class CImportedConfig
{
    Q_DECLARE_TR_FUNCTIONS(CImportedConfig)

public:
    static constexpr qint64 kMaxFileBytes = 512LL * 1024 * 1024;
    static constexpr qint64 kMaxRowsPerTable = 2000000;

    // The checks above on the file at path; reference is the reference copy.
    static bool Check(const QString& path, const QString& reference, QString& error);
    // The same checks for a file that must have exactly the schema these statements make: its
    // tables with their columns, and no trigger, view or index of another.
    static bool CheckShape(const QString& path, const char* schema, QString& error);
    // In the staged copy: the user and permission rows replaced by those of keepFrom (permissions
    // of devices and cameras the staged copy does not hold are dropped), and map picture and
    // channel thumbnail paths outside every folder of ownFolders cleared.
    static bool Secure(const QString& staged, const QString& keepFrom, const QStringList& ownFolders,
                       QString& error);
    // The program's own folders: the database folder and the executable's folder.
    static QStringList OwnFolders();
};
