#include "ui/encoderconfig/storage/NFSSettings.h"

#include "ui/configkit/FieldReveal.h"
#include "ui/configkit/FormRows.h"
#include "ui/encoderconfig/storage/ConfirmKeys.h"
#include "ui/widgets/base/TextCodec.h"

#include "ui_NFSSettings.h"

#include <QKeyEvent>
#include <QPushButton>

#include <cstring>

namespace
{
constexpr int kPathBytes = 127;
} // namespace

CNFSSettings::CNFSSettings(QWidget* parent)
    : CBaseDialog(parent, true, true, true, false, true),
      m_pUi(std::make_unique<DizidUiForMac::Ui_DlgNFSSettings>())
{
    m_pUi->setupUi(GetSetUpUiWidget());
    setFixedSize(560, 380);
    SetShowCloseBtn(true);
    disconnect(ConfirmButton(), &QPushButton::clicked, nullptr, nullptr);
    connect(ConfirmButton(), &QPushButton::clicked, this, &CNFSSettings::SlotSettings);
    auto& ui = *m_pUi;
    m_addresses = {ui.m_plineEdit_IP_1, ui.m_plineEdit_IP_2, ui.m_plineEdit_IP_3, ui.m_plineEdit_IP_4,
                   ui.m_plineEdit_IP_5, ui.m_plineEdit_IP_6, ui.m_plineEdit_IP_7, ui.m_plineEdit_IP_8};
    m_paths = {ui.m_plineEdit_Path_1, ui.m_plineEdit_Path_2, ui.m_plineEdit_Path_3, ui.m_plineEdit_Path_4,
               ui.m_plineEdit_Path_5, ui.m_plineEdit_Path_6, ui.m_plineEdit_Path_7, ui.m_plineEdit_Path_8};
    m_types = {ui.m_pNetDiskTypeCmb1, ui.m_pNetDiskTypeCmb2, ui.m_pNetDiskTypeCmb3, ui.m_pNetDiskTypeCmb4,
               ui.m_pNetDiskTypeCmb5, ui.m_pNetDiskTypeCmb6, ui.m_pNetDiskTypeCmb7, ui.m_pNetDiskTypeCmb8};
    for (int r = 0; r < CNetDiskRows::s_nRows; ++r)
    {
        m_types[r]->addItem(tr("NAS"), 0);
        m_types[r]->addItem(tr("IP SAN"), 1);
    }
    BindRows();
}

void CNFSSettings::BindRows()
{
    namespace Kit = qDizid::ConfigKit;
    const CRecordRef<tagDEZ_NET_DISKCFG> record(m_copy);
    // The rows' checks in their order; a failure names its row and field (address, path, type).
    std::vector<std::pair<QWidget*, QString>> chain;
    for (int r = 0; r < CNetDiskRows::s_nRows; ++r)
        for (QWidget* field : std::initializer_list<QWidget*>{m_addresses[r], m_paths[r], m_types[r]})
            chain.emplace_back(field, QString::number(r + 1));
    m_fields.Add(Kit::CheckChain(
        chain,
        [this]() -> std::optional<Kit::tagRefusalAt>
        {
            const auto failure = CNetDiskRows::Check(Rows());
            if (!failure)
                return std::nullopt;
            return Kit::tagRefusalAt{failure->row * 3 + int(failure->field), failure->message};
        }));
    const qDizid::CTextCodec* latin1 = qDizid::CTextCodec::CodecForName("ISO-8859-1");
    for (int r = 0; r < CNetDiskRows::s_nRows; ++r)
    {
        const auto disk = [r](tagDEZ_NET_DISKCFG& net) -> tagDEZ_SINGLE_NET_DISK_INFO&
        { return net.disks[r]; };
        QComboBox* type = m_types[r];
        // Without IP SAN every row is NAS.
        const tagField typeRow{type,
                               tr("Type"),
                               [this, type, record, disk]
                               {
                                   const bool ipSan = m_bIpSan && disk(record.Working()).netDiskType == 1;
                                   type->setCurrentIndex(type->findData(ipSan ? 1 : 0));
                               },
                               [this, type, record, disk] {
                                   disk(record.Working()).netDiskType =
                                       static_cast<uint8_t>(m_bIpSan ? type->currentData().toInt() : 0);
                               },
                               {},
                               Kit::WatchSignal(type, &QComboBox::currentIndexChanged)};
        m_fields
            .Add(Kit::TrimmedDeviceText(
                m_addresses[r],
                record, [disk](tagDEZ_NET_DISKCFG & net) -> auto& { return disk(net).serverAddress; },
                tr("IP Address"), 0, latin1))
            .Add(Kit::TrimmedDeviceText(
                m_paths[r],
                record, [disk](tagDEZ_NET_DISKCFG & net) -> auto& { return disk(net).directoryPath; },
                tr("File Path"), kPathBytes))
            .Add(typeRow);
    }
}

CNFSSettings::~CNFSSettings() = default;

void CNFSSettings::ShowNFSInfo(bool ipSan)
{
    m_bIpSan = ipSan;
    m_copy.SetLoaded(m_copy.WorkingBytes(), m_copy.Size());
    m_fields.Load();
    for (QComboBox* type : m_types)
        type->setVisible(ipSan);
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

void CNFSSettings::SlotSettings()
{
    if (const std::optional<tagInvalidField> refused = m_fields.FirstInvalid())
    {
        m_copy.Revert(); // a failing row leaves the record as it was
        return qDizid::ConfigKit::ShowRefusal(*refused);
    }
    accept();
}

void CNFSSettings::keyPressEvent(QKeyEvent* event)
{
    if (qDizid::IsConfirmKey(event->key()))
        return SlotSettings();
    CBaseDialog::keyPressEvent(event);
}
