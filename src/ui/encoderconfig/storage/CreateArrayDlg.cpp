#include "ui/encoderconfig/storage/CreateArrayDlg.h"

#include "ui/BusinessRelated/Notices.h"
#include "ui/configkit/CallRunner.h"
#include "ui/configkit/FieldReveal.h"
#include "ui/configkit/FormRows.h"
#include "ui/encoderconfig/storage/ConfirmKeys.h"

#include "ui_CreateArrayDlg.h"

#include <QKeyEvent>
#include <QPushButton>

#include <cstring>

namespace
{
constexpr int kNameBytes = 16; // the whole field: a name of 16 bytes has no terminator
constexpr int kDataRole = Qt::UserRole;

struct tagSizeAnswer
{
    int request = 0;
    bool computed = false;
    int64_t sizeKB = 0;
};

} // namespace

CCreateArrayDlg::CCreateArrayDlg(int loginId, int raidTypes, const tagDEZ_PHY_DISK_LIST* diskList,
                                 const Dizid::RAID* capability, QWidget* parent, tagRaidSdk sdk)
    : CBaseDialog(parent, true, true, true, false, true),
      m_pUi(std::make_unique<DizidUiForMac::Ui_CCreateArrayDlgClass>()), m_nLoginId(loginId),
      m_creation(raidTypes, capability), m_sdk(std::move(sdk)), m_pRunner(new CCallRunner(this))
{
    m_pUi->setupUi(GetSetUpUiWidget());
    setFixedSize(400, 320);
    SetShowCloseBtn(true);
    std::memset(&m_diskList, 0, sizeof m_diskList);
    if (diskList != nullptr)
        m_diskList = *diskList;
    InitUi();
    AddRows();

    connect(m_pUi->m_pNameEdit, &QLineEdit::textChanged, this, &CCreateArrayDlg::OnUpDateArraySize);
    connect(m_pUi->m_pDiskList->model(), &QAbstractItemModel::dataChanged, this,
            [this](const QModelIndex& topLeft) { OnDiskListDataChanged(topLeft); });
    connect(m_pUi->m_pTypeCmb, qOverload<int>(&QComboBox::currentIndexChanged), this,
            &CCreateArrayDlg::OnRaidTypeChanged);
    disconnect(ConfirmButton(), &QPushButton::clicked, nullptr, nullptr);
    connect(ConfirmButton(), &QPushButton::clicked, this, &CCreateArrayDlg::OnOK);
    // The capacity of the opening choice shows from the start, not only after the first change.
    OnUpDateArraySize();
}

CCreateArrayDlg::~CCreateArrayDlg() = default;

void CCreateArrayDlg::InitUi()
{
    m_pUi->m_pTypeCmb->clear();
    m_pUi->m_pInitTypeCmb->clear();
    const bool initType = m_creation.OffersInitType();
    m_pUi->m_plabelInitType->setVisible(initType);
    m_pUi->m_pInitTypeCmb->setVisible(initType);
    for (const int level : m_creation.Levels())
        m_pUi->m_pTypeCmb->addItem(GetArrayTypeStr(level), level);
    for (const int type : m_creation.InitTypes())
        m_pUi->m_pInitTypeCmb->addItem(CArrayCreation::InitTypeText(type), type);
    FillDiskTable();
}

void CCreateArrayDlg::FillDiskTable()
{
    CTableView* table = m_pUi->m_pDiskList;
    table->SetColumnCount(1);
    table->setHeaderHidden(true);
    table->Clear();
    for (const int entry : CArrayCreation::FreeDisks(m_diskList))
    {
        const int row = table->AddBottomLevelItem();
        table->SetText(row, 0, tr("Disk %1").arg(m_diskList.entries[entry].diskNumber + 1));
        table->SetCheckState(row, 0, false);
        table->SetUserDefineData(row, 0, entry, kDataRole);
    }
}

void CCreateArrayDlg::AddRows()
{
    namespace Kit = qDizid::ConfigKit;
    auto& ui = *m_pUi;
    // A new array's request: no name or disk yet, the first level and initialisation type.
    CArrayCreation::tagChoice first;
    const std::vector<int> levels = m_creation.Levels();
    const std::vector<int> initTypes = m_creation.InitTypes();
    first.level = levels.empty() ? 0 : levels.front();
    first.initType = initTypes.empty() ? 0 : initTypes.front();
    const tagDEZ_OPER_ARRAY_INFO blank = m_creation.Request(first, m_diskList);
    m_request.SetLoaded(&blank, sizeof blank);
    const CRecordRef<tagDEZ_OPER_ARRAY_INFO> request(m_request);
    using Request = tagDEZ_OPER_ARRAY_INFO;
    // The ticked disks, in table order.
    const tagField disks{ui.m_pDiskList,
                         tr("Physical Disk"),
                         {},
                         [this, request]
                         {
                             const Request built = GetOperArrayInfo();
                             Request& sent = request.Working();
                             sent.diskCount = built.diskCount;
                             std::copy(std::begin(built.diskNumbers), std::end(built.diskNumbers),
                                       std::begin(sent.diskNumbers));
                         },
                         {},
                         {}};
    m_fields
        .Add(Kit::CheckChain({{ui.m_pNameEdit, tr("Array Name")}}, [this]
                             { return Kit::RefusalAt(CArrayCreation::Check(m_pUi->m_pNameEdit->text())); }))
        .Add(Kit::TrimmedDeviceText(ui.m_pNameEdit, request, &Request::arrayName, tr("Array Name"),
                                    kNameBytes))
        .Add(Kit::DataCombo(ui.m_pTypeCmb, request, &Request::level, tr("Array Type")))
        .Add(Kit::When([this] { return m_creation.OffersInitType(); },
                       Kit::DataCombo(ui.m_pInitTypeCmb, request, &Request::initType, tr("Initialize Type"))))
        .Add(disks);
    m_fields.Load();
}

