// The first-answer deadline the dialog's searches share: a device that keeps answering "busy"
// is not waited for for ever.
#pragma once

#include <functional>

class CDeviceConfig;
class CProgress;

namespace qDizid::EncoderSearch
{
// Runs a search's busy dialog.  When the dialog reports no progress within answerMs, givingUp
// runs first (while the search is still open), then the busy dialog closes, which cancels the
// search, and false is returned.
bool RunUntilAnswered(CDeviceConfig& dialog, CProgress& progress, int answerMs,
                      const std::function<void()>& givingUp = {});
} // namespace qDizid::EncoderSearch
