// A player port's claim on the one sound output: opens and closes the output for the port,
// sets the volume, and tells when the output was given to it or taken away.  Nothing in the
// live view makes one; players that need the output by port use it.
//
// Threads: Update() runs on the thread that changed the output and only emits.
#pragma once

#include "module/Public/Observer.h"

#include <QObject>

class CVoiceCtrl : public QObject, public Dizid::CObserver
{
    Q_OBJECT
public:
    explicit CVoiceCtrl(QObject* parent = nullptr) : QObject(parent) {}
    ~CVoiceCtrl() override;

    bool OpenVoice(long port);
    bool CloseVoice();
    bool IsVoiceOpened() const;
    void SetVolume(unsigned short volume);
    unsigned short GetVolume() const;

    void Update() override;

signals:
    void SoundStateChangedSig(bool bOpen);

private:
    long m_lPort = -1;
};
