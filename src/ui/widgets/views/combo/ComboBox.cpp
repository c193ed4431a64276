#include "ui/widgets/views/combo/ComboBox.h"

#include <QMouseEvent>
#include <QStyleOptionComboBox>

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
