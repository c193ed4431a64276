// The one-camera pop-up (300 x 275, "Preview"): the live picture of a camera of a group, or of a
// device channel before any camera shows it (the camera import page).  Closing it stops what it
// shows.  UI thread only; its stops run on the frame's worker, as the live windows' do.
#pragma once

#include "module/Public/Handle.h"
#include "ui/widgets/dialogs/frame/BaseDialog.h"

#include <future>
#include <memory>

class CPreviewPlayFrame;

namespace Dizid
{
class CChannel;
class CPreviewChannel;
class CStream;
} // namespace Dizid

class CPreviewPlayDlg : public CBaseDialog
{
    Q_OBJECT
public:
    explicit CPreviewPlayDlg(QWidget* parent = nullptr);
    ~CPreviewPlayDlg() override;

    // Log-in, preview right Preview, then the camera's live view; each failure reported once.
    bool StartPreview(Dizid::CHandle<Dizid::CStream>& camera);
    // The channel's live view; needs right Preview on a camera that shows the channel (a
    // channel no camera shows yet: a super user or an administrator).
    bool StartPreview(Dizid::CHandle<Dizid::CChannel>& channel);
    // Without waiting: the engines leave their streams on the frame's worker.
    void StopPreview();
    // A stop asked for is still on the worker: the dialog counts as stopped already.
    bool IsStopPending() const;
    void ShowWnd();
    void* GetPlayWndId() const;
    CPreviewPlayFrame* Frame() const { return m_pFrame; }

signals:
    void ClosedSignal();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    bool MayPreviewChannel(const Dizid::CHandle<Dizid::CChannel>& channel);
    void SetVideoUpdates(bool enabled);
    // A stop still on the worker ends first (under the busy box): the engines are driven next.
    void WaitForStop();

    CPreviewPlayFrame* m_pFrame = nullptr;
    // Shared with a stop still on the worker when the dialog goes.
    std::shared_ptr<Dizid::CPreviewChannel> m_pChannelPreview;
    std::shared_future<void> m_pendingStop; // the latest stop on the worker
};
