#include "ui/widgets/views/edit/FilterLineEdit.h"

#include <QIcon>

CFilterLineEdit::CFilterLineEdit(QWidget* parent) : CFancyLineEdit(parent), m_strLastFilter(text())
{
    SetButtonPixmap(Right, QIcon(QStringLiteral(":/images/public/lineEdit/EditClear.png")).pixmap(16, 16));
    SetButtonVisible(Right, true);
    setPlaceholderText(tr("Filter"));
    SetButtonToolTip(Right, tr("Clear Text"));
    SetAutoHideButton(Right, true);
    connect(this, &CFancyLineEdit::SignalRightButtonClicked, this, &QLineEdit::clear);
    connect(this, &QLineEdit::textChanged, this, &CFilterLineEdit::OnTextChanged);
}

void CFilterLineEdit::OnTextChanged()
{
    if (text() == m_strLastFilter)
        return;
    m_strLastFilter = text();
    emit SignalFilterChanged(m_strLastFilter);
}
