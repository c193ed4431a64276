// The camera configuration page's preview: the camera's live video in a 352 x 288 (or 240)
// surface, and the drawing surface of the pages that edit areas of the picture: the motion grid
// (mode 1), the tamper rectangle (2), up to four privacy rectangles (3) and the ten on-screen
// text labels, dragged with the mouse (4).
//
// Starting and stopping run on the window's own worker thread, the latest request winning; the
// outcome comes back as a signal on the UI thread.  The overlays are drawn in the surface's
// paint, on the UI thread, through the player's draw callback, which finds the window by a
// registry key (never by a pointer).  The date label's time is refreshed once a second.
#pragma once

#include "ui/cameraconfig/MotionAreaHandler.h"
#include "ui/cameraconfig/PreviewRects.h"

#include <QFrame>
#include <QRect>
#include <QString>

#include <array>
#include <functional>
#include <memory>
#include <optional>

class CTextFrame;
class QTimer;
namespace Dizid
{
class CPreviewStream;
}
namespace qDizid
{
class CVideoSurface;
}

namespace qDizid
{
namespace CameraConfig
{

// The live view the window plays: start and stop run on the window's worker.
struct tagPreviewEngine
{
    using DrawFun = void (*)(int port, void* context, int user);
    // Logs the camera's device in and starts its live view into the window; false on failure.
    std::function<bool(int camera, void* window)> start;
    std::function<void()> stop;
    std::function<bool()> previewing;
    // UI thread: the callback drawn after each picture; null unregisters.
    std::function<bool(DrawFun draw, int user)> registerDraw;
    // The engine's stream states (its state codes) with the camera's key, delivered to the slot
    // on the UI thread while `context` lives.  Optional.
    using StateSlot = std::function<void(int state, unsigned int camera)>;
    std::function<void(QObject* context, StateSlot slot)> watchStates;
    // The camera's name by its key; nothing when the camera is gone.
    std::function<std::optional<QString>(unsigned int camera)> cameraName;
    // A bottom-right notice with an event row: name, text and, when asked, the engine's last error.
    std::function<void(const QString& name, const QString& text, bool lastError, QWidget* parent)> notice;
    // The engine itself, for the PTZ panel to steer its camera; null for engines without one.
    std::function<Dizid::CPreviewStream*()> stream;

    // The application's preview engine, owned by its preview-stream manager (and nothing else).
    static tagPreviewEngine Device();
};

} // namespace CameraConfig
} // namespace qDizid

class CStreamPreviewWnd : public QFrame
{
    Q_OBJECT
public:
    enum DrawModeType
    {
        DrawNone = 0,
        DrawMotion = 1,
        DrawTamper = 2,
        DrawPrivacy = 3,
        DrawOsd = 4,
    };
    static constexpr int s_nLabels = 10;
    static constexpr int s_nLabelBytes = 44;
    static constexpr int s_nDateLabel = 9;

    explicit CStreamPreviewWnd(QWidget* parent, qDizid::CameraConfig::tagPreviewEngine engine =
                                                    qDizid::CameraConfig::tagPreviewEngine::Device());
    ~CStreamPreviewWnd() override;

    // Requests the live view of the camera (its key); the outcome comes as a signal.
    bool StartPreview(int camera);
    bool StopPreview();
    bool IsPreviewing() const;
    void* GetPlayWndId() const;
    // The preview engine (null when the window has none or was closed).
    Dizid::CPreviewStream* PreviewStream() const;
    // Pictures the surface has painted so far.
    quint64 PaintedPictures() const;

    bool SetRegisterDrawFun(DrawModeType mode);
    DrawModeType DrawMode() const { return m_eMode; }
    void BeginDrawOSD();
    void EndDrawOSD();
    void ShowOSDDlg();
    void SetRectDisplay(int index, bool shown);
    // Off: the mouse edits nothing (a detection page whose detection is off).
    void SetEditing(bool on) { m_bEditing = on; }
    // Nonzero: the 240-line preview.
    void SetPreviewSize(int small);
    int DrawWidth() const { return m_nWidth; }
    int DrawHeight() const { return m_nHeight; }
    int GridRows() const { return m_nGridRows; }

    CPreviewRects& Rects() { return m_rects; }
    CMotionAreaHandler& Motion() { return *m_pMotion; }
    void SetMotionCellInfo(const QVector<bool>& cells) { m_pMotion->SetCellInfo(cells); }
    void GetMotionCellInfo(QVector<bool>& cells) const { m_pMotion->GetCellInfo(cells); }
    void SetAllMotionCellEnable(bool set) { m_pMotion->SetAllCellEnable(set); }

    // The labels: texts in the device's encoding (44 bytes, no terminator needed) and positions
    // in window pixels; label 9 shows the time.
    void SetLabel(int index, const QByteArray& text, const QPoint& position);
    QPoint LabelPosition(int index) const;
    QByteArray LabelText(int index) const;
    CTextFrame* Label(int index) const;

    // Draws the overlay of the current mode for one picture (the surface's painter).
    void DrawRectWithOpenGL(void* context);
    static void DrawFun(int port, void* context, int user);

    // Ends the preview machinery for good.
    void OnClose();

signals:
    void SignalPreviewStopped();
    void SingalPreviewStarted();
    void SingalPreviewFailed();

protected:
    // The OSD labels are windows of their own over the video: they go with the preview when it
    // is hidden (page left, tab closed) and come back with it.
    void hideEvent(QHideEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private slots:
    void OnOSDMouseRelease(int iNumber, QPoint ptPos);
    void OnOSDMousePressed();
    void OnTimeTick();
    // The engine's stream state: an outage and the reconnection after it are announced.
    void OnUpdatePreviewState(int statePlay, unsigned int uStreamLsh);

private:
    struct tagWorker;

    void Post(int camera, bool start);
    void OnStarted(bool started);
    void OnStopped();
    void ApplyCursor(const std::optional<Qt::CursorShape>& cursor);

    qDizid::CameraConfig::tagPreviewEngine m_engine;
    qDizid::CVideoSurface* m_pSurface = nullptr;
    std::unique_ptr<tagWorker> m_pWorker;
    int m_nDrawKey = 0;
    DrawModeType m_eMode = DrawNone;
    int m_nWidth = 352;
    int m_nHeight = 288;
    int m_nGridRows = -1;
    CPreviewRects m_rects;
    CMotionAreaHandler* m_pMotion = nullptr;
    std::array<CTextFrame*, s_nLabels> m_labels{};
    std::array<bool, s_nLabels> m_shown{};
    std::array<QByteArray, s_nLabels> m_texts;
    std::array<QPoint, s_nLabels> m_positions{};
    bool m_bOsdSuspended = false;
    QTimer* m_pTimeTimer = nullptr;
    bool m_bClosed = false;
    bool m_bEditing = true;
};
