#include "ui/widgets/dialogs/events/CustomEvent.h"

namespace qDizid
{

CCustomEvent::CCustomEvent() : QEvent(QEvent::Type(EventNone)) {}

CCustomEvent::CCustomEvent(int type) : QEvent(QEvent::Type(type)) {}

CCustomEvent::CCustomEvent(const CCustomEvent& other) : QEvent(other), m_data(other.m_data) {}

CCustomEvent::~CCustomEvent() = default;

} // namespace qDizid
