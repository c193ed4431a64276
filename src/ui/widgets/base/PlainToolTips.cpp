#include "ui/widgets/base/PlainToolTips.h"

#include "platform/DOD/HandOff.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QGraphicsItem>
#include <QGraphicsView>
#include <QHeaderView>
#include <QHelpEvent>
#include <QPointer>
#include <QTextDocument>
#include <QToolTip>

namespace qDizid
{
QString PlainToolTip(const QString& text)
{
    return QStringLiteral("<p style='white-space:pre'>%1</p>").arg(text.toHtmlEscaped());
}

QString LiteralToolTip(const QString& text)
{
    return Qt::mightBeRichText(text) ? PlainToolTip(text) : text;
}
} // namespace qDizid

namespace
{
// The tip Qt would show for a help event at pos on widget: an item view's (or header's)
// cell, a graphics view's topmost item with a tip, or the widget's own.
QString TipAt(QWidget* widget, const QPoint& pos)
{
    QWidget* owner = widget->parentWidget();
    if (auto* header = qobject_cast<QHeaderView*>(owner); header != nullptr && header->viewport() == widget)
    {
        const int section = header->logicalIndexAt(pos);
        return section < 0 || header->model() == nullptr
                   ? QString()
                   : header->model()->headerData(section, header->orientation(), Qt::ToolTipRole).toString();
    }
    if (auto* view = qobject_cast<QAbstractItemView*>(owner); view != nullptr && view->viewport() == widget)
        return view->indexAt(pos).data(Qt::ToolTipRole).toString();
    if (auto* view = qobject_cast<QGraphicsView*>(owner); view != nullptr && view->viewport() == widget)
    {
        for (QGraphicsItem* item : view->items(pos))
        {
            if (!item->toolTip().isEmpty())
                return item->toolTip();
        }
        return QString();
    }
    return widget->toolTip();
}
} // namespace

void CPlainToolTips::Install()
{
    static QPointer<CPlainToolTips> s_filter; // one per application object
    if (qApp == nullptr || s_filter != nullptr)
        return;
    s_filter = new CPlainToolTips(qApp);
    qApp->installEventFilter(s_filter);
}

bool CPlainToolTips::eventFilter(QObject* watched, QEvent* event)
{
    // Sees events posted from other threads before their receiver does (see CToolLabel).
    Dizid::HandOff::Take(event);
    if (event->type() != QEvent::ToolTip || !watched->isWidgetType())
        return false;
    auto* widget = static_cast<QWidget*>(watched);
    auto* help = static_cast<QHelpEvent*>(event);
    const QString tip = TipAt(widget, help->pos());
    // Plain texts Qt already shows as they are; only what looks like markup is escaped.
    if (tip.isEmpty() || !Qt::mightBeRichText(tip))
        return false;
    QToolTip::showText(help->globalPos(), qDizid::PlainToolTip(tip), widget);
    return true;
}
