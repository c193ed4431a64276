// Formatting the disks checked on the HDD page: one disk after another, each started and then
// polled every second off the UI thread, the dialog disabled meanwhile; at the end the disk
// record is read again, or, on devices that need it, a reboot is offered.
#include "ui/encoderconfig/DeviceConfig.h"

#include "ui/encoderconfig/DeviceConfigForms.h"

#include "module/InfoMgr/CapabilitySet/Ability/DeviceAbilityMgr.h"
#include "module/Public/Singleton.h"
#include "ui/configkit/CallRunner.h"
#include "ui/widgets/dialogs/message/WarningDlg.h"

#include <QDebug>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTimer>

#include <algorithm>

using namespace qDizid::EncoderFormat;

namespace
{
const Dizid::CDeviceAbilityMgr& FormatAbility()
{
    return *Dizid::CSingleton<Dizid::CDeviceAbilityMgr>::Instance();
}

struct tagFormatPoll
{
    bool answered = false;
    int disk = 0;
    int percent = 0;
    int state = 0;
};
} // namespace

void CDeviceConfig::FormatHDD()
{
    SetResultLine(QString());
    std::vector<tagDiskRow> rows;
    for (int row = 0; row < m_pHDDModel->rowCount(); ++row)
    {
        const QStandardItem* number = m_pHDDModel->item(row, 0);
        rows.push_back({number != nullptr && number->checkState() != Qt::Unchecked,
                        number != nullptr ? number->text().toInt() : 0});
    }
    // A ticked row that names no disk (a number of 0 or less) counts as none: formatting nothing
    // must not end in "Format Completed" and a reboot question.
    std::vector<tagFormatDisk> disks = CheckedDisks(rows, FormatAbility().IsDeviceTypeRV7700(DeviceType()));
    if (disks.empty())
    {
        CWarningDlg::CheckMessageInfo(tr("Information"), tr("Please select one disk at least."), this);
        return;
    }
    // The question names the disks as their rows show them: what is erased is never a guess.
    QStringList numbers;
    for (const tagDiskRow& row : rows)
        if (row.checked && row.shownNumber > 0)
            numbers << QString::number(row.shownNumber);
    if (CWarningDlg::AskDestructive(
            tr("Format HDD"),
            tr("All data on Hard disk %1 will be erased. Are you sure you want to format them?")
                .arg(numbers.join(QStringLiteral(", "))),
            this) != 1)
        return;
    if (!MayConfigureDevice())
        return Notice(WithName(tr("No privilege to format HDD.")), true);
    m_formatRun = CDiskFormatRun(std::move(disks));
    ui->m_pHDDProgressBar->setValue(0);
    ui->m_plabelFormatHDDNum->clear();
    FormatSignalHDD();
}

void CDeviceConfig::FormatSignalHDD()
{
    if (m_formatRun.AtEnd())
        return FormatEnded();
    ui->m_pHDDFromatBtn->setEnabled(false);
    setEnabled(false);
    const int user = UserId();
    const int key = m_formatRun.Current().key;
    const std::function<int(int, int)> format = m_calls.formatDisk;
    const std::function<unsigned int()> lastError = m_calls.records.lastError;
    m_pRunner->Start<std::pair<int, unsigned int>>(
        [format, lastError, user, key](const tagBatchControl&)
        {
            const int handle = format ? format(user, key) : -1;
            return std::make_pair(handle, handle < 0 && lastError ? lastError() : 0u);
        },
        [this](std::pair<int, unsigned int> started)
        {
            const tagFormatTick tick = m_formatRun.Started(started.first, started.second);
            if (tick.step == FormatStep::NoPrivilege)
            {
                setEnabled(true);
                ui->m_pHDDFromatBtn->setEnabled(true);
                return Notice(WithName(tr("No privilege to format HDD.")), true);
            }
            if (started.first >= 0)
                qDebug() << "Status:Is to reformat your hard disk, please wait";
            ApplyFormatTick(tick);
        });
}

void CDeviceConfig::FormatOnTimer()
{
    if (m_formatRun.Handle() < 0)
        return ApplyFormatTick(m_formatRun.Polled(false, 0, 0));
    const int handle = m_formatRun.Handle();
    const std::function<bool(int, int*, int*, int*)> progress = m_calls.formatProgress;
    m_pRunner->Start<tagFormatPoll>(
        [progress, handle](const tagBatchControl&)
        {
            tagFormatPoll poll;
            poll.answered = progress && progress(handle, &poll.disk, &poll.percent, &poll.state);
            return poll;
        },
        [this](tagFormatPoll poll)
        {
            const int handle = m_formatRun.Handle();
            const tagFormatTick tick = m_formatRun.Polled(poll.answered, poll.percent, poll.state);
            if (tick.closeHandle)
                EndInBackground(m_calls.closeFormat, handle);
            ApplyFormatTick(tick);
        });
}

