// The event search page (view type EventSearch): finds within one day the motion-detection recordings of a
// camera of a group, or the recordings an alarm input of a device triggered, on the page's worker
// behind a busy box; lists them, marks their spans on the day time bar, maps the found channels to
// the group's cameras the user may play back, binds up to four of them to the engine's windows and
// plays them in step (start at an event or a clicked time, pause, step, speed, stop, 500 ms tick),
// with the sound of the window last selected in its window group behind the volume button.
// UI thread, except Update (the searched device's notifying thread), which only posts.
#pragma once

#include "module/Playback/PlaybackEvent.h"
#include "module/Public/Handle.h"
#include "module/Public/Observer.h"
#include "ui/alarms/search/EventSearchThread.h"
#include "ui/shell/window/pages/BaseFrame.h"

#include <QList>
#include <QPointer>

#include <memory>
#include <vector>

class CAlarmInputModel;
class CEventPlaybackPlayWnd;
class CBasePlayFrame;
class CPlayWndGroup;
class CGroupModel;
class CTableView;
class CTimeSlider;
class GroupComboModel;
class QStandardItem;
class QTimer;
class StreamComboModel;

namespace Dizid
{
class CAlarmIn;
class CDevice;
class CGroup;
class CStream;
} // namespace Dizid

namespace qDizid
{
class CCustomEvent;
} // namespace qDizid

namespace DizidUiForMac
{
class Ui_CEventSearchClass;
} // namespace DizidUiForMac

class CEventSearch : public CBaseFrame, public Dizid::CObserver
{
    Q_OBJECT
public:
    // The notice of the clip disk guard (key 32: the text).
    static constexpr int s_nClipDiskNotice = 1107;
    enum EventSearchType
    {
        NoResults = 0,
        MotionDetection = 1,
        AlarmInput = 2,
    };

    explicit CEventSearch(QWidget* parent = nullptr);
    ~CEventSearch() override;

    int GetType() override { return qDizid::struFrameTypeData::EventSearch; }
    bool IsClose() override;
    bool IsEnableSwitch() override;
    void OnUpdate() override;
    void OnClose() override;
    void StopWorking() override;
    void Update() override;

    void SetEventSearchType(EventSearchType type);
    void Reset();
    void Clear();
    void ReParseChannelPermisson();

    int ResultsKind() const { return m_iResultsKind; }
    bool ChannelsFound() const { return m_bChannelsFound; }
    const std::vector<unsigned int>& PlayChannels() const { return m_playChannels; }
    const std::vector<unsigned int>& PermittedChannels() const { return m_permittedChannels; }
    Dizid::CPlaybackEvent& Engine() { return m_engine; }
    CEventSearchThread& Worker() { return m_worker; }
    CTableView* ResultTable() const;
    CEventPlaybackPlayWnd* Window(size_t i) const { return EventWindow(i); }
    CTimeSlider* TimeBar() const;
    CPlayWndGroup* WindowGroup() const { return m_pWndGroup; }
    CAlarmInputModel* AlarmInputModel() const { return m_pAlarmInputModel; }
    // The camera bound to each window (empty for none), window order.
    const std::vector<Dizid::CHandle<Dizid::CStream>>& WindowCameras() const { return m_windowCameras; }

public slots:
    void OnEventSearchTypeChanged(bool checked);
    void GroupComboSelected(int row);
    void OnSearchEvent();
    void OnCancelEventSearch();
    void OnSetInfoToView(QList<CTreeViewItem*> rows, int batchEnd, int total);
    void OnSetTimeToView(QList<CDateTimePair> spans);
    void OnSearchError(const QString& text);
    void OnAlarmRemoved();
    void OnRowsRemoved(const QModelIndex& parent, int first, int last);

