// The bridge between a live window and its core preview engine: owns the engine, observes it
// and re-emits each notification as UpdatePlayStateSig with the camera's key.  Stream
// exceptions are announced once per outage and a reconnection once after it.
//
// Threads: Update() runs on the notifying core thread and only reads the engine and emits; the
// owner connects the signal queued, so its slot runs on the UI thread.  The destructor
// unregisters (waiting for an Update() in progress) before the engine goes.
#pragma once

#include "module/PreviewEx/PreviewStream.h"
#include "module/Public/Observer.h"

#include <QObject>

#include <memory>

Q_DECLARE_METATYPE(Dizid::CPreviewStream::StateType)

class CPreviewStreamMgr : public QObject, public Dizid::CObserver
{
    Q_OBJECT
public:
    explicit CPreviewStreamMgr(QObject* parent = nullptr);
    ~CPreviewStreamMgr() override;

    Dizid::CPreviewStream* GetPreviewStream() const { return m_pPreview.get(); }

    void Update() override;

    // Whether a notification of this code passes, given and updating the connected flag.
    static bool PassesThinning(Dizid::CPreviewStream::StateType state, bool& connected);

signals:
    void UpdatePlayStateSig(Dizid::CPreviewStream::StateType statePlay, unsigned int uStreamLsh);

private:
    std::unique_ptr<Dizid::CPreviewStream> m_pPreview;
    bool m_bConnected = true; // touched only in Update(), which the engine serialises
};
