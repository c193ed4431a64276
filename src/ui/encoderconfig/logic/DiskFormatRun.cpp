#include "ui/encoderconfig/logic/DiskFormatRun.h"

#include "platform/Dudizavu/Dudizavu.h"

#include <QCoreApplication>

namespace qDizid
{
namespace EncoderFormat
{

namespace
{
constexpr int s_nFormatPercentDone = 100;

bool IsFormatNoPrivilege(unsigned int error)
{
    return error == DEZ_ERR_NO_PRIVILEGE || error == DEZ_ERR_NO_RIGHT;
}
} // namespace

std::vector<tagFormatDisk> CheckedDisks(const std::vector<tagDiskRow>& rows, bool keyIsDiskNumber)
{
    std::vector<tagFormatDisk> disks;
    for (size_t row = 0; row < rows.size(); ++row)
    {
        if (!rows[row].checked)
            continue;
        const int number = rows[row].shownNumber - 1;
        const int key = keyIsDiskNumber ? number : static_cast<int>(row);
        if (key >= 0)
            disks.push_back({key, number});
    }
    return disks;
}

QString CDiskFormatRun::FailureText(int number)
{
    return QCoreApplication::translate("CDeviceConfig", "Hard disk ") + QString::number(number + 1) +
           QLatin1Char(' ');
}

tagFormatTick CDiskFormatRun::Started(int handle, unsigned int error)
{
    m_handle = handle;
    m_unanswered = 0;
    tagFormatTick tick;
    if (handle >= 0)
    {
        tick.progress = 0;
        return tick;
    }
    if (IsFormatNoPrivilege(error))
    {
        // Every further disk would be refused alike: the run ends here.
        m_cursor = m_disks.size();
        tick.step = FormatStep::NoPrivilege;
        return tick;
    }
    m_failures << FailureText(Current().number);
    return tick;
}

tagFormatTick CDiskFormatRun::Polled(bool answered, int percent, int state)
{
    tagFormatTick tick;
    if (m_handle < 0)
    {
        // The start failed (already counted): the disk's turn ends at its first poll.
        tick.step = FormatStep::NextDisk;
        ++m_cursor;
        return tick;
    }
    if (!answered)
    {
        if (++m_unanswered < s_nUnansweredPollLimit)
            return tick;
        tick.step = FormatStep::NextDisk;
        tick.closeHandle = true;
        EndDisk(true);
        return tick;
    }
    m_unanswered = 0;
    tick.shownKey = Current().key;
    if (state == DEZ_FORMAT_RUNNING)
    {
        tick.progress = percent;
        return tick;
    }
    tick.step = FormatStep::NextDisk;
    tick.closeHandle = true;
    if (state == DEZ_FORMAT_DONE)
        tick.progress = s_nFormatPercentDone;
    else if (state == DEZ_FORMAT_ABNORMAL)
        tick.progress = percent;
    EndDisk(state != DEZ_FORMAT_DONE);
    return tick;
}

void CDiskFormatRun::EndDisk(bool failed)
{
    if (failed)
        m_failures << FailureText(Current().number);
    m_handle = -1;
    ++m_cursor;
}

} // namespace EncoderFormat
} // namespace qDizid
