#include "ui/ElectronicMap/EMapAddMap.h"

#include "ui/BusinessRelated/Notices.h"
#include "ui/widgets/dialogs/tooltip/ToolTip.h"
#include "ui/widgets/views/combo/PathComboBox.h"
#include "ui/widgets/views/edit/ValidateLineEdit.h"
#include "ui/widgets/views/input/RegExpValidator.h"

#include <QFile>
#include <QGridLayout>
#include <QImageReader>
#include <QLabel>

CEMapAddMap::CEMapAddMap(QWidget* parent) : CBaseDialog(parent, true, true, true, false, true)
{
    QWidget* content = GetSetUpUiWidget();
    content->setObjectName(QStringLiteral("DizidUiForMac__CEMapInputInfo"));
    auto* grid = new QGridLayout(content);
    grid->setVerticalSpacing(8);
    auto* nameLabel = new QLabel(tr("Map Name:"), content);
    nameLabel->setFixedWidth(130);
    m_pEditName = new CValidateLineEdit(content);
    m_pEditName->setObjectName(QStringLiteral("m_pEditName"));
    m_pEditName->setMaximumWidth(204);
    m_pEditName->setValidator(new CRegExpValidator(64, m_pEditName));
    auto* pathLabel = new QLabel(tr("Map Path:"), content);
    pathLabel->setFixedWidth(130);
    m_pComboPath = new CPathComboBox(content);
    m_pComboPath->setObjectName(QStringLiteral("m_pComboPath"));
    m_pComboPath->setFixedWidth(204);
    m_pComboPath->SetFileMode(QFileDialog::ExistingFile);
    m_pComboPath->SetPathTitle(tr("Open Image File"));
    m_pComboPath->SetFilter(QStringLiteral("Image Files (*.png *.jpg *.bmp)"));
    grid->setRowStretch(0, 1);
    grid->addWidget(nameLabel, 1, 1);
    grid->addWidget(m_pEditName, 1, 2);
    grid->addWidget(pathLabel, 2, 1);
    grid->addWidget(m_pComboPath, 2, 2);
    grid->setColumnStretch(0, 1);
    grid->setColumnStretch(3, 1);
    grid->setRowStretch(3, 1);
    SetShowCloseBtn(true);
    resize(400, 300);
    SetOKBtnBehavior(false);
    connect(this, &CBaseDialog::ClickedOKBtnSig, this, &CEMapAddMap::ClickedOKBtn);
    SetTitle(tr("Map Information"));
    m_pEditName->setFocus();
}

void CEMapAddMap::SetMapName(const QString& name)
{
    m_pEditName->setText(name);
}

void CEMapAddMap::SetMapFilePath(const QString& path)
{
    m_pComboPath->clear();
    m_pComboPath->addItem(path);
    m_pComboPath->setCurrentIndex(0);
}

QString CEMapAddMap::GetMapName() const
{
    return m_pEditName->text().trimmed();
}

QString CEMapAddMap::GetMapFilePath() const
{
    return m_pComboPath->currentText();
}

QString CEMapAddMap::CheckFields() const
{
    if (GetMapName().isEmpty())
        return tr("Name cannot be empty.");
    const QString path = GetMapFilePath();
    if (path.isEmpty())
        return tr("File path cannot be empty.");
    if (!QFile::exists(path))
        return tr("This file is not exist.");
    QImageReader reader(path);
    reader.setDecideFormatFromContent(true);
    if (!reader.canRead() || reader.read().isNull())
        return tr("Load map file failed.");
    return QString();
}

void CEMapAddMap::ClickedOKBtn()
{
    const QString refusal = CheckFields();
    if (refusal.isEmpty())
    {
        accept();
        return;
    }
    if (refusal == tr("Load map file failed."))
    {
        qDizid::NoticeToast(refusal, nullptr);
        return;
    }
    QWidget* field = refusal == tr("Name cannot be empty.") ? static_cast<QWidget*>(m_pEditName)
                                                            : static_cast<QWidget*>(m_pComboPath);
    CToolTip::showText(field->mapToGlobal(QPoint(0, 0)), refusal, field);
}
