// The serial-keyboard service: owns the keyboard command processor and the widget near
// which keyboard notices appear.  No port is opened on this platform; a driver would feed
// the processor through g_MsgCallBack_VUR.  The device SDK's keyboard callback is never
// registered: its messages come from any armed device and carry no sender, so a device
// could steer PTZ and the window selection; the program acts on no device's keyboard message.
// One per process (Dizid::CSingleton<CSerialKB>), UI thread only.
#pragma once

#include "KBMsgProcThread.h"

#include <QPointer>
#include <QString>
#include <QWidget>

class CSerialKB
{
public:
    CSerialKB() = default;
    ~CSerialKB();

    // True only for the port held open already (none: -1); opens nothing.
    bool OpenSerialKB(int port);
    void CloseSerialKB() {}
    void SetParentWnd(QWidget* parent) { m_pParentWnd = parent; }
    // A non-empty text as a notice at the bottom right, near the parent widget.
    void ShowKBMsg(const QString& text);

    // The receiver of keyboard events (the user pointer for g_MsgCallBack_VUR).
    CKBMsgProcThread& Processor() { return m_KBMsgProcThread; }
    void SetLiveView(CKeyboardLiveView* liveView) { m_KBMsgProcThread.SetLiveView(liveView); }

private:
    int m_iComPort = -1;
    CKBMsgProcThread m_KBMsgProcThread;
    // The main window may go before the service does.
    QPointer<QWidget> m_pParentWnd;
};
