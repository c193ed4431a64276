#include "ui/MainView/CyclePreviewParams.h"

#include "ui/MainView/PopupCloser.h"
#include "ui_CyclePreviewParams.h"

#include <QEvent>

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
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
    hide();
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
    if (event->type() == QEvent::ActivationChange)
    {
        qDizid::HidePopupOnDeactivation(this);
        return true;
    }
    return QFrame::event(event);
}
