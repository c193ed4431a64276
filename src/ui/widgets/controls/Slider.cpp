#include "ui/widgets/controls/Slider.h"

#include "ui/widgets/controls/SliderLevels.h"
#include "ui/widgets/dialogs/tooltip/ToolTip.h"

#include <QCursor>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionSlider>

namespace
{
const QColor kTickTextColour(119, 119, 119);
const QSize kTickBox(15, 8);
} // namespace

CSlider::CSlider(QWidget* parent) : CSlider(Qt::Vertical, parent) {}

CSlider::CSlider(Qt::Orientation orientation, QWidget* parent) : QSlider(orientation, parent)
{
    InitSlider();
}

void CSlider::InitSlider()
{
    m_nPressedControl = QStyle::SC_None;
    m_nClickOffset = 0;
    m_bShowTicks = false;
    m_bShowToolTip = false;
    m_nPressValue = -1;
}

void CSlider::SetTickStrings(const QStringList& strings)
{
    m_tickStrings = strings;
    setTickPosition(QSlider::TicksBelow); // TicksRight for a vertical slider: the same value
    update();
}

void CSlider::SetShowTicks(bool show)
{
    m_bShowTicks = show;
    update();
}

void CSlider::SetShowToolTip(bool show)
{
    m_bShowToolTip = show;
}

int CSlider::GetValueByLevel(int level) const
{
    return qDizid::SliderLevelValue(minimum(), maximum(), static_cast<int>(m_tickStrings.size()), level);
}

int CSlider::NearLevel(int value) const
{
    return qDizid::NearestSliderLevel(minimum(), maximum(), static_cast<int>(m_tickStrings.size()), value);
}

int CSlider::GetNearValue(int value) const
{
    // Without levels there is nothing to snap to.
    return HasLevels() ? GetValueByLevel(NearLevel(value)) : value;
}

int CSlider::GetLevelByValue(int value) const
{
    for (int i = 0; i < m_tickStrings.size(); ++i)
        if (GetValueByLevel(i) == value)
            return i;
    return -1;
}

int CSlider::GetPick(const QPoint& point) const
{
    return orientation() == Qt::Horizontal ? point.x() : point.y();
}

QRect CSlider::SubControlRect(int subControl) const
{
    QStyleOptionSlider option;
    initStyleOption(&option);
    return style()->subControlRect(QStyle::CC_Slider, &option, static_cast<QStyle::SubControl>(subControl),
                                   this);
}

int CSlider::PixelPosToRangeValue(int pixel) const
{
    QStyleOptionSlider option;
    initStyleOption(&option);
    const QRect groove = SubControlRect(QStyle::SC_SliderGroove);
    const QRect handle = SubControlRect(QStyle::SC_SliderHandle);
    const bool horizontal = orientation() == Qt::Horizontal;
    const int length = horizontal ? handle.width() : handle.height();
    const int start = horizontal ? groove.x() : groove.y();
    const int end = (horizontal ? groove.right() : groove.bottom()) - length + 1;
    return QStyle::sliderValueFromPosition(minimum(), maximum(), pixel - start, end - start,
                                           option.upsideDown);
}

void CSlider::OnSetLevel(int level)
{
    if (!HasLevels())
        return;
    const int target = GetNearValue(GetValueByLevel(level));
    if (value() == target)
        return;
    emit SignalLevelChanged(level);
    setSliderPosition(target);
}

QString CSlider::TipText(int value) const
{
    return HasLevels() ? m_tickStrings.at(NearLevel(value)) : QString::number(value);
}

void CSlider::ShowTip(const QPoint& globalPos, const QString& text)
{
    if (m_bShowToolTip)
        CToolTip::showText(globalPos, text, this);
}

void CSlider::mousePressEvent(QMouseEvent* event)
{
    const bool otherButtons = (event->buttons() ^ event->button()) != Qt::NoButton;
    const int pageButtons = style()->styleHint(QStyle::SH_Slider_PageSetButtons);
    if (minimum() == maximum() || otherButtons || !(pageButtons & event->button()))
    {
        event->ignore();
        return;
    }
    m_nPressValue = value();
    QStyleOptionSlider option;
    initStyleOption(&option);
    const QPoint pos = event->position().toPoint();
    m_nPressedControl = style()->hitTestComplexControl(QStyle::CC_Slider, &option, pos, this);
    if (m_nPressedControl == QStyle::SC_SliderGroove)
        PressGroove(pos, event->globalPosition().toPoint());
    else if (m_nPressedControl == QStyle::SC_SliderHandle)
        PressHandle(pos);
    event->accept();
}

