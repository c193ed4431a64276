#include "ui/widgets/controls/IntervalSlider.h"

#include "ui/widgets/controls/IntervalLabel.h"
#include "ui/widgets/controls/SliderLevels.h"
#include "ui/widgets/controls/VideoSlider.h"

#include <QGridLayout>
#include <QVBoxLayout>

namespace
{
// Off (while paused) the slider is flat and dim, never the live look.
const char kSliderStyle[] =
    "QSlider::groove:horizontal{height:4px;margin:2px 0px;border-radius:2px;"
    "background:qlineargradient(x1:0,y1:0,x2:0,y2:1,stop:0 #5a5a5a,stop:0.5 #b4b4b4,stop:1 #5a5a5a);}"
    "QSlider::handle:horizontal{width:11px;margin:-1px;border-radius:5px;"
    "background:qlineargradient(x1:0,y1:0,x2:0,y2:1,stop:0 #ffffff,stop:1 #9a9a9a);}"
    "QSlider::groove:horizontal:disabled{background:#4a4a4a;}"
    "QSlider::handle:horizontal:disabled{background:#6a6a6a;}";
} // namespace

CIntervalSlider::CIntervalSlider(QWidget* parent)
    : QFrame(parent), m_pSlider(new CVideoSlider(this)), m_pLabel(new CIntervalLabel(this))
{
    setMaximumHeight(46);
    auto* grid = new QGridLayout(this);
    grid->setObjectName("pGridLayout");
    grid->setContentsMargins(0, 6, 0, 0);
    grid->setHorizontalSpacing(6);
    grid->setVerticalSpacing(8);
    auto* column = new QVBoxLayout;
    column->setObjectName("pVLayout");
    m_pSlider->setObjectName("m_pSlider");
    m_pSlider->setRange(0, 96);
    m_pSlider->setStyleSheet(kSliderStyle);
    m_pLabel->setObjectName("m_pLabel");
    m_pLabel->setStyleSheet("QLabel#m_pLabel{border:transparent;}");
    m_pLabel->SetTickLabel({"1/8x", "1/4x", "1/2x", "1x", "2x", "4x", "8x"});
    column->addWidget(m_pSlider);
    column->addWidget(m_pLabel);
    grid->addLayout(column, 0, 0);
    connect(m_pSlider, &CVideoSlider::SliderRelease, this, &CIntervalSlider::OnSliderReleased);
}

void CIntervalSlider::OnSliderReleased()
{
    const int minimum = m_pSlider->minimum();
    const int maximum = m_pSlider->maximum();
    const int count = m_pLabel->GetTickCount();
    const int step = qDizid::NearestSliderLevel(minimum, maximum, count, m_pSlider->value());
    m_pSlider->setValue(qDizid::SliderLevelValue(minimum, maximum, count, step));
    emit SetMultiple(step);
}

void CIntervalSlider::Reset()
{
    m_pSlider->setValue((m_pSlider->minimum() + m_pSlider->maximum()) / 2);
}
