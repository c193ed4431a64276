#include "KBMsgProcThread.h"

#include "KBCmdReceverMgr.h"
#include "KeyboardLiveView.h"
#include "SerialKB.h"
#include "ui/widgets/dialogs/busy/ThreadWait.h"

#include "module/Log/logmodule/LogModule.h"
#include "module/Public/Singleton.h"
#include "platform/DOD/HandOff.h"
#include "ui/widgets/base/Helper.h"
#include "ui/widgets/dialogs/events/CustomEvent.h"

#include <QCoreApplication>
#include <QMutexLocker>

namespace
{
constexpr unsigned int kKeyboardCommand = 1324;
constexpr unsigned int kActionStop = 3041;
constexpr unsigned int kActionSwitchMode = 3044;
constexpr unsigned int kActionPreset = 5000;
constexpr int kPtzPreset = 39;

struct tagActionMap
{
    unsigned int action;
    int command;
};

// Action codes of the keyboard and the PTZ commands they start.
constexpr tagActionMap kPtzActions[] = {
    {3002, 2},
    {3003, 3},
    {3011, 11},
    {3012, 12},
    {3013, 13},
    {3014, 14},
    {3015, 15},
    {3016, 16},
    {3021, 21},
    {3022, 22},
    {3023, 23},
    {3024, 24},
    {3029, 29},
    {3052, 29},
    {4021, 21},
    {4022, 22},
    {4023, 23},
    {4024, 24},
    {kActionPreset, kPtzPreset},
};

CKBCmdReceverMgr& Receiver()
{
    return *Dizid::CSingleton<CKBCmdReceverMgr>::Instance();
}
} // namespace

CKBMsgProcThread::CKBMsgProcThread() : QThread(nullptr) {}

CKBMsgProcThread::~CKBMsgProcThread()
{
    stop();
    WaitThread(*this);
}

void CKBMsgProcThread::stop()
{
    QMutexLocker lock(&m_mutex);
    m_bStop = true;
    m_wake.wakeOne();
}

void CKBMsgProcThread::StartNow()
{
    QMutexLocker lock(&m_mutex);
    m_wake.wakeOne();
}

void CKBMsgProcThread::run() {}

int CKBMsgProcThread::PtzCommandOf(unsigned int action)
{
    for (const tagActionMap& entry : kPtzActions)
    {
        if (entry.action == action)
            return entry.command;
    }
    return -1;
}

void CKBMsgProcThread::customEvent(QEvent* event)
{
    Dizid::HandOff::Take(event);
    if (event->type() != static_cast<QEvent::Type>(qDizid::EventKeyboardMessage) || Receiver().m_bLocked)
        return;
    const int target = Receiver().GetCurPreviewWndIndex();
    if (target < 0)
        return;
    const auto* keyboard = static_cast<const qDizid::CCustomEvent*>(event);
    const unsigned int action = keyboard->GetData(qDizid::KeySecond).toUInt();
    const int number = keyboard->GetData(qDizid::KeyThird).toInt();
    if (action == kActionSwitchMode)
        ToggleMode();
    if (m_bSwitchWndMode)
        SwitchWindow(target, action);
    else
        ControlPtz(target, action, number);
}

void CKBMsgProcThread::ToggleMode()
{
    m_bSwitchWndMode = !m_bSwitchWndMode;
    Dizid::CSingleton<CSerialKB>::Instance()->ShowKBMsg(
        m_bSwitchWndMode ? tr("The keyboard is currently switch window mode.")
                         : tr("The keyboard is currently PTZ control mode."));
}

void CKBMsgProcThread::SwitchWindow(int target, unsigned int action)
{
    if (m_pLiveView == nullptr || action < 3021 || action > 3024)
        return;
    m_pLiveView->MoveSelectPlayWndToNext(
        target, static_cast<CKeyboardLiveView::SelectWindowMoveDirection>(action - 3021));
}

void CKBMsgProcThread::ControlPtz(int target, unsigned int action, int number)
{
    int command = PtzCommandOf(action);
    int stop = 0;
    if (action == kActionStop)
    {
        command = m_iLastPtzCmd;
        stop = 1;
    }
    else if (action == kActionPreset)
        stop = number; // the preset's number
    else
        m_iLastPtzCmd = command;
    if (m_pLiveView != nullptr)
        m_pLiveView->SetPtzControl(target, command, stop, number);
}

int g_MsgCallBack_VUR(unsigned int command, unsigned int action, unsigned int number, unsigned int extra,
                      char* code, char* param, void* user)
{
    if (command != kKeyboardCommand)
        return 0;
    if (user == nullptr)
        return 1; // no processor attached: nothing to post to
    DIZID_LOG_DBG("Action:%u Num:%u nExtra:%u pchCode:%s pchParam:%s", action, number, extra,
                  code != nullptr ? code : "", param != nullptr ? param : "");
    auto* event = new qDizid::CCustomEvent(qDizid::EventKeyboardMessage);
    event->SetData(action, qDizid::KeySecond);
    event->SetData(number, qDizid::KeyThird);
    event->SetData(extra, qDizid::KeyFourth);
    event->SetData(qDizid::ConvertToUnicode(code != nullptr ? code : "", false), qDizid::KeyFifth);
    event->SetData(qDizid::ConvertToUnicode(param != nullptr ? param : "", false), qDizid::KeySixth);
    // Made on the keyboard's receiving thread, read on the receiver's.
    Dizid::HandOff::Give(event);
    QCoreApplication::postEvent(static_cast<QObject*>(user), event);
    return 1;
}
