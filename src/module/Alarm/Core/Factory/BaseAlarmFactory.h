// The alarm source as the arming manager holds it.
#pragma once

namespace Dizid
{

class CBaseAlarmFactory
{
public:
    virtual ~CBaseAlarmFactory() = default;
    // Starts taking alarm messages.
    virtual void ProductAlarms() = 0;
    // Stops taking them.  The base does nothing.
    virtual void StopAlarms() {}
};

} // namespace Dizid
