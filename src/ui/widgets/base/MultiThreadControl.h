// A freeze switch shared by worker threads; freezing is not used, so its operations
// do nothing.  Holds a runtime mutex for the lifetime of the object.
#pragma once

#include "platform/DOD/DOD.h"

class CMultiThreadControl
{
public:
    CMultiThreadControl();
    ~CMultiThreadControl();
    CMultiThreadControl(const CMultiThreadControl&) = delete;
    CMultiThreadControl& operator=(const CMultiThreadControl&) = delete;

    void Freeze() {}
    void Unfreeze() {}
    void CheckFreeze() {}

private:
    int m_nFreezeCount = 0;
    int m_nFrozen = 0;
    int m_nEnabled = 1;
    DOD_HANDLE m_hMutex;
};
