#include "ui/timewidgets/chart/MultiChartView.h"

#include "ui/widgets/dialogs/buttons/DelayButton.h"

#include <QPainter>
#include <QScrollBar>

namespace
{
constexpr int HeaderRows = 26;
} // namespace

template <class Button>
Button* CMultiChartView::MakeButton(const QString& picture)
{
    auto* button = new Button(this);
    button->setFixedSize(19, 19);
    button->setIcon(QIcon(QStringLiteral(":/images/public/Timeslider/") + picture));
    button->setAutoRepeat(true);
    return button;
}

CMultiChartView::CMultiChartView(QWidget* parent)
    : CBufferedChart(parent), m_pMoveLeftBtn(MakeButton<CDelayButton>(QStringLiteral("MultiMoveLeft.png"))),
      m_pMoveRightBtn(MakeButton<CDelayButton>(QStringLiteral("MultiMoveRight.png"))),
      m_pZoomInBtn(MakeButton<CPushButton>(QStringLiteral("MultiZoomin.png"))),
      m_pZoomOutBtn(MakeButton<CPushButton>(QStringLiteral("MultiZoomout.png"))),
      m_pScrollBar(new QScrollBar(Qt::Vertical, this))
{
    m_pScrollBar->setSingleStep(RowPitch);
    m_pScrollBar->hide();
    connect(m_pZoomInBtn, &QPushButton::pressed, this, &CMultiChartView::SignalZoomIn);
    connect(m_pZoomOutBtn, &QPushButton::pressed, this, &CMultiChartView::SignalZoomOut);
    connect(m_pMoveRightBtn, &QPushButton::pressed, this, &CMultiChartView::SignalMoveRight);
    connect(m_pMoveLeftBtn, &QPushButton::pressed, this, &CMultiChartView::SignalMoveLeft);
    // A click ends the stepping at once, and again after the delayed release.
    for (CDelayButton* button : {m_pMoveLeftBtn, m_pMoveRightBtn})
    {
        connect(button, &QPushButton::clicked, this, &CMultiChartView::SignalDelayRelease);
        connect(button, &CDelayButton::SignalDelayRelease, this, &CMultiChartView::SignalDelayRelease);
    }
    connect(m_pScrollBar, &QScrollBar::valueChanged, this, &CMultiChartView::OnSlotValueChanged);
    m_pMoveLeftBtn->move(77, 4);
}

CMultiChartView::~CMultiChartView() = default;

QRect CMultiChartView::PlotRectFor(const QSize& size) const
{
    return QRect(QPoint(PlotLeft, 0), QPoint(size.width() - 102, size.height() - 1));
}

void CMultiChartView::SetChartCount(int count)
{
    m_nChartCount = count;
    m_pScrollBar->setValue(0);
    if (count < 5)
    {
        m_pScrollBar->hide();
        return;
    }
    m_pScrollBar->setRange(0, count * RowPitch - 96);
    m_pScrollBar->show();
}

void CMultiChartView::OnSlotValueChanged(int value)
{
    VerticalAxis().SetMinMax(value, value + VisibleUnits);
    RepaintPixmap();
}

void CMultiChartView::DrawBackground(QPainter* painter)
{
    painter->save();
    painter->setPen(Qt::NoPen);
    painter->setBrush(QColor(31, 29, 30));
    painter->drawRect(rect());
    painter->restore();
}

void CMultiChartView::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.drawPixmap(0, 0, BackBuffer());
    // The play cursor under the play time, as on the single-camera timeline, through every row.
    painter.setPen(QPen(QBrush(Qt::yellow), 1.0, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
    const int cursor = CursorColumn();
    painter.drawLine(cursor, CursorTop, cursor, PlotRect().bottom());
    PaintMidText(painter, QColor(213, 59, 57));
}

void CMultiChartView::resizeEvent(QResizeEvent*)
{
    const int w = width();
    m_pMoveRightBtn->move(w - 86, 4);
    m_pZoomOutBtn->move(w - 61, 4);
    m_pZoomInBtn->move(w - 36, 4);
    m_pScrollBar->setGeometry(QRect(QPoint(w - 13, 28), QPoint(w - 1, height() - 1)));
    m_pScrollBar->setVisible(m_nChartCount * RowPitch + HeaderRows > height());
    RepaintPixmap();
}
