// The configured media folders and the free space of the file system that holds a folder.
// Space-check results: 0 enough, 2 not enough, 3 the free space could not be read (the same
// numbers as the user-interface codes of the error catalogue).  UI thread.
#pragma once

#include <QString>

namespace qDizid
{
const unsigned long long s_nSnapshotSpaceBytes = 536870912ULL; // 512 MiB
const unsigned long long s_nVideoSpaceBytes = 2147483648ULL;   // 2 GiB

enum SpaceCheckResult
{
    SpaceEnough = 0,
    SpaceNotEnough = 2,
    SpaceUnknown = 3,
};

// The folder whose file system holds the given folder: the folder itself, or its nearest
// existing ancestor when it does not exist yet.  Empty for a relative or empty folder.
QString ExistingFolderOf(const QString& folder);
} // namespace qDizid

QString GetRecordPath();
QString GetSnapshotPicPath();
// Free bytes of the folder's own file system against size (equal is enough).
int CheckHDSpace(const QString& folder, unsigned long long size);
// An empty folder means the configured video (picture) folder.
int CheckVedioSpace(const QString& folder);
int CheckSnapshotSpace(const QString& folder);
// False, outputs untouched, when the figures cannot be read.
bool GetHDSpace(const QString& folder, unsigned long long& total, unsigned long long& free);
