// The Log page's type lists: the minor-type list follows the main type chosen.
#include "ui/encoderconfig/DeviceConfig.h"

#include "ui/encoderconfig/DeviceConfigForms.h"

#include "ui/encoderconfig/TableColumns.h"
#include "ui/encoderconfig/logic/DeviceLogTypes.h"
#include "ui/widgets/views/view/TableView.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QIcon>

#include <iterator>

void CDeviceConfig::MainTypeChange()
{
    const QComboBox* mainTypes = ui->m_pMainTypecomboBox;
    const int mainType = mainTypes->currentIndex() >= 0 ? mainTypes->currentData().toInt() : 0;
    QComboBox* minorTypes = ui->m_pMinorTypecomboBox;
    const std::vector<qDizid::EncoderLog::tagLogType>& rows = qDizid::EncoderLog::MinorLogTypes(mainType);
    // A main type without a table leaves the list as it was.
    if (!rows.empty())
    {
        minorTypes->clear();
        for (const qDizid::EncoderLog::tagLogType& row : rows)
            minorTypes->addItem(QIcon(), tr(row.text), row.code);
    }
    for (int item = 0; item < minorTypes->count(); ++item)
        minorTypes->setItemData(item, minorTypes->itemText(item), Qt::ToolTipRole);
}

void CDeviceConfig::InitialLogControls()
{
    QComboBox* modes = ui->m_pQueryModecomboBox;
    const std::pair<const char*, int> queryModes[] = {{QT_TR_NOOP("All"), 0},
                                                      {QT_TR_NOOP("By Type"), 1},
                                                      {QT_TR_NOOP("By Time"), 2},
                                                      {QT_TR_NOOP("By Type and Time"), 3}};
    for (const auto& [text, code] : queryModes)
        modes->addItem(QIcon(), tr(text), code);
    QComboBox* minorTypes = ui->m_pMinorTypecomboBox;
    if (minorTypes->count() == 0)
        minorTypes->addItem(QIcon(), tr("All"), 0);
    minorTypes->view()->setFixedWidth(260);
    minorTypes->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    const QDate today = QDate::currentDate();
    ui->m_pLogStartDateTimeEdit->setDateTime(QDateTime(today, QTime(0, 0, 0)));
    ui->m_pLogStopDateTimeEdit->setDateTime(QDateTime(today, QTime(23, 59, 59)));
    // Query mode "All" uses neither the types nor the times.
    for (QWidget* field :
         std::initializer_list<QWidget*>{ui->m_pMainTypecomboBox, ui->m_pMinorTypecomboBox,
                                         ui->m_pLogStartDateTimeEdit, ui->m_pLogStopDateTimeEdit})
        field->setEnabled(false);
    ui->m_plabel_LogCut->setVisible(false); // shown when a search was cut
    CTableView* table = ui->m_pLogTreeView;
    table->SetHeaderLabels({tr("ID"), tr("Operation time"), tr("Major Type"), tr("Minor Type"),
                            tr("Remote Operator"), tr("Local Operator"), tr("Remote Host Address"),
                            tr("Channel Name"), tr("Description")});
    const int widths[] = {80, 120, 80, 120, 80, 80, 80, 80, 480};
    for (int column = 0; column < static_cast<int>(std::size(widths)); ++column)
        table->setColumnWidth(column, widths[column]);
    // The minor types shown whole: the table scrolls sideways rather than shorten them.
    QStringList minorTexts;
    for (int mainType = 1; mainType <= qDizid::EncoderLog::s_nMainTypeInformation; ++mainType)
        for (const auto& type : qDizid::EncoderLog::MinorLogTypes(mainType))
            minorTexts << tr(type.text);
    qDizid::EncoderConfig::FitTableColumns(table->header(), 8,
                                           {{1, {QStringLiteral("0000-00-00 00:00:00")}}, {3, minorTexts}});
    table->SetOpenMouseState(true);
}

bool CDeviceConfig::ChangePagetoLog()
{
    return ShowPage(qDizid::EncoderConfig::PageLog);
}

bool CDeviceConfig::GetDeviceConfig_Log()
{
    return true; // the page reads no record of its own
}

void CDeviceConfig::ShowDeviceInfo_Log()
{
    // Nothing to read: the main types came with the device's first show, and the result rows
    // come from the search.
}
