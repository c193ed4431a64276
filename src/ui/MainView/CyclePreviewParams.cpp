#include "ui/MainView/CyclePreviewParams.h"

#include "ui/MainView/PopupCloser.h"
#include "ui_CyclePreviewParams.h"

#include <QEvent>
#include <QLabel>
#include <QSlider>
#include <QStyle>
#include <QStyleOptionSlider>

namespace
{
const unsigned int s_dwell[] = {20, 40, 60, 180, 300};
}

CCyclePreviewParams::CCyclePreviewParams(QWidget* parent)
    : QFrame(parent), m_pForm(new DizidUiForMac::Ui_CyclePreviewCtrl)
{
    m_pForm->setupUi(this);
    m_pForm->m_pRadioMore->setChecked(true);
    m_pForm->m_pSliderTime->setValue(0);
    m_pForm->label_7->setVisible(false);
    AlignDwellLabels();
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
    hide();
}

// Each dwell label stands over its slider position: labels of one width spread over the row,
// and the slider inset so that its handle's centre at either end lies under the outer labels'.
void CCyclePreviewParams::AlignDwellLabels()
{
    DizidUiForMac::Ui_CyclePreviewCtrl& form = *m_pForm;
    const QList<QLabel*> labels = {form.label_2, form.label_3, form.label_4, form.label_5, form.label_6};
    int width = 0;
    for (const QLabel* label : labels)
        width = qMax(width, label->fontMetrics().horizontalAdvance(label->text()) + 4);
    for (QLabel* label : labels)
        label->setFixedWidth(width);
    QSlider* slider = form.m_pSliderTime;
    QStyleOptionSlider option;
    option.initFrom(slider);
    option.orientation = Qt::Horizontal;
    const int handle =
        slider->style()->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderHandle, slider).width();
    const int inset = qMax(0, (width - handle) / 2);
    form.horizontalLayout_2->setContentsMargins(inset, 0, inset, 0);
}

CCyclePreviewParams::~CCyclePreviewParams()
{
    delete m_pForm;
}

void CCyclePreviewParams::SetCycleType(bool multiWindow)
{
    (multiWindow ? m_pForm->m_pRadioMore : m_pForm->m_pRadioSingle)->setChecked(true);
}

void CCyclePreviewParams::SetCycleTime(unsigned int seconds)
{
    int position = 0;
    for (int i = 4; i > 0; --i)
    {
        if (seconds >= s_dwell[i])
        {
            position = i;
            break;
        }
    }
    m_pForm->m_pSliderTime->setValue(position);
}

unsigned int CCyclePreviewParams::GetCycleTime() const
{
    const int position = m_pForm->m_pSliderTime->value();
    return position > 4 ? 300 : s_dwell[position < 0 ? 0 : position];
}

bool CCyclePreviewParams::IsMultiWindowCycle() const
{
    return m_pForm->m_pRadioMore->isChecked();
}

void CCyclePreviewParams::SetEnableConfig(bool enable)
{
    m_pForm->m_pRadioSingle->setEnabled(enable);
    m_pForm->m_pRadioMore->setEnabled(enable);
    m_pForm->m_pSliderTime->setEnabled(enable);
    // Only a running cycle's settings are locked, and only then is that said.
    m_pForm->label_7->setVisible(!enable);
}

bool CCyclePreviewParams::event(QEvent* event)
{
    if (event->type() == QEvent::Show)
        AlignDwellLabels(); // the slider's handle as its style sheet draws it

    if (event->type() == QEvent::ActivationChange)
    {
        qDizid::HidePopupOnDeactivation(this);
        return true;
    }
    return QFrame::event(event);
}
