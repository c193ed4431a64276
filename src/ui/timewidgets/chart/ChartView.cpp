#include "ui/timewidgets/chart/ChartView.h"

#include "ui/widgets/dialogs/buttons/DelayButton.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPixmap>

namespace
{
const char* const ZoomStyle =
    "QPushButton{border:none;} QPushButton{border-image: transparent;} "
    "QPushButton:hover{border-image:url(:/images/public/Timeslider/zoom_hover.png);} "
    "QPushButton:pressed{border-image:url(:/images/public/Timeslider/zoom_in.png);}"
    "QPushButton:disabled{color: rgb(128, 128, 128);}";
} // namespace

CChartView::CChartView(QWidget* parent)
    : CBufferedChart(parent),
      m_pMoveLeftBtn(MakeMoveButton("m_pMoveLeftBtn", QStringLiteral("move-left.png"))),
      m_pMoveRightBtn(MakeMoveButton("m_pMoveRightBtn", QStringLiteral("move-right.png"))),
      m_pZoomInBtn(MakeZoomButton("m_pZoomInBtn", QStringLiteral("zoomin.png"))),
      m_pZoomOutBtn(MakeZoomButton("m_pZoomOutBtn", QStringLiteral("zoomout.png")))
{
    m_pMoveLeftBtn->move(3, 19);
    connect(m_pZoomInBtn, &QPushButton::pressed, this, &CChartView::SignalZoomIn);
    connect(m_pZoomOutBtn, &QPushButton::pressed, this, &CChartView::SignalZoomOut);
    connect(m_pMoveRightBtn, &QPushButton::pressed, this, &CChartView::SignalMoveRight);
    connect(m_pMoveLeftBtn, &QPushButton::pressed, this, &CChartView::SignalMoveLeft);
    connect(m_pMoveLeftBtn, &CDelayButton::SignalDelayRelease, this, &CChartView::SignalDelayRelease);
    connect(m_pMoveRightBtn, &CDelayButton::SignalDelayRelease, this, &CChartView::SignalDelayRelease);

    const QPixmap background(QStringLiteral(":/images/public/Timeslider/timeslider_Background.png"));
    m_backgroundBrush =
        QBrush(background.scaled(background.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
}

CChartView::~CChartView() = default;

CDelayButton* CChartView::MakeMoveButton(const char* name, const QString& picture)
{
    auto* button = new CDelayButton(this);
    button->setAutoRepeat(true);
    button->setObjectName(QLatin1String(name));
    button->setFixedSize(19, 19);
    button->setStyleSheet(QStringLiteral("border-image: url(:/images/public/Timeslider/%1);").arg(picture));
    button->hide();
    return button;
}

CPushButton* CChartView::MakeZoomButton(const char* name, const QString& picture)
{
    auto* button = new CPushButton(this);
    button->setAutoRepeat(true);
    button->setIconSize(QSize(32, 26));
    button->setFixedSize(32, 26);
    button->setObjectName(QLatin1String(name));
    button->setIcon(QIcon(QStringLiteral(":/images/public/Timeslider/") + picture));
    button->setStyleSheet(QLatin1String(ZoomStyle));
    button->hide();
    return button;
}

void CChartView::SetButtonsVisible(bool visible)
{
    for (QWidget* button : {static_cast<QWidget*>(m_pMoveLeftBtn), static_cast<QWidget*>(m_pMoveRightBtn),
                            static_cast<QWidget*>(m_pZoomInBtn), static_cast<QWidget*>(m_pZoomOutBtn)})
        button->setVisible(visible);
}

void CChartView::ShowMaxsize()
{
    m_nLeftMargin = LeftMargin;
    m_nRightMargin = LargeRightMargin;
    SetButtonsVisible(true);
}

void CChartView::ShowNormalSize()
{
    m_nLeftMargin = LeftMargin;
    m_nRightMargin = NormalRightMargin;
    SetButtonsVisible(false);
}

QRect CChartView::PlotRectFor(const QSize& size) const
{
    return QRect(m_nLeftMargin, 0, size.width() - m_nLeftMargin - m_nRightMargin, size.height());
}

void CChartView::DrawBackground(QPainter* painter)
{
    painter->save();
    painter->setPen(Qt::NoPen);
    painter->setBrush(m_backgroundBrush);
    painter->drawRect(QRect(0, 0, width(), height()));
    painter->restore();
}

void CChartView::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.drawPixmap(0, 0, BackBuffer());
    painter.save();
    QFont nameFont;
    nameFont.setPointSize(14);
    painter.setFont(nameFont);
    painter.setPen(Qt::white); // readable on the dark bar whatever the palette
    painter.drawText(QPoint(m_nLeftMargin, 16), ShownCameraName(QFontMetrics(nameFont)));
    painter.restore();
    painter.setPen(QPen(QBrush(Qt::yellow), 1.0, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
    const int cursor = CursorColumn();
    painter.drawLine(cursor, 0, cursor, PlotHeight());
    PaintMidText(painter, Qt::white);
}

QString CChartView::ShownCameraName(const QFontMetrics& metrics) const
{
    // A long name ends in an ellipsis before the play time instead of running under it.
    constexpr int Gap = 8;
    const int room = MidTextRect().left() - Gap - m_nLeftMargin;
    return metrics.elidedText(m_strCameraName, Qt::ElideRight, qMax(0, room));
}

void CChartView::resizeEvent(QResizeEvent*)
{
    const int w = width();
    m_pMoveRightBtn->move(w + 2 - m_nRightMargin, 19);
    m_pZoomOutBtn->move(m_pMoveRightBtn->x() + m_pMoveRightBtn->width() + 3, 17);
    m_pZoomInBtn->move(m_pZoomOutBtn->x() + m_pZoomOutBtn->width() + 3, 17);
    RepaintPixmap();
}
