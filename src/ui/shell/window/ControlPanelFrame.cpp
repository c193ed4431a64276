#include "ui/shell/window/ControlPanelFrame.h"

#include <QCoreApplication>
#include <QIcon>
#include <QResizeEvent>

#include <algorithm>

#include "module/Log/logmodule/LogModule.h"
#include "module/Public/Singleton.h"
#include "ui/shell/window/pages/LayoutStore.h"
#include "ui/shell/window/pages/MainViewRequest.h"
#include "ui/shell/window/pages/ViewFields.h"
#include "ui/shell/window/pages/ViewStoregeManager.h"
#include "ui_ControlPanel.h"

using qDizid::struFrameTypeData;

namespace
{

constexpr int s_nTypeRole = Qt::UserRole;
constexpr int s_nModulesPerRow = 6;
constexpr int s_nLeastMargin = 40;
const QColor s_hoverColour(171, 171, 171);
const QColor s_listColour(204, 204, 204);

CViewStoregeManager& Registry()
{
    return *Dizid::CSingleton<CViewStoregeManager>::Instance();
}

struct Description
{
    int iType;
    const char* pFirst;
    const char* pSecond;
};

const Description s_descriptions[] = {
    {struFrameTypeData::MainView,
     QT_TRANSLATE_NOOP("CControlPanelFrame", "Main View: Live view and playback; realize video operations "),
     QT_TRANSLATE_NOOP("CControlPanelFrame", "(e.g., picture capture, recording, PTZ control, etc.).")},
    {struFrameTypeData::EmapView,
     QT_TRANSLATE_NOOP("CControlPanelFrame",
                       "Emap View: Manage and display Emap and hot spots; realize Emap operations "),
     QT_TRANSLATE_NOOP("CControlPanelFrame",
                       "(e.g., operate map zoom in/out, view hot spot, display alarm, etc.).")},
    {struFrameTypeData::EventSearch,
     QT_TRANSLATE_NOOP("CControlPanelFrame",
                       "Event Search: Search and play back event record files; realize playback operation."),
     ""},
    {struFrameTypeData::Playback,
     QT_TRANSLATE_NOOP("CControlPanelFrame",
                       "Playback: Search and play back remote record files; realize playback operation."),
     ""},
    {struFrameTypeData::CameraImport,
     QT_TRANSLATE_NOOP("CControlPanelFrame",
                       "Camera Import: Add, modify and delete groups; import/export camera."),
     ""},
    {struFrameTypeData::LocalLogSearch,
     QT_TRANSLATE_NOOP(
         "CControlPanelFrame",
         "Local Log Search: Search, view and backup of local logs (alarm, operation, system logs)."),
     ""},
    {struFrameTypeData::UserManagement,
     QT_TRANSLATE_NOOP("CControlPanelFrame", "User Management: Add, modify and delete the user."),
     QT_TRANSLATE_NOOP("CControlPanelFrame", "Assign operating permission to each user.")},
    {struFrameTypeData::DeviceManagement,
     QT_TRANSLATE_NOOP("CControlPanelFrame",
                       "DVR Management: Add, modify and delete the encoding device; configure parameters "),
     QT_TRANSLATE_NOOP("CControlPanelFrame",
                       "(e.g., network, alarm input/output, HDD, etc.) of the added device.")},
    {struFrameTypeData::NVRManagement,
     QT_TRANSLATE_NOOP("CControlPanelFrame",
                       "NVR Management: Add, modify and delete the storage server; configure parameters "),
     QT_TRANSLATE_NOOP("CControlPanelFrame",
                       "(e.g., record schedule, network, HDD, etc.) of the added storage server.")},
    {struFrameTypeData::StreamMediaServer,
     QT_TRANSLATE_NOOP(
         "CControlPanelFrame",
         "Stream Media Server: Add, modify and delete the stream media server; configure parameters "),
     QT_TRANSLATE_NOOP("CControlPanelFrame",
                       "(e.g., RTSP port, port upper/lower limit, etc.) of the added stream media server.")},
    {struFrameTypeData::CameraConfiguration,
     QT_TRANSLATE_NOOP("CControlPanelFrame", "Camera Config: Configure camera parameters "),
     QT_TRANSLATE_NOOP("CControlPanelFrame",
                       "(e.g., image quality, record schedule, motion detection, etc.).")},
    {struFrameTypeData::SystemOption,
     QT_TRANSLATE_NOOP("CControlPanelFrame", "Configure the general parameters "),
     QT_TRANSLATE_NOOP("CControlPanelFrame", "(e.g., saving path of files, alarm sound, Email, etc.).")},
};

QString Paragraph(const QString& line)
{
    return QStringLiteral(
               "<p style=\" margin-top:12px; margin-bottom:12px; margin-left:0px; margin-right:0px; "
               "-qt-block-indent:0; text-indent:0px;\"><span style=\" font-size:13pt; "
               "font-weight:600; color:#467735;\">%1</span></p>\n")
        .arg(line.toHtmlEscaped());
}

QString DescriptionHtml(int type)
{
    QString first;
    QString second;
    for (const Description& row : s_descriptions)
    {
        if (row.iType == type)
        {
            first = QCoreApplication::translate("CControlPanelFrame", row.pFirst);
            if (*row.pSecond != '\0')
                second = QCoreApplication::translate("CControlPanelFrame", row.pSecond);
        }
    }
    QString html = QStringLiteral(
        "<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.0//EN\" \"http://www.w3.org/TR/REC-html40/strict.dtd\">\n"
        "<html><head><meta name=\"qrichtext\" content=\"1\" /><style type=\"text/css\">\n"
        "p, li { white-space: pre-wrap; }\n"
        "</style></head><body style=\" font-family:'Arial'; font-size:9pt; font-weight:400; "
        "font-style:normal;\">\n");
    html += Paragraph(first);
    if (!second.isEmpty())
        html += Paragraph(second);
    return html + QStringLiteral("</body></html>");
}

} // namespace

