#include "ui/encoderconfig/network/UpnpSettings.h"

#include "ui/configkit/FieldReveal.h"
#include "ui/configkit/PageLook.h"

#include "ui_UpnpSettings.h"

#include <QHeaderView>
#include <QIntValidator>
#include <QPushButton>

UPnPSettings::UPnPSettings(QWidget* parent)
    : CBaseDialog(parent, true, true, true, false, true),
      m_pUi(std::make_unique<DizidUiForMac::Ui_UPnPSettings>())
{
    auto& ui = *m_pUi;
    ui.setupUi(GetSetUpUiWidget());
    qDizid::ConfigKit::StyleHeadingsWhenPolished(GetSetUpUiWidget());
    // Wide enough for the state table's six columns whole, an address of 15 characters included.
    setFixedSize(560, 400);
    SetShowCloseBtn(true);
    InitialControls();
    disconnect(ConfirmButton(), &QPushButton::clicked, nullptr, nullptr);
    connect(ConfirmButton(), &QPushButton::clicked, this, &UPnPSettings::OnSlotSettings);
    const std::pair<QLineEdit*, const char*> ports[] = {
        {ui.m_plineEdit_AdminPort, "Server port ranges from 1 to 65535."},
        {ui.m_plineEdit_WebServerPort, "HTTP port ranges from 1 to 65535."},
        {ui.m_plineEdit_RtspPort, "RTSP port ranges from 1 to 65535."}};
    for (const auto& [edit, tip] : ports)
    {
        edit->setValidator(new QIntValidator(1, 65535, this));
        edit->setToolTip(tr(tip));
    }
    connect(ui.m_pcheckBox_EnableUPnP, &QCheckBox::stateChanged, this, &UPnPSettings::OnShowUPnPState);
    const CRecordRef<tagDEZ_NAT_CFG> nat(m_copy);
    m_fields.Add({ui.m_pcheckBox_EnableUPnP,
                  tr("UPnP"),
                  [this, nat]
                  {
                      auto& form = *m_pUi;
                      const tagUpnpForm shown = CUpnpSettingsLogic::FromRecord(nat.Working(), m_devicePorts);
                      form.m_pcheckBox_EnableUPnP->setChecked(shown.enabled);
                      form.m_plineEdit_WebServerPort->setText(shown.httpPort);
                      form.m_plineEdit_AdminPort->setText(shown.serverPort);
                      form.m_plineEdit_RtspPort->setText(shown.rtspPort);
                  },
                  [this, nat] { CUpnpSettingsLogic::Store(ReadForm(), nat.Working()); },
                  {},
                  {}});
}

UPnPSettings::~UPnPSettings() = default;

void UPnPSettings::InitialControls()
{
    CTableView* table = m_pUi->m_ptreeView_PortStatus;
    table->SetHeaderLabels({tr("Port Type"), tr("Enable"), tr("Port"), tr("External IP"), tr("External Port"),
                            tr("Port Status")});
    // Each column as wide as its header or widest cell: nothing is cut, nothing scrolls.
    table->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
}

void UPnPSettings::ShowUPnPInfo()
{
    auto& ui = *m_pUi;
    m_fields.Load();
    OnShowUPnPState();
    CTableView* table = ui.m_ptreeView_PortStatus;
    table->Clear();
    for (const QStringList& cells : CUpnpSettingsLogic::StateRows(m_natState))
    {
        const int row = table->AddBottomLevelItem();
        for (int column = 0; column < cells.size(); ++column)
            table->SetText(row, column, cells.at(column));
    }
}

void UPnPSettings::OnShowUPnPState()
{
    auto& ui = *m_pUi;
    const bool on = ui.m_pcheckBox_EnableUPnP->isChecked();
    for (QLineEdit* edit : {ui.m_plineEdit_WebServerPort, ui.m_plineEdit_AdminPort, ui.m_plineEdit_RtspPort})
        edit->setEnabled(on);
}

tagUpnpForm UPnPSettings::ReadForm() const
{
    const auto& ui = *m_pUi;
    tagUpnpForm form;
    form.enabled = ui.m_pcheckBox_EnableUPnP->isChecked();
    form.httpPort = ui.m_plineEdit_WebServerPort->text();
    form.serverPort = ui.m_plineEdit_AdminPort->text();
    form.rtspPort = ui.m_plineEdit_RtspPort->text();
    return form;
}

void UPnPSettings::OnSlotSettings()
{
    if (const auto problem = CUpnpSettingsLogic::Check(ReadForm()))
    {
        auto& ui = *m_pUi;
        QLineEdit* const fields[] = {ui.m_plineEdit_WebServerPort, ui.m_plineEdit_AdminPort,
                                     ui.m_plineEdit_RtspPort};
        qDizid::ConfigKit::ShowRefusal(fields[int(problem->field)], problem->message);
        return;
    }
    m_fields.Store();
    accept();
}
