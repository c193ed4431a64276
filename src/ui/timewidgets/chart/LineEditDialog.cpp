#include "ui/timewidgets/chart/LineEditDialog.h"

#include "ui/widgets/dialogs/tooltip/ToolTip.h"
#include "ui/widgets/views/input/DeviceTextField.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>

namespace
{
QLabel* FieldLabel(const QString& text, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    label->setFixedSize(80, 28);
    return label;
}

QLineEdit* Field(QWidget* parent)
{
    auto* edit = new QLineEdit(parent);
    edit->setFixedSize(160, 28);
    return edit;
}
} // namespace

CLineEditDialog::CLineEditDialog(QWidget* parent)
    : CBaseDialog(parent, true, true, true, false, true), m_pTimeEdit(Field(GetSetUpUiWidget())),
      m_pNameEdit(Field(GetSetUpUiWidget()))
{
    SetTitle(tr("Edit Tag"));
    SetShowCloseBtn(true);
    setFixedSize(280, 210);
    QWidget* content = GetSetUpUiWidget();
    auto* layout = new QGridLayout(content);
    layout->setHorizontalSpacing(6);
    layout->setVerticalSpacing(8);
    m_pTimeEdit->setReadOnly(true);
    layout->addWidget(FieldLabel(tr("Tag Time:"), content), 0, 0);
    layout->addWidget(m_pTimeEdit, 0, 1);
    layout->addWidget(FieldLabel(tr("Tag Name:"), content), 1, 0);
    layout->addWidget(m_pNameEdit, 1, 1);
    m_pNameEdit->setFocus();
}

CLineEditDialog::~CLineEditDialog() = default;

QByteArray CLineEditDialog::DeviceBytes(const QString& name)
{
    return qDizid::DeviceText::Encode(name, MaxNameBytes).bytes;
}

void CLineEditDialog::SetTagTime(const QString& text)
{
    m_pTimeEdit->setText(text);
}

void CLineEditDialog::SetInputText(const QString& text)
{
    m_strInitialName = text;
    m_pNameEdit->setText(text);
}

void CLineEditDialog::done(int result)
{
    if (result == QDialog::Accepted)
    {
        const QString name = m_pNameEdit->text().trimmed();
        if (name.isEmpty())
        {
            m_pNameEdit->setFocus();
            CToolTip::showText(mapToGlobal(m_pNameEdit->mapTo(this, QPoint(0, 0))),
                               tr("Tag name cannot be empty."), m_pNameEdit);
            return;
        }
        if (name != m_strInitialName && !qDizid::DeviceText::TakeFromField(m_pNameEdit, MaxNameBytes).Ok())
            return;
        if (name != m_strInitialName)
            emit SignalSaveInput(name);
    }
    emit SignalClosed();
    QDialog::done(result);
}
