#include "ui/encoderconfig/storage/NFSSettings.h"

#include "ui/encoderconfig/storage/ConfirmKeys.h"
#include "ui/widgets/dialogs/tooltip/ToolTip.h"
#include "ui/widgets/views/input/RegExpValidator.h"

#include "ui_NFSSettings.h"

#include <QKeyEvent>
#include <QPushButton>

#include <cstring>

namespace
{
constexpr int kAddressCharacters = 15;
constexpr int kPathBytes = 127;
} // namespace

CNFSSettings::CNFSSettings(QWidget* parent)
    : CBaseDialog(parent, true, true, true, false, true),
      m_pUi(std::make_unique<DizidUiForMac::Ui_DlgNFSSettings>())
{
    std::memset(&m_record, 0, sizeof m_record);
    m_pUi->setupUi(GetSetUpUiWidget());
    setFixedSize(560, 380);
    SetShowCloseBtn(true);
    disconnect(ConfirmButton(), &QPushButton::clicked, nullptr, nullptr);
    connect(ConfirmButton(), &QPushButton::clicked, this, &CNFSSettings::SlotSettings);
    for (int r = 0; r < CNetDiskRows::s_nRows; ++r)
    {
        m_addresses[r] = findChild<QLineEdit*>(QStringLiteral("m_plineEdit_IP_%1").arg(r + 1));
        m_paths[r] = findChild<QLineEdit*>(QStringLiteral("m_plineEdit_Path_%1").arg(r + 1));
        m_types[r] = findChild<QComboBox*>(QStringLiteral("m_pNetDiskTypeCmb%1").arg(r + 1));
        m_addresses[r]->setMaxLength(kAddressCharacters);
        auto* validator = new CRegExpValidator(kPathBytes, m_paths[r]);
        validator->InitValidator();
        m_paths[r]->setValidator(validator);
        m_types[r]->addItem(tr("NAS"), 0);
        m_types[r]->addItem(tr("IP SAN"), 1);
    }
}

CNFSSettings::~CNFSSettings() = default;

void CNFSSettings::ShowNFSInfo(bool ipSan)
{
    m_bIpSan = ipSan;
    const CNetDiskRows::Rows rows = CNetDiskRows::Read(m_record, ipSan);
    for (int r = 0; r < CNetDiskRows::s_nRows; ++r)
    {
        m_addresses[r]->setText(rows[r].address);
        m_paths[r]->setText(rows[r].path);
        m_types[r]->setCurrentIndex(m_types[r]->findData(rows[r].type));
        m_types[r]->setVisible(ipSan);
    }
    m_pUi->m_pNetDiskTypeLabel->setVisible(ipSan);
}

CNetDiskRows::Rows CNFSSettings::Rows() const
{
    CNetDiskRows::Rows rows;
    for (int r = 0; r < CNetDiskRows::s_nRows; ++r)
    {
        rows[r].address = m_addresses[r]->text();
        rows[r].path = m_paths[r]->text();
        rows[r].type = m_bIpSan ? m_types[r]->currentData().toInt() : 0;
    }
    return rows;
}

QWidget* CNFSSettings::FieldOf(const CNetDiskRows::tagFailure& failure) const
{
    switch (failure.field)
    {
    case CNetDiskRows::Field::Address:
        return m_addresses[failure.row];
    case CNetDiskRows::Field::Path:
        return m_paths[failure.row];
    default:
        return m_types[failure.row];
    }
}

void CNFSSettings::SlotSettings()
{
    const CNetDiskRows::Rows rows = Rows();
    if (const std::optional<CNetDiskRows::tagFailure> failure = CNetDiskRows::Check(rows))
    {
        QWidget* field = FieldOf(*failure);
        field->setFocus();
        return CToolTip::showText(mapToGlobal(field->mapTo(this, QPoint())), failure->message, field);
    }
    CNetDiskRows::Write(rows, m_bIpSan, m_record);
    accept();
}

void CNFSSettings::keyPressEvent(QKeyEvent* event)
{
    if (qDizid::IsConfirmKey(event->key()))
        return SlotSettings();
    CBaseDialog::keyPressEvent(event);
}
