#include "ui/encoderconfig/storage/CreateVirtualDiskDlg.h"

#include "ui/BusinessRelated/Notices.h"
#include "ui/configkit/CallRunner.h"
#include "ui/configkit/FieldReveal.h"
#include "ui/configkit/FormRows.h"
#include "ui/encoderconfig/storage/RaidRecords.h"
#include "ui/widgets/views/input/IntValidator.h"
#include "ui/widgets/views/view/ColumnFit.h"

#include "ui_CreateVirtualDiskDlg.h"

#include <QItemSelectionModel>

namespace
{
constexpr int kVdNameBytes = 15;
constexpr int kCapacityDigits = 8;
constexpr int kMaxCapacityGB = 99999999;

} // namespace

CCreateVirtualDiskDlg::CCreateVirtualDiskDlg(int loginId, int arrayIndex, tagDEZ_ARRAY_LIST* arrayList,
                                             tagDEZ_VD_LIST* vdList,
                                             tagDEZ_ARRAY_SPACE_ALLOC_INFO* spaceAlloc,
                                             const Dizid::RAID* capability, QWidget* parent, tagRaidSdk sdk)
    : CBaseDialog(parent, true, true, true, false, true),
      m_pUi(std::make_unique<DizidUiForMac::Ui_CCreateVirtualDiskDlgClass>()), m_sdk(std::move(sdk)),
      m_pRunner(new CCallRunner(this))
{
    m_pUi->setupUi(GetSetUpUiWidget());
    SetShowOKBtn(false);
    SetShowCloseBtn(true);
    setFixedSize(420, 500);
    m_pUi->m_pCapacityEdit->setMaxLength(kCapacityDigits);
    m_pUi->m_pCapacityEdit->setValidator(new CIntValidator(1, kMaxCapacityGB, m_pUi->m_pCapacityEdit));
    if (loginId < 0 || arrayIndex < 0 || arrayIndex >= DEZ_MAX_ARRAYS || arrayList == nullptr ||
        vdList == nullptr || spaceAlloc == nullptr)
        return;
    m_nLoginId = loginId;
    m_nArrayIndex = arrayIndex;
    m_pArrayList = arrayList;
    m_pVdList = vdList;
    m_pSpaceAlloc = spaceAlloc;
    m_pUi->m_pNameLabel->setTextFormat(Qt::PlainText); // the device's name, never markup
    m_pUi->m_pNameLabel->setText(qDizid::RaidName(m_pArrayList->entries[arrayIndex].arrayName));
    // Asked for only where the device offers a type: never an empty drop-down.
    const std::vector<int> types = CVirtualDiskSlots::InitTypes(capability);
    m_pUi->m_plabelType->setVisible(!types.empty());
    m_pUi->m_pTypeCmb->setVisible(!types.empty());
    for (const int code : types)
        m_pUi->m_pTypeCmb->addItem(CVirtualDiskSlots::InitTypeText(code), code);
    CTableView* table = m_pUi->m_pVirtualDiskList;
    table->SetColumnCount(4);
    table->SetHeaderLabels({tr("Index"), tr("Name"), tr("Capacity(GB)"), tr("Status")});
    const int widths[] = {40, 100, 100, 80};
    for (int column = 0; column < 4; ++column)
        table->setColumnWidth(column, widths[column]);
    // No caption shortened while the row has room: the names take what the others leave.
    qDizid::FitColumns(table->header(), 1, {{3, {tr("Allocated"), tr("Unallocated")}}});
    connect(table->selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this] { UpdateSelectInfo(); });
    connect(m_pUi->m_pDeleteBtn, &QPushButton::clicked, this, &CCreateVirtualDiskDlg::OnDelete);
    connect(m_pUi->m_pCreateBtn, &QPushButton::clicked, this, &CCreateVirtualDiskDlg::OnCreate);
    AddRows();
    UpdateList();
}

void CCreateVirtualDiskDlg::AddRows()
{
    namespace Kit = qDizid::ConfigKit;
    using Request = tagDEZ_VD_CREATE_REQUEST;
    auto& ui = *m_pUi;
    Request blank{};
    blank.arrayNumber = m_pArrayList->entries[m_nArrayIndex].arrayNumber;
    m_request.SetLoaded(&blank, sizeof blank);
    const CRecordRef<Request> request(m_request);
    QLineEdit* capacity = ui.m_pCapacityEdit;
    const QString capacityLabel = tr("Capacity(GB)");
    const tagField capacityRow{capacity,
                               capacityLabel,
                               {},
                               [request, capacity] { CVirtualDiskSlots::StoreCapacity(request.Working(), capacity->text()); },
                               {},
                               {}};
    // The free slot chosen in the list.
    const tagField slotRow{ui.m_pVirtualDiskList,
                           tr("Index"),
                           {},
                           [this, request]
                           {
                               const int row = GetVirtualDiskSelectIndex();
                               request.Working().slotNumber =
                                   static_cast<uint8_t>(row < 0 ? 0 : m_rows[row].slotNumber);
                           },
                           {},
                           {}};
    m_fields
        .Add(Kit::CheckChain({{ui.m_pNameEdit, tr("Virtual Disk Name")}, {capacity, capacityLabel}},
                             [this]
                             {
                                 return Kit::RefusalAt(CVirtualDiskSlots::Check(
                                     m_pUi->m_pNameEdit->text(), m_pUi->m_pCapacityEdit->text()));
                             }))
        .Add(Kit::TrimmedDeviceText(ui.m_pNameEdit, request, &Request::vdName, tr("Virtual Disk Name"),
                                    kVdNameBytes))
        .Add(capacityRow)
        .Add(slotRow)
        // A device that offers no initialisation type gets 0.
        .Add(Kit::When([combo = ui.m_pTypeCmb] { return combo->count() > 0; },
                       Kit::DataCombo(ui.m_pTypeCmb, request, &Request::initType, tr("Initialize Type"))));
}

