#include "ui/timewidgets/schedule/ScheduleSpanEditor.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QPushButton>
#include <QTimeEdit>
#include <QVBoxLayout>

namespace
{
QTimeEdit* NewTimeEdit(QTime time, QWidget* parent)
{
    auto* edit = new QTimeEdit(time, parent);
    edit->setDisplayFormat(QStringLiteral("HH:mm"));
    return edit;
}
} // namespace

CScheduleSpanEditor::CScheduleSpanEditor(QTime start, QTime stop, Apply apply, QWidget* parent)
    : QDialog(parent), m_apply(std::move(apply)), m_pStart(NewTimeEdit(start, this)),
      m_pStop(NewTimeEdit(stop, this)), m_pRefusal(new QLabel(this))
{
    setWindowTitle(tr("Time Span"));
    m_pStart->setObjectName(QStringLiteral("m_pSpanStartEdit"));
    m_pStop->setObjectName(QStringLiteral("m_pSpanStopEdit"));
    m_pRefusal->setObjectName(QStringLiteral("m_pSpanRefusalLabel"));
    m_pRefusal->setTextFormat(Qt::PlainText);
    m_pRefusal->setWordWrap(true);
    m_pRefusal->hide();
    auto* form = new QFormLayout;
    form->addRow(tr("Start Time:"), m_pStart);
    form->addRow(tr("End Time:"), m_pStop);
    auto* keys = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    keys->button(QDialogButtonBox::Ok)->setText(tr("Confirm"));
    keys->button(QDialogButtonBox::Cancel)->setText(tr("Cancel"));
    connect(keys, &QDialogButtonBox::accepted, this, &CScheduleSpanEditor::OnConfirm);
    connect(keys, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(m_pRefusal);
    layout->addWidget(keys);
}

void CScheduleSpanEditor::OnConfirm()
{
    const QString refusal = m_apply ? m_apply(m_pStart->time(), m_pStop->time()) : QString();
    m_pRefusal->setText(refusal);
    m_pRefusal->setVisible(!refusal.isEmpty());
    if (refusal.isEmpty())
        accept();
}