CControlPanelFrame::CControlPanelFrame(QWidget* parent)
    : CBaseFrame(parent), m_pForm(std::make_unique<DizidUiForMac::Ui_pControlPanelClass>())
{
    m_pForm->setupUi(this);
    m_pForm->pTipLabel->setTextFormat(Qt::RichText);
    for (QListWidget* list : {static_cast<QListWidget*>(m_pForm->pOperationLWidget),
                              static_cast<QListWidget*>(m_pForm->pManagementLWidget),
                              static_cast<QListWidget*>(m_pForm->pConfigLWidget)})
    {
        list->setFixedWidth(s_nModulesPerRow * list->gridSize().width() + 2 * list->spacing() +
                            2 * list->frameWidth());
        m_pForm->verticalLayout->setAlignment(list, Qt::AlignHCenter);
    }
    BuildItems();
}

CControlPanelFrame::~CControlPanelFrame() = default;

QListWidget* CControlPanelFrame::ListForType(int type) const
{
    if (type >= struFrameTypeData::MainView && type <= struFrameTypeData::LocalLogSearch)
        return m_pForm->pOperationLWidget;
    if (type >= struFrameTypeData::UserManagement && type <= struFrameTypeData::StreamMediaServer)
        return m_pForm->pManagementLWidget;
    if (type == struFrameTypeData::CameraConfiguration || type == struFrameTypeData::SystemOption)
        return m_pForm->pConfigLWidget;
    return nullptr;
}

QListWidgetItem* CControlPanelFrame::ItemForType(int type) const
{
    QListWidget* list = ListForType(type);
    for (int row = 0; list != nullptr && row < list->count(); ++row)
    {
        if (list->item(row)->data(s_nTypeRole).toInt() == type)
            return list->item(row);
    }
    return nullptr;
}

QString CControlPanelFrame::TipText() const
{
    return m_pForm->pTipLabel->text();
}

