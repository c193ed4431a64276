#include "ui/videowindows/PlayTitleStrip.h"

#include <QFontMetrics>
#include <QLabel>

#include <algorithm>

namespace qDizid
{
void PlaceTitleStrip(QLabel* title, QLabel* clock, int width, int border, int top, int height)
{
    constexpr int kMinClockWidth = 125;
    clock->ensurePolished();
    const int needed = clock->fontMetrics().horizontalAdvance(QStringLiteral("0000-00-00 00:00:00")) + 6;
    const int clockWidth = clock->text().isEmpty()
                               ? 0
                               : std::min(std::max(kMinClockWidth, needed), std::max(0, width - 2 * border));
    clock->setVisible(clockWidth > 0);
    const int clockLeft = width - border - clockWidth;
    clock->setGeometry(clockLeft, top, clockWidth, height);
    title->setGeometry(border, top, std::max(0, clockLeft - border), height);
}

bool ShowStripClock(QLabel* clock, const QString& text)
{
    const bool relayout = clock->text().isEmpty() != text.isEmpty();
    clock->setText(text);
    return relayout;
}

void ShowStripTitle(QLabel* title, const QString& text, const QString& keep)
{
    const int room = std::max(0, title->contentsRect().width() - 4);
    const QFontMetrics metrics = title->fontMetrics();
    QString shown = metrics.elidedText(text, Qt::ElideRight, room);
    if (shown != text && !keep.isEmpty() && text.endsWith(keep))
    {
        const QString head = metrics.elidedText(text.chopped(keep.size()), Qt::ElideRight,
                                                std::max(0, room - metrics.horizontalAdvance(keep)));
        if (!head.isEmpty() && metrics.horizontalAdvance(head + keep) <= room)
            shown = head + keep;
    }
    title->setText(shown);
    title->setToolTip(shown == text ? QString() : text);
}
} // namespace qDizid
