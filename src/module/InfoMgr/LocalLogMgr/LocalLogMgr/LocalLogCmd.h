// One queued write of the local log, run later by the log writer's thread.
#pragma once

namespace Dizid
{

// Threads: built on any thread, executed and destroyed on the writer's thread.
// Errors: Execute() returns false when the table layer reported a failure to an
// error sink; it may also throw (CError or another std::exception), which the
// writer logs before dropping the command.
class CLocalLogCmd
{
public:
    virtual ~CLocalLogCmd() = default;
    virtual bool Execute() = 0;
};

} // namespace Dizid
