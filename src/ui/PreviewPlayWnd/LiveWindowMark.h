// What a live video window says over its picture when the picture is not live: the camera's
// device is offline (the window waits for it), or the stream was lost or no new picture came for
// longer than the stream's own rhythm lets it (the last picture stays, so it must never look live).  In a
// view of many windows this is how the operator sees which one froze.  UI thread.
#pragma once

#include "ui/PreviewPlayWnd/StillPictureWatch.h"

#include <QElapsedTimer>
#include <QObject>
#include <QString>

#include <functional>

class QLabel;
class QTimer;

namespace qDizid
{
class CVideoSurface;
}

class CLiveWindowMark : public QObject
{
public:
    static constexpr int kTickMs = 200;

    // The mark lies over the surface (a child of the surface's parent, the window).
    explicit CLiveWindowMark(qDizid::CVideoSurface* surface);

    // Pictures are expected (the window previews live) or not (idle, playback mode).
    void Watch(bool on);
    // The core said the stream is lost (until it says it is back).
    void SetStreamLost(bool lost);
    // The device is offline and the window waits for it (false: it does not).
    void SetOffline(bool offline);
    // The device answered but refused the account: the window stopped waiting for it.
    void SetAccountRefused(bool refused);
    // The text shown now; empty when the picture is live or the window idle.
    QString Text() const;
    // Places the mark over the surface's current geometry (done by itself when the surface moves).
    void Place();
    // For a window with nothing else to say: follows its live stream's notices (started,
    // stopped, lost, back).
    void FollowPreviewState(int state);
    // Called at each tick while the watched picture stands still (true) and once when it moves
    // again (false): the window can then ask why.
    void OnStillPicture(std::function<void(bool still)> callback) { m_onStill = std::move(callback); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void OnTick();
    void Refresh();

    qDizid::CVideoSurface* m_pSurface;
    QLabel* m_pLabel;
    QTimer* m_pTimer;
    QElapsedTimer m_clock;
    CStillPictureWatch m_still;
    bool m_bWatching = false;
    bool m_bLost = false;
    bool m_bStill = false;
    bool m_bOffline = false;
    bool m_bRefused = false;
    std::function<void(bool)> m_onStill;
};
