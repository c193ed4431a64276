#include "ui/cameraconfig/AdvancedRecordCfg.h"

#include "module/InfoMgr/CapabilitySet/Ability/DeviceAbilityMgr.h"
#include "module/Public/Singleton.h"
#include "ui/cameraconfig/AdvancedRecordCfgForm.h"
#include "ui/configkit/Fields.h"
#include "ui/widgets/views/combo/ComboBox.h"
#include "ui/widgets/views/input/IntValidator.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <algorithm>

namespace Kit = qDizid::ConfigKit;

namespace
{

const int s_nRecordPcNvrType = 2301;
const uint32_t s_nMostExpiryDays = 60;
const int s_nNoLimitPreRecord = 7;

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

void AdvancedRecordCfg::Bind(CRecordRef<DEZ_RECORD_V30> record, CRecordRef<tagDEZ_STREAM_CABAC> cabac)
{
    DizidUiForMac::Ui_AdvancedRecordCfgClass& ui = *m_pUi;
    QLineEdit* duration = ui.m_plineEdit_Duration;
    // More days than the dialog offers show as its most; an empty or unreadable line is 0 days.
    tagField days{
        duration,
        ui.label_3->text(),
        [=] { duration->setText(QString::number(std::min(record.Working().expiryDays, s_nMostExpiryDays))); },
        [=]
        {
            bool number = false;
            const unsigned typed = duration->text().trimmed().toUShort(&number);
            record.Working().expiryDays = number ? std::min(uint32_t(typed), s_nMostExpiryDays) : 0;
        },
        {},
        Kit::WatchSignal(duration, &QLineEdit::textChanged)};
    // A code no item carries (a hidden list's) selects nothing and is kept.
    m_fields
        .Add(Kit::DataCombo(ui.m_pcomboBox_PreRecord, record, &DEZ_RECORD_V30::preRecordCode,
                            ui.label->text()))
        .Add(Kit::DataCombo(ui.m_pcomboBox_PostRecord, record, &DEZ_RECORD_V30::postRecordCode,
                            ui.label_2->text()))
        .Add(std::move(days))
        .Add(Kit::DataCombo(ui.m_pcomboBox_Redundant, record, &DEZ_RECORD_V30::redundantRecord,
                            ui.label_4->text()))
        .Add(Kit::DataCombo(ui.m_pcomboBox_AudioRecord, record, &DEZ_RECORD_V30::audioRecord,
                            ui.label_5->text()))
        .Add(Kit::DataCombo(ui.m_pcomboBox_EnableCabac, cabac, &tagDEZ_STREAM_CABAC::cabacEnabled,
                            ui.m_pEnableCabaclabel->text()));
}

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
    m_fields.Load();
}

void AdvancedRecordCfg::SlotSettings()
{
    m_fields.Store();
    accept();
}
