#include "ui/cameraconfig/AdvancedRecordCfg.h"

#include "module/InfoMgr/CapabilitySet/Ability/DeviceAbilityMgr.h"
#include "module/Public/Singleton.h"
#include "ui/cameraconfig/AdvancedRecordCfgForm.h"
#include "ui/widgets/views/combo/ComboBox.h"
#include "ui/widgets/views/input/IntValidator.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <algorithm>

namespace
{

const int s_nRecordPcNvrType = 2301;
const uint32_t s_nMostExpiryDays = 60;
const int s_nNoLimitPreRecord = 7;

// The selected item's code; the stored value when nothing is selected.
template <class Field>
Field SelectedOrStored(const QComboBox* list, Field stored)
{
    return list->currentIndex() >= 0 ? Field(list->currentData().toUInt()) : stored;
}

void SelectCode(QComboBox* list, unsigned code)
{
    list->setCurrentIndex(list->findData(code));
}

void FillNoYes(QComboBox* list)
{
    list->addItem(AdvancedRecordCfg::tr("No"), 0u);
    list->addItem(AdvancedRecordCfg::tr("Yes"), 1u);
}

} // namespace

AdvancedRecordCfg::AdvancedRecordCfg(QWidget* parent)
    : CAdvancedDialog(parent), m_pUi(std::make_unique<DizidUiForMac::Ui_AdvancedRecordCfgClass>())
{
    m_pUi->setupUi(GetSetUpUiWidget());
    setFixedSize(390, 272);
    QObject::disconnect(ConfirmButton(), &QPushButton::clicked, nullptr, nullptr);
    connect(ConfirmButton(), &QPushButton::clicked, this, &AdvancedRecordCfg::SlotSettings);
    FillPreRecord(true);
    const QString postTexts[] = {tr("5s"), tr("10s"), tr("30s"), tr("1m"), tr("2m"), tr("5m"), tr("10m")};
    for (unsigned code = 0; code < std::size(postTexts); ++code)
        m_pUi->m_pcomboBox_PostRecord->addItem(postTexts[code], code);
    m_pUi->m_plineEdit_Duration->setValidator(new CIntValidator(0, int(s_nMostExpiryDays), this));
    m_pUi->m_plineEdit_Duration->setToolTip(tr("Duration ranges from 0 to 60."));
    FillNoYes(m_pUi->m_pcomboBox_Redundant);
    FillNoYes(m_pUi->m_pcomboBox_AudioRecord);
    FillNoYes(m_pUi->m_pcomboBox_EnableCabac);
}

AdvancedRecordCfg::~AdvancedRecordCfg() = default;

void AdvancedRecordCfg::FillPreRecord(bool noLimit)
{
    CComboBox* list = m_pUi->m_pcomboBox_PreRecord;
    list->clear();
    const QString texts[] = {tr("No PreRecord"), tr("5s"),  tr("10s"), tr("15s"),
                             tr("20s"),          tr("25s"), tr("30s"), tr("No Limit")};
    for (int code = 0; code < int(std::size(texts)); ++code)
    {
        if (code != s_nNoLimitPreRecord || noLimit)
            list->addItem(texts[code], unsigned(code));
    }
}

void AdvancedRecordCfg::RemoveNoLimit()
{
    FillPreRecord(false);
}

void AdvancedRecordCfg::ShowAdvancedInfo(bool showRedundant)
{
    DizidUiForMac::Ui_AdvancedRecordCfgClass& ui = *m_pUi;
    ui.m_pEnableCabaclabel->hide();
    ui.m_pcomboBox_EnableCabac->hide();
    const bool editable =
        Dizid::CSingleton<Dizid::CDeviceAbilityMgr>::Instance()->IsDeviceTypeRV7700(m_deviceType);
    for (QWidget* field :
         {static_cast<QWidget*>(ui.m_plineEdit_Duration), static_cast<QWidget*>(ui.m_pcomboBox_Redundant),
          static_cast<QWidget*>(ui.m_pcomboBox_AudioRecord)})
        field->setEnabled(editable);
    if (m_deviceType == s_nRecordPcNvrType)
    {
        ui.m_plineEdit_Duration->setEnabled(true);
        ui.label_5->hide();
        ui.m_pcomboBox_AudioRecord->hide();
    }
    if (!showRedundant)
    {
        ui.label_4->hide();
        ui.m_pcomboBox_Redundant->hide();
    }
    SelectCode(ui.m_pcomboBox_PreRecord, m_record.preRecordCode);
    SelectCode(ui.m_pcomboBox_PostRecord, m_record.postRecordCode);
    SelectCode(ui.m_pcomboBox_Redundant, m_record.redundantRecord);
    SelectCode(ui.m_pcomboBox_AudioRecord, m_record.audioRecord);
    SelectCode(ui.m_pcomboBox_EnableCabac, m_cabac.cabacEnabled);
    const uint32_t storedDays = m_record.expiryDays;
    m_record.expiryDays = std::min(storedDays, s_nMostExpiryDays);
    ui.m_plineEdit_Duration->setText(QString::number(m_record.expiryDays));
}

void AdvancedRecordCfg::SlotSettings()
{
    DizidUiForMac::Ui_AdvancedRecordCfgClass& ui = *m_pUi;
    m_record.preRecordCode = SelectedOrStored(ui.m_pcomboBox_PreRecord, m_record.preRecordCode);
    m_record.postRecordCode = SelectedOrStored(ui.m_pcomboBox_PostRecord, m_record.postRecordCode);
    bool number = false;
    const unsigned days = ui.m_plineEdit_Duration->text().trimmed().toUShort(&number);
    m_record.expiryDays = number ? std::min(uint32_t(days), s_nMostExpiryDays) : 0;
    m_record.redundantRecord = SelectedOrStored(ui.m_pcomboBox_Redundant, m_record.redundantRecord);
    m_record.audioRecord = SelectedOrStored(ui.m_pcomboBox_AudioRecord, m_record.audioRecord);
    m_cabac.cabacEnabled = SelectedOrStored(ui.m_pcomboBox_EnableCabac, m_cabac.cabacEnabled);
    accept();
}
