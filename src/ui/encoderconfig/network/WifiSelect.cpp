#include "ui/encoderconfig/network/WifiSelect.h"

#include "ui/BusinessRelated/Notices.h"
#include "ui/configkit/CallRunner.h"
#include "ui/encoderconfig/network/WifiSelectLogic.h"
#include "ui/widgets/views/view/ColumnFit.h"
#include "ui/widgets/views/view/TableView.h"
#include "ui_WifiSelect.h"

#include <QHeaderView>
#include <QPushButton>

CWifiSelect::CWifiSelect(QWidget* parent, tagConfigSdk sdk)
    : CBaseDialog(parent, true, true, true, false, true),
      m_pUi(std::make_unique<DizidUiForMac::Ui_DlgWifiSelect>()), m_sdk(std::move(sdk)),
      m_pRunner(new CCallRunner(this))
{
    m_pUi->setupUi(GetSetUpUiWidget());
    setFixedSize(450, 360);
    SetShowCloseBtn(true);
    disconnect(ConfirmButton(), &QPushButton::clicked, nullptr, nullptr);
    connect(ConfirmButton(), &QPushButton::clicked, this, &CWifiSelect::SlotSettings);
    InitControls();
}

CWifiSelect::~CWifiSelect() = default;

void CWifiSelect::InitControls()
{
    CTableView* table = m_pUi->tableWidget;
    table->SetHeaderLabels({tr("No."), tr("SSID"), tr("Working Mode"), tr("Encryption type"), tr("Channel"),
                            tr("Signal intensity"), tr("Rate(Mbps)")});
    // Captions and network names whole; the number column no wider than its caption.
    table->header()->resizeSection(0, table->header()->sectionSizeHint(0));
    qDizid::FitColumns(table->header(), -1);
    table->header()->setSectionResizeMode(1, QHeaderView::ResizeToContents);
    connect(table, &CTableView::currentItemChanged, this, &CWifiSelect::OnCurrentRowChanged);
    // Nothing to take until a row is current.
    SetOkBtnEnable(false);
}

void CWifiSelect::showEvent(QShowEvent* event)
{
    CBaseDialog::showEvent(event);
    qDizid::WidenWindowToRow(m_pUi->tableWidget, m_pUi->tableWidget->header()->length());
}

void CWifiSelect::ShowWifiInfo()
{
    tagDEZ_AP_INFO_LIST list{};
    const tagConfigSdk sdk = m_sdk;
    const int login = m_loginId;
    bool read = false;
    const bool finished =
        m_pRunner->Run(tr("Loading..."), [&](const tagBatchControl&)
                       { read = sdk.get(login, DEZ_GET_AP_INFO_LIST, -1, &list, sizeof list, nullptr); });
    m_apList = read ? list : tagDEZ_AP_INFO_LIST{};
    // An empty table alone would read as "no network in reach".
    if (finished && !read)
        qDizid::NoticeWithEvent(tr("Failed to get the wireless networks from the device."), this);
    CTableView* table = m_pUi->tableWidget;
    table->Clear();
    for (const QStringList& cells : CWifiSelectLogic::Rows(m_apList))
    {
        const int row = table->AddBottomLevelItem();
        for (int column = 0; column < cells.size(); ++column)
            table->SetText(row, column, cells.at(column));
    }
}

void CWifiSelect::OnCurrentRowChanged()
{
    const QModelIndex current = m_pUi->tableWidget->currentIndex();
    SetOkBtnEnable(current.isValid() && current.row() < CWifiSelectLogic::Count(m_apList));
}

void CWifiSelect::SlotSettings()
{
    const QModelIndex current = m_pUi->tableWidget->currentIndex();
    if (!current.isValid() || current.row() < 0 || current.row() >= CWifiSelectLogic::Count(m_apList))
        return;
    m_chosen = m_apList.apEntries[current.row()];
    accept();
}
