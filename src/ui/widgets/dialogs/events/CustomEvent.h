// A typed request handed to a widget across threads or between widgets: a QEvent with a type
// number and arguments under integer keys (from 32, Qt's first user role).  A posted event is
// allocated on the heap and belongs to the event loop; a sent one may live on the stack.
#pragma once

#include "ui/widgets/dialogs/events/UserDataInterface.h"

#include <QEvent>

namespace qDizid
{

enum CustomEventType
{
    EventNone = 1000,             // default construction; never sent
    EventSendFlow = 1100,         // 33 send rate, 34 receive rate (kbps, decimal text): first flow label
    EventReceiveFlow = 1101,      // the same, for the second flow label
    EventShowView = 1102,         // 32 view type: show that page in the window frame (sent)
    EventCurrentTab = 1103,       // 32 view type: make its tab current (posted)
    EventWindowMinimizing = 1105, // the title bar is about to minimise its window (sent)
    EventKeyboardMessage = 1106,  // 33-35 the message's numbers, 36-37 its texts
    EventDiskSpaceError = 1107,   // 32 error text of the free-space check
};

// The first argument key of every type.
enum CustomEventKey
{
    KeyFirst = 32,
    KeySecond = 33,
    KeyThird = 34,
    KeyFourth = 35,
    KeyFifth = 36,
    KeySixth = 37,
};

class CCustomEvent : public QEvent
{
public:
    CCustomEvent();
    explicit CCustomEvent(int type);
    CCustomEvent(const CCustomEvent& other);
    ~CCustomEvent() override;

    void SetData(const QVariant& value, int key) { m_data.SetData(value, key); }
    QVariant GetData(int key) const { return m_data.GetData(key); }

private:
    CUserDataInterface m_data;
};

} // namespace qDizid
