#include "ui/encoderconfig/network/WifiSelectLogic.h"

#include "ui/encoderconfig/network/WifiSettingsLogic.h"

#include <QCoreApplication>

#include <algorithm>

namespace
{
QString Tr(const char* text)
{
    return QCoreApplication::translate("CWifiSelect", text);
}

QString ModeText(uint32_t mode)
{
    switch (mode)
    {
    case 0:
        return Tr("Manage");
    case 1:
        return Tr("Ad-Hoc");
    default:
        return QString();
    }
}

QString SecurityText(uint32_t mode)
{
    static const char* const texts[] = {"None",           "WEP",      "WPA-PSK",
                                        "WPA-Enterprise", "WPA2_PSK", "WPA2-Enterprise"};
    return mode < 6 ? Tr(texts[mode]) : QString();
}
} // namespace

int CWifiSelectLogic::Count(const tagDEZ_AP_INFO_LIST& list)
{
    return static_cast<int>(std::min<uint32_t>(list.apCount, s_nMaxAccessPoints));
}

std::vector<QStringList> CWifiSelectLogic::Rows(const tagDEZ_AP_INFO_LIST& list)
{
    std::vector<QStringList> rows;
    for (int i = 0; i < Count(list); ++i)
    {
        const DEZ_AP_INFO& entry = list.apEntries[i];
        rows.push_back({QString::number(i + 1),
                        CWifiSettingsLogic::FieldText(entry.apSsid, sizeof entry.apSsid, true),
                        ModeText(entry.apNetworkMode), SecurityText(entry.apSecurityMode),
                        QString::number(entry.apChannel), QString::number(entry.apSignalLevel),
                        QString::number(entry.apRateMbps)});
    }
    return rows;
}

void CWifiSelectLogic::Take(const DEZ_AP_INFO& entry, tagWifiForm& form)
{
    form.ssid = CWifiSettingsLogic::FieldText(entry.apSsid, sizeof entry.apSsid, true);
    if (entry.apNetworkMode <= 1)
        form.networkMode = static_cast<int>(entry.apNetworkMode);
    if (entry.apSecurityMode <= 5)
        form.securityMode = static_cast<int>(entry.apSecurityMode);
}