    // Playback of the bound windows in step.
    void OnStartPlayback(time_t time);
    void OnDoubleClicked(const QModelIndex& index);
    void OnPlay();
    void OnPause();
    void OnStepPlay();
    void OnStopAll();
    void OnMultiple(int tick);
    void OnUpdateTime();
    // One window alone while playing, or all four again.
    void OnDoubleClicked(int index);
    void OnFullScreenCtrl();
    void OnFullScreen();
    void ExitFullScreen();
    void EnterTimeSliderArea();
    void LeaveTimeSliderArea();
    // Sound of the focused window (the one last selected in the window group).
    void OnClickPlayWnd(int index);
    void OnVoiceEnableChanded(int index, bool enable);
    void OnVoiceStateChanged(int index, bool on);
    void OnOpenVoice(bool on);
    void OnVolumeChanged(int value);
    // The system options' display scale, for every window (the options dialog calls it).
    void OnDisplayScaleChanged();

public:
    bool IsFullScreen() const { return m_bFullScreen; }

protected:
    void customEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool PrepareMotionSearch(long begin, long end);
    bool PrepareAlarmInputSearch(long begin, long end);
    // Why no alarm input can be searched in the group: an offline device, none chosen or none held.
    QString NoAlarmInputReason() const;
    bool MayPlayBackDevice();
    void ObserveDevice(const Dizid::CHandle<Dizid::CDevice>& device);
    void WriteQueryLog();
    void RunSearch();
    void OnDeviceChanged();
    // The searched device is logged out or logging out: a reconnect, after which the same
    // camera or input comes back, so the results stay.
    bool DeviceIsAway() const;
    // The searched alarm input is still offered; after a reconnect that input anew (same number).
    bool AlarmInputStays();
    void Notice(const QString& text);
    void SetupPlayback();
    void SetupWindowGroup();
    Dizid::CStreamPlayer* FocusedPlayer();
    void GuardClipSpace();
    void ShowClipDiskNotice(const qDizid::CCustomEvent& event);
    CEventPlaybackPlayWnd* EventWindow(size_t i) const;
    void BindWindows(size_t count, const QString& groupName);
    // Play, Pause, Stop, Step and the speed slider enabled or not.
    void SetButtons(bool play, bool pause, bool stop, bool step, bool speed);
    // Play or Pause in their one place, as the engine stands.
    void ShowPlayOrPause();
    void SetStopState();
    int StopPlayback();
    // Stops every window's download with the window answering.
    void StopDownloads();
    void ShowErrorCode();
    void WritePlaybackLog(bool start);

    std::unique_ptr<DizidUiForMac::Ui_CEventSearchClass> m_pUi;
    int m_iResultsKind = NoResults;
    CGroupModel* m_pGroupModel = nullptr;
    GroupComboModel* m_pGroupList = nullptr;
    StreamComboModel* m_pStreamList = nullptr;
    CAlarmInputModel* m_pAlarmInputModel = nullptr;
    Dizid::CPlaybackEvent m_engine;
    CEventSearchThread m_worker;
    std::vector<CBasePlayFrame*> m_windows;
    CPlayWndGroup* m_pWndGroup = nullptr;
    int m_iFocusIndex = 0;
    std::vector<unsigned int> m_playChannels;
    std::vector<unsigned int> m_permittedChannels;
    std::vector<Dizid::CHandle<Dizid::CStream>> m_windowCameras;
    QStandardItem* m_pSearchedItem = nullptr;
    int m_iLogGroupLSH = -1;
    int m_iLogCameraLSH = -1;
    Dizid::CHandle<Dizid::CStream> m_camera;
    Dizid::CHandle<Dizid::CAlarmIn> m_alarmIn;
    unsigned int m_uAlarmInNumber = 0;
    Dizid::CHandle<Dizid::CDevice> m_device;
    Dizid::CHandle<Dizid::CGroup> m_group;
    bool m_bChannelsFound = false;
    QTimer* m_pTimer = nullptr;
    QPointer<QWidget> m_pFullScreenParent;
    bool m_bFullScreen = false;
};
