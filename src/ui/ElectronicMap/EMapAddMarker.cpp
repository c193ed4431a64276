#include "ui/ElectronicMap/EMapAddMarker.h"

#include "ui/ElectronicMap/EMapMarkerRules.h"
#include "ui/widgets/dialogs/tooltip/ToolTip.h"
#include "ui/widgets/views/combo/ComboBox.h"
#include "ui/widgets/views/edit/ValidateLineEdit.h"
#include "ui/widgets/views/input/RegExpValidator.h"
#include "ui/widgets/views/view/ColumnFit.h"
#include "ui/widgets/views/view/TableView.h"

#include <QHeaderView>
#include <QLabel>
#include <QShowEvent>
#include <QStandardItemModel>
#include <QToolButton>

#include <algorithm>

namespace
{
// Column 0 carries the row's camera or map key.
constexpr int kRoleKey = 33;
constexpr int kNameMaxBytes = 64;
enum Column
{
    ColumnSource = 0,
    ColumnName = 1,
    ColumnColor = 2,
};
constexpr int kChoiceText = 0;
constexpr int kChoiceIcon = 1;
} // namespace

CEMapAddMarker::CEMapAddMarker(QWidget* parent)
    : CBaseDialog(parent, true, true, true, false, true), m_colorMarker(qDizid::EmapColorEntry(0).color),
      m_pModel(new QStandardItemModel)
{
    SetShowCloseBtn(true);
}

CEMapAddMarker::~CEMapAddMarker()
{
    delete m_pModel;
}

void CEMapAddMarker::SetUpMarkerForm(const tagFormWidgets& widgets, const QStringList& headers,
                                     const QList<int>& widths)
{
    m_widgets = widgets;
    m_pModel->setColumnCount(int(headers.size()));
    for (int column = 0; column < headers.size(); ++column)
    {
        m_pModel->setHeaderData(column, Qt::Horizontal, headers[column], Qt::DisplayRole);
        m_pModel->setHeaderData(column, Qt::Horizontal, int(Qt::AlignLeft | Qt::AlignVCenter),
                                Qt::TextAlignmentRole);
    }
    // A check box in the header checks or unchecks every row and follows them.
    m_pModel->setHeaderData(ColumnSource, Qt::Horizontal, int(Qt::Unchecked), Qt::CheckStateRole);

    CTableView* table = m_widgets.table;
    table->setModel(m_pModel);
    connect(table, &CTableView::SignalEditingFinished, this, &CEMapAddMarker::OnEditingFinished);
    connect(table, &CTableView::SignalComboBoxTextChanged, this, &CEMapAddMarker::OnComboBoxTextChanged);
    connect(table, &CTableView::SignalClickRelease, this, &CEMapAddMarker::OnTableClicked);
    table->SetOpenMouseState(true);
    m_columnWidths = widths;
    for (int column = 0; column < widths.size(); ++column)
        table->setColumnWidth(column, widths[column]);

    for (QWidget* hidden : std::initializer_list<QWidget*>{
             m_widgets.nameLabel, m_widgets.name, m_widgets.info, m_widgets.colorLabel, m_widgets.color,
             m_widgets.iconLabel, m_widgets.iconButton})
        hidden->hide();
    resize(460, 450);
    m_widgets.name->setValidator(new CRegExpValidator(kNameMaxBytes, m_widgets.name));

    for (int index = 0; index < qDizid::kEmapColorCount; ++index)
    {
        const qDizid::tagEmapColorEntry& entry = qDizid::EmapColorEntry(index);
        const QString text = QStringLiteral("  ") + tr(entry.name);
        const QIcon icon(QString::fromLatin1(entry.image));
        m_widgets.color->addItem(icon, text);
        CUserDataInterface choice;
        choice.SetData(text, kChoiceText);
        choice.SetData(icon, kChoiceIcon);
        m_listColorData.append(choice);
        m_listColorText.append(text);
    }
    m_widgets.color->setCurrentIndex(0);

    SetOKBtnBehavior(false);
    connect(this, &CBaseDialog::ClickedOKBtnSig, this, &CEMapAddMarker::OnClickedOKBtn);
    connect(m_widgets.color, qOverload<int>(&QComboBox::currentIndexChanged), this,
            &CEMapAddMarker::OnColorChanged);
    connect(m_pModel, &QStandardItemModel::itemChanged, this, &CEMapAddMarker::OnItemChanged);
}

void CEMapAddMarker::showEvent(QShowEvent* event)
{
    CBaseDialog::showEvent(event);
    FitColumnsToTexts();
}

void CEMapAddMarker::FitColumnsToTexts()
{
    // Camera names made by a device run long; shortening them while the screen has room hides
    // which camera a row is.
    CTableView* table = m_widgets.table;
    int row = 0;
    for (int column = 0; column < m_columnWidths.size(); ++column)
    {
        int width = m_columnWidths[column];
        if (column != ColumnColor)
            width = std::max(width, static_cast<const QAbstractItemView*>(table)->sizeHintForColumn(column));
        table->setColumnWidth(column, width);
        row += width;
    }
    qDizid::WidenWindowToRow(table, row);
}

void CEMapAddMarker::ConnectToParent(QObject* sender, const char* signal, const char* slot)
{
    QObject* page = parent();
    if (page == nullptr || page->metaObject()->indexOfSlot(QMetaObject::normalizedSignature(slot)) < 0)
        return;
    connect(sender, QByteArray("2") + signal, page, QByteArray("1") + slot);
}

