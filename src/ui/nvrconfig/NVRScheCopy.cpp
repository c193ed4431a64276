#include "ui/nvrconfig/NVRScheCopy.h"

#include "ui_NVRScheCopy.h"

#include <QHeaderView>
#include <QPushButton>

NVRScheCopy::NVRScheCopy(QWidget* parent)
    : CBaseDialog(parent, true, true, true, false, true),
      m_pUi(std::make_unique<DizidUiForMac::Ui_NVRScheCopy>())
{
    m_pUi->setupUi(GetSetUpUiWidget());
    setFixedSize(402, 412);
    SetShowCloseBtn(true);
    ConfirmButton()->disconnect(SIGNAL(clicked()));
    connect(ConfirmButton(), &QPushButton::clicked, this, &NVRScheCopy::SlotSettings);
    QTableWidget* table = m_pUi->m_ptableWidgetStream;
    table->setColumnCount(1);
    table->setHorizontalHeaderLabels({tr("All")});
    table->horizontalHeader()->setStretchLastSection(true);
    table->verticalHeader()->hide();
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    connect(table->horizontalHeader(), &QHeaderView::sectionClicked, this, &NVRScheCopy::OnHeaderClicked);
}

NVRScheCopy::~NVRScheCopy() = default;

void NVRScheCopy::AddRow(const QString& text, int channelIndex)
{
    QTableWidget* table = m_pUi->m_ptableWidgetStream;
    auto* cell = new QTableWidgetItem(text);
    cell->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable);
    cell->setCheckState(Qt::Unchecked);
    cell->setData(Qt::UserRole, channelIndex);
    table->insertRow(table->rowCount());
    table->setItem(table->rowCount() - 1, 0, cell);
}

std::vector<int> NVRScheCopy::CheckedChannels() const
{
    std::vector<int> channels;
    const QTableWidget* table = m_pUi->m_ptableWidgetStream;
    for (int row = 0; row < table->rowCount(); ++row)
    {
        if (table->item(row, 0)->checkState() != Qt::Unchecked)
            channels.push_back(table->item(row, 0)->data(Qt::UserRole).toInt());
    }
    return channels;
}

void NVRScheCopy::SlotSettings()
{
    accept();
}

void NVRScheCopy::OnHeaderClicked(int section)
{
    if (section != 0)
        return;
    m_bAllChecked = !m_bAllChecked;
    QTableWidget* table = m_pUi->m_ptableWidgetStream;
    for (int row = 0; row < table->rowCount(); ++row)
        table->item(row, 0)->setCheckState(m_bAllChecked ? Qt::Checked : Qt::Unchecked);
}
