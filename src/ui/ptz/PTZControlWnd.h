// The floating PTZ panel: direction pad with auto pan in its centre, zoom, focus and iris, a
// speed slider, 3D positioning, light and wiper (one-touch focus and lens reset hidden), and the
// "Preset", "Pattern" and "Patrol" tabs.  It steers the camera of one live preview at a time
// through its command layer (CPTZControl); the state several panels share lives on the camera's
// channel and is redrawn on every panel of the channel through the registry (CPTZMgr).
//
// Threads: UI thread only.  Moves and switches are answered later (the layer's worker); presets,
// patterns and patrols wait behind the busy dialog.  Rights: PTZ control (2) on the camera, tested
// silently when binding (controls disabled without it) and again by the layer for every command,
// so keys and the external entry cannot steer without it either.
#pragma once

#include "module/Public/Handle.h"
#include "ui/ptz/PTZControl.h"
#include "ui/ptz/PTZMgr.h"
#include "ui/widgets/dialogs/frame/BaseDialog.h"

#include <memory>

class CPTZPatrolPointDlg;
class QTimer;
class QPushButton;

namespace DizidUiForMac
{
class Ui_CPTZControlClass;
}

namespace Dizid
{
class CChannel;
class CPreviewStream;
class CStream;
} // namespace Dizid

class CPTZControlWnd : public CBaseDialog
{
    Q_OBJECT
public:
    explicit CPTZControlWnd(QWidget* parent, PTZType type = PTZTypeCamera);
    ~CPTZControlWnd() override;

    // The floating panel's size: wide enough for its three tabs and for a patrol point's preset
    // name of a dozen letters beside the point's number, dwell time and speed.
    static QSize PanelSize() { return QSize(240, 390); }

    // Binds the preview's camera while it previews, else unbinds; always true.
    bool SetControlHandle(Dizid::CPreviewStream* preview);
    // The same for a camera without a preview object (an empty handle unbinds).
    bool SetControlStream(const Dizid::CHandle<Dizid::CStream>& camera);
    void SetEnableControl(bool enable);
    bool IsEnableControl() const;
    // PTZ from outside the panel (video window, keyboard): 2 light and 3 wiper toggle, 11-16 and
    // 21-28 start (flag 0) or stop (value <= 0: the slider's speed), 29 toggles auto pan, 39 goes
    // to the preset numbered by flag.  False when not sent.
    bool PTZControl(unsigned int cmd, unsigned int flag, int value);
    bool PTZSelZoomIn(DEZ_POINT_FRAME* box);
    // Clears the named states on the bound channel; sends nothing.
    void StopAutoPattern3DPos(bool autoPan, bool pattern, bool pos3D);
    Dizid::CHandle<Dizid::CStream> GetStream() const;
    Dizid::CHandle<Dizid::CChannel> GetHChannel() const;
    void Set3DsetVisible(bool visible);
    void ClosePtzWnd();
    CPTZControl& CommandLayer() { return *m_pCtrl; }

    // Tabs.
    void InitPresetTable();
    void InitPatrolTable();
    void GetPatrolInfo();
    void UpdateBtnsPattern();

signals:
    void SignalOpen3DPos();
    void SignalPTZWndClosed();
    void UpdateBtnsStateSig();
    void UpdateTableSig();
    void SetDefaultTableSig();
    void ClosePresetDlg();

public slots:
    void UpdateState(CChannelPTZState state, int index);
    void OnUpdateBtnsState();
    void OnUpdateLightIcon();
    void OnUpdateWiperIcon();

    void OnAutoTurn();
    void OnClickBtn3D();
    void OnClickBtnLight();
    void OnClickBtnWiper();
    void ClickBtnOneKeyFocus();
    void ClickBtnResetPosition();
    void OnClickedCloseBtn();

    void OnClickBtnPresetRun();
    void OnDoubleClickedPreset(const QModelIndex& index);
    void OnClickBtnPresetEdit();
    void OnSavePresetData(const QString& name, const QPoint& position);
    void OnClickBtnPresetRemove();
    void OnClickBtnPatternStart();
    void OnClickBtnPatternEnd();
    void OnClickBtnPatternRun();
    void OnStopRunPattern();
    void OnClickBtnPatrolRun();
    void OnClickBtnPatrolStop();
    void OnClickBtnPatrolEdit();
    void OnChangePatrolRoute(int index);
    void OnPatrolTableClicked(const QModelIndex& index);
    void OnDoubleClickedPatrol(const QModelIndex& index);
    void OnTabChanged(int index);
    void OnUpdateTable();
    void OnSetTablesDefault();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void Bind(const void* preview, const Dizid::CHandle<Dizid::CStream>& camera, bool previewing);
    void ConnectControls();
    void ConnectTabs();
    int ButtonCommand(QObject* button) const;
    int Speed() const;
    void SetActiveStyle(QPushButton* button, bool active);
    void ShowLight(QPushButton* button, QTimer* timer, bool on, const char* onIcon, const char* offIcon);
    void ToggleSwitch(unsigned int cmd, std::atomic<bool> Dizid::CChannel::*flag, CChannelPTZState state);
    void RunLensCall(bool focus);
    // Tabs.
    QString PresetDisplayName(unsigned int presetNo) const;
    // Shows on every panel of the channel whether the device has the preset set.
    void MarkPresetSet(unsigned int presetNo, bool set);
    int SelectedPresetRow() const;
    void SetPatrolPointRow(int row, int pointNo, int presetNo, int dwell, int speed);
    void AppendPatrolAddRow();
    bool AskPatrolPoint(CPTZPatrolPointDlg& dialog);
    void AddPatrolPoint(int addRow);
    void RemovePatrolPoint(int row);
    void ModifyPatrolPoint(int row);
    unsigned char CurrentRoute() const;
    // Sends a pattern command; on success sets the channel's flag and redraws the buttons.
    bool PatternCommand(unsigned int cmd, std::atomic<bool> Dizid::CChannel::*flag, bool on);

    std::unique_ptr<DizidUiForMac::Ui_CPTZControlClass> m_pForm;
    QTimer* m_pLightTimer;
    QTimer* m_pWiperTimer;
    std::unique_ptr<CPTZControl> m_pCtrl;
    int m_nHeldKeyCmd = 0; // the command of a key pressed and not released yet
    const void* m_pLastPreview = nullptr;
    const PTZType m_type;
};
