#include "ui/ElectronicMap/EMapMarkerDialog.h"

#include "ui/widgets/dialogs/tooltip/ToolTip.h"
#include "ui/widgets/views/edit/ValidateLineEdit.h"
#include "ui/widgets/views/input/RegExpValidator.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QListWidget>

namespace
{
constexpr int kRowRole = Qt::UserRole + 1;
} // namespace

CEMapMarkerDialog::CEMapMarkerDialog(QWidget* parent, const QString& title, bool exactlyOne)
    : CBaseDialog(parent, true, true, true, false, true), m_bExactlyOne(exactlyOne)
{
    QWidget* content = GetSetUpUiWidget();
    auto* grid = new QGridLayout(content);
    m_pList = new QListWidget(content);
    m_pList->setObjectName(QStringLiteral("m_pListRows"));
    m_pEditName = new CValidateLineEdit(content);
    m_pEditName->setObjectName(QStringLiteral("m_pEditName"));
    m_pEditName->setValidator(new CRegExpValidator(64, m_pEditName));
    m_pComboColor = new QComboBox(content);
    m_pComboColor->setObjectName(QStringLiteral("m_pComboColor"));
    static const char* const names[] = {QT_TR_NOOP("Green"),  QT_TR_NOOP("White"), QT_TR_NOOP("Red"),
                                        QT_TR_NOOP("Yellow"), QT_TR_NOOP("Gray"),  QT_TR_NOOP("Blue"),
                                        QT_TR_NOOP("Black")};
    const QList<QColor> colors = Colors();
    for (int i = 0; i < colors.size(); ++i)
    {
        QPixmap swatch(14, 14);
        swatch.fill(colors[i]);
        m_pComboColor->addItem(QIcon(swatch), QStringLiteral("  ") + tr(names[i]));
    }
    grid->addWidget(m_pList, 0, 0, 1, 2);
    grid->addWidget(new QLabel(tr("Name:"), content), 1, 0);
    grid->addWidget(m_pEditName, 1, 1);
    grid->addWidget(new QLabel(tr("Color:"), content), 2, 0);
    grid->addWidget(m_pComboColor, 2, 1);
    SetShowCloseBtn(true);
    SetTitle(title);
    resize(420, 400);
    SetOKBtnBehavior(false);
    connect(this, &CBaseDialog::ClickedOKBtnSig, this, &CEMapMarkerDialog::ClickedOKBtn);
    connect(m_pList, &QListWidget::itemChanged, this, &CEMapMarkerDialog::OnRowChanged);
    connect(m_pEditName, &QLineEdit::textEdited, this, [this] { emit SignalNameChange(GetName()); });
    connect(m_pComboColor, qOverload<int>(&QComboBox::currentIndexChanged), this,
            [this] { emit SignalColorChange(GetColor()); });
}

QList<QColor> CEMapMarkerDialog::Colors()
{
    return {QColor(146, 189, 86),  QColor(240, 240, 240), QColor(240, 60, 60), QColor(250, 250, 70),
            QColor(140, 140, 140), QColor(55, 85, 240),   QColor(50, 50, 50)};
}

int CEMapMarkerDialog::ColorIndex(const QColor& color)
{
    const int index = int(Colors().indexOf(QColor(color.rgb())));
    return index < 0 ? 0 : index;
}

void CEMapMarkerDialog::AddRow(const tagRow& row, bool checked)
{
    auto* item = new QListWidgetItem(row.text);
    item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable);
    item->setData(kRowRole, int(m_rows.size()));
    m_rows.append(row);
    const QSignalBlocker quiet(m_pList);
    item->setCheckState(checked ? Qt::Checked : Qt::Unchecked);
    m_pList->addItem(item);
    if (m_pEditName->text().isEmpty() && checked)
        m_pEditName->setText(row.text);
}

void CEMapMarkerDialog::SetName(const QString& name)
{
    m_pEditName->setText(name);
}

QString CEMapMarkerDialog::GetName() const
{
    return m_pEditName->text().trimmed();
}

void CEMapMarkerDialog::SetColor(const QColor& color)
{
    m_pComboColor->setCurrentIndex(ColorIndex(color));
}

QColor CEMapMarkerDialog::GetColor() const
{
    return Colors().value(m_pComboColor->currentIndex(), Colors().first());
}

QList<CEMapMarkerDialog::tagRow> CEMapMarkerDialog::CheckedRows() const
{
    QList<tagRow> checked;
    for (int i = 0; i < m_pList->count(); ++i)
    {
        const QListWidgetItem* item = m_pList->item(i);
        if (item->checkState() == Qt::Checked)
            checked.append(m_rows.value(item->data(kRowRole).toInt()));
    }
    return checked;
}

QString CEMapMarkerDialog::CheckFields() const
{
    const int checked = int(CheckedRows().size());
    if (checked == 0)
        return tr("Please select one item.");
    if (m_bExactlyOne && checked != 1)
        return tr("Please select only one item.");
    if (GetName().isEmpty())
        return tr("Name cannot be empty.");
    return QString();
}

void CEMapMarkerDialog::ClickedOKBtn()
{
    const QString refusal = CheckFields();
    if (refusal.isEmpty())
    {
        accept();
        return;
    }
    CToolTip::showText(m_pList->mapToGlobal(QPoint(0, 0)), refusal, m_pList);
}

void CEMapMarkerDialog::OnRowChanged(QListWidgetItem* item)
{
    // With one row to choose, checking a row unchecks the others; a keyboard toggle that leaves
    // none checked is refused by Confirm.
    if (m_bExactlyOne && item->checkState() == Qt::Checked)
    {
        const QSignalBlocker quiet(m_pList);
        for (int i = 0; i < m_pList->count(); ++i)
        {
            if (m_pList->item(i) != item)
                m_pList->item(i)->setCheckState(Qt::Unchecked);
        }
    }
    if (item->checkState() == Qt::Checked && (m_bExactlyOne || GetName().isEmpty()))
        m_pEditName->setText(item->text());
}
