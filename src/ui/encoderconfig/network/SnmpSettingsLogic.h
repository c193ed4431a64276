// The rules of the SNMP settings dialog without its widgets: the record as a form and Confirm's
// checks in their order (the dialog's field table stores the form).  Pure functions, any thread.
//
// Community names and v3 passwords are secrets: never put into the form (a device sends them
// zeroed anyway); an empty field keeps the record's bytes.  The communities must be typed when
// v1 or v2c is switched on for a record that had both off.  The community and trap checks run
// only while v1 or v2c is checked; v3 texts use the device codec both ways.
#pragma once

#include "platform/Dudizavu/Dudizavu.h"

#include <QString>

#include <optional>

// The fields a check can point at, in the order of the checks.
enum class ESnmpField
{
    ReadCommunity,
    WriteCommunity,
    TrapAddress,
    TrapPort,
    Port,
    RwUser,
    RwAuth,
    RwAuthConfirm,
    RwPriv,
    RwPrivConfirm,
    RoUser,
    RoAuth,
    RoAuthConfirm,
    RoPriv,
    RoPrivConfirm,
};

struct tagSnmpUser
{
    QString name;
    int level = -1;   // the current level item's level, -1 with none current
    int auth = -1;    // 0 MD5, 1 SHA, -1 neither checked
    int privacy = -1; // 0 DES, 1 AES, -1 neither checked
    QString authPassword;
    QString authConfirm;
    QString privPassword;
    QString privConfirm;
};

struct tagSnmpForm
{
    bool v1 = false;
    bool v2c = false;
    bool v3 = false;
    QString port;
    QString readCommunity;
    QString writeCommunity;
    QString trapAddress;
    QString trapPort;
    tagSnmpUser readWrite;
    tagSnmpUser readOnly;
};

struct tagSnmpProblem
{
    ESnmpField field;
    QString message;
    int tab; // the v3 tab of the field (0 read-write, 1 read-only), -1 for the upper part
};

class CSnmpSettingsLogic
{
public:
    // What a port the device never set (0) shows: the protocol's usual ports.
    static constexpr unsigned s_nUsualPort = 161;
    static constexpr unsigned s_nUsualTrapPort = 162;
    // The level of a v3 user for whom none was chosen yet.
    static constexpr int s_nNoLevel = 0;

    static tagSnmpForm FromRecord(const tagDEZ_SNMPCFG_V30& snmp);
    static std::optional<tagSnmpProblem> Check(const tagSnmpForm& form, const tagDEZ_SNMPCFG_V30& stored);
    // The controls a security level enables: authentication, privacy.
    static bool AuthenticationEnabled(int level) { return level == 2 || level == 3; }
    static bool PrivacyEnabled(int level) { return level == 3; }
};
