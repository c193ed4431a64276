// The record download dialog of one playback window: the record files and tags its last searches
// found and four time periods to choose from, the size of the choice and the free space of the
// video folder's drive, and the runs through the window's controller: ticked files, then ticked
// periods one by one, then ticked tags, each finished row unticked, with resume of a partial file
// after an exception or a disk-full stop.
//
// Threads: UI thread.  The controller's states arrive as queued event snapshots
// (OnPlaybackRemoteEvent); whether a download runs is read from the live controller.
#pragma once

#include "module/Public/ClientCodes.h"
#include "ui/BusinessRelated/DownloadRunModel.h"
#include "ui/widgets/dialogs/frame/BaseDialog.h"

#include <QDateTime>
#include <QList>
#include <QMap>

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

class CPlayBackWidgetPrivate;
class CStandardItemModel;
class QCheckBox;
class QDateTimeEdit;
class QProgressBar;
class QStandardItem;
class QStandardItemModel;

namespace DizidUiForMac
{
class Ui_CPlaybackDownloadClass;
} // namespace DizidUiForMac

namespace Dizid
{
class CPlaybackFile;
class CPlaybackRemote;
} // namespace Dizid

namespace qDizid
{
class CPlaybackRemoteEvent;
} // namespace qDizid

class CPlaybackDownLoad : public CBaseDialog
{
    Q_OBJECT
public:
    enum Mode
    {
        ModeFile = 0,
        ModeTime = 1,
        ModeTag = 2
    };
    static constexpr int kPeriods = 4;
    static constexpr int kSizeColumn = 3;
    static constexpr int kStatusColumn = 4;
    static constexpr unsigned int kNoResume = 0xFFFFFFFFu;

    CPlaybackDownLoad(CPlayBackWidgetPrivate* priv, int windowId, QWidget* parent = nullptr);
    ~CPlaybackDownLoad() override;

    void SetDownLoadTitle(const QString& text);
    // Builds both lists on the first opening and after Reset; otherwise keeps them as they are.
    void InitDownloadFiles();
    void InsertLabelFile(Dizid::CPlaybackFile* tag);
    void InsertLabelFile(int row, Dizid::CPlaybackFile* tag);
    void DeleteLabelFiles(int row);
    int UpdateTagIndex(int fromRow);
    void Reset();

    quint64 GetFileSizeByFile() const;
    quint64 GetFileSizeByTime() const;
    quint64 GetFileSizeByTag() const;
    void CheckHDFreeSpace();

    // Periods refused (begin not before end, or two ticked periods crossing); notices given.
    bool CheckTimeOverlap();
    bool IsHasFile() const;
    bool IsHasFile(const QDateTime& begin, const QDateTime& end) const;

    // For the window and tests.
    QStandardItemModel* FileModel() const;
    QStandardItemModel* TagModel() const;
    QCheckBox* PeriodBox(int period) const;
    QDateTimeEdit* PeriodEdit(int period, bool end) const;
    QProgressBar* PeriodBar(int period) const;
    QWidget* Button(const char* name) const;
    int DownloadMode() const { return m_iDownloadMode; }

public slots:
    void OnRevItems(QList<QStandardItem*> cells);
    void OnUpdateDownloadBtnState();
    void OnSelectFileSizeChanged();
    void OnSetFlowControl();
    void OnDownLoad();
    void OnStopDonload();
    void OnDownLoadCheck();
    void OnPlaybackRemoteEvent(const qDizid::CPlaybackRemoteEvent& event);

signals:
    void SignalFinishedRev();
    void SignalBeginDownLoad();

protected:
    void showEvent(QShowEvent* event) override;

private:
    void InitFrame();
    CStandardItemModel* MakeList(class CTableView* view, const QStringList& captions,
                                 QMap<int, QStringList> samples);
    Dizid::CPlaybackRemote* Remote() const;
    bool IsDownloading() const;
    void BuildFileRows();
    void BuildTagRows();
    void ApplyTagAbility();

    // The runs.
    bool IsEnableDownLoad();
    void DownloadSwitch();
    void DownloadByFile();
    void DownloadByTime();
    void DownloadByTag();
    void DownloadRows(Mode mode, QStandardItemModel* model, const std::vector<Dizid::CPlaybackFile*>& files);
    // Runs a download's start off the UI thread under the busy box; its result.
    bool StartOnWorker(const std::function<bool()>& start);
    void UpdateState(bool running);
    void CheckTimeDownLoadProgress(unsigned int position);
    void ShowNotice(const QString& text, bool isPath = false);
    void ShowNoticeAndEvent(const QString& text);
    void WriteLog(const qDizid::CPlaybackRemoteEvent& event, Dizid::OpLog::Code type, const QString& text);
    // Shows the state on the run position's row with the point a later run resumes from.
    void SetStatus(int position, CDownloadRunModel::RowState state, unsigned int resume);
    // A run ended: no more progress checks, the buttons as when idle.
    void EndRun();
    // Where a run ended: the time mode's progress, or the last file's row with its state and the
    // resume point.
    void ShowRunEnd(const qDizid::CPlaybackRemoteEvent& event, CDownloadRunModel::RowState state,
                    unsigned int resume);
    void OnStopped(const qDizid::CPlaybackRemoteEvent& event);
    void OnAllDone(const qDizid::CPlaybackRemoteEvent& event);
    void OnException(const qDizid::CPlaybackRemoteEvent& event);
    void OnOverSpan(const qDizid::CPlaybackRemoteEvent& event);
    void OnDiskLimit(const qDizid::CPlaybackRemoteEvent& event);
    void OnFileDone(const qDizid::CPlaybackRemoteEvent& event);
    QDateTime Begin(int period) const;
    QDateTime End(int period) const;

    std::unique_ptr<DizidUiForMac::Ui_CPlaybackDownloadClass> ui;
    CPlayBackWidgetPrivate* m_pPrivate;
    int m_iWndID;
    CStandardItemModel* m_pFileModel = nullptr;
    CStandardItemModel* m_pTagModel = nullptr;
    CDownloadRunModel* m_pRun = nullptr;
    QString m_strTitleText;
    bool m_bNeedInit = true;
    int m_iDownloadMode = ModeFile;
    int m_nRowWidth = 0; // the wider of the two lists' fitted rows
};
