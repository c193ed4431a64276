#include "ui/widgets/views/combo/ComboBox.h"

#include "ui/widgets/views/combo/ChoiceWidth.h"

#include <QMouseEvent>
#include <QStyleOptionComboBox>

#include <algorithm>

CComboBox::CComboBox(QWidget* parent) : QComboBox(parent)
{
    connect(this, &QComboBox::editTextChanged, this, &CComboBox::OnTextChanged);
    connect(this, &QComboBox::currentTextChanged, this, &CComboBox::OnTextChanged);
}

void CComboBox::AddItem(const QString& text, QString toolTip, const QVariant& userData)
{
    addItem(QIcon(), text, userData);
    setItemData(count() - 1, toolTip, Qt::ToolTipRole);
}

void CComboBox::KeepChoicesWhole()
{
    m_bChoicesWhole = true;
    updateGeometry();
}

QSize CComboBox::sizeHint() const
{
    QSize size = QComboBox::sizeHint();
    if (m_bChoicesWhole)
        size.setWidth(std::max(size.width(), qDizid::WholeChoiceWidth(*this)));
    return size;
}

QSize CComboBox::minimumSizeHint() const
{
    QSize size = QComboBox::minimumSizeHint();
    if (m_bChoicesWhole)
        size.setWidth(std::max(size.width(), qDizid::WholeChoiceWidth(*this)));
    return size;
}

void CComboBox::OnTextChanged(QString strText)
{
    setToolTip(strText);
}

QStyle::SubControl CComboBox::HitTest(const QPoint& pos) const
{
    QStyleOptionComboBox option;
    initStyleOption(&option);
    return style()->hitTestComplexControl(QStyle::CC_ComboBox, &option, pos, this);
}

void CComboBox::mousePressEvent(QMouseEvent* event)
{
    const QPoint pos = event->position().toPoint();
    const bool handled = isEditable() ? HitTest(pos) == QStyle::SC_ComboBoxArrow : rect().contains(pos);
    if (handled)
        QComboBox::mousePressEvent(event);
    else
        event->ignore();
}
