// What one start-up log-in worker goes over: the list of one kind of equipment, read
// afresh at every pass, and the work done for one position of it.
#pragma once

#include <memory>

class CLoginTargets
{
public:
    virtual ~CLoginTargets() = default;

    // Entries of the list now.
    virtual int Count() = 0;
    // True when the position holds no object (deleted meanwhile, or past the end).
    virtual bool IsEmpty(int position) = 0;
    // Logs the object at that position in, or renews a logged-in one; results are not used.
    virtual void Login(int position) = 0;

    // The manager-backed list of a kind (0 encoding devices, 1 NVRs); null for any other kind.
    static std::unique_ptr<CLoginTargets> ForKind(int kind);
};
