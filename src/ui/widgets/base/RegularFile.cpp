#include "ui/widgets/base/RegularFile.h"

#include "platform/DOD/DOD.h"

#include <QCoreApplication>

#include <cerrno>
#include <cstring>
#include <sys/stat.h>

namespace qDizid
{
namespace
{
QString Tr(const char* text)
{
    return QCoreApplication::translate("RegularFile", text);
}

// What is at path now, for the message only (the open itself decided).
QString KindRefusal(const QString& path)
{
    struct stat st;
    if (::lstat(QFile::encodeName(path).constData(), &st) != 0)
        return QString();
    if (S_ISLNK(st.st_mode))
        return Tr("%1 is a link: only a regular file is written, never through a link.").arg(path);
    if (S_ISFIFO(st.st_mode))
        return Tr("%1 is a FIFO (a named pipe), not a regular file: nothing was written.").arg(path);
    if (S_ISCHR(st.st_mode) || S_ISBLK(st.st_mode))
        return Tr("%1 is a device, not a regular file: nothing was written.").arg(path);
    if (S_ISSOCK(st.st_mode))
        return Tr("%1 is a socket, not a regular file: nothing was written.").arg(path);
    if (S_ISDIR(st.st_mode))
        return Tr("%1 is a folder, not a file.").arg(path);
    return QString();
}
} // namespace

QString RegularFileRefusal(const QString& path, int error)
{
    if (error == ELOOP || error == ENXIO || error == EISDIR)
    {
        const QString kind = KindRefusal(path);
        if (!kind.isEmpty())
            return kind;
    }
    return Tr("%1 cannot be opened for writing: %2.").arg(path, QString::fromLocal8Bit(std::strerror(error)));
}

QString NotRegularFileRefusal(const QString& path)
{
    const QString kind = KindRefusal(path);
    return kind.isEmpty() ? Tr("%1 is not a regular file: nothing was written.").arg(path) : kind;
}

bool OpenRegularFileForWrite(QFile& file, const QString& path, QIODevice::OpenMode mode, QString& refusal)
{
    const int flags = DOD_FILE_WRITE | DOD_FILE_CREATE |
                      ((mode & QIODevice::Append) != 0 ? DOD_FILE_APPEND : DOD_FILE_TRUNCATE);
    const DOD_FILE fd = DOD_OpenRegularFile(QFile::encodeName(path).constData(), flags, 0600);
    if (fd < 0)
    {
        refusal = RegularFileRefusal(path, DOD_GetLastError());
        return false;
    }
    if (file.open(fd, mode | QIODevice::WriteOnly, QFileDevice::AutoCloseHandle))
        return true;
    DOD_CloseFile(fd);
    refusal = Tr("%1 cannot be opened for writing: %2.").arg(path, file.errorString());
    return false;
}
} // namespace qDizid
