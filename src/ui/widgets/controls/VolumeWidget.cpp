#include "ui/widgets/controls/VolumeWidget.h"

#include "ui/widgets/controls/VolumeButton.h"
#include "ui_VolumeWidgetUi.h"

#include <QMouseEvent>

CVolumeWidget::CVolumeWidget(QWidget* parent)
    : QFrame(parent, Qt::Popup | Qt::FramelessWindowHint), m_pUi(std::make_unique<DizidUiForMac::Ui_CVolumeWidgetUi>())
{
    m_pUi->setupUi(this);
    setFixedSize(27, 128);
    if (parent)
    {
        setFont(parent->font());
        setPalette(parent->palette());
    }
    if (auto* button = qobject_cast<CVolumeButton*>(parent))
    {
        connect(m_pUi->m_pVolumeSlider, &QSlider::valueChanged, button,
                &CVolumeButton::SignalVolumeValueChanged);
        connect(m_pUi->m_pVolumnBtn, &QToolButton::clicked, button, &CVolumeButton::OnVolumnBtnClicked);
    }
}

CVolumeWidget::~CVolumeWidget() = default;

void CVolumeWidget::SetIcon(const QIcon& icon)
{
    m_pUi->m_pVolumnBtn->setIcon(icon);
}

void CVolumeWidget::SetVolumeSliderEnable(bool enable)
{
    m_pUi->m_pVolumeSlider->setEnabled(enable);
}

void CVolumeWidget::SetVolumeValue(int value)
{
    m_pUi->m_pVolumeSlider->setValue(value);
}

int CVolumeWidget::GetVolumeValue() const
{
    return m_pUi->m_pVolumeSlider->value();
}

QSlider* CVolumeWidget::VolumeSlider() const
{
    return m_pUi->m_pVolumeSlider;
}

QToolButton* CVolumeWidget::SoundButton() const
{
    return m_pUi->m_pVolumnBtn;
}

void CVolumeWidget::mousePressEvent(QMouseEvent* event)
{
    // A press on the volume button closes the pop-up and must not reach the
    // button, or it would open the pop-up again at once.
    if (QWidget* button = parentWidget())
    {
        const QPoint onButton = button->mapFromGlobal(event->globalPosition().toPoint());
        if (button->rect().contains(onButton))
            setAttribute(Qt::WA_NoMouseReplay);
    }
    QFrame::mousePressEvent(event);
}
