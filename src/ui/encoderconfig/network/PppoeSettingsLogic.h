// The rules of the PPPoE dialog without its widgets: the block as a form, Confirm's checks in
// their order, and where the opener puts the block (the dialog's field table stores the form).
// Pure, any thread.
//
// The password is never put into the form (a device sends it zeroed anyway); empty password and
// confirmation keep the block's bytes while PPPoE was already on, else they must be typed.  Texts
// are limited in device-codec bytes by the fields' validators, so nothing is cut when stored.
#pragma once

#include "platform/Dudizavu/Dudizavu.h"

#include <QString>

#include <optional>

enum class EPppoeField
{
    UserName,
    Password,
    Confirm,
};

struct tagPppoeForm
{
    bool enabled = false;
    QString address; // shown only
    QString userName;
    QString password;
    QString confirm;
};

struct tagPppoeProblem
{
    EPppoeField field;
    QString message;
};

class CPppoeSettingsLogic
{
public:
    static constexpr int s_nUserBytes = 32;
    static constexpr int s_nPasswordBytes = 16;

    // The one rule for PPPoE being on, wherever its switch is read: any code but 0 (the dialog's
    // box keeps a code such as 2 while left alone).
    static bool IsOn(uint32_t pppoeEnabled) { return pppoeEnabled != 0; }

    static tagPppoeForm FromBlock(const DEZ_PPPOECFG& pppoe);
    static std::optional<tagPppoeProblem> Check(const tagPppoeForm& form, const DEZ_PPPOECFG& stored);
    // The opener's rule: the multi-card record when the device has several cards and its network
    // mode combo is at index 2, else the single network record.
    static void Place(const DEZ_PPPOECFG& pppoe, bool multiCards, int networkModeIndex,
                      DEZ_NETCFG_V30& single, DEZ_NETCFG_MULTI& multi);
};
