// The HDD page: the NVR's disks and their format, one disk after another, polled until each ends.
#include "ui/nvrconfig/NVRConfig.h"
#include "ui/widgets/dialogs/busy/HandOver.h"

#include "ui/configkit/CallRunner.h"
#include "ui/nvrconfig/NvrConfigForms.h"
#include "ui/nvrconfig/NvrConfigParts.h"
#include "ui/widgets/dialogs/message/WarningDlg.h"
#include "ui/widgets/views/view/ColumnFit.h"

#include <QHeaderView>
#include <QThreadPool>
#include <QTimer>

#include <algorithm>

using namespace qDizid::NvrPages;

namespace
{
const char* const s_szDiskStates[] = {
    QT_TRANSLATE_NOOP("CNVRConfig", "Normal Status"), QT_TRANSLATE_NOOP("CNVRConfig", "Raw"),
    QT_TRANSLATE_NOOP("CNVRConfig", "Error"),         QT_TRANSLATE_NOOP("CNVRConfig", "SMART State"),
    QT_TRANSLATE_NOOP("CNVRConfig", "Unmatched"),     QT_TRANSLATE_NOOP("CNVRConfig", "Sleep"),
    QT_TRANSLATE_NOOP("CNVRConfig", "Off Line")};

const char* const s_szDiskKinds[] = {
    QT_TRANSLATE_NOOP("CNVRConfig", "Local"), QT_TRANSLATE_NOOP("CNVRConfig", "ESATA"),
    QT_TRANSLATE_NOOP("CNVRConfig", "NAS"), QT_TRANSLATE_NOOP("CNVRConfig", "iSCSI")};

QStringList Translated(const char* const* texts, size_t count)
{
    QStringList translated;
    for (size_t index = 0; index < count; ++index)
        translated << CNVRConfig::tr(texts[index]);
    return translated;
}
} // namespace

void CNVRConfig::InitialHddControls()
{
    DizidUiForMac::tagNvrConfigForms& ui = *m_pUi;
    ui.m_pHDDProgressBar->setRange(0, 100);
    ui.m_pHDDProgressBar->setValue(0);
    SetHeaders(ui.m_pHDDTreeView,
               {tr("HDD No."), tr("Disk Driver"), tr("Capacity(MB)"), tr("Free Space(MB)"), tr("Status"),
                tr("Type")},
               {65, 75, 80, 95, 80, 75});
    // A disk's status and kind are shown whole: their columns take the room the row leaves.
    qDizid::FitColumns(ui.m_pHDDTreeView->horizontalHeader(), 5,
                       {{4, Translated(s_szDiskStates, std::size(s_szDiskStates))},
                        {5, Translated(s_szDiskKinds, std::size(s_szDiskKinds))}});
    connect(ui.m_pHDDFromatBtn, &QPushButton::clicked, this, &CNVRConfig::FormatHDD);
}

void CNVRConfig::ShowDeviceInfo_HDD()
{
    const DEZ_HDCFG& disks = m_hdCfg.Working();
    QTableWidget* table = m_pUi->m_pHDDTreeView;
    // No disk left clears the table, so no format is offered for a disk that is gone.
    table->setRowCount(0);
    const uint32_t count = std::min<uint32_t>(disks.diskCount, DEZ_MAX_DISKS);
    for (uint32_t index = 0; index < count; ++index)
    {
        const DEZ_SINGLE_HD& disk = disks.disks[index];
        const int row = table->rowCount();
        table->insertRow(row);
        auto* number = new QTableWidgetItem(QString::number(disk.diskNumber + 1));
        number->setFlags(number->flags() | Qt::ItemIsUserCheckable);
        number->setCheckState(Qt::Unchecked);
        number->setData(Qt::UserRole, int(index));
        table->setItem(row, 0, number);
        const QStringList texts = {
            disk.diskDriver == 0 ? QString() : QString(QLatin1Char(char(disk.diskDriver))),
            tr("%1 MB").arg(disk.capacity), tr("%1 MB").arg(disk.freeSpace),
            disk.diskStatus < std::size(s_szDiskStates) ? tr(s_szDiskStates[disk.diskStatus]) : QString(),
            disk.diskType < std::size(s_szDiskKinds) ? tr(s_szDiskKinds[disk.diskType]) : QString()};
        for (int column = 0; column < texts.size(); ++column)
            table->setItem(row, column + 1, new QTableWidgetItem(texts[column]));
    }
}

void CNVRConfig::FormatHDD()
{
    SetResultLine(QString());
    m_format = tagFormatRun();
    QTableWidget* table = m_pUi->m_pHDDTreeView;
    for (int row = 0; row < table->rowCount(); ++row)
    {
        const QTableWidgetItem* number = table->item(row, 0);
        if (number != nullptr && number->checkState() == Qt::Checked && number->text().toInt() - 1 >= 0)
            m_format.disks.push_back(number->text().toInt() - 1);
    }
    if (m_format.disks.empty())
    {
        CWarningDlg::CheckMessageInfo(tr("Information"), tr("Please select one disk at least."), this);
        return;
    }
    // The question names the disks as their rows show them: what is erased is never a guess.
    QStringList numbers;
    for (const int disk : m_format.disks)
        numbers << QString::number(disk + 1);
    if (CWarningDlg::AskDestructive(
            tr("Format HDD"),
            tr("All data on the selected HDD will be erased: Hard disk %1. Are you sure you want to format "
               "them?")
                .arg(numbers.join(QStringLiteral(", "))),
            this) != 1)
        return;
    if (!MayConfigure(tr("No privilege to format HDD.")))
        return;
    FormatSignalHDD();
}

