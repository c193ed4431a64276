#include "ui/widgets/dialogs/style/DizidStyle.h"

#include "ui/widgets/base/Helper.h"

#include <QFile>
#include <QPainter>
#include <QStyleFactory>
#include <QStyleOption>

namespace
{

const char* const kProgressDir = ":images/public/ProgressBar/";
const char* const kSliderDir = ":/images/public/Slider/";

QPixmap ProgressPicture(const char* name)
{
    return qDizid::QStringCovertPixmap(QString::fromLatin1(kProgressDir) + QString::fromLatin1(name));
}

QPixmap SliderPicture(const char* name)
{
    return qDizid::QStringCovertPixmap(QString::fromLatin1(kSliderDir) + QString::fromLatin1(name));
}

} // namespace

CDizidStyle::CDizidStyle() : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion"))) {}

void CDizidStyle::polish(QPalette& palette)
{
    QProxyStyle::polish(palette);
    // Selected items are drawn on a pale picture, not on the dark highlight: their text stays
    // dark so that it reads.
    for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        palette.setColor(group, QPalette::HighlightedText, palette.color(group, QPalette::Text));
}

void CDizidStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                                const QWidget* widget) const
{
    if (element == PE_FrameFocusRect)
        return;
    if (element == PE_IndicatorHeaderArrow)
    {
        // The header view marks a descending order "up"; the arrow points the way the values run,
        // down over the largest-first rows the lists open with.
        if (const auto* header = qstyleoption_cast<const QStyleOptionHeader*>(option))
        {
            QStyleOptionHeader flipped(*header);
            if (header->sortIndicator == QStyleOptionHeader::SortUp)
                flipped.sortIndicator = QStyleOptionHeader::SortDown;
            else if (header->sortIndicator == QStyleOptionHeader::SortDown)
                flipped.sortIndicator = QStyleOptionHeader::SortUp;
            QProxyStyle::drawPrimitive(element, &flipped, painter, widget);
            return;
        }
    }
    if (element == PE_PanelItemViewItem)
    {
        const auto* item = qstyleoption_cast<const QStyleOptionViewItem*>(option);
        if (item == nullptr || !(item->state & State_Selected))
            return;
        const QRect icon = subElementRect(SE_ItemViewItemDecoration, item, widget);
        // An item showing no icon has nothing to carry the picture: the item itself shows the
        // selection, as a selected tree item does.
        if (icon.isEmpty())
            painter->drawPixmap(item->rect,
                                QPixmap(QStringLiteral(":images/public/TreeView/ViewMidItem.png")));
        else
            painter->drawPixmap(icon, QPixmap(QStringLiteral(":images/ControlPanel/ListView-hover.png")));
        return;
    }
    QProxyStyle::drawPrimitive(element, option, painter, widget);
}

void CDizidStyle::drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                              const QWidget* widget) const
{
    switch (element)
    {
    case CE_ShapedFrame:
        if (const auto* frame = qstyleoption_cast<const QStyleOptionFrame*>(option))
        {
            QStyleOptionFrame copy(*frame);
            if (copy.frameShape == QFrame::StyledPanel)
            {
                copy.frameShape = QFrame::NoFrame;
                copy.lineWidth = 0;
            }
            QProxyStyle::drawControl(element, &copy, painter, widget);
        }
        return;
    case CE_ProgressBarGroove:
        DrawPictureProgressBar(option, painter, widget);
        return;
    case CE_ProgressBarContents:
        return;
    default:
        QProxyStyle::drawControl(element, option, painter, widget);
    }
}

int CDizidStyle::ProgressFillLength(int available, int minimum, int maximum, int progress)
{
    if (maximum <= minimum || progress <= minimum)
        return 0;
    return int(qint64(available) * (qint64(progress) - minimum) / (qint64(maximum) - minimum));
}

void CDizidStyle::DrawPictureProgressBar(const QStyleOption* option, QPainter* painter,
                                         const QWidget* widget) const
{
    const auto* bar = qstyleoption_cast<const QStyleOptionProgressBar*>(option);
    if (bar == nullptr)
        return;
    const QPixmap left = ProgressPicture("ProgressBarLeft.png");
    const QPixmap middle = ProgressPicture("ProgressBar.png");
    const QPixmap right = ProgressPicture("ProgressBarRight.png");
    const int x0 = bar->rect.left(), y0 = bar->rect.top(), w = bar->rect.width();

    painter->drawPixmap(x0, y0, left);
    painter->drawPixmap(QRect(x0 + left.width(), y0, w - left.width() - right.width(), middle.height()),
                        middle);
    painter->drawPixmap(x0 + w - right.width(), y0, right);

    if (pixelMetric(PM_ProgressBarChunkWidth, option, widget) == 0)
        return;
    const QPixmap leftChunk = ProgressPicture("ProgressBarLeftChunk.png");
    const int available = w - leftChunk.width() - right.width();
    const int fill = ProgressFillLength(available, bar->minimum, bar->maximum, bar->progress);
    if (fill <= 0)
        return;
    painter->drawPixmap(x0, y0, leftChunk);
    painter->drawPixmap(QRect(x0 + left.width(), y0, fill, middle.height()),
                        ProgressPicture("ProgressBarChunk.png"));
    if (bar->progress == bar->maximum)
        painter->drawPixmap(leftChunk.width() + available, y0, ProgressPicture("ProgressBarRightChunk.png"));
}

void CDizidStyle::drawComplexControl(ComplexControl control, const QStyleOptionComplex* option,
                                     QPainter* painter, const QWidget* widget) const
{
    if (control == CC_Slider)
    {
        const auto* slider = qstyleoption_cast<const QStyleOptionSlider*>(option);
        if (slider == nullptr)
            return;
        if (slider->orientation == Qt::Horizontal)
        {
            DrawPictureSlider(option, painter, widget);
            return;
        }
    }
    QProxyStyle::drawComplexControl(control, option, painter, widget);
}

