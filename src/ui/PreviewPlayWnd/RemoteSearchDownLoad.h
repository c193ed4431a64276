// The tag download dialog of a video window's instant playback: the day's tags with a check
// box, name, time and status each; the checked ones are downloaded by the window's engine to
// local files, with a per-row status, a flow-control limit and a disk check every second.
// Closing only hides it; the window keeps it.  The tag records are shared copies, kept alive
// here for as long as the engine downloads them.  UI thread only.
#pragma once

#include "ui/MainViewBusiness/PlayBackSearch.h"
#include "ui/widgets/dialogs/frame/BaseDialog.h"

class QLabel;
class QLineEdit;
class QPushButton;
class QStandardItemModel;
class CDownloadRunModel;
class CTableView;

class CRemoteSearchDownLoad : public CBaseDialog
{
    Q_OBJECT
public:
    enum Column
    {
        ColumnId,
        ColumnName,
        ColumnTime,
        ColumnStatus,
        ColumnCount
    };

    CRemoteSearchDownLoad(QWidget* parent, bool showFlowControl);
    ~CRemoteSearchDownLoad() override;

    // Refills the list (statuses and checks lost); without an engine only forgets the old one.
    void SetDownloadFiles(const PlaybackFileList& files, Dizid::CPlaybackRemote* engine, bool unused = false);
    void SetState(Dizid::PlaybackRemoteNotice::StateType state, const REMOTE_PLAYBACK_DATA& data);
    void SetDownloadStopState();
    void ClearFiles();
    bool IsDownloading() const;
    // The disk error of the last check (0 none); cleared by the reader.
    unsigned int TakeDiskError();

    QStandardItemModel* Model() const { return m_pModel; }
    CTableView* View() const { return m_pView; }
    QPushButton* DownloadButton() const { return m_pBtnDown; }
    QPushButton* StopButton() const { return m_pBtnStop; }
    QPushButton* SetButton() const { return m_pBtnSet; }
    QLineEdit* SpeedEdit() const { return m_pSpeedEdit; }

public slots:
    void OnDownLoad();
    void OnStop();
    void OnDownLoadCheck();
    void OnClickedCloseBtn();
    void OnSlotSetSpeedControl();
    void OnHearderCheckStateChanged();

private:
    void BuildForm(bool showFlowControl);
    bool AnyRowChecked() const;

    Dizid::CPlaybackRemote* m_pEngine = nullptr;
    PlaybackFileList m_files;
    PlaybackFileList m_downloading; // what the engine borrows while it downloads
    CDownloadRunModel* m_pRun;
    QStandardItemModel* m_pModel;
    CTableView* m_pView = nullptr;
    QLabel* m_pSpeedLabel = nullptr;
    QLineEdit* m_pSpeedEdit = nullptr;
    QPushButton* m_pBtnSet = nullptr;
    QPushButton* m_pBtnDown = nullptr;
    QPushButton* m_pBtnStop = nullptr;
    QPushButton* m_pBtnCancel = nullptr;
};
