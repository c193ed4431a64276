// The e-map's floating live view of one camera: the one-camera pop-up with a button bar over the
// picture, PTZ by pointing into the picture (nine cells, centre toggles auto pan), 3D positioning
// and digital zoom by dragging a rectangle, snapshot, recording, voice talk, sound, the jump to
// the camera configuration page and a PTZ panel beside the window.
//
// Threads: UI thread, except DrawFun3D_Emap, which the player calls while painting a frame; it
// reads the dragged rectangle through a copy the UI thread updates under a lock.
#pragma once

#include "module/Audio/Intercom/StreamVoiceIntercom.h"
#include "module/PreviewEx/PreviewStream.h"
#include "ui/videowindows/PreviewPlayDlg.h"

#include <QPoint>
#include <QSize>

#include <mutex>

class CEMapPreviewBottom;
class CPTZControlWnd;
class QMouseEvent;

namespace qDizid
{
class CVideoSurface;
}

class CEMapPreviewPlayDlg : public CPreviewPlayDlg
{
    Q_OBJECT
public:
    explicit CEMapPreviewPlayDlg(QWidget* parent = nullptr);
    ~CEMapPreviewPlayDlg() override;

    bool IsPreviewing() const;
    void SetPTZOpen(bool open) { m_bPTZOpen = open; }
    bool IsPTZOpen() const { return m_bPTZOpen; }
    bool IsZoomOpen() const { return m_bZoomOpen; }
    CEMapPreviewBottom* Bottom() const { return m_pBottom; }
    CPTZControlWnd* PtzPanel() const { return m_pPTZWnd; }
    // The rectangle being dragged as the draw callback sees it.
    std::pair<QPoint, QPoint> DrawnRect() const;

    // The player's draw callback; `user` keys the window registered for drawing.
    static void DrawFun3D_Emap(int port, void* context, int user);
    void DrawRectWithOpenGL(void* context);

public slots:
    void OnOpen3DPos();
    void VoidTalkChanged(Dizid::CStreamVoiceIntercom::StateType state, unsigned int streamId);
    void SetZoomOpen(bool open);

signals:
    void SnapshotSig(QString path);
    void SignalOpenEZoom();

protected slots:
    void MouseEnter();
    void MouseLeave();
    void Snapshot();
    void PreviewRecord();
    void VoiceTalk();
    void OnEZoom();
    void ShowStreamConfig();
    void ShowPTZ();
    void VoiceCtrl();
    void UpdatePreviewState(Dizid::CPreviewStream::StateType state, unsigned int streamId);
    void ClosePTZ();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    qDizid::CVideoSurface* VideoArea() const;
    Dizid::CPreviewStream* Preview() const;
    QString CameraName() const;
    void ShowPreviewError(const QString& message);
    bool Is3DPosition() const;
    // The PTZ command of the picture's cell under the point (video-area pixels).
    int CellCommand(const QPoint& at) const;
    void SetPTZMouse(QMouseEvent* event);
    bool PTZControlByMouse(QMouseEvent* event);
    void FilterFunctionByChannelType();
    void OnVideoPress(QMouseEvent* event);
    void OnVideoMove(QMouseEvent* event);
    void OnVideoRelease(QMouseEvent* event);
    void ApplyRectangle();
    void SetCorners(const QPoint& start, const QPoint& end);
    void RegisterDrawing(bool on);

    CEMapPreviewBottom* m_pBottom = nullptr;
    CPTZControlWnd* m_pPTZWnd = nullptr;
    QPoint m_ptStart;
    QPoint m_ptEnd;
    bool m_bZoomOpen = false;
    bool m_bPTZOpen = false;
    // A 3D drag started with PTZ right PtzControl granted.
    bool m_b3DAllowed = false;
    int m_nDrawKey = 0;
    // What the draw callback reads: the corners and the area's size, copied under the lock.
    mutable std::mutex m_drawMutex;
    QPoint m_drawStart;
    QPoint m_drawEnd;
    QSize m_drawArea;
};
