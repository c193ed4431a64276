// The bridge between a live window and the process-wide voice-talk service: starts and stops a
// talk with the window's camera and hands each talk notification to the window that shows the
// talking camera (SetVoiceTalkState); every window's bridge hears every notification.
//
// Threads: Update() runs on whichever thread the service notifies from and only emits; the
// signal is connected to the slot automatically, so a talk started from a button is handled at
// once and one ended by a device exception is queued to the UI thread.
#pragma once

#include "module/Audio/Intercom/StreamVoiceIntercom.h"
#include "module/Public/Observer.h"

#include <QObject>
#include <QPointer>

Q_DECLARE_METATYPE(Dizid::CStreamVoiceIntercom::StateType)

class CBasePreviewPlayFrame;

class CSoundTalkMgr : public QObject, public Dizid::CObserver
{
    Q_OBJECT
public:
    explicit CSoundTalkMgr(CBasePreviewPlayFrame* owner);
    ~CSoundTalkMgr() override;

    // "Start voice talking failed." with the intercom's error on failure.
    bool StartVoiceTalk(const Dizid::CHandle<Dizid::CStream>& camera);
    void StopVoiceTalk(const Dizid::CHandle<Dizid::CStream>& camera);
    bool IsVoiceTalk(const Dizid::CHandle<Dizid::CStream>& camera) const;

    void Update() override;

signals:
    void SignalUpdateTalkState(Dizid::CStreamVoiceIntercom::StateType stateTalk, unsigned int uStrealLsh);

public slots:
    void OnUpdateTalkState(Dizid::CStreamVoiceIntercom::StateType stateTalk, unsigned int uStrealLsh);

private:
    QPointer<QObject> m_pOwnerObject;
    CBasePreviewPlayFrame* m_pOwner;
};
