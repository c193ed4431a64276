// The remote playback page (view type Playback): camera tree, search conditions, sixteen playback
// windows with their time bars, and the floating smart-search frame and tag tool bar.
//
// Threads: UI thread.  The record search runs on CPlaybackSearchThread behind a modal busy box,
// the record days on CCheckRemoteFileExistThread; the windows' observers run on core threads and
// only read the shared state under its lock.
#pragma once

#include "ui/shell/window/pages/BaseFrame.h"

#include <QDate>
#include <QItemSelection>
#include <QModelIndex>

#include <ctime>
#include <memory>
#include <vector>

class CCheckRemoteFileExistThread;
class CPlayBackWidgetPrivate;
class CPlaybackGroupModel;
class QAction;
class QWidget;

namespace Dizid
{
class CPlaybackRemote;
} // namespace Dizid

namespace DizidUiForMac
{
class Ui_CPlaybackWidgetClass;
} // namespace DizidUiForMac

class CPlayBackWidget : public CBaseFrame
{
    Q_OBJECT
public:
    explicit CPlayBackWidget(QWidget* parent = nullptr);
    ~CPlayBackWidget() override;

    int GetType() override { return qDizid::struFrameTypeData::Playback; }
    bool IsClose() override;
    bool IsEnableSwitch() override;
    void StopWorking() override;
    void OnUpdate() override;
    void OnClose() override;

    // Back to the state after construction: nothing plays, no results, no ticks, four windows.
    void Reset();
    void InitSearchCondition();
    // Lays the windows out in split type 1, 2, 4 or 8 (any other disables step playback and
    // selects window 0).
    void SetPlaybackCut(int type);
    void InitCardCheckBox();
    // The days the time bars show: the calendar's range widened by the other windows' searches.
    void GetRangDate(QDate& first, QDate& last) const;

    CPlayBackWidgetPrivate* Private() const { return m_pPrivate.get(); }
    DizidUiForMac::Ui_CPlaybackWidgetClass* Form() const { return ui.get(); }
    QAction* ExpandAllAction() const { return m_pExpandAllAction; }
    QAction* CollapseAllAction() const { return m_pCollapseAllAction; }

public slots:
    void OnStopAllPlayback();
    void OnOneCut();
    void OnFourCut();
    void OnNineCut();
    void OnMoreCut();
    void OnSelectedPlaybackWnd(int id);
    void OnSelectionChanged(const QItemSelection& selected, const QItemSelection& deselected);
    void OnItemRightClicked(QModelIndex& index);
    void OnExpandStateChanged();
    void OnRowsRemoved(const QModelIndex& parent, int first, int last);
    void OnDisplayScaleChanged();

    // Search and playback control.
    void OnSearchPlayback();
    void OnSearchSelected(int iId);
    void OnSearchFinished();
    void OnStartPlayback(int iIndex, time_t tmClick);
    void OnSynchronous(bool on);
    void OnCheckBoxChanged(const QModelIndex& topLeft, const QModelIndex& bottomRight);
    void OnClickedCalendar(const QDate& date);
    void OnCheckRemoteFile();
    void OnRemoteCheckFinish();
    void OnOpenVoice(bool open);
    void OnVolumeChanged(int iValue);
    void StopAllDownLoad();

    // The floating side tools of the selected window.
    void OnShowToolBar(int id);
    void OnShowDynamicFrame(int id);
    void OnShowTagToolBar(int id);
    void OnHideDynamicFrame();
    void OnHideTagToolBar();
    void OnSensitivity(int iLevel);

protected:
    void hideEvent(QHideEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void CreateSideTools();
    void CreateWindows();
    void ConnectWindow(int id);
    void ConnectPage();
    void ApplyCut(int type, bool syncEnabled, int firstHidden);
    bool AnyPlaying() const;
    // Stops every window's playback at once under the busy box (closing, resetting).
    void StopAllPlaybackNow();
    // Drops the queued starts and gives the remotes that play.
    std::vector<Dizid::CPlaybackRemote*> TakePlaying();
    // The remotes that play in the windows from first on, count of them.
    std::vector<Dizid::CPlaybackRemote*> PlayingIn(int first, int count) const;
    // Ends the remotes' playbacks side by side on workers, the window painting meanwhile.
    void StopUnderBusyBox(const std::vector<Dizid::CPlaybackRemote*>& remotes);
    static void StopSideBySide(const std::vector<Dizid::CPlaybackRemote*>& remotes);
    // The camera rows whose tick is set, group by group in row order.
    QList<QModelIndex> TickedCameraRows() const;
    void ShowNotice(const QString& text);
    // "<camera> No remote playback privilege." for the first ticked camera the user may not play
    // back; empty when the user may play back every one.
    QString SearchRefusal(const QList<QModelIndex>& ticked) const;
    // Search is offered only for ticked cameras the user may play back, else the reason is its tip.
    void OfferSearch();
    // Search and every window's Play, by the logged-in user's rights.
    void OfferByRights();
    bool CardIsBlank();
    // Gives the cameras of rows to consecutive windows from first on (while windows last); with
    // stopAtZeroChannel a zero channel ends the walk, or the whole search (abandon) when alone.
    void AssignCameras(const QList<QModelIndex>& rows, int first, bool stopAtZeroChannel, bool& abandon);
    // Logs the devices of the rows' cameras in that are offline, on a worker behind the busy box.
    void LoginOfflineDevices(const QList<QModelIndex>& rows);
    void GiveWindowCamera(int id, const QModelIndex& row);
    void ChooseDivision(int first, int count);
    void ReadConditions();
    void FillTimeLevels();
    bool RunSearch();
    void StartSyncPlayback(int iIndex, time_t tmClick);
    void StartSinglePlayback(int iIndex, time_t tmClick);
    void RewireDynamicButtons();
    QPoint ToolPlace(const QWidget* tool) const;

    std::unique_ptr<CPlayBackWidgetPrivate> m_pPrivate;
    std::unique_ptr<DizidUiForMac::Ui_CPlaybackWidgetClass> ui;
    CPlaybackGroupModel* m_pGroupModel = nullptr;
    std::unique_ptr<CCheckRemoteFileExistThread> m_pCheckFileThread;
    QAction* m_pExpandAllAction = nullptr;
    QAction* m_pCollapseAllAction = nullptr;
};
