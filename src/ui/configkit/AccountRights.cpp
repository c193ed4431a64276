#include "ui/configkit/AccountRights.h"

#include "ui/configkit/ConfigPage.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QEvent>
#include <QVariant>
#include <QWidget>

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

namespace
{
const char* const s_szRefusal = "dizidKeyRefusal";

// Takes the key down again whenever its page enables it while refused.  The page's own wish is
// kept where Qt keeps it (the key's own disabling, as for a key under a disabled parent), so the
// key is disabled without it and gets it back when offered again.
class CKeyHold : public QObject
{
public:
    using QObject::QObject;
    static void Disable(QWidget* key, bool pageWants)
    {
        key->setEnabled(false);
        key->setAttribute(Qt::WA_ForceDisabled, !pageWants);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        auto* key = qobject_cast<QWidget*>(watched);
        if (key != nullptr && event->type() == QEvent::EnabledChange && key->isEnabled() &&
            !key->property(s_szRefusal).toString().isEmpty())
            Disable(key, true);
        return false;
    }
};
} // namespace

void HoldKey(QAbstractButton* key, const QString& refusal)
{
    if (key == nullptr)
        return;
    if (key->findChild<CKeyHold*>(QString(), Qt::FindDirectChildrenOnly) == nullptr)
        key->installEventFilter(new CKeyHold(key));
    const bool pageWants = !key->testAttribute(Qt::WA_ForceDisabled);
    key->setProperty(s_szRefusal, refusal);
    key->setToolTip(refusal);
    if (refusal.isEmpty())
        key->setEnabled(pageWants);
    else
        CKeyHold::Disable(key, pageWants);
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
