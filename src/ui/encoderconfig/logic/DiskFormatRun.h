// One run of disk formats of the encoder configuration dialog: the disks checked in the disk
// table, formatted one after another, each polled until the device ends it.  Pure: the dialog
// makes the device calls and passes their answers in; the run says what comes next and keeps
// the failures for the report.
#pragma once

#include <QString>
#include <QStringList>

#include <cstddef>
#include <vector>

namespace qDizid
{
namespace EncoderFormat
{

// A device that answers no progress query this many times in a row fails the disk, so a run
// never holds the dialog disabled for good.
constexpr int s_nUnansweredPollLimit = 30;

// One checked disk: what the device's format call takes (the row, or the disk number on devices
// that address disks by number) and the disk number the reports name.
struct tagFormatDisk
{
    int key = 0;
    int number = 0;
};

// One row of the disk table: its box and the number it shows (the disk number plus 1).
struct tagDiskRow
{
    bool checked = false;
    int shownNumber = 0;
};

// The disks a run formats, in table order; rows whose key would be negative are left out.
std::vector<tagFormatDisk> CheckedDisks(const std::vector<tagDiskRow>& rows, bool keyIsDiskNumber);

// What the dialog does after an answer of the device.
enum class FormatStep
{
    Poll,        // poll the current disk again after the interval
    NextDisk,    // the current disk is over (done or failed): start the next one
    NoPrivilege, // the run ends without its summary
};

struct tagFormatTick
{
    FormatStep step = FormatStep::Poll;
    bool closeHandle = false; // the current handle is released now
    int progress = -1;        // the progress bar's new value; -1 leaves it
    int shownKey = -1;        // the label names the disk of this key; -1 leaves it
};

class CDiskFormatRun
{
public:
    CDiskFormatRun() = default;
    explicit CDiskFormatRun(std::vector<tagFormatDisk> disks) : m_disks(std::move(disks)) {}

    bool AtEnd() const { return m_cursor >= m_disks.size(); }
    const tagFormatDisk& Current() const { return m_disks.at(m_cursor); }
    int Handle() const { return m_handle; }
    const std::vector<tagFormatDisk>& Disks() const { return m_disks; }
    const QStringList& Failures() const { return m_failures; }
    // The failure text of a disk: "Hard disk <number + 1> ".
    static QString FailureText(int number);

    // The device's answer to the start of the current disk (its handle, or -1 and the error).
    // A refused start other than for privilege ends the disk's turn at the first poll.
    tagFormatTick Started(int handle, unsigned int error);
    // A poll's answer: whether the device answered, its percent and its state (DEZ_FORMAT_...).
    tagFormatTick Polled(bool answered, int percent, int state);

private:
    void EndDisk(bool failed);

    std::vector<tagFormatDisk> m_disks;
    size_t m_cursor = 0;
    int m_handle = -1;
    int m_unanswered = 0;
    QStringList m_failures;
};

} // namespace EncoderFormat
} // namespace qDizid