void CEMapAddMarker::AppendRow(unsigned int key, const QModelIndex& source, const QString& text)
{
    auto* sourceItem = new QStandardItem(text);
    sourceItem->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable);
    sourceItem->setCheckState(Qt::Unchecked);
    sourceItem->setData(key, kRoleKey);
    auto* nameItem = new QStandardItem(text);
    nameItem->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsEditable);
    nameItem->setData(qDizid::EmapNameRefusedPattern(), qDizid::RoleInputPattern);
    nameItem->setData(kNameMaxBytes, qDizid::RoleInputMaxBytes);
    auto* colorItem = new QStandardItem(QIcon(QString::fromLatin1(qDizid::EmapColorEntry(0).image)),
                                        m_listColorText.value(0));
    colorItem->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsEditable);
    colorItem->setData(QVariant::fromValue(m_listColorData), qDizid::RoleComboItems);
    m_pModel->appendRow({sourceItem, nameItem, colorItem});
    m_mapRecords[key] = {source, text, qDizid::EmapColorEntry(0).color, 0};
}

unsigned int CEMapAddMarker::RowKey(int row) const
{
    return m_pModel->index(row, ColumnSource).data(kRoleKey).toUInt();
}

int CEMapAddMarker::RowCount() const
{
    return m_pModel->rowCount();
}

QString CEMapAddMarker::FieldName() const
{
    return m_widgets.name->text();
}

void CEMapAddMarker::EnterModifyMode(int row, const QString& name)
{
    m_bModify = true;
    OnTableClicked(m_pModel->index(row, ColumnSource));
    m_widgets.table->header()->hide();
    m_widgets.table->setColumnHidden(ColumnName, true);
    m_widgets.table->setColumnHidden(ColumnColor, true);
    for (QWidget* shown : std::initializer_list<QWidget*>{
             m_widgets.colorLabel, m_widgets.color, m_widgets.nameLabel, m_widgets.info, m_widgets.name})
        shown->show();
    m_widgets.name->setText(name);
}

void CEMapAddMarker::OnTableClicked(QModelIndex miIndex)
{
    if (!miIndex.isValid() || !m_bModify)
        return;
    CheckRowAlone(miIndex.row());
    m_widgets.name->setText(m_pModel->index(miIndex.row(), ColumnSource).data().toString());
}

void CEMapAddMarker::CheckRowAlone(int row)
{
    m_bChecking = true;
    for (int other = 0; other < m_pModel->rowCount(); ++other)
        m_widgets.table->SetCheckState(other, ColumnSource, other == row);
    m_bChecking = false;
}

void CEMapAddMarker::OnItemChanged(QStandardItem* item)
{
    if (!m_bModify || m_bChecking || item->column() != ColumnSource || item->checkState() != Qt::Checked)
        return;
    CheckRowAlone(item->row());
}

int CEMapAddMarker::CheckedRowCount() const
{
    int checked = 0;
    for (int row = 0; row < m_pModel->rowCount(); ++row)
        checked += m_pModel->index(row, ColumnSource).data(Qt::CheckStateRole).toInt() == Qt::Checked ? 1 : 0;
    return checked;
}

void CEMapAddMarker::OnColorChanged(int iIndex)
{
    qDizid::SelectColor(iIndex, m_colorMarker, true);
    if (m_bModify)
        EmitColorChange(m_colorMarker);
}

void CEMapAddMarker::SetColorAndIcon(QColor color, int /*icon*/)
{
    m_colorMarker = color;
    int index = 0;
    qDizid::SelectColor(index, color, false);
    m_widgets.color->setCurrentIndex(index);
}

void CEMapAddMarker::OnEditingFinished(QModelIndex miIndex)
{
    const QModelIndex nameCell = m_pModel->index(miIndex.row(), ColumnName);
    const QString text = nameCell.data().toString();
    auto record = m_mapRecords.find(RowKey(miIndex.row()));
    if (record == m_mapRecords.end())
        return;
    if (text.trimmed().isEmpty())
        m_pModel->setData(nameCell, record->second.strName);
    else
        record->second.strName = text;
}

void CEMapAddMarker::OnComboBoxTextChanged(QModelIndex miIndex)
{
    auto record = m_mapRecords.find(RowKey(miIndex.row()));
    int entry = int(m_listColorText.indexOf(m_pModel->index(miIndex.row(), ColumnColor).data().toString()));
    if (record == m_mapRecords.end() || entry < 0)
        return;
    qDizid::SelectColor(entry, record->second.color, true);
}

void CEMapAddMarker::OnClickedOKBtn()
{
    switch (qDizid::CheckEmapConfirm(m_bModify, FieldName(), CheckedRowCount()))
    {
    case qDizid::EmapConfirm::NameEmpty:
        CToolTip::showText(m_widgets.name->mapToGlobal(QPoint(0, 0)), tr("Name cannot be empty."),
                           m_widgets.name);
        return;
    case qDizid::EmapConfirm::NeedOneRow:
        CToolTip::showText(m_widgets.table->mapToGlobal(QPoint(0, 0)), OneRowRefusal(), m_widgets.table);
        return;
    case qDizid::EmapConfirm::Accept:
        break;
    }
    for (int row = 0; row < m_pModel->rowCount(); ++row)
    {
        if (!m_pModel->index(row, ColumnSource).data(Qt::CheckStateRole).toBool())
            m_mapRecords.erase(RowKey(row));
    }
    accept();
}
