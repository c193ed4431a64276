// What the two video players (local file, device record file) share: the frame with its CIF /
// 4CIF buttons, the form (video area, slider, button bar, time label), the speed label and ladder,
// the playing / paused / stopped looks, the sound buttons, digital zoom and the draw callback.
// The engine behind it is the derived class's: it answers the virtual engine calls.
//
// Threads: UI thread; DrawFun runs on the display path for each picture and reads only the zoom flag.
#pragma once

#include "module/Public/Observer.h"
#include "ui/widgets/dialogs/frame/BaseDialog.h"

#include <QTime>

#include <atomic>
#include <memory>

class QPushButton;
class QTimer;
class QToolButton;

// The players' title-bar size buttons: the one of the size shown disabled, in its pressed picture.
void ShowSizeButtons(QPushButton* cif, QPushButton* fourCif, bool cifShown);

namespace DizidUiForMac
{
class Ui_CBasePlayWndClass;
} // namespace DizidUiForMac

namespace qDizid
{
class CVideoSurface;
} // namespace qDizid

class CPlayerWndBase : public CBaseDialog, public Dizid::CObserver
{
    Q_OBJECT
public:
    enum PlayWndSizeLevel
    {
        SizeCIF = 0,
        Size4CIF = 1
    };

    explicit CPlayerWndBase(QWidget* parent);
    ~CPlayerWndBase() override;

    void AdjustPlayWndSize(PlayWndSizeLevel level);
    // "X1", "X2".. "X8", "X1/2".. "X1/8" for a speed level -3..3.
    static QString SpeedText(int level);
    static void DrawFun(int port, void* dc, int user);

    QToolButton* Button(const char* name) const;
    QString StateText() const;
    QString SpeedLabelText() const;
    int SliderValue() const;
    bool IsZoomEnabled() const { return m_bZoomEnabled.load(); }

protected:
    // The engine's side.
    virtual bool IsFilePlaying() const = 0;
    virtual bool SetRegion(float left, float top, float right, float bottom) = 0;
    virtual unsigned short Volume() const = 0;
    virtual bool OpenEngineSound() = 0;
    virtual void CloseEngineSound() = 0;
    virtual void SetEngineVolume(unsigned short volume) = 0;

    bool eventFilter(QObject* watched, QEvent* event) override;

    void PlayingLook();
    void PausedLook();
    void StoppedLook();
    void ShowSound(bool open);
    // The started look common to both players; total is the file's length.
    void StartedLook(const QTime& total);
    void ShowTime(const QTime& elapsed);
    void ZoomOff();
    void* PlayWindow() const;
    int DrawId() const { return m_iDrawId; }

    std::unique_ptr<DizidUiForMac::Ui_CBasePlayWndClass> ui;
    QTimer* m_pTimer = nullptr;
    bool m_bSliderPressed = false;
    QTime m_tmTotal;

protected slots:
    void OnEnableZoom();
    void OnCifBtnClicked();
    void On4CifBtnClicked();
    void OnVolumeChanged(int value);
    void OnOpenVoiceClicked(bool open);
    void OnCloseVoiceClicked(bool close);
    void OnMousePressSlider(int position);

private:
    // The stopped look without the engine (also the look at construction).
    void StoppedControls();
    void SetImages(QToolButton* button, const QString& normal, const QString& hover);

    qDizid::CVideoSurface* m_pSurface = nullptr;
    std::atomic<bool> m_bZoomEnabled{false};
    int m_iDrawId = 0;
};
