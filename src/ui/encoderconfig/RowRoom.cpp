#include "ui/encoderconfig/RowRoom.h"

#include "ui/widgets/views/view/ColumnFit.h"

#include <QAbstractItemView>
#include <QEvent>

#include <algorithm>

namespace qDizid
{
namespace EncoderConfig
{
CRowRoom::CRowRoom(QAbstractItemView* view) : QObject(view), m_view(view)
{
    // The viewport has its new size by the time it hears of it; the view itself hears first.
    view->viewport()->installEventFilter(this);
}

void CRowRoom::SetRowWidth(int width)
{
    m_nRowWidth = width;
    Widen();
}

void CRowRoom::Widen() const
{
    if (m_view == nullptr || !m_view->isVisible() || m_nRowWidth <= 0)
        return;
    QWidget* window = m_view->window();
    const int before = window->width();
    qDizid::WidenWindowToRow(m_view, m_nRowWidth);
    const int widened = std::max(before, window->width());
    if (widened > before)
        window->setMinimumWidth(std::max(window->minimumWidth(), widened));
}

bool CRowRoom::eventFilter(QObject*, QEvent* event)
{
    if (event->type() == QEvent::Resize || event->type() == QEvent::Show)
        Widen();
    return false;
}
} // namespace EncoderConfig
} // namespace qDizid
