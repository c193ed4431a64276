// The Files page: the search conditions of the record-file and picture searches, with the
// device's channels.  The searches themselves are the dialog's actions.
#include "ui/encoderconfig/DeviceConfig.h"

#include "ui/encoderconfig/DeviceConfigForms.h"

#include "ui/encoderconfig/EncoderPageLists.h"
#include "ui/encoderconfig/TableColumns.h"
#include "ui/widgets/views/view/TableView.h"

#include <QComboBox>
#include <QDateTimeEdit>
#include <QIcon>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>

using namespace qDizid::EncoderConfig;

namespace
{
// A result table: its headers with a check box over the first column (selects every row),
// its column widths, and buttons and cells that react to the mouse.
void SetUpResultTable(CTableView* view, const QStringList& headers, const std::vector<int>& widths)
{
    view->SetHeaderLabels(headers);
    view->SetHeaderCheckState(0, false);
    for (size_t column = 0; column < widths.size(); ++column)
        view->setColumnWidth(static_cast<int>(column), widths[column]);
    view->SetOpenMouseState(true);
}

// Search spans start as the whole of the day the dialog opened.
void SetToday(QDateTimeEdit* start, QDateTimeEdit* stop)
{
    const QDate today = QDate::currentDate();
    start->setDateTime(QDateTime(today, QTime(0, 0, 0)));
    stop->setDateTime(QDateTime(today, QTime(23, 59, 59)));
}

void FillChoices(QComboBox* box, const ChoiceList& items)
{
    for (const auto& [text, data] : items)
        box->addItem(QIcon(), text, data);
}
} // namespace

void CDeviceConfig::InitialFileControls()
{
    ui->m_plabel_FileCut->setVisible(false); // shown when a search was cut
    FillChoices(ui->m_pcomboBoxAttribute, {{tr("All"), 0}, {tr("Unlocked"), 1}, {tr("Locked"), 2}});
    FillChoices(ui->m_pSnapshotTypeCmb, SnapshotTypes());
    SetUpResultTable(
        ui->m_pFileTableView,
        {tr("ID"), tr("File Name"), tr("Size"), tr("Start Time"), tr("Stop Time"), tr("Status"), tr("View")},
        {60, 170, 50, 130, 130, 50, 50});
    SetUpResultTable(ui->m_pSnapshotFileList,
                     {tr("ID"), tr("File Name"), tr("Start Time"), tr("Size"), tr("View")},
                     {60, 260, 140, 80, 60});
    // Each caption and time shown whole; the file name takes what the table leaves.
    const QStringList times{QStringLiteral("0000-00-00 00:00:00")};
    qDizid::EncoderConfig::FitTableColumns(ui->m_pFileTableView->header(), 1, {{3, times}, {4, times}});
    qDizid::EncoderConfig::FitTableColumns(ui->m_pSnapshotFileList->header(), 1, {{2, times}});
    for (QDateTimeEdit* edit : {ui->m_pFileStartDateTimeEdit, ui->m_pFileStopDateTimeEdit,
                                ui->m_pSnapshotStartDateTime, ui->m_pSnapshotStopDateTime})
        edit->setCalendarPopup(true);
    SetToday(ui->m_pFileStartDateTimeEdit, ui->m_pFileStopDateTimeEdit);
    SetToday(ui->m_pSnapshotStartDateTime, ui->m_pSnapshotStopDateTime);
    ui->m_pRecordFileRadio->setChecked(true);
    ui->m_pFileStackWidget->setCurrentIndex(0);
}

bool CDeviceConfig::ChangePagetoFiles()
{
    return ShowPage(PageFiles);
}

bool CDeviceConfig::GetDeviceConfig_Files()
{
    return true; // the page reads no record of its own
}

void CDeviceConfig::ShowDeviceInfo_File()
{
    // Which search, backup and filter controls show is gated with the page list.
    ui->m_pFileStackWidget->setCurrentIndex(0);
    m_bRecordFileMode = true;
    ui->m_pBtnExportPic->setVisible(false);
    const tagDEZ_IPPARACFG_V40& ipParams = m_pIPParaCfgV40.Working();
    std::vector<int> ipDevices;
    for (const DEZ_STREAM_MODE& slot : ipParams.ipChanSources)
        ipDevices.push_back(slot.direct.srcDevIndex); // byte 5 of every entry
    const ChoiceList channels = FileChannelItems(m_struDeviceCfgV40.Working().devCounts[DEZ_DEVCOUNT_ANALOG],
                                                 static_cast<int>(ipParams.ipChanStart), ipDevices);
    for (QComboBox* box : {ui->m_pcomboBoxChannel, ui->m_pSnapshotChannelCmb})
    {
        box->clear();
        FillChoices(box, channels);
    }
}