void CSlider::PressGroove(const QPoint& pos, const QPoint& globalPos)
{
    int target = ValueUnder(pos, false);
    QString text;
    if (!HasLevels())
    {
        text = QString::number(target);
    }
    else
    {
        const int level = NearLevel(target);
        target = GetValueByLevel(level);
        if (target != value())
        {
            emit SignalLevelChanged(level);
            text = m_tickStrings.at(level);
        }
    }
    setSliderPosition(target);
    ShowTip(globalPos, text); // an empty text hides a tip still shown
}

int CSlider::ValueUnder(const QPoint& pos, bool draggingHandle) const
{
    if (draggingHandle)
        return PixelPosToRangeValue(GetPick(pos) - m_nClickOffset);
    // Elsewhere the point is taken at the handle's centre.
    const QRect handle = SubControlRect(QStyle::SC_SliderHandle);
    const int halfHandle = (orientation() == Qt::Horizontal ? handle.width() : handle.height()) / 2;
    return PixelPosToRangeValue(GetPick(pos) - halfHandle);
}

void CSlider::PressHandle(const QPoint& pos)
{
    setRepeatAction(QAbstractSlider::SliderNoAction, 500, 50);
    const QRect handle = SubControlRect(QStyle::SC_SliderHandle);
    m_nClickOffset = GetPick(pos - handle.topLeft());
    update(handle);
    setSliderDown(true);
}

void CSlider::mouseMoveEvent(QMouseEvent* event)
{
    if (m_nPressedControl != QStyle::SC_SliderHandle)
    {
        event->ignore();
        return;
    }
    event->accept();
    const int position = ValueUnder(event->position().toPoint(), true);
    setSliderPosition(position);
    if (m_bShowToolTip)
    {
        CToolTip::HideTipImmediately();
        ShowTip(event->globalPosition().toPoint(), TipText(position));
    }
}

void CSlider::mouseReleaseEvent(QMouseEvent* event)
{
    if (value() != m_nPressValue)
        emit SignalSliderChangedReleased(value());
    if (m_nPressedControl == QStyle::SC_None || event->buttons() != Qt::NoButton)
    {
        event->ignore();
        m_nPressValue = -1;
        return;
    }
    event->accept();
    const int pressed = m_nPressedControl;
    m_nPressedControl = QStyle::SC_None;
    const int atRelease = ValueUnder(event->position().toPoint(), pressed == QStyle::SC_SliderHandle);
    if (pressed == QStyle::SC_SliderHandle)
    {
        setSliderDown(false);
        if (HasLevels())
        {
            const int level = NearLevel(atRelease);
            const int snapped = GetValueByLevel(level);
            if (snapped != m_nPressValue)
                emit SignalLevelChanged(level);
            setSliderPosition(snapped);
        }
    }
    ShowTip(event->globalPosition().toPoint(), TipText(atRelease));
    update(SubControlRect(pressed));
    m_nPressValue = -1;
}

void CSlider::enterEvent(QEnterEvent* event)
{
    QSlider::enterEvent(event);
    const QPoint cursor = QCursor::pos();
    ShowTip(cursor, TipText(PixelPosToRangeValue(GetPick(mapFromGlobal(cursor)))));
}

void CSlider::PaintTickStrings(QPainter& painter) const
{
    const int n = static_cast<int>(m_tickStrings.size());
    const QRect groove = SubControlRect(QStyle::SC_SliderGroove);
    painter.save();
    painter.setPen(kTickTextColour);
    for (int i = 0; i < n; ++i)
    {
        const QString& text = m_tickStrings.at(i);
        QRect box;
        if (orientation() == Qt::Horizontal)
        {
            const int step = groove.width() / (n - 1);
            box = painter.boundingRect(QRect(QPoint(groove.left() + i * step, groove.bottom()), kTickBox),
                                       Qt::AlignLeft, text);
            if (i == 0)
                box.translate(2, 0);
            else if (i == n - 1)
                box.moveRight(groove.right() - 4);
            else
                box.moveLeft(groove.left() + i * step - 1 - box.width() / 2);
        }
        else
        {
            const int step = groove.height() / (n - 1);
            box = painter.boundingRect(QRect(QPoint(groove.right(), groove.bottom() - i * step), kTickBox),
                                       Qt::AlignLeft, text);
            if (i == 0)
                box.moveBottom(groove.bottom());
            else if (i != n - 1)
                box.moveLeft(groove.right() - box.width() / 2);
        }
        painter.drawText(box, Qt::AlignLeft, text);
    }
    painter.restore();
}

void CSlider::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    if (HasLevels() && m_bShowTicks)
        PaintTickStrings(painter);
    QStyleOptionSlider option;
    initStyleOption(&option);
    option.subControls = QStyle::SC_SliderGroove | QStyle::SC_SliderHandle;
    if (m_nPressedControl != QStyle::SC_None)
    {
        option.activeSubControls = static_cast<QStyle::SubControl>(m_nPressedControl);
        option.state |= QStyle::State_Sunken;
    }
    style()->drawComplexControl(QStyle::CC_Slider, &option, &painter, this);
}
