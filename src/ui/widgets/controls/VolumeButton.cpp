#include "ui/widgets/controls/VolumeButton.h"

#include "module/Audio/SoundControler.h"
#include "ui/widgets/base/Helper.h"
#include "ui/widgets/controls/VolumeWidget.h"

#include <QScreen>
#include <QSignalBlocker>

CVolumeButton::CVolumeButton(QWidget* parent) : QToolButton(parent), m_pPopup(nullptr)
{
    // Built after the button exists as a CVolumeButton, so the pop-up connects to it.
    m_pPopup = new CVolumeWidget(this);
    m_pPopup->hide();
}

void CVolumeButton::setIcon(const QIcon& icon)
{
    QToolButton::setIcon(icon);
    m_pPopup->SetIcon(icon);
}

void CVolumeButton::SetPopupIcon(const QIcon& icon)
{
    m_pPopup->SetIcon(icon);
}

void CVolumeButton::SetVolumeValue(int value)
{
    const QSignalBlocker blocker(this);
    m_pPopup->SetVolumeValue(value);
}

int CVolumeButton::GetVolumeValue() const
{
    return m_pPopup->GetVolumeValue();
}

void CVolumeButton::SetVoiceOpened(bool opened)
{
    m_bVoiceOpened = opened;
    m_pPopup->SetVolumeSliderEnable(opened);
}

void CVolumeButton::OnVolumnBtnClicked()
{
    emit SignalVoiceOpened(!m_bVoiceOpened);
}

void CVolumeButton::mousePressEvent(QMouseEvent* event)
{
    QToolButton::mousePressEvent(event);
    ShowVolumeWidget();
}

void CVolumeButton::hideEvent(QHideEvent* event)
{
    m_pPopup->hide();
    QToolButton::hideEvent(event);
}

QPoint CVolumeButton::PopupPosition() const
{
    const QPoint above((width() - m_pPopup->width()) / 2, -m_pPopup->height());
    QPoint position = qDizid::GetAvailablePoint(mapToGlobal(above));
    const QScreen* home = screen();
    if (!home)
        return position;
    const QRect area = home->availableGeometry();
    position.setX(qMin(position.x(), area.left() + area.width() - 1 - m_pPopup->width()));
    position.setY(qMin(position.y(), area.top() + area.height() - 1 - m_pPopup->height()));
    return position;
}

void CVolumeButton::ShowVolumeWidget()
{
    SetVolumeValue(Dizid::CSoundControler::Instance()->GetVolume());
    m_pPopup->move(PopupPosition());
    m_pPopup->show();
}
