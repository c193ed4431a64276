#include "ui/configkit/AccountRights.h"

#include "ui/configkit/ConfigPage.h"
#include "ui/widgets/base/DeviceText.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QEvent>
#include <QVariant>
#include <QWidget>

#include <cstring>

namespace qDizid
{
namespace ConfigKit
{
bool HasRemoteRight(const DEZ_USER_INFO_V30* account, int right)
{
    return account == nullptr || account->remoteRights[right] == 1;
}

namespace
{
bool Names(const DEZ_USER_INFO_V30& user, const QByteArray& loginBytes)
{
    return !loginBytes.isEmpty() &&
           QByteArray(user.name, int(strnlen(user.name, sizeof(user.name)))) == loginBytes;
}
} // namespace

bool IsAccount(const DEZ_USER_INFO_V30& user, const QString& loginName)
{
    const DeviceText::tagEncoded login = DeviceText::Encode(loginName, sizeof(user.name));
    return login.Ok() && Names(user, login.bytes);
}

const DEZ_USER_INFO_V30* FindAccount(const DEZ_USER_V30& table, const QString& loginName)
{
    const DeviceText::tagEncoded login = DeviceText::Encode(loginName, sizeof(table.users[0].name));
    return login.Ok() ? FindAccount(table, login.bytes) : nullptr;
}

const DEZ_USER_INFO_V30* FindAccount(const DEZ_USER_V30& table, const QByteArray& loginBytes)
{
    for (const DEZ_USER_INFO_V30& user : table.users)
    {
        if (Names(user, loginBytes))
            return &user;
    }
    return nullptr;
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

QString PtzRefusal(bool clientMay, const DEZ_USER_INFO_V30* account, const QString& accountName,
                   const QString& deviceName)
{
    if (!clientMay)
        return deviceName + QLatin1Char(' ') +
               QCoreApplication::translate("AccountRights", "This user has no right to control PTZ.");
    if (!HasRemoteRight(account, s_nRemotePtzRight))
        return deviceName + QLatin1Char(' ') +
               QCoreApplication::translate("AccountRights", "The device account %1 may not control PTZ.")
                   .arg(accountName);
    return QString();
}

void OfferKey(QAbstractButton* key, const QString& refusal)
{
    key->setEnabled(refusal.isEmpty());
    key->setToolTip(refusal);
}

namespace
{
const char* const s_szRefusal = "dizidKeyRefusal";
const char* const s_szHeld = "dizidKeyHeld";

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

void Hold(QWidget* widget, const QString& refusal)
{
    // A property marks the hold: the filter has no meta-object of its own to be found by.
    if (!widget->property(s_szHeld).toBool())
    {
        widget->installEventFilter(new CKeyHold(widget));
        widget->setProperty(s_szHeld, true);
    }
    const bool pageWants = !widget->testAttribute(Qt::WA_ForceDisabled);
    widget->setProperty(s_szRefusal, refusal);
    if (refusal.isEmpty())
        widget->setEnabled(pageWants);
    else
        CKeyHold::Disable(widget, pageWants);
}
} // namespace

void HoldKey(QAbstractButton* key, const QString& refusal)
{
    if (key == nullptr)
        return;
    const QString before = key->property(s_szRefusal).toString();
    Hold(key, refusal);
    // A tip of the page's own (why the device offers nothing there) stays while offered.
    if (!refusal.isEmpty() || key->toolTip() == before)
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

void HoldField(QWidget* field, const QString& refusal)
{
    // A field never held needs no hold to stay as its page has it.
    if (field != nullptr && (!refusal.isEmpty() || field->property(s_szHeld).toBool()))
        Hold(field, refusal);
}

void HoldFields(CConfigPage& page, const QString& refusal)
{
    for (const tagField& field : page.Fields().Rows())
        HoldField(field.widget, refusal);
}

} // namespace ConfigKit
} // namespace qDizid
