#include "ui/encoderconfig/storage/ESATASASUsage.h"

#include "ui/encoderconfig/storage/ConfirmKeys.h"

#include "ui_ESATASASUsage.h"

#include <QKeyEvent>
#include <QPushButton>

#include <cstring>
#include <initializer_list>
#include <iterator>

namespace
{
void FillPorts(QComboBox* list, const QString& prefix, int count)
{
    for (int port = 1; port <= count; ++port)
        list->addItem(prefix + QStringLiteral("%1").arg(port, 2, 10, QLatin1Char('0')));
}

void Store(uint8_t& usage, const QRadioButton* record)
{
    usage = record->isChecked() ? 1 : 0;
}

void Enable(std::initializer_list<QWidget*> controls, bool enabled)
{
    for (QWidget* control : controls)
        control->setEnabled(enabled);
}

void Show(uint8_t usage, QRadioButton* record, QRadioButton* backup)
{
    (usage != 0 ? record : backup)->setChecked(true);
}
} // namespace

ESATASASUsage::ESATASASUsage(QWidget* parent)
    : CBaseDialog(parent, true, true, true, false, true),
      m_pUi(std::make_unique<DizidUiForMac::Ui_ESATASASUsage>())
{
    std::memset(&m_record, 0, sizeof m_record);
    m_pUi->setupUi(GetSetUpUiWidget());
    setFixedSize(290, 250);
    SetShowCloseBtn(true);
    InitInfo();
    disconnect(ConfirmButton(), &QPushButton::clicked, nullptr, nullptr);
    connect(ConfirmButton(), &QPushButton::clicked, this, &ESATASASUsage::OnSlotSettings);
    connect(m_pUi->m_pcomboBoxESATA, qOverload<int>(&QComboBox::currentIndexChanged), this,
            &ESATASASUsage::OnShowESATA);
    connect(m_pUi->m_pcomboBoxminiSAS, qOverload<int>(&QComboBox::currentIndexChanged), this,
            &ESATASASUsage::OnShowminiSAS);
}

ESATASASUsage::~ESATASASUsage() = default;

void ESATASASUsage::InitInfo()
{
    FillPorts(m_pUi->m_pcomboBoxESATA, tr("eSATA "), static_cast<int>(std::size(m_record.esataUsage)));
    FillPorts(m_pUi->m_pcomboBoxminiSAS, tr("miniSAS "), static_cast<int>(std::size(m_record.minisasUsage)));
}

void ESATASASUsage::ShowESATAminiSASInfo(bool eSataPresent, bool miniSasPresent)
{
    m_bESATAPresent = eSataPresent;
    m_bMiniSASPresent = miniSasPresent;
    Enable({m_pUi->m_pcomboBoxESATA, m_pUi->m_pradioButtonRecord, m_pUi->m_pradioButtonBackup}, eSataPresent);
    Enable({m_pUi->m_pcomboBoxminiSAS, m_pUi->m_pradioButtonMRecord, m_pUi->m_pradioButtonMBackup},
           miniSasPresent);
    Show(m_record.esataUsage[0], m_pUi->m_pradioButtonRecord, m_pUi->m_pradioButtonBackup);
    Show(m_record.minisasUsage[0], m_pUi->m_pradioButtonMRecord, m_pUi->m_pradioButtonMBackup);
}

void ESATASASUsage::OnShowESATA(int iIndex)
{
    if (iIndex < 0 || iIndex >= static_cast<int>(std::size(m_record.esataUsage)))
        return;
    Store(m_record.esataUsage[m_nESATAIndex], m_pUi->m_pradioButtonRecord);
    Show(m_record.esataUsage[iIndex], m_pUi->m_pradioButtonRecord, m_pUi->m_pradioButtonBackup);
    m_nESATAIndex = iIndex;
}

void ESATASASUsage::OnShowminiSAS(int iIndex)
{
    if (iIndex < 0 || iIndex >= static_cast<int>(std::size(m_record.minisasUsage)))
        return;
    Store(m_record.minisasUsage[m_nMiniSASIndex], m_pUi->m_pradioButtonMRecord);
    Show(m_record.minisasUsage[iIndex], m_pUi->m_pradioButtonMRecord, m_pUi->m_pradioButtonMBackup);
    m_nMiniSASIndex = iIndex;
}

void ESATASASUsage::OnSlotSettings()
{
    // A kind of port the device lacks keeps its bytes as the device gave them.
    if (m_bESATAPresent)
        Store(m_record.esataUsage[m_nESATAIndex], m_pUi->m_pradioButtonRecord);
    if (m_bMiniSASPresent)
        Store(m_record.minisasUsage[m_nMiniSASIndex], m_pUi->m_pradioButtonMRecord);
    accept();
}

void ESATASASUsage::keyPressEvent(QKeyEvent* event)
{
    if (qDizid::IsConfirmKey(event->key()))
        return OnSlotSettings();
    CBaseDialog::keyPressEvent(event);
}
