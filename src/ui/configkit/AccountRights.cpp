#include "ui/configkit/AccountRights.h"

#include "ui/configkit/ConfigPage.h"

#include <QAbstractButton>
#include <QCoreApplication>

namespace qDizid
{
namespace ConfigKit
{
bool HasRemoteRight(const DEZ_USER_INFO_V30* account, int right)
{
    return account == nullptr || account->remoteRights[right] == 1;
}

tagKeyRefusals KeyRefusals(bool clientMay, const DEZ_USER_INFO_V30* account, const QString& accountName,
                           const QString& deviceName)
{
    const QString prefix = deviceName + QLatin1Char(' ');
    tagKeyRefusals refusals;
    if (!clientMay)
    {
        refusals.parameters =
            prefix +
            QCoreApplication::translate("AccountRights", "This user has no right to configure the device.");
        refusals.reboot = refusals.parameters;
        return refusals;
    }
    if (!HasRemoteRight(account, s_nRemoteParameterRight))
        refusals.parameters =
            prefix +
            QCoreApplication::translate("AccountRights", "The device account %1 may not change parameters.")
                .arg(accountName);
    if (!HasRemoteRight(account, s_nRemoteRebootRight))
        refusals.reboot =
            prefix + QCoreApplication::translate("AccountRights",
                                                 "The device account %1 may not reboot or reset the device.")
                         .arg(accountName);
    return refusals;
}

void OfferKey(QAbstractButton* key, const QString& refusal)
{
    key->setEnabled(refusal.isEmpty());
    key->setToolTip(refusal);
}

QString RebootNotOffered(const QString& accountName)
{
    return QCoreApplication::translate(
               "AccountRights",
               "The change takes effect after the device reboots, which the device account %1 may not do.")
        .arg(accountName);
}

void DisableFields(CConfigPage& page)
{
    for (const tagField& field : page.Fields().Rows())
        if (field.widget != nullptr)
            field.widget->setEnabled(false);
}

} // namespace ConfigKit
} // namespace qDizid
