#include "ui/cameraconfig/StreamCfgCopy.h"

#include <QDialogButtonBox>
#include <QListWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace
{
const int s_nCameraRole = Qt::UserRole;
}

CStreamCfgCopy::CStreamCfgCopy(QWidget* parent, const std::vector<tagCandidate>& candidates,
                               const std::vector<int>& chosen)
    : QDialog(parent), m_pList(new QListWidget(this))
{
    setObjectName(QStringLiteral("StreamCfgCopy"));
    setWindowTitle(tr("Copy to"));
    resize(402, 412);
    for (const tagCandidate& candidate : candidates)
    {
        auto* item = new QListWidgetItem(candidate.name, m_pList);
        item->setData(s_nCameraRole, candidate.camera);
        item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable);
        const bool checked = std::find(chosen.begin(), chosen.end(), candidate.camera) != chosen.end();
        item->setCheckState(checked ? Qt::Checked : Qt::Unchecked);
    }
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_pList);
    layout->addWidget(buttons);
}

std::vector<int> CStreamCfgCopy::Chosen() const
{
    std::vector<int> chosen;
    for (int row = 0; row < m_pList->count(); ++row)
    {
        const QListWidgetItem* item = m_pList->item(row);
        if (item->checkState() == Qt::Checked)
            chosen.push_back(item->data(s_nCameraRole).toInt());
    }
    return chosen;
}
