// The record download dialog of one event playback window: the recordings the event search found
// for the window's channel, of which the ticked ones are saved by the window's downloader one
// after another, with a status per file, operation-log entries at start and end, and a free-space
// check every second while a download runs.  A job the downloader itself ends at the disk limit,
// or that the dialog's space check stops, leaves its file in the "Disk Full" state.
//
// Threads: UI thread, except Update (the downloader's notifying thread), which only copies the
// downloader's state and emits it queued.
#pragma once

#include "module/Public/ClientCodes.h"
#include "module/Public/Handle.h"
#include "module/Public/Observer.h"
#include "ui/widgets/dialogs/events/StreamDownloaderEvent.h"
#include "ui/widgets/dialogs/frame/BaseDialog.h"

#include <atomic>
#include <memory>
#include <vector>

class CDownloadRunModel;
class QStandardItemModel;
class QTimer;

namespace DizidUiForMac
{
class Ui_CEventSearchDownLoadClass;
} // namespace DizidUiForMac

namespace Dizid
{
class CPlaybackFile;
class CStream;
class CStreamDownloader;
} // namespace Dizid

class CEventSearchDownLoad : public CBaseDialog, public Dizid::CObserver
{
    Q_OBJECT
public:
    enum Column
    {
        ColumnId = 0,
        ColumnBegin = 1,
        ColumnEnd = 2,
        ColumnStatus = 3,
    };

    CEventSearchDownLoad(std::vector<Dizid::CPlaybackFile*> files, Dizid::CStreamDownloader* downloader,
                         const QString& title, QWidget* parent = nullptr);
    ~CEventSearchDownLoad() override;

    void SetDownLoadTitle(const QString& text);
    // The window's group and camera: the download right is asked for the camera and both LSHs go
    // into the operation log.
    void SetGroupAndStream(unsigned int groupLSH, const Dizid::CHandle<Dizid::CStream>& camera);
    void SetDownloadFiles(const std::vector<Dizid::CPlaybackFile*>& files,
                          Dizid::CStreamDownloader* downloader);
    // False (and a running download stopped) when the video folder lacks space.
    bool IsEnableDownLoad();
    void Update() override;

    // The window and tests.
    QStandardItemModel* Model() const { return m_pModel; }
    QWidget* Button(const char* name) const;
    QWidget* View() const;
    QTimer* CheckTimer() const;

    // A running download stops under the busy box, the page answering: the stop joins the
    // download's worker, which may be waiting on the device for the next file's start.
    void StopRunning();

public slots:
    void OnDownLoad();
    void OnStop();
    void OnDownLoadCheck();
    void OnHearderCheckStateChanged();
    void OnStreamDownloaderEvent(const qDizid::CStreamDownloaderEvent& event);
    // The state handling of one downloader notification (state, the current and the interrupted
    // file's index, the current file's record).
    void ApplyDownloaderState(int state, int currentIndex, int lastIndex, const QString& filePath);

signals:
    void SignalStreamDownloaderEvent(const qDizid::CStreamDownloaderEvent& event);
    // The window's channel switching is allowed (false while a download runs).
    void SignalSwitchChannelEnabled(bool enabled);

private:
    void InitFrame();
    void SetIdle();
    void SetDownloading();
    void WriteLog(Dizid::OpLog::Code type, const QString& text);
    void ShowNotice(const QString& text, bool isPath = false);
    void ShowNoticeAndEvent(const QString& text);
    bool IsDownloading() const;

    std::unique_ptr<DizidUiForMac::Ui_CEventSearchDownLoadClass> m_pUi;
    QString m_strTitle;
    unsigned int m_uGroupLSH = ~0u;
    Dizid::CHandle<Dizid::CStream> m_camera;
    std::atomic<Dizid::CStreamDownloader*> m_pDownloader{nullptr};
    QStandardItemModel* m_pModel = nullptr;
    CDownloadRunModel* m_pRun = nullptr;
    std::vector<Dizid::CPlaybackFile*> m_files;
};
