// The keyboard command processor: receives keyboard events (type 1106) in the UI thread
// and maps each action to a move of the window selection or a PTZ command of the
// selected window.  Its own thread is never started.
#pragma once

#include <QMutex>
#include <QThread>
#include <QWaitCondition>

class CKeyboardLiveView;

class CKBMsgProcThread : public QThread
{
    Q_OBJECT
public:
    CKBMsgProcThread();
    ~CKBMsgProcThread() override;

    void stop();
    void StartNow();
    // The live view the commands act on (not owned; null: commands do nothing).
    void SetLiveView(CKeyboardLiveView* liveView) { m_pLiveView = liveView; }
    bool IsSwitchWndMode() const { return m_bSwitchWndMode; }

    // The PTZ command of an action code, -1 when it has none.
    static int PtzCommandOf(unsigned int action);

protected:
    void customEvent(QEvent* event) override;
    void run() override;

private:
    void ToggleMode();
    void SwitchWindow(int target, unsigned int action);
    void ControlPtz(int target, unsigned int action, int number);

    bool m_bStop = false;
    QWaitCondition m_wake;
    QMutex m_mutex;
    int m_iLastPtzCmd = -1;
    bool m_bSwitchWndMode = false;
    CKeyboardLiveView* m_pLiveView = nullptr;
};

// The message callback a keyboard driver calls on its own thread (not registered with the
// device SDK: a device's message names no sender, so none is taken; see SerialKB.h):
// command 1324 becomes a keyboard event posted to `user` (a QObject, the processor) and
// returns 1; any other command returns 0.
int g_MsgCallBack_VUR(unsigned int command, unsigned int action, unsigned int number, unsigned int extra,
                      char* code, char* param, void* user);
