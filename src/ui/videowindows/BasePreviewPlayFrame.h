// The base of every live video window: owns the window's preview bridge (and through it the
// core preview engine) and its talk bridge, keeps the camera and the name and start time of the
// current preview recording, and books a finished recording (log rows StartPreviewRecord and
// StopPreviewRecord and the notice with the file's path).  The destructor ends a talk with the camera the
// window shows. UI thread only; engine notifications arrive through the bridges as queued signals.
#pragma once

#include "module/Audio/Intercom/StreamVoiceIntercom.h"
#include "module/Public/Handle.h"

#include <QFrame>
#include <QString>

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

protected:
    // Gives up the preview bridge and its engine (a window closing while a worker still uses
    // them); the window then has no engine.
    std::unique_ptr<CPreviewStreamMgr> ReleasePreviewBridge();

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
};