void CControlPanelFrame::BuildItems()
{
    for (const FieldInfo* row = Registry().GetFieldInfos(0); row->iViewType != struFrameTypeData::InvalidType;
         ++row)
    {
        QListWidget* list = ListForType(row->iViewType);
        if (list == nullptr || ItemForType(row->iViewType) != nullptr)
            continue;
        const QString text = QCoreApplication::translate("Dizid", row->strItemText.toUtf8().constData());
        auto* item = new QListWidgetItem(list);
        item->setText(text);
        item->setIcon(QIcon(QStringLiteral(":/images/ControlPanel/") + row->strItemIcon));
        item->setTextAlignment(Qt::AlignHCenter);
        item->setData(s_nTypeRole, row->iViewType);
        item->setToolTip(text);
    }
    RefreshAvailability();
    for (CListWidget* list :
         {m_pForm->pOperationLWidget, m_pForm->pManagementLWidget, m_pForm->pConfigLWidget})
    {
        connect(list, &QListWidget::itemClicked, this, &CControlPanelFrame::ItemClicked);
        connect(list, &QListWidget::itemEntered, this, &CControlPanelFrame::OnItemEntered);
        connect(list, &CListWidget::LeaveWidget, this, &CControlPanelFrame::OnLeveWidget);
    }
}

void CControlPanelFrame::RefreshAvailability()
{
    // A module whose page a later part of the program has not registered yet stays visible
    // but cannot be opened.
    for (QListWidget* list :
         {m_pForm->pOperationLWidget, m_pForm->pManagementLWidget, m_pForm->pConfigLWidget})
    {
        for (int row = 0; row < list->count(); ++row)
        {
            QListWidgetItem* item = list->item(row);
            const bool available = Registry().IsViewAvailable(item->data(s_nTypeRole).toInt());
            item->setFlags(available ? Qt::ItemIsSelectable | Qt::ItemIsEnabled : Qt::NoItemFlags);
        }
    }
}

void CControlPanelFrame::showEvent(QShowEvent* event)
{
    RefreshAvailability();
    CBaseFrame::showEvent(event);
}

void CControlPanelFrame::resizeEvent(QResizeEvent* event)
{
    CentreModules(event->size());
    CBaseFrame::resizeEvent(event);
}

void CControlPanelFrame::CentreModules(const QSize& page)
{
    QGridLayout* layout = m_pForm->gridLayout;
    const QMargins margins = layout->contentsMargins();
    const int contentHeight = layout->sizeHint().height() - margins.top() - margins.bottom();
    const int side = std::max(s_nLeastMargin, (page.width() - m_pForm->pTipLabel->maximumWidth()) / 2);
    const int top = std::max(s_nLeastMargin, (page.height() - contentHeight) / 2);
    layout->setContentsMargins(side, top, side, top);
}

void CControlPanelFrame::OnItemEntered(QListWidgetItem* pItem)
{
    if (m_pHovered != nullptr)
        m_pHovered->setBackground(s_listColour);
    m_pHovered = pItem;
    if (pItem == nullptr)
        return;
    pItem->setBackground(s_hoverColour);
    m_pForm->pTipLabel->setText(DescriptionHtml(pItem->data(s_nTypeRole).toInt()));
}

void CControlPanelFrame::OnLeveWidget()
{
    if (m_pHovered != nullptr)
        m_pHovered->setBackground(s_hoverColour);
}

void CControlPanelFrame::ItemClicked(QListWidgetItem* pItem)
{
    if (pItem == nullptr)
        return;
    int type = pItem->data(s_nTypeRole).toInt();
    if (type == struFrameTypeData::MainView)
    {
        type = Registry().GetRealMainViewType();
        DIZID_LOG_DBG("==qb== CControlPanelFrame::ItemClicked MAINVIEW GetRealMainViewType = %d", type);
        if (!qDizid::MayOpenMainView(type, this, tr("Information"),
                                     tr("This operation will stop all cycle preview, do you want continue?")))
            return;
    }
    Registry().ShowView(type);
}
