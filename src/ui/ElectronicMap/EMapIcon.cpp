#include "EMapIcon.h"

#include <QCursor>
#include <QGridLayout>
#include <QPalette>
#include <QPixmap>
#include <QToolButton>

namespace
{
const char* const s_hotspotIcons[CEMapIcon::s_nIconCount] = {
    ":/images/eMap/camera.png",      ":/images/eMap/camera_bg.png",     ":/images/eMap/camera_red.png",
    ":/images/eMap/camera_blue.png", ":/images/eMap/camera_yellow.png", ":/images/eMap/camera_gray.png"};
const char* const s_regionIcons[CEMapIcon::s_nIconCount] = {
    ":/images/eMap/map-link.png",   ":/images/eMap/map_edit.png",   ":/images/eMap/map_add.png",
    ":/images/eMap/map_delete.png", ":/images/eMap/modify_map.png", ":/images/eMap/Remove_Map.png"};
} // namespace

QString CEMapIcon::IconPath(bool hotspot, int index)
{
    if (index < 0 || index >= s_nIconCount)
        return {};
    return QString::fromLatin1(hotspot ? s_hotspotIcons[index] : s_regionIcons[index]);
}

CEMapIcon::CEMapIcon(QWidget* parent) : QFrame(parent)
{
    setWindowFlags(Qt::Tool | Qt::FramelessWindowHint);
    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(7, 7, 7, 7);
    grid->setHorizontalSpacing(5);
    grid->setVerticalSpacing(5);
    for (int i = 0; i < s_nIconCount; ++i)
    {
        m_buttons[i] = new QToolButton(this);
        grid->addWidget(m_buttons[i], i / 3, i % 3);
        connect(m_buttons[i], &QToolButton::clicked, this, &CEMapIcon::ClickedBtn);
    }
}

void CEMapIcon::SetBtnStyle(bool hotspot)
{
    for (int i = 0; i < s_nIconCount; ++i)
    {
        QToolButton* button = m_buttons[i];
        button->setIcon(QIcon(IconPath(hotspot, i)));
        button->setIconSize(QSize(32, 32));
        button->setMaximumHeight(32);
        button->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    }
    setStyleSheet(QStringLiteral("QFrame{background:rgb(12, 12, 12); border: 2px solid rgb(102, 100, 98);} "
                                 "QToolButton{background:rgb(12, 12, 12); border:none; color:white;} "
                                 "QToolButton:hover{border-image: url(:/images/eMap/AddHotspotBtn.png);} "
                                 "QToolButton:pressed{border-image: url(:/images/eMap/AddHotspotBtn.png);} "
                                 "QToolButton:disabled{color: rgb(128, 128, 128);}"));
}

void CEMapIcon::SetMaxWndNum(int n)
{
    for (auto it = m_limits.cbegin(); it != m_limits.cend(); ++it)
        if (n < it.value())
            it.key()->hide();
}

void CEMapIcon::ClickedBtn()
{
    for (int i = 0; i < s_nIconCount; ++i)
    {
        if (sender() == m_buttons[i])
        {
            emit SignalClickedBtn(i);
            return;
        }
    }
}

void CEMapIcon::showEvent(QShowEvent* event)
{
    const QPixmap background = QPixmap(QStringLiteral(":/images/MainView/PlayArea_Background.png"))
                                   .scaled(size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    QPalette look = palette();
    look.setBrush(QPalette::All, QPalette::Window, QBrush(background));
    setPalette(look);
    QFrame::showEvent(event);
}

bool CEMapIcon::event(QEvent* event)
{
    if (event->type() != QEvent::ActivationChange)
        return QFrame::event(event);
    OnActivationChange();
    return true;
}

void CEMapIcon::OnActivationChange()
{
    QWidget* owner = parentWidget();
    if (isActiveWindow() || !owner)
        return;
    // A click on the parent (the button that opened the picker, say) leaves the closing to it.
    if (owner->rect().contains(owner->mapFromGlobal(QCursor::pos())))
        return;
    if (owner->metaObject()->indexOfSlot("OnPopWndHided()") >= 0)
        QMetaObject::invokeMethod(owner, "OnPopWndHided");
    hide();
}