tagDEZ_OPER_ARRAY_INFO CCreateArrayDlg::GetOperArrayInfo() const
{
    CArrayCreation::tagChoice choice;
    choice.name = m_pUi->m_pNameEdit->text();
    choice.level = m_pUi->m_pTypeCmb->currentData(kDataRole).toInt();
    choice.initType = m_pUi->m_pInitTypeCmb->currentData(kDataRole).toInt();
    const CTableView* table = m_pUi->m_pDiskList;
    for (int row = 0; row < table->GetRowCount(); ++row)
    {
        if (table->GetUserDefineData(row, 0, Qt::CheckStateRole).toInt() == Qt::Checked)
            choice.tickedDisks.push_back(table->GetUserDefineData(row, 0, kDataRole).toInt());
    }
    return m_creation.Request(choice, m_diskList);
}

void CCreateArrayDlg::OnUpDateArraySize()
{
    const int request = ++m_nCapacityRequest;
    const tagDEZ_OPER_ARRAY_INFO info = GetOperArrayInfo();
    // No disk chosen holds nothing: the device need not be asked.
    if (info.diskCount == 0)
    {
        m_pUi->m_pCapacityLabel->setText(CArrayCreation::CapacityText(true, 0));
        return;
    }
    const tagRaidSdk sdk = m_sdk;
    const int login = m_nLoginId;
    m_pRunner->Start<tagSizeAnswer>(
        [sdk, login, info, request](const tagBatchControl&)
        {
            tagSizeAnswer answer;
            answer.request = request;
            answer.computed = sdk.calcArraySize(login, info, answer.sizeKB);
            return answer;
        },
        [this](tagSizeAnswer answer)
        {
            if (answer.request == m_nCapacityRequest)
                m_pUi->m_pCapacityLabel->setText(
                    CArrayCreation::CapacityText(answer.computed, answer.sizeKB));
        });
}

void CCreateArrayDlg::OnRaidTypeChanged(int iIndex)
{
    if (iIndex >= 0)
        OnUpDateArraySize();
}

void CCreateArrayDlg::OnDiskListDataChanged(const QModelIndex& miIndex)
{
    if (miIndex.isValid() && miIndex.data(Qt::CheckStateRole).isValid())
        OnUpDateArraySize();
}

void CCreateArrayDlg::OnOK()
{
    if (const std::optional<tagInvalidField> refused = m_fields.FirstInvalid())
        return qDizid::ConfigKit::ShowRefusal(*refused);
    if (!MayChangeDevice(this))
        return;
    CreateArray(m_request.Working<tagDEZ_OPER_ARRAY_INFO>());
}

void CCreateArrayDlg::CreateArray(const tagDEZ_OPER_ARRAY_INFO& request)
{
    tagRaidCallResult created;
    const bool finished = m_pRunner->Run(tr("Create Array"),
                                         [&](const tagBatchControl&)
                                         {
                                             created.ok = m_sdk.createArray(m_nLoginId, request);
                                             created.error = created.ok ? 0 : m_sdk.lastError();
                                         });
    if (!finished)
        return;
    if (!created.ok)
    {
        qDizid::NoticeWithEvent(
            tr("Failed to quick create array.") + " " + GetDudizavuErrorInfo(created.error), this);
        return;
    }
    qDizid::NoticeToast(tr("Create array succeed."), this);
    // The dialog stays for the next array: the disks just taken leave the list.
    if (GetPhysicalDiskInfo(m_diskList))
        InitUi();
}

bool CCreateArrayDlg::GetPhysicalDiskInfo(tagDEZ_PHY_DISK_LIST& list)
{
    tagDEZ_PHY_DISK_LIST read;
    std::memset(&read, 0, sizeof read);
    tagRaidCallResult answer;
    const bool finished = m_pRunner->Run(tr("Create Array"),
                                         [&](const tagBatchControl&)
                                         {
                                             answer.ok = m_sdk.getDiskList(m_nLoginId, read);
                                             answer.error = answer.ok ? 0 : m_sdk.lastError();
                                         });
    if (!finished)
        return false;
    if (!answer.ok)
    {
        qDizid::NoticeWithEvent(tr("Failed to get the information of physical disk!") + " " +
                                    GetDudizavuErrorInfo(answer.error),
                                this);
        return false;
    }
    list = read;
    return true;
}

void CCreateArrayDlg::keyPressEvent(QKeyEvent* event)
{
    if (qDizid::IsConfirmKey(event->key()))
        return OnOK();
    CBaseDialog::keyPressEvent(event);
}
