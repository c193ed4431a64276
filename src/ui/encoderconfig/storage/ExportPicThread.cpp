#include "ui/encoderconfig/storage/ExportPicThread.h"

#include "ui/encoderconfig/storage/PictureExportPaths.h"
#include "ui/widgets/base/RegularFile.h"
#include "ui/widgets/dialogs/busy/ThreadWait.h"

#include "platform/Dudizavu/Dudizavu.h"

#include <QDir>
#include <QFile>

#include <limits>

namespace
{
// The largest picture asked for: a device naming more is not believed.
constexpr uint64_t kMaxPictureBytes = 64ull * 1024 * 1024;

bool GetPicture(int login, const std::string& name, uint64_t size, QByteArray& bytes, unsigned int& returned)
{
    bytes.resize(static_cast<int>(size));
    returned = 0;
    return DEZ_GetPicture_V30(login, name.c_str(), bytes.data(), static_cast<unsigned int>(size),
                              &returned) != DEZ_FALSE;
}
} // namespace

CExportPicThread::PictureFetch CExportPicThread::DeviceFetch()
{
    return [](int login, const std::string& name, uint64_t listedSize, QByteArray& bytes)
    {
        if (listedSize == 0 || listedSize > kMaxPictureBytes)
            listedSize = std::min<uint64_t>(std::max<uint64_t>(listedSize, 1), kMaxPictureBytes);
        unsigned int returned = 0;
        bool got = GetPicture(login, name, listedSize, bytes, returned);
        // Larger than listed: once more at the size the device names.
        if (!got && DEZ_GetLastError() == DEZ_ERR_BUFFER_TOO_SMALL && returned > listedSize &&
            returned <= kMaxPictureBytes)
            got = GetPicture(login, name, returned, bytes, returned);
        if (!got || returned > static_cast<uint64_t>(bytes.size()))
            return false;
        bytes.resize(static_cast<int>(returned));
        return true;
    };
}

CExportPicThread::CExportPicThread(QObject* parent, PictureFetch fetch)
    : QThread(parent), m_fetch(std::move(fetch))
{
}

CExportPicThread::~CExportPicThread()
{
    stop();
    WaitThread(*this);
}

void CExportPicThread::SetPicInfo(const std::vector<Dizid::CPictureFile>& pictures, const QString& path,
                                  const QString& folder, int loginId)
{
    m_pictures = pictures;
    m_strPath = path;
    m_strFolder = folder;
    m_nLoginId = loginId;
    m_bStop.store(false);
}

bool CExportPicThread::Export(const Dizid::CPictureFile& picture, QString& shown, QString& refusal) const
{
    const qDizid::PictureExport::tagPictureTarget target = qDizid::PictureExport::Target(
        m_strPath, m_strFolder, picture.m_tTime, QString::fromStdString(picture.m_strName));
    shown = target.shown;
    QDir().mkpath(target.folder);
    QByteArray bytes;
    if (!m_fetch(m_nLoginId, picture.m_strName, picture.m_dwFileSize, bytes))
        return false;
    // Only a regular file: a FIFO at the name would hold the export, a link would write elsewhere.
    QFile file;
    if (!qDizid::OpenRegularFileForWrite(file, target.file, QIODevice::WriteOnly, refusal))
        return false;
    const bool written = file.write(bytes) == bytes.size() && file.flush();
    file.close();
    if (!written)
        QFile::remove(target.file);
    return written;
}

void CExportPicThread::run()
{
    m_nExported = 0;
    m_nFailed = 0;
    qint64 done = 0;
    QString firstRefusal;
    for (const Dizid::CPictureFile& picture : m_pictures)
    {
        if (m_bStop.load())
            break;
        QString shown;
        QString refusal;
        if (Export(picture, shown, refusal))
            ++m_nExported;
        else
            ++m_nFailed;
        if (firstRefusal.isEmpty())
            firstRefusal = refusal;
        done += picture.m_dwFileSize;
        emit SetExportProcessToView(done, shown);
    }
    emit SetFinishInfo(m_nExported, m_nFailed, firstRefusal);
}
