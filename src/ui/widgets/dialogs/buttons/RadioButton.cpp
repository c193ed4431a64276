#include "ui/widgets/dialogs/buttons/RadioButton.h"

#include "ui/widgets/views/edit/LineEdit.h"

#include <QKeyEvent>

CRadioButton::CRadioButton(QWidget* parent) : QRadioButton(parent) {}

CRadioButton::CRadioButton(const QString& text, QWidget* parent) : QRadioButton(text, parent) {}

void CRadioButton::Init()
{
    m_bEditable = false;
    m_pValidator = nullptr;
}

void CRadioButton::OnSetText(QString text)
{
    if (text == this->text())
        return;
    setText(text);
    emit SignalTextChanged(text);
}

void CRadioButton::mouseDoubleClickEvent(QMouseEvent* event)
{
    QWidget::mouseDoubleClickEvent(event);
    if (!m_bEditable)
        return;
    auto* editor = new CLineEdit(this);
    editor->setAttribute(Qt::WA_DeleteOnClose);
    editor->setGeometry(0, 0, width(), height());
    editor->setText(text());
    editor->selectAll();
    if (m_pValidator)
        editor->setValidator(m_pValidator);
    editor->installEventFilter(this);
    connect(editor, &CLineEdit::SignalEditingFinished, this, &CRadioButton::OnSetText);
    connect(editor, &QLineEdit::editingFinished, editor, &QWidget::close);
    editor->show();
    editor->setFocus();
}

bool CRadioButton::eventFilter(QObject* watched, QEvent* event)
{
    auto* editor = qobject_cast<CLineEdit*>(watched);
    if (editor == nullptr || event->type() != QEvent::KeyPress)
        return QRadioButton::eventFilter(watched, event);
    const int key = static_cast<QKeyEvent*>(event)->key();
    if (key == Qt::Key_Escape)
    {
        editor->blockSignals(true);
        editor->close();
        return true;
    }
    if (key == Qt::Key_Select)
    {
        editor->OnEditingFinished();
        editor->close();
        return true;
    }
    // Return and Enter reach the editor, which ends editing: the text is handed on, the editor closes.
    return QRadioButton::eventFilter(watched, event);
}
