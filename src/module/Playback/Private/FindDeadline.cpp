#include "module/Playback/Private/FindDeadline.h"

#include "platform/DOD/DOD.h"

namespace Dizid
{

tagFindTiming tagFindTiming::Default()
{
    return tagFindTiming{[] { return Clock::now(); },
                         [](unsigned int milliseconds) { DOD_Sleep(milliseconds); }, std::chrono::minutes(2)};
}

bool CFindDeadline::WaitAgain()
{
    if (m_timing.now() >= m_deadline)
        return false;
    m_timing.sleep(kPollMs);
    return true;
}

} // namespace Dizid
