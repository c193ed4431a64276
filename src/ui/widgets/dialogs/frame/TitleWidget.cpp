#include "ui/widgets/dialogs/frame/TitleWidget.h"

#include <QPainter>
#include <qdrawutil.h>

namespace
{
const int kTitleStripWidth = 34;
} // namespace

CTitleWidget::CTitleWidget(QWidget* parent) : QWidget(parent) {}

void CTitleWidget::SetTitle(const QString& title)
{
    if (title == m_strTitle)
        return;
    m_strTitle = title;
    update();
}

void CTitleWidget::SetAlignment(Qt::Alignment alignment)
{
    const quint8 low = quint8(int(alignment) & 0xFF);
    if (low == m_alignment)
        return;
    m_alignment = low;
    update();
}

void CTitleWidget::SetTextMargins(int left, int top, int right, int bottom)
{
    m_marginLeft = qint16(left);
    m_marginTop = qint16(top);
    m_marginRight = qint16(right);
    m_marginBottom = qint16(bottom);
}

void CTitleWidget::SetTextMargins(const QMargins& margins)
{
    SetTextMargins(margins.left(), margins.top(), margins.right(), margins.bottom());
}

void CTitleWidget::GetTextMargins(int* left, int* top, int* right, int* bottom) const
{
    if (left != nullptr)
        *left = m_marginLeft;
    if (top != nullptr)
        *top = m_marginTop;
    if (right != nullptr)
        *right = m_marginRight;
    if (bottom != nullptr)
        *bottom = m_marginBottom;
}

QMargins CTitleWidget::TextMargins() const
{
    return QMargins(m_marginLeft, m_marginTop, m_marginRight, m_marginBottom);
}

void CTitleWidget::paintEvent(QPaintEvent* event)
{
    QWidget::paintEvent(event);
    QPainter painter(this);
    PaintBackground(&painter);
    PaintTitle(&painter);
    PaintText(&painter, contentsRect());
}

void CTitleWidget::PaintBackground(QPainter* painter)
{
    if (m_backgroundColor.isValid())
        painter->fillRect(rect(), QBrush(m_backgroundColor));
    if (!m_backgroundPixmap.isNull() && painter->paintEngine() != nullptr)
        qDrawBorderPixmap(painter, rect(), QMargins(), m_backgroundPixmap, m_backgroundPixmap.rect(),
                          QMargins(), QTileRules(Qt::StretchTile));
}

void CTitleWidget::PaintTitle(QPainter* painter)
{
    if (!m_titlePixmap.isNull())
        painter->drawTiledPixmap(QRect(0, 0, kTitleStripWidth, height()), m_titlePixmap);
}

QString CTitleWidget::CentredTitle(const QString& title, const QFontMetrics& metrics, int width,
                                   int rightMargin)
{
    const int half = width / 2;
    if (metrics.horizontalAdvance(title) / 2 <= half - rightMargin)
        return title;
    // Each step works on the previous one's result, so the dots of earlier steps are eaten too.
    const int length = int(title.size());
    QString shortened = title;
    for (int k = 0; k <= length; ++k)
    {
        shortened.replace(length - k, k, QStringLiteral("."));
        if (metrics.horizontalAdvance(shortened) / 2 < half - rightMargin)
            return shortened;
    }
    return title;
}

void CTitleWidget::PaintText(QPainter* painter, const QRect& rect)
{
    if (m_strTitle.isEmpty())
        return;
    painter->save();
    painter->setPen(m_textColor);
    const QFontMetrics metrics(font());
    const bool fits = metrics.horizontalAdvance(m_strTitle) <= rect.width() - m_marginLeft - m_marginRight;
    const Qt::Alignment flags(m_alignment);
    const bool elide = !fits && (flags & (Qt::AlignLeft | Qt::AlignHCenter));
    if (elide)
    {
        const QRect inner = rect.adjusted(m_marginLeft, m_marginTop, -m_marginRight, -m_marginBottom);
        const Qt::Alignment drawn = (flags & Qt::AlignLeft) ? flags : (flags | Qt::AlignLeft);
        painter->drawText(inner, int(drawn), metrics.elidedText(m_strTitle, Qt::ElideRight, inner.width()));
    }
    else if (flags & Qt::AlignHCenter)
    {
        painter->drawText(rect, int(flags), CentredTitle(m_strTitle, metrics, rect.width(), m_marginRight));
    }
    else
    {
        painter->drawText(rect, int(flags), m_strTitle);
    }
    painter->restore();
}
