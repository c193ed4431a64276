// One of the sixteen windows of the remote playback page: the picture its controller draws, a
// title strip, a bottom bar and a context menu that drive the controller, and per-window
// snapshot, clip, sound, download, tags, smart search and digital zoom.
//
// Threads: UI thread, except Update(), which runs on the controller's notifying thread and only
// emits (queued to the window's own slot).
#pragma once

#include "module/InfoMgr/GroupMgr/Group/Stream.h"
#include "module/Public/Observer.h"
#include "ui/videowindows/PlayerFrame.h"

#include <QString>

#include <ctime>

class CPlayBackWidgetPrivate;

namespace qDizid
{
class CPlaybackRemoteEvent;
} // namespace qDizid

class CPlaybackWnd : public CPlayerFrame, public Dizid::CObserver
{
    Q_OBJECT

public:
    CPlaybackWnd(CPlayBackWidgetPrivate* pPrivate, QWidget* parent = nullptr);
    ~CPlaybackWnd() override;

    void setObjectName(const QString& name);
    void SetId(unsigned int id);
    unsigned int GetId() const { return m_uWndId; }
    // Attaches a camera, or none with an empty handle.
    void SetStream(const Dizid::CHandle<Dizid::CStream>& stream);
    // Back to the empty state: no camera, no picture, buttons as at construction.
    void Reset();
    void SetScaleType(int scaleType);
    void SetViewWindowSize(int width, int height);

    // Observer call of the window's controller: emits SignalPlaybackRemoteEvent only.
    void Update() override;

public slots:
    void OnSelectedThis();
    void OnPlay();
    void OnPause();
    void OnStop();
    void OnFastPlay();
    void OnSlowPlay();
    void OnSingleFrame();
    void OnDigitalZoom();
    void OnOpenTag();
    void OnOpenDynamic();
    void OnSnapshot();
    void OnRecord();
    void OnDownLoad();
    void OnOpenVoice();

    // Tags and smart search; the page connects its side tools to these on the selected window.
    void OnAddDefaultTag();
    void OnAddCustomTag();
    void OnEditTag();
    void OnDrawArea();
    void OnDrawFullScreen();
    void OnClearScreen();
    void OnCloseDynamic();
    void OnAnalysis();
    void OnDynamicPrevious();
    void OnDynamicNext();

signals:
    void SignalSelected(int id);
    void SignalPlay(int id);
    void SignalSearchSelected(int id);
    void SignalShowTagToolBar(int id);
    void SignalShowDynamicFrame(int id);
    void SignalEnableAddTag(bool enable);
    void SignalSetPlaybackTime(int id, time_t time);
    void SignalPlaybackRemoteEvent(qDizid::CPlaybackRemoteEvent& event);
    void SignalPlaybackDownLoadEvent(qDizid::CPlaybackRemoteEvent& event);

private:
    CPlayBackWidgetPrivate* m_pPrivate = nullptr;
    unsigned int m_uWndId = 0;
};