void CNVRConfig::FormatSignalHDD()
{
    if (m_format.cursor >= m_format.disks.size())
        return FormatEnded();
    setEnabled(false);
    m_pUi->m_pHDDProgressBar->setValue(0);
    const int user = Login().Id();
    const int disk = m_format.disks[m_format.cursor];
    const tagNvrActions actions = m_actions;
    m_pRunner->Start<std::pair<int, unsigned int>>(
        [actions, user, disk](const tagBatchControl&)
        {
            const int handle = actions.formatDisk(user, disk);
            return std::make_pair(handle, handle < 0 ? actions.lastError() : 0u);
        },
        [this](std::pair<int, unsigned int> started) { FormatStarted(started.first, started.second); });
}

void CNVRConfig::FormatStarted(int handle, unsigned int error)
{
    m_format.handle = handle;
    m_format.unanswered = 0;
    if (handle >= 0)
        return m_pFormatTimer->start(m_nFormatPollMs);
    if (IsNoPrivilege(error))
    {
        // Every further disk would be refused alike: the run ends here.
        setEnabled(true);
        return Notice(WithName(tr("No privilege to format HDD.")), true);
    }
    m_format.failures << tr("Hard disk ") + QString::number(m_format.disks[m_format.cursor] + 1) +
                             QLatin1Char(' ');
    FormatNext();
}

void CNVRConfig::FormatOnTimer()
{
    const int handle = m_format.handle;
    const tagNvrActions actions = m_actions;
    struct tagPoll
    {
        bool answered = false;
        int disk = 0;
        int percent = 0;
        int state = 0;
    };
    m_pRunner->Start<tagPoll>(
        [actions, handle](const tagBatchControl&)
        {
            tagPoll poll;
            poll.answered = actions.formatProgress(handle, &poll.disk, &poll.percent, &poll.state);
            return poll;
        },
        [this](tagPoll poll) { FormatPolled(poll.answered, poll.percent, poll.state); });
}

// Closing the run's handle waits on the device: on a pool thread, never on the UI thread.
void CNVRConfig::CloseFormatInBackground()
{
    const std::function<void(int)> close = m_actions.closeFormat;
    const int handle = m_format.handle;
    if (close && handle >= 0)
        CHandOver::Start(*QThreadPool::globalInstance(), [close, handle] { close(handle); });
}

void CNVRConfig::FormatPolled(bool answered, int percent, int state)
{
    const int disk = m_format.disks[m_format.cursor];
    const QString failure = tr("Hard disk ") + QString::number(disk + 1) + QLatin1Char(' ');
    if (!answered)
    {
        // A device that stops answering must not hold the dialog disabled for good.
        if (++m_format.unanswered < 60)
            return m_pFormatTimer->start(m_nFormatPollMs);
        CloseFormatInBackground();
        m_format.failures << failure;
        m_format.failedDisks.push_back(disk);
        return FormatNext();
    }
    m_format.unanswered = 0;
    m_pUi->m_pLabelFormatHDDNo->setText(tr("Formatting HDD ") + QString::number(disk + 1));
    if (state == DEZ_FORMAT_RUNNING)
    {
        m_pUi->m_pHDDProgressBar->setValue(percent);
        return m_pFormatTimer->start(m_nFormatPollMs);
    }
    CloseFormatInBackground();
    m_pUi->m_pHDDProgressBar->setValue(state == DEZ_FORMAT_DONE ? 100 : percent);
    if (state != DEZ_FORMAT_DONE)
    {
        m_format.failures << failure;
        m_format.failedDisks.push_back(disk);
    }
    FormatNext();
}

void CNVRConfig::FormatNext()
{
    ++m_format.cursor;
    FormatSignalHDD();
}

void CNVRConfig::FormatEnded()
{
    setEnabled(true);
    if (!m_format.failures.isEmpty())
    {
        UpdateHDDInfoAfterFormat(m_format.disks);
        MarkFailedFormats();
        const QString failed = m_format.failures.join(QString()) + tr(" HDD formatting failed!");
        Notice(WithName(failed), true);
        // The page keeps saying it: a passing notice is easily missed.  A half-full bar would read
        // as a format still under way.
        m_pUi->m_pLabelFormatHDDNo->setText(failed);
        m_pUi->m_pHDDProgressBar->setValue(0);
        return;
    }
    else
    {
        m_pUi->m_pLabelFormatHDDNo->setText(tr("Format Completed"));
        ShowResult(WithName(tr("Format HDD successful.")));
        if (CWarningDlg::AskDestructive(
                tr("Information"),
                tr("Format HDD successful, you need to reboot the NVR. Do you want to reboot it now?"),
                this) == 1)
            RebootNow();
        else
            UpdateHDDInfoAfterFormat(m_format.disks);
    }
}

void CNVRConfig::MarkFailedFormats()
{
    QTableWidget* table = m_pUi->m_pHDDTreeView;
    const int stateColumn = 4;
    for (int row = 0; row < table->rowCount(); ++row)
    {
        const QTableWidgetItem* number = table->item(row, 0);
        if (number == nullptr || std::find(m_format.failedDisks.begin(), m_format.failedDisks.end(),
                                           number->text().toInt() - 1) == m_format.failedDisks.end())
            continue;
        table->setItem(row, stateColumn, new QTableWidgetItem(tr("Format failed")));
    }
}

void CNVRConfig::UpdateHDDInfoAfterFormat(const std::vector<int>& disks)
{
    if (disks.empty())
        return;
    LoadRecords({&m_hdCfg.Copy()});
    ShowDeviceInfo_HDD();
}
