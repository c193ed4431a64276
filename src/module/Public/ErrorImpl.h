// The error-sink interface.
#pragma once

namespace Dizid
{

class CError;

// An object that takes the fatal errors code could not pass further up (CErrorImplMgr::Send).
// Receive() runs on the reporting thread, one delivery at a time; it returns true when the sink
// took the error (its owner will deal with it).  It must not call AddErrorImpl or DelErrorImpl;
// DelErrorImplAsyn is allowed.
// The implementing object manages its own lifetime: a sink is never deleted through this interface.
class CErrorImpl
{
public:
    virtual bool Receive(const CError* error) = 0;

protected:
    CErrorImpl() = default;
    CErrorImpl(const CErrorImpl&) = default;
    CErrorImpl& operator=(const CErrorImpl&) = default;
    ~CErrorImpl() = default;
};

} // namespace Dizid