CCreateVirtualDiskDlg::~CCreateVirtualDiskDlg() = default;

void CCreateVirtualDiskDlg::UpdateList()
{
    CTableView* table = m_pUi->m_pVirtualDiskList;
    table->Clear();
    m_rows = CVirtualDiskSlots::Rows(*m_pSpaceAlloc, *m_pVdList);
    for (const CVirtualDiskSlots::tagRow& slot : m_rows)
    {
        const int row = table->AddBottomLevelItem();
        const QStringList texts = slot.Texts();
        for (int column = 0; column < texts.size(); ++column)
            table->SetText(row, column, texts[column]);
    }
    if (table->GetRowCount() == 0)
        return UpdateSelectInfo();
    table->setCurrentIndex(table->model()->index(0, 0));
    UpdateSelectInfo();
}

int CCreateVirtualDiskDlg::GetVirtualDiskSelectIndex() const
{
    const QModelIndex current = m_pUi->m_pVirtualDiskList->currentIndex();
    return current.isValid() && current.row() < static_cast<int>(m_rows.size()) ? current.row() : -1;
}

void CCreateVirtualDiskDlg::UpdateSelectInfo()
{
    const int row = GetVirtualDiskSelectIndex();
    if (row < 0)
    {
        m_pUi->m_pDeleteBtn->setEnabled(false);
        m_pUi->m_pCreateBtn->setEnabled(false);
        return;
    }
    const CVirtualDiskSlots::tagRow& slot = m_rows[row];
    m_pUi->m_pDeleteBtn->setEnabled(slot.allocated);
    m_pUi->m_pCreateBtn->setEnabled(!slot.allocated);
    m_pUi->m_pNameEdit->setText(slot.name);
    m_pUi->m_pCapacityEdit->setText(QString::number(slot.gigabytes));
}

bool CCreateVirtualDiskDlg::GetArrayInfo()
{
    const int arrayNumber = m_pArrayList->entries[m_nArrayIndex].arrayNumber;
    auto allocation = std::make_unique<tagDEZ_ARRAY_SPACE_ALLOC_INFO>();
    auto disks = std::make_unique<tagDEZ_VD_LIST>();
    bool allocated = false;
    bool listed = false;
    unsigned int error = 0;
    const bool finished = m_pRunner->Run(GetTitle(),
                                         [&](const tagBatchControl&)
                                         {
                                             allocated =
                                                 m_sdk.getArrayAlloc(m_nLoginId, arrayNumber, *allocation);
                                             if (allocated)
                                                 listed = m_sdk.getVirtualDiskList(m_nLoginId, *disks);
                                             error = allocated && listed ? 0 : m_sdk.lastError();
                                         });
    if (!finished)
        return false;
    if (!allocated)
        qDizid::NoticeWithEvent(tr("Failed to get array capacity allocation information!") + " " +
                                    GetDudizavuErrorInfo(error),
                                this);
    else if (!listed)
        qDizid::NoticeWithEvent(
            tr("Failed to get the information of virtual disk!") + " " + GetDudizavuErrorInfo(error), this);
    if (!allocated || !listed)
        return false;
    *m_pSpaceAlloc = *allocation;
    *m_pVdList = *disks;
    return true;
}

void CCreateVirtualDiskDlg::Change(const std::function<bool()>& call, const QString& success,
                                   const QString& failure)
{
    tagRaidCallResult result;
    const bool finished = m_pRunner->Run(GetTitle(),
                                         [&](const tagBatchControl&)
                                         {
                                             result.ok = call();
                                             result.error = result.ok ? 0 : m_sdk.lastError();
                                         });
    if (!finished)
        return;
    if (!result.ok)
        return qDizid::NoticeWithEvent(failure + " " + GetDudizavuErrorInfo(result.error), this);
    qDizid::NoticeToast(success, this);
    if (GetArrayInfo())
        UpdateList();
}

void CCreateVirtualDiskDlg::OnCreate()
{
    if (m_pSpaceAlloc == nullptr)
        return;
    if (const std::optional<tagInvalidField> refused = m_fields.FirstInvalid())
        return qDizid::ConfigKit::ShowRefusal(*refused);
    if (!MayChangeDevice(this))
        return;
    const tagDEZ_VD_CREATE_REQUEST request = m_request.Working<tagDEZ_VD_CREATE_REQUEST>();
    Change([&] { return m_sdk.createVirtualDisk(m_nLoginId, request); }, tr("Create virtual disk succeed."),
           tr("Failed to create virtual disk!"));
}

void CCreateVirtualDiskDlg::OnDelete()
{
    const int row = GetVirtualDiskSelectIndex();
    if (row < 0)
        return;
    const int slotNumber = m_rows[row].slotNumber;
    if (!ConfirmVirtualDiskDeletion(this) || !MayChangeDevice(this))
        return;
    Change([&] { return m_sdk.deleteVirtualDisk(m_nLoginId, slotNumber); },
           tr("Delete virtual disk succeed."), tr("Failed to delete virtual disk!"));
}
