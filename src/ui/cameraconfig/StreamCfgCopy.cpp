#include "ui/cameraconfig/StreamCfgCopy.h"

#include "ui/widgets/views/view/TableView.h"

#include <QFormLayout>
#include <QLabel>
#include <QPushButton>

#include <algorithm>

namespace
{
const int s_nValueRole = Qt::UserRole;
} // namespace

CStreamCfgCopy::CStreamCfgCopy(QWidget* parent)
    : CBaseDialog(parent, true, true, true, false, true), m_pForm(nullptr), m_pCaption(nullptr),
      m_pTable(nullptr)
{
    setObjectName(QStringLiteral("StreamCfgCopy"));
    QWidget* content = GetSetUpUiWidget();
    auto* form = new QFormLayout(content);
    m_pForm = form;
    form->setObjectName(QStringLiteral("formLayout"));
    form->setSpacing(6);
    form->setContentsMargins(11, 11, 11, 11);
    form->setFieldGrowthPolicy(QFormLayout::AllNonFixedFieldsGrow);
    m_pCaption = new QLabel(tr("Copy to:"), content);
    m_pCaption->setObjectName(QStringLiteral("label"));
    m_pCaption->setMinimumWidth(160);
    form->addRow(m_pCaption);
    m_pTable = new CTableView(content);
    m_pTable->setObjectName(QStringLiteral("m_ptableWidgetStream"));
    m_pTable->setMinimumSize(366, 280);
    form->addRow(m_pTable);
    SetTitle(tr("Copy to"));
    setFixedSize(402, 412);
    SetShowCloseBtn(true);
    m_pTable->SetColumnCount(1);
    m_pTable->SetHeaderLabel(0, tr("All"));
    m_pTable->SetHeaderCheckState(0, false);
    disconnect(ConfirmButton(), &QPushButton::clicked, nullptr, nullptr);
    connect(ConfirmButton(), &QPushButton::clicked, this, &CStreamCfgCopy::SlotSettings);
}

CStreamCfgCopy::CStreamCfgCopy(QWidget* parent, const std::vector<tagCandidate>& candidates,
                               const std::vector<int>& chosen)
    : CStreamCfgCopy(parent)
{
    for (const tagCandidate& candidate : candidates)
        AddRow(candidate.name, candidate.camera,
               std::find(chosen.begin(), chosen.end(), candidate.camera) != chosen.end());
}

void CStreamCfgCopy::AddFieldAbove(const QString& label, QWidget* field)
{
    int captionRow = 0;
    QFormLayout::ItemRole role = QFormLayout::SpanningRole;
    m_pForm->getWidgetPosition(m_pCaption, &captionRow, &role);
    m_pForm->insertRow(captionRow, label, field);
}

void CStreamCfgCopy::SetCaption(const QString& text)
{
    m_pCaption->setText(text);
}

void CStreamCfgCopy::ClearRows()
{
    m_pTable->Clear();
    m_pTable->SetHeaderCheckState(0, false);
}

void CStreamCfgCopy::AddRow(const QString& text, int value, bool checked)
{
    const int row = m_pTable->AddBottomLevelItem();
    m_pTable->SetText(row, 0, text);
    m_pTable->SetCheckState(row, 0, checked);
    m_pTable->SetUserDefineData(row, 0, value, s_nValueRole);
}

int CStreamCfgCopy::RowCount() const
{
    return m_pTable->GetRowCount();
}

QString CStreamCfgCopy::RowText(int row) const
{
    return m_pTable->GetText(row, 0);
}

bool CStreamCfgCopy::IsRowChecked(int row) const
{
    return m_pTable->GetUserDefineData(row, 0, Qt::CheckStateRole).toInt() == Qt::Checked;
}

void CStreamCfgCopy::SetRowChecked(int row, bool checked)
{
    m_pTable->SetCheckState(row, 0, checked);
}

std::vector<int> CStreamCfgCopy::Chosen() const
{
    std::vector<int> chosen;
    for (int row = 0; row < RowCount(); ++row)
    {
        if (IsRowChecked(row))
            chosen.push_back(m_pTable->GetUserDefineData(row, 0, s_nValueRole).toInt());
    }
    return chosen;
}

void CStreamCfgCopy::SlotSettings()
{
    accept();
}
