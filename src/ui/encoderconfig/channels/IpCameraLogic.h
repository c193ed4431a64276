// The checks of the IP camera network and password dialogs and the records they hand back.
// Pure functions; any thread.
#pragma once

#include "platform/Dudizavu/Dudizavu.h"

#include <QCoreApplication>
#include <QString>

#include <optional>

namespace Dizid
{

enum class IpCameraField
{
    Address,
    Port,
    OldPassword,
    NewPassword,
    ConfirmPassword,
};

struct tagIpCameraRefusal
{
    IpCameraField field;
    QString text;
    bool focus = true; // false: the focus stays where it is
};

class CIpCameraLogic
{
    Q_DECLARE_TR_FUNCTIONS(CIpCameraLogic)
public:
    // The address and port as shown when the dialog opened, and as typed now.
    struct tagNetEntry
    {
        QString shownAddress;
        QString shownPort;
        QString address;
        QString port;

        bool Unchanged() const;
    };
    // The first failing check of a changed address and port (an unchanged pair passes).
    static std::optional<tagIpCameraRefusal> CheckNet(const tagNetEntry& entry);
    // The network record of a camera: the address as ASCII and the port.
    static tagDEZ_IPC_NETCFG NetRecord(const QString& address, const QString& port);

    // The first failing check of the typed passwords; the recorder judges the old one.
    static std::optional<tagIpCameraRefusal>
    CheckPasswords(const QString& oldPassword, const QString& newPassword, const QString& confirmation);
    // The change request the recorder checks: old and new trimmed, each whole in its field in the
    // device codec.  A password that does not fit is refused at its field (never cut: a cut new
    // password would lock the camera with one nobody typed); record is then left as it was.
    static std::optional<tagIpCameraRefusal>
    PasswordRecord(const QString& oldPassword, const QString& newPassword, tagDEZ_IPC_PASSWD& record);
};

} // namespace Dizid
