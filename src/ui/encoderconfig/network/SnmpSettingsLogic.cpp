#include "ui/encoderconfig/network/SnmpSettingsLogic.h"

#include "ui/encoderconfig/network/FieldChecks.h"
#include "ui/encoderconfig/network/WifiSettingsLogic.h"
#include "ui/widgets/base/Helper.h"

#include <QCoreApplication>

#include <cstring>
#include <initializer_list>
#include <optional>
#include <tuple>

namespace
{
QString Tr(const char* text)
{
    return QCoreApplication::translate("CSNMPSettings", text);
}

// The first typed text that does not fit its field, at that field.
std::optional<tagSnmpProblem>
TextRefusal(std::initializer_list<std::tuple<ESnmpField, QString, size_t>> texts, int tab)
{
    for (const auto& [field, text, width] : texts)
    {
        const QString refusal = qDizid::DeviceFieldRefusal(text.trimmed(), width);
        if (!refusal.isEmpty())
            return tagSnmpProblem{field, refusal, tab};
    }
    return std::nullopt;
}

template <size_t Width>
QString Text(const char (&field)[Width])
{
    return qDizid::DeviceText::Read(field);
}

struct tagUserMessages
{
    ESnmpField first; // the user name; the four password fields follow
    const char* empty;
    const char* name;
    const char* auth;
    const char* authConfirm;
    const char* priv;
    const char* privConfirm;
};

std::optional<tagSnmpProblem> CheckUser(const tagSnmpUser& user, const tagUserMessages& m, int tab)
{
    const auto field = [&m](int step) { return static_cast<ESnmpField>(static_cast<int>(m.first) + step); };
    const QString mismatch = Tr("The password you typed do not match.");
    if (user.name.trimmed().isEmpty())
        return tagSnmpProblem{field(0), Tr(m.empty), tab};
    if (qDizid::HasApostrophe(user.name))
        return tagSnmpProblem{field(0), Tr(m.name), tab};
    if (qDizid::HasApostrophe(user.authPassword))
        return tagSnmpProblem{field(1), Tr(m.auth), tab};
    if (qDizid::HasApostrophe(user.authConfirm))
        return tagSnmpProblem{field(2), Tr(m.authConfirm), tab};
    if (user.authPassword.trimmed() != user.authConfirm.trimmed())
        return tagSnmpProblem{field(2), mismatch, tab};
    if (qDizid::HasApostrophe(user.privPassword))
        return tagSnmpProblem{field(3), Tr(m.priv), tab};
    if (qDizid::HasApostrophe(user.privConfirm))
        return tagSnmpProblem{field(4), Tr(m.privConfirm), tab};
    if (user.privPassword.trimmed() != user.privConfirm.trimmed())
        return tagSnmpProblem{field(4), mismatch, tab};
    // The record's widths: a name of 32 bytes, passwords of 16.
    return TextRefusal(
        {{field(0), user.name, 32}, {field(1), user.authPassword, 16}, {field(3), user.privPassword, 16}},
        tab);
}

tagSnmpUser UserFromRecord(const char (&name)[32], uint8_t level, uint8_t auth, uint8_t privacy)
{
    tagSnmpUser user;
    user.name = Text(name);
    user.level = level >= 1 && level <= 3 ? level : -1;
    user.auth = auth <= 1 ? auth : -1;
    user.privacy = privacy <= 1 ? privacy : -1;
    return user;
}

} // namespace

tagSnmpForm CSnmpSettingsLogic::FromRecord(const tagDEZ_SNMPCFG_V30& snmp)
{
    tagSnmpForm form;
    form.v1 = snmp.snmpV1Enabled != 0;
    form.v2c = snmp.snmpV2cEnabled != 0;
    form.v3 = snmp.snmpV3Enabled != 0;
    form.port = QString::number(snmp.snmpPort);
    form.trapAddress = Text(snmp.trapAddress);
    form.trapPort = QString::number(snmp.trapPort);
    form.readWrite =
        UserFromRecord(snmp.rwUserName, snmp.rwSecurityLevel, snmp.rwAuthAlgorithm, snmp.rwPrivAlgorithm);
    form.readOnly =
        UserFromRecord(snmp.roUserName, snmp.roSecurityLevel, snmp.roAuthAlgorithm, snmp.roPrivAlgorithm);
    return form;
}

std::optional<tagSnmpProblem> CSnmpSettingsLogic::Check(const tagSnmpForm& form,
                                                        const tagDEZ_SNMPCFG_V30& stored)
{
    if (form.v1 || form.v2c)
    {
        // Communities in use before may stay untyped; new ones must be typed.
        const bool required = stored.snmpV1Enabled == 0 && stored.snmpV2cEnabled == 0;
        if (required && form.readCommunity.trimmed().isEmpty())
            return tagSnmpProblem{ESnmpField::ReadCommunity, Tr("Read community name cannot be empty."), -1};
        if (qDizid::HasApostrophe(form.readCommunity))
            return tagSnmpProblem{ESnmpField::ReadCommunity,
                                  Tr("Read community name contain the following symbol (')!"), -1};
        if (required && form.writeCommunity.trimmed().isEmpty())
            return tagSnmpProblem{ESnmpField::WriteCommunity, Tr("Write community name cannot be empty."),
                                  -1};
        if (qDizid::HasApostrophe(form.writeCommunity))
            return tagSnmpProblem{ESnmpField::WriteCommunity,
                                  Tr("Write community name contain the following symbol (')!"), -1};
        if (qDizid::HasApostrophe(form.trapAddress))
            return tagSnmpProblem{ESnmpField::TrapAddress,
                                  Tr("Trap IP address contain the following symbol (')."), -1};
        if (qDizid::PortValue(form.trapPort) == 0 && !form.v3)
            return tagSnmpProblem{ESnmpField::TrapPort, Tr("Trap port ranges from 1 to 65535."), -1};
        const tagDEZ_SNMPCFG_V30* record = nullptr;
        if (auto refusal =
                TextRefusal({{ESnmpField::ReadCommunity, form.readCommunity, sizeof record->readCommunity},
                             {ESnmpField::WriteCommunity, form.writeCommunity, sizeof record->writeCommunity},
                             {ESnmpField::TrapAddress, form.trapAddress, sizeof record->trapAddress}},
                            -1))
            return refusal;
    }
    if (qDizid::PortValue(form.port) == 0)
        return tagSnmpProblem{ESnmpField::Port, Tr("SNMP port ranges from 1 to 65535."), -1};
    if (!form.v3)
        return std::nullopt;
    static const tagUserMessages readWrite{
        ESnmpField::RwUser,
        "Read and write user name cannot be empty.",
        "Read and write user name contain the following symbol (')!",
        "Read and write license password contain the following symbol (')!",
        "Read and write license password Confirm contain the following symbol (')!",
        "Read and write private password contain the following symbol (')!",
        "Read and write private password confirm contain the following symbol (')!"};
    static const tagUserMessages readOnly{
        ESnmpField::RoUser,
        "Read only user name cannot be empty.",
        "Read only user name contain the following symbol (')!",
        "Read only license password contain the following symbol (')!",
        "Read only license password confirm contain the following symbol (')!",
        "Read only private password contain the following symbol (')!",
        "Read only private password confirm contain the following symbol (')!"};
    if (auto problem = CheckUser(form.readWrite, readWrite, 0))
        return problem;
    return CheckUser(form.readOnly, readOnly, 1);
}
