// The upgrade of the live database at start-up, on its own thread.
#pragma once

#include "BaseProcessThread.h"

class CUpdateNeySysThread : public CBaseProcessThread
{
    Q_OBJECT

public:
    CUpdateNeySysThread() = default;

protected:
    bool Process() override;
};
