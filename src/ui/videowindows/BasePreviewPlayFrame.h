// The base of every live video window: owns the window's preview bridge (and through it the
// core preview engine) and its talk bridge, keeps the camera and the name and start time of the
// current preview recording, and books a finished recording (log rows StartPreviewRecord and
// StopPreviewRecord and the notice with the file's path).  The destructor ends a talk with the camera the
// window shows. UI thread only; engine notifications arrive through the bridges as queued signals.
// Engine work that may wait on a device (a start, a stop) runs on pooled workers in the order
// queued; the destructor never waits: work still running keeps the engine and stops it after it.
#pragma once

#include "module/Audio/Intercom/StreamVoiceIntercom.h"
#include "module/Public/Handle.h"

#include <QFrame>
#include <QString>

#include <functional>
#include <future>
#include <memory>

class CPreviewStreamMgr;
class CSoundTalkMgr;

namespace Dizid
{
class CPreviewStream;
class CStream;
} // namespace Dizid

class CBasePreviewPlayFrame : public QFrame
{
    Q_OBJECT
public:
    explicit CBasePreviewPlayFrame(QWidget* parent = nullptr);
    ~CBasePreviewPlayFrame() override;

    // The camera of the engine while it previews; otherwise an empty handle.
    Dizid::CHandle<Dizid::CStream> GetHStream() const;
    void SetHStream(const Dizid::CHandle<Dizid::CStream>& camera) { m_camera = camera; }
    void SetRecordFileName(const QString& name) { m_recordFileName = name; }
    QString GetRecordFileName() const { return m_recordFileName; }
    void SetRecordStartTime(long time) { m_recordStartTime = time; }
    long GetRecordStartTime() const { return m_recordStartTime; }
    bool IsMouseInWnd() const;

    CPreviewStreamMgr* PreviewBridge() const { return m_pPreviewMgr.get(); }
    CSoundTalkMgr* TalkBridge() const { return m_pTalkMgr.get(); }
    Dizid::CPreviewStream* PreviewEngine() const;

    // Logs the engine's last finished recording and shows its path.
    void SetPreviewRecordFinishFile();

    // Runs work on a pooled worker after this frame's earlier engine work.  Stream set-ups and
    // ends wait on the network, and leaving a link's last taker joins the link's worker, which
    // may be waiting for the device.
    std::shared_future<void> QueueEngineWork(std::function<void()> work);
    // A start or stop still runs on a worker.
    bool IsEngineBusy() const;
    // The latest engine work queued (invalid: none yet).
    std::shared_future<void> LatestEngineWork() const { return m_engineWork; }

protected:
    // Closing while engine work runs: the work keeps the preview bridge and its engine, which
    // is stopped after it (first: what the window undoes on the engine before, may be empty);
    // the bridge is freed on the UI thread later.  The frame then has no engine.
    void HandOverEngine(const std::function<void(Dizid::CPreviewStream*)>& first = {});

public slots:
    virtual void SetVoiceTalkState(Dizid::CStreamVoiceIntercom::StateType state, unsigned int streamId);
    virtual void FilterFunctionByChannelType() {}

signals:
    void SignalUpdateTalkState(Dizid::CStreamVoiceIntercom::StateType state, unsigned int streamId);

private:
    std::unique_ptr<CPreviewStreamMgr> m_pPreviewMgr;
    std::unique_ptr<CSoundTalkMgr> m_pTalkMgr;
    QString m_recordFileName;
    Dizid::CHandle<Dizid::CStream> m_camera;
    long m_recordStartTime = 0;
    std::shared_future<void> m_engineWork; // the latest start or stop on a worker
};
