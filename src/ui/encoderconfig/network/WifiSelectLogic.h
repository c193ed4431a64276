// The access-point picker without its widgets: the rows of the device's list and what taking one
// changes in the Wi-Fi form.  Pure functions, any thread.
#pragma once

#include "platform/Dudizavu/Dudizavu.h"

#include <QStringList>

#include <vector>

struct tagWifiForm;

class CWifiSelectLogic
{
public:
    static constexpr int s_nMaxAccessPoints = 20;

    // How many entries the list holds: apCount read unsigned and limited to 20.
    static int Count(const tagDEZ_AP_INFO_LIST& list);
    // The seven cells of each entry: number, SSID, working mode, encryption, channel, signal, rate.
    static std::vector<QStringList> Rows(const tagDEZ_AP_INFO_LIST& list);
    // Takes the entry's SSID, and its network and security modes when they are codes the dialog
    // knows; nothing else in the form changes.
    static void Take(const DEZ_AP_INFO& entry, tagWifiForm& form);
};
