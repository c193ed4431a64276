// In a test program a device call the client made on its UI thread fails the running test.
#include "ProgramRun.h"

#include "support/UiThreadWatch.h"

void CProgramRun::ReportUiThreadCall(const std::string& entry)
{
    DizidTest::ReportUiThreadCall(entry);
}
