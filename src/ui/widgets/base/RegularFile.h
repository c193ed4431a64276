// A file the user chose to write (a back-up, an export), opened only as a regular file: a link is
// not followed and a FIFO, device or socket is refused at once instead of holding the writer (and
// the busy dialog waiting for it) for good.  Any thread.
#pragma once

#include <QFile>
#include <QString>

namespace qDizid
{
// Opens file on path for writing (created owner-only when new, emptied only once it proved a
// regular file); false with refusal set to why (RegularFileRefusal) when it cannot be.
bool OpenRegularFileForWrite(QFile& file, const QString& path, QIODevice::OpenMode mode, QString& refusal);

// Why path could not be opened as a regular file, from the reason DOD_OpenRegularFile gave:
// names a link, a FIFO, a device, a socket or a folder as such.
QString RegularFileRefusal(const QString& path, int error);

// Why a writer that opens only regular files refused path: names what stands there now (a link, a
// FIFO, a device, a socket, a folder), or says it is not a regular file.
QString NotRegularFileRefusal(const QString& path);
} // namespace qDizid
