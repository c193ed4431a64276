#include "ui/widgets/views/combo/FormComboBox.h"

#include <QAbstractItemView>
#include <QEvent>
#include <QFrame>

#include "ui/widgets/views/combo/ShortenedChoice.h"

CFormComboBox::CFormComboBox(QWidget* parent) : QComboBox(parent) {}

void CFormComboBox::SetTextElideMode(Qt::TextElideMode mode)
{
    if (mode == m_elideMode)
        return;
    if (m_elideMode == Qt::ElideNone)
    {
        connect(this, &QComboBox::currentTextChanged, this, &QWidget::setToolTip);
        setToolTip(currentText());
    }
    else if (mode == Qt::ElideNone)
        disconnect(this, &QComboBox::currentTextChanged, this, &QWidget::setToolTip);
    m_elideMode = mode;
    update();
}

void CFormComboBox::paintEvent(QPaintEvent* event)
{
    if (m_elideMode == Qt::ElideNone)
    {
        QComboBox::paintEvent(event);
        return;
    }
    qDizid::PaintShortenedChoice(*this, m_elideMode);
}

bool CFormComboBox::HasPopup() const
{
    // The list lives in a frame that is the combo box's only direct frame child.
    return findChild<QFrame*>(QString(), Qt::FindDirectChildrenOnly) != nullptr;
}

void CFormComboBox::changeEvent(QEvent* event)
{
    // Before its first polish the box has measured nothing and has no list to restyle: the style
    // it now has reaches the list when the list is built.  Afterwards Qt's own handling applies.
    if (event->type() == QEvent::StyleChange && !testAttribute(Qt::WA_WState_Polished) && !HasPopup())
    {
        QWidget::changeEvent(event);
        return;
    }
    QComboBox::changeEvent(event);
}
