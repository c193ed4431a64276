// A benchmark measures the run and fails nothing: the report stays the line copied to standard error.
#include "ProgramRun.h"

void CProgramRun::ReportUiThreadCall(const std::string&) {}
