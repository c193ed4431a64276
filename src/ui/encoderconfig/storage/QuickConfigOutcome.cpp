#include "ui/encoderconfig/storage/QuickConfigOutcome.h"

#include "platform/Dudizavu/Dudizavu.h"

#include <QCoreApplication>

namespace
{
QString Tr(const char* text)
{
    return QCoreApplication::translate("CArrayQuickConfigDlg", text);
}
} // namespace

tagQuickConfigOutcome tagQuickConfigOutcome::Of(int state)
{
    tagQuickConfigOutcome outcome;
    const unsigned int value = static_cast<unsigned int>(state);
    if (value < DEZ_FASTCONFIG_DONE)
    {
        outcome.running = true;
        outcome.progress = state;
        outcome.status = Tr("Device is quick-creating array now...");
        return outcome;
    }
    switch (value)
    {
    case DEZ_FASTCONFIG_DONE:
        outcome.status = Tr("Quick create array successfully.");
        outcome.notice = Notice::Toast;
        break;
    case DEZ_FASTCONFIG_ABNORMAL:
        outcome.status = Tr("Quick create array abnormally.");
        outcome.notice = Notice::EventWithError;
        break;
    default:
        outcome.status = Tr("Failed to quick create array.");
        outcome.notice = Notice::Event;
        break;
    }
    return outcome;
}
