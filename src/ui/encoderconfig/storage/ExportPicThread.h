// Copies device pictures into a local folder tree, one picture after the other, on a thread of
// its own: <path><day>/<device>_<channel>/<name>.jpg.  A picture the device does not hand out or
// that cannot be written counts as failed and the export goes on.  A file holds the bytes the
// device returned (a picture larger than listed is asked again at the size the device names).
// Stop takes effect after the picture in hand; a stop given before the thread began is kept.
#pragma once

#include "module/Playback/PictureFile.h"

#include <QByteArray>
#include <QString>
#include <QThread>

#include <atomic>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

class CExportPicThread : public QThread
{
    Q_OBJECT
public:
    // The picture's bytes from the device, asked with its listed size; false when it gave none.
    using PictureFetch =
        std::function<bool(int login, const std::string& name, uint64_t listedSize, QByteArray& bytes)>;
    static PictureFetch DeviceFetch();

    explicit CExportPicThread(QObject* parent = nullptr, PictureFetch fetch = DeviceFetch());
    // Stops and waits for the thread.
    ~CExportPicThread() override;

    // Before start(): the pictures, the folder (ending in "/"), the sub-folder (SubFolder's form)
    // and the login id.  Clears the stop flag, so a stop after this and before run() is kept.
    void SetPicInfo(const std::vector<Dizid::CPictureFile>& pictures, const QString& path,
                    const QString& folder, int loginId);
    void stop() { m_bStop.store(true); }

signals:
    // After each picture: the listed bytes handled so far and the shown name.
    void SetExportProcessToView(qint64 iSizes, QString strFile);
    // refusal: why the first target refused was no regular file to write (a link, a FIFO, a
    // device), empty when none was.
    void SetFinishInfo(int iSuccessCounts, int iFailedCounts, QString refusal);

protected:
    void run() override;

private:
    bool Export(const Dizid::CPictureFile& picture, QString& shown, QString& refusal) const;

    std::atomic<bool> m_bStop{false};
    int m_nExported = 0;
    int m_nFailed = 0;
    std::vector<Dizid::CPictureFile> m_pictures;
    QString m_strPath;
    QString m_strFolder;
    int m_nLoginId = -1;
    PictureFetch m_fetch;
};
