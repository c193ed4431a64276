// Wi-Fi records and capability documents for the tests.
#pragma once

#include "module/InfoMgr/CapabilitySet/Documents/NetworkSetting.h"
#include "platform/Dudizavu/Dudizavu.h"
#include "ui/encoderconfig/network/CertUploadCalls.h"

#include <QCoreApplication>
#include <QThread>

#include <cstring>
#include <map>
#include <mutex>
#include <string>
#include <tuple>
#include <vector>

namespace WifiTest
{

// A record as a device sends it: secrets zeroed, the bytes nobody names filled so that a
// round trip shows they are carried through.
inline tagDEZ_WIFI_CFG Record(uint32_t securityMode)
{
    tagDEZ_WIFI_CFG wifi;
    std::memset(&wifi, 0, sizeof wifi);
    wifi.wifiCfgSize = sizeof wifi;
    std::strcpy(wifi.wifiIpAddress, "192.168.1.64");
    std::strcpy(wifi.wifiSubnetMask, "255.255.255.0");
    std::strcpy(wifi.wifiGateway, "192.168.1.1");
    std::strcpy(wifi.wifiDns1, "8.8.8.8");
    const uint8_t mac[6] = {0x00, 0x1a, 0x2b, 0x3c, 0x4d, 0xef};
    std::memcpy(wifi.wifiMacAddress, mac, sizeof mac);
    wifi.reserved1[0] = 0x42;
    std::memset(wifi.reserved2, 0x5a, sizeof wifi.reserved2);
    std::memcpy(wifi.wifiSsid, "office", 6);
    wifi.wifiSecurityMode = securityMode;
    return wifi;
}

inline tagDEZ_WIFI_CFG WepRecord(uint32_t defaultKey)
{
    tagDEZ_WIFI_CFG wifi = Record(1);
    wifi.security.wep.wepAuthType = 1;
    wifi.security.wep.wepKeyLength = 1;
    wifi.security.wep.wepKeyType = 0;
    wifi.security.wep.wepDefaultKey = defaultKey;
    return wifi;
}

inline tagDEZ_WIFI_CFG PskRecord(uint32_t mode)
{
    tagDEZ_WIFI_CFG wifi = Record(mode);
    wifi.security.psk.pskKeyLength = 9;
    wifi.security.psk.pskEncryption = 1;
    std::memset(wifi.security.psk.reserved, 0x77, sizeof wifi.security.psk.reserved);
    return wifi;
}

inline tagDEZ_WIFI_CFG EnterpriseRecord(uint32_t mode, uint8_t method)
{
    tagDEZ_WIFI_CFG wifi = Record(mode);
    DEZ_WIFI_ENTERPRISE& eap = wifi.security.enterprise;
    eap.eapEncryption = 0;
    eap.eapMethod = method;
    eap.reserved1[0] = 0x11;
    eap.eapolVersion = 1;
    eap.eapInnerAuth = method == 1 ? 2 : 1;
    eap.peapVersion = 1;
    eap.peapLabel = 1;
    std::strcpy(eap.eapAnonymousIdentity, method == 2 ? "cam-01" : "anon");
    if (method != 2)
        std::strcpy(eap.eapUserName, "camera");
    std::memset(eap.reserved, 0x33, sizeof eap.reserved);
    return wifi;
}

// The ipc model's capability with the enterprise methods of authTypes.
inline Dizid::NetworkSetting Ability(const std::string& authTypes = "0,1,2", const std::string& eapol = "0,1",
                                     const std::string& networkModes = "0,1")
{
    const std::string eap = "<EapolVersion><Range>" + eapol + "</Range></EapolVersion>";
    return Dizid::NetworkSetting(
        "<NetworkSetting><WirelessSetting><NetworkMode><Range>" + networkModes +
        "</Range></NetworkMode><SecurityMode><NONE/>"
        "<WEP><AuthenticationType><Range>0,1</Range></AuthenticationType><WEPKeyLength><Range>0,1</Range>"
        "</WEPKeyLength><WEPKeyType><Range>0,1</Range></WEPKeyType></WEP>"
        "<WPA_PSK><WPAKeyLength><Min>8</Min><Max>63</Max></WPAKeyLength><WPAEncryptType><Range>1</Range>"
        "</WPAEncryptType></WPA_PSK>"
        "<WPA_enterprise><WPAEncryptType><Range>0,1</Range></WPAEncryptType><AuthType><Range>" +
        authTypes + "</Range></AuthType><EAP_TTLS>" + eap +
        "<InterAuthType><Range>1</Range></InterAuthType><UserNameLength><Min>1</Min><Max>20</Max>"
        "</UserNameLength></EAP_TTLS><EAP_PEAP>" +
        eap +
        "<InterAuthType><Range>0,1,2</Range></InterAuthType><PeapVersion><Range>0,1</Range></PeapVersion>"
        "<PeapLabel><Range>0,1</Range></PeapLabel></EAP_PEAP><EAP_TLS>" +
        eap +
        "<IdentityLength><Min>1</Min><Max>40</Max></IdentityLength></EAP_TLS></WPA_enterprise>"
        "</SecurityMode></WirelessSetting><WPS><Enabled><Range>0,1</Range></Enabled><WPSConnect><Range>0,1"
        "</Range></WPSConnect></WPS></NetworkSetting>");
}

} // namespace WifiTest

namespace WifiTest
{
// Certificate uploads as a device would run them: each upload goes through the states set for
// it (the last repeats); every start and close is kept.  Called from the call runner's workers.
class CFakeUploads
{
public:
    tagCertUploadCalls Calls()
    {
        tagCertUploadCalls calls;
        calls.start = [this](int, int certKind, const std::string& path)
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            if (refuseStart)
                return -1;
            const int handle = m_next++;
            m_script[handle] = nextStates;
            started.emplace_back(handle, certKind, path);
            return handle;
        };
        calls.state = [this](int handle, unsigned int* progress)
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            std::vector<int>& states = m_script[handle];
            const int state = states.empty() ? 2 : states.front();
            if (states.size() > 1)
                states.erase(states.begin());
            *progress = state == 1 ? 100 : state == 2 ? 40 : 60;
            return state;
        };
        calls.close = [this](int handle)
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            if (!closeWorks)
                return false;
            m_closed.push_back(handle);
            if (QThread::currentThread() == QCoreApplication::instance()->thread())
                ++m_closedOnTheUiThread;
            return true;
        };
        return calls;
    }

    std::vector<int> Closed()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_closed;
    }
    // Closes made on the UI thread, where a device's answer would hold the window.
    int ClosedOnTheUiThread()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_closedOnTheUiThread;
    }

    // Set before a start (the UI thread only, while no upload call runs).
    bool refuseStart = false;
    bool closeWorks = true;
    std::vector<int> nextStates{2};
    std::vector<std::tuple<int, int, std::string>> started; // handle, certificate kind, path

private:
    std::mutex m_mutex;
    std::map<int, std::vector<int>> m_script;
    std::vector<int> m_closed;
    int m_closedOnTheUiThread = 0;
    int m_next = 20;
};
} // namespace WifiTest