void CDeviceConfig::ApplyFormatTick(const tagFormatTick& tick)
{
    if (tick.shownKey >= 0)
        ui->m_plabelFormatHDDNum->setText(tr("Formatting HDD ") + QString::asprintf("%d", tick.shownKey + 1));
    if (tick.progress >= 0)
        ui->m_pHDDProgressBar->setValue(tick.progress);
    if (tick.step == FormatStep::NextDisk)
        return FormatSignalHDD();
    m_pFormatTimer->start(m_nFormatPollMs);
}

void CDeviceConfig::FormatEnded()
{
    setEnabled(true);
    // The key waits for a disk's row again, as when the page was first read: the rows are read
    // again below and none is chosen.
    ui->m_pHDDFromatBtn->setEnabled(false);
    std::vector<int> numbers;
    for (const tagFormatDisk& disk : m_formatRun.Disks())
        numbers.push_back(disk.number);
    // The line beside the bar keeps the outcome until the next format starts; a failed run
    // leaves no half-full bar that reads as one still under way.
    if (!m_formatRun.Failures().isEmpty())
    {
        qDebug() << "Format fail";
        const QString failed = m_formatRun.Failures().join(QString()) + tr(" HDD formatting failed!");
        ui->m_pHDDProgressBar->setValue(0);
        ui->m_plabelFormatHDDNum->setText(failed.trimmed());
        UpdateHDDInfoAfterFormat(numbers);
        Notice(WithName(failed), true);
    }
    else
    {
        ui->m_pHDDProgressBar->setValue(ui->m_pHDDProgressBar->maximum());
        ui->m_plabelFormatHDDNum->setText(tr("Format Completed"));
        if (FormatAbility().IsNeedRebootAfterFormat(DeviceType()))
            OfferRebootAfterFormat();
        else
        {
            UpdateHDDInfoAfterFormat(numbers);
            Notice(tr("HDD formatting succeed."), false);
        }
    }
}

void CDeviceConfig::OfferRebootAfterFormat()
{
    if (!RebootMayBeOffered(tr("HDD formatting succeed.")))
        return;
    if (CWarningDlg::AskDestructive(
            tr("Information"),
            tr("HDD formatting succeed. This will take effect after rebooting device, reboot now?"),
            this) != 1)
        return;
    if (!MayConfigureDevice())
        return Notice(WithName(tr("No device reboot privilege.")), true);
    // The device keeps its settings and the edits stay (as at the Reboot key): the pages are read
    // again once it answers after its restart, not while it goes down.
    RebootNow(tr("Reboot failed!"));
}

void CDeviceConfig::UpdateHDDInfoAfterFormat(const std::vector<int>& numbers)
{
    if (numbers.empty())
        return;
    const DEZ_HDCFG edited = m_struHDCfg.Working();
    const bool wasLoaded = m_struHDCfg.Copy().CanWrite();
    LoadPageRecords(PageWidget(qDizid::EncoderConfig::PageHDD),
                    {&m_struHDCfg.Copy(), &m_struWorkState.Copy()});
    if (wasLoaded && m_struHDCfg.Copy().CanWrite())
    {
        // A formatted disk keeps the group the page had for it; matched by disk number, since
        // the device may list its disks in another order after the format.
        DEZ_HDCFG& fresh = m_struHDCfg.Working();
        for (int number : numbers)
        {
            const int before = DiskEntryByNumber(edited, number);
            const int after = DiskEntryByNumber(fresh, number);
            if (before >= 0 && after >= 0)
                fresh.disks[after].group = edited.disks[before].group;
        }
    }
    ShowDeviceInfo_HDD();
}

int CDeviceConfig::DiskEntryByNumber(const DEZ_HDCFG& disks, int number)
{
    if (number < 0)
        return -1;
    for (int entry = 0; entry < DEZ_MAX_DISKS; ++entry)
        if (static_cast<int>(disks.disks[entry].diskNumber) == number)
            return entry;
    return -1;
}

void CDeviceConfig::CloseFormatHandle()
{
    EndInBackground(m_calls.closeFormat, m_formatRun.Handle());
    m_formatRun = CDiskFormatRun();
}