void CDizidStyle::DrawPictureSlider(const QStyleOptionComplex* option, QPainter* painter,
                                    const QWidget* widget) const
{
    const QRect groove = subControlRect(CC_Slider, option, SC_SliderGroove, widget);
    const QRect handle = subControlRect(CC_Slider, option, SC_SliderHandle, widget);
    // A disabled slider wears its pictures grey and faint, as a disabled key's icon.
    const bool enabled = option->state & State_Enabled;
    const auto picture = [this, option, enabled](const char* name)
    {
        const QPixmap live = SliderPicture(name);
        return enabled ? live : generatedIconPixmap(QIcon::Disabled, live, option);
    };
    if ((option->subControls & SC_SliderGroove) && groove.isValid())
    {
        painter->drawPixmap(QRect(groove.left() + 3, groove.top(), groove.width() - 6, groove.height()),
                            picture("RightSlider.png"));
        painter->drawPixmap(QRect(groove.left() + 3, groove.top(), handle.left(), groove.height()),
                            picture("LeftSlider.png"));
    }
    if ((option->subControls & SC_SliderHandle) && handle.isValid())
        painter->drawPixmap(handle.topLeft(), picture("RadiobtnOff.png"));
    if (option->subControls & SC_SliderTickmarks)
        DrawSliderTicks(option, painter, widget);
}

void CDizidStyle::DrawSliderTicks(const QStyleOptionComplex* option, QPainter* painter,
                                  const QWidget* widget) const
{
    const auto* slider = qstyleoption_cast<const QStyleOptionSlider*>(option);
    const int offset = pixelMetric(PM_SliderTickmarkOffset, slider, widget);
    const int thickness = pixelMetric(PM_SliderControlThickness, slider, widget);
    const int length = pixelMetric(PM_SliderLength, slider, widget);
    const int space = pixelMetric(PM_SliderSpaceAvailable, slider, widget);
    int interval = slider->tickInterval;
    if (interval <= 0)
    {
        interval = slider->singleStep;
        if (QStyle::sliderPositionFromValue(slider->minimum, slider->maximum, interval, space) -
                QStyle::sliderPositionFromValue(slider->minimum, slider->maximum, 0, space) <=
            2)
            interval = slider->pageStep;
    }
    if (interval == 0)
        interval = 1;

    painter->save();
    painter->translate(slider->rect.topLeft());
    painter->setPen(slider->palette.color(QPalette::WindowText));
    for (qint64 v = slider->minimum; v <= qint64(slider->maximum) + 1; v += interval)
    {
        int p = QStyle::sliderPositionFromValue(slider->minimum + 1, slider->maximum,
                                                int(qMin<qint64>(v, slider->maximum)), space);
        if (p != 0)
        {
            p += length / 2;
            if (slider->tickPosition & QSlider::TicksAbove)
                painter->drawLine(p, 10, p, offset);
            if (slider->tickPosition & QSlider::TicksBelow)
                painter->drawLine(p, offset + thickness - 4, p, offset + thickness + 1);
        }
        if (interval == 1 && v == qint64(slider->maximum) + 1)
            break;
    }
    painter->restore();
}

QRect CDizidStyle::subControlRect(ComplexControl control, const QStyleOptionComplex* option,
                                  SubControl subControl, const QWidget* widget) const
{
    const auto* slider = qstyleoption_cast<const QStyleOptionSlider*>(option);
    if (control != CC_Slider || slider == nullptr || slider->orientation != Qt::Horizontal)
        return QProxyStyle::subControlRect(control, option, subControl, widget);

    QRect rect = QCommonStyle::subControlRect(control, option, subControl, widget);
    const int half = slider->rect.top() + slider->rect.height() / 2;
    if (subControl == SC_SliderGroove)
        rect.setRect(rect.x(), half - 2, rect.width(), 4);
    else if (subControl == SC_SliderHandle)
        rect.setRect(rect.x(), half - 4, rect.width(), 10);
    return rect;
}

int CDizidStyle::pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const
{
    switch (metric)
    {
    case PM_SliderLength:
        return 13;
    case PM_MenuButtonIndicator:
        return 0;
    default:
        return QProxyStyle::pixelMetric(metric, option, widget);
    }
}

QSize CDizidStyle::sizeFromContents(ContentsType type, const QStyleOption* option, const QSize& size,
                                    const QWidget* widget) const
{
    QSize base = QProxyStyle::sizeFromContents(type, option, size, widget);
    if (type == CT_Slider)
        base.setHeight(10);
    else if (type == CT_RadioButton)
        base.rwidth() += 20;
    return base;
}

QPixmap CDizidStyle::generatedIconPixmap(QIcon::Mode mode, const QPixmap& pixmap,
                                         const QStyleOption* option) const
{
    if (mode != QIcon::Disabled || pixmap.isNull())
        return QProxyStyle::generatedIconPixmap(mode, pixmap, option);
    QImage image = pixmap.toImage().convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < image.height(); ++y)
    {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x)
        {
            const int grey = qGray(line[x]);
            line[x] = qRgba(grey, grey, grey, qAlpha(line[x]) * 2 / 5);
        }
    }
    QPixmap faded = QPixmap::fromImage(image);
    faded.setDevicePixelRatio(pixmap.devicePixelRatio());
    return faded;
}

QString DizidStyleSheet()
{
    QFile file(QStringLiteral(":/qss/Dizid.qss"));
    QString sheet;
    if (file.open(QIODevice::ReadOnly))
        sheet = QString::fromLatin1(file.readAll());
    return sheet + QStringLiteral("CPushButton \n{ \noutline:none;\n}");
}
