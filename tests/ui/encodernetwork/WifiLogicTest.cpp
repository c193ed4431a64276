#include "EncoderNetworkTests.h"
#include "WifiFixtures.h"

#include "ui/encoderconfig/network/WifiSelectLogic.h"
#include "ui/encoderconfig/network/WifiSettingsLogic.h"

#include <QTest>

#include <functional>

using namespace WifiTest;

namespace
{
tagWifiForm ValidForm(int securityMode)
{
    tagWifiForm form;
    form.ssid = QStringLiteral("office");
    form.securityMode = securityMode;
    form.cipher = 0; // AES: the WPA modes need one
    return form;
}

QByteArray Bytes(const tagDEZ_WIFI_CFG& wifi)
{
    return QByteArray(reinterpret_cast<const char*>(&wifi), sizeof wifi);
}
} // namespace

// Each check of Confirm, the first failing one wins; secrets may stay empty only for the stored mode.
void CWifiLogicTest::checksInTheirOrder()
{
    struct tagCase
    {
        const char* name;
        int mode;
        tagDEZ_WIFI_CFG stored;
        std::function<void(tagWifiForm&)> edit;
        std::optional<EWifiField> field;
        const char* message;
    };
    const auto wep = [](int key, int length, int type, const char* text)
    {
        return [=](tagWifiForm& f)
        {
            f.keyInUse = key;
            f.wepKeyLength = length;
            f.wepKeyType = type;
            f.keys[static_cast<size_t>(key)] = QString::fromLatin1(text);
        };
    };
    const tagDEZ_WIFI_CFG none = Record(0);
    const tagCase cases[] = {
        {"empty SSID", 0, none, [](tagWifiForm& f) { f.ssid = QStringLiteral("  "); }, EWifiField::Ssid,
         "SSID cannot be empty."},
        {"SSID with an apostrophe", 0, none, [](tagWifiForm& f) { f.ssid = QStringLiteral("o'ffice"); },
         EWifiField::Ssid, "SSID cannot contain the following symbols(like '.)."},
        {"WPA2 without AES or TKIP", 4, PskRecord(4), [](tagWifiForm& f) { f.cipher = -1; },
         EWifiField::Cipher, "Please choose the encryption type: AES or TKIP."},
        {"WPA enterprise without AES or TKIP", 5, none, [](tagWifiForm& f) { f.cipher = -1; },
         EWifiField::Cipher, "Please choose the encryption type: AES or TKIP."},
        {"new pre-shared key empty", 4, none, [](tagWifiForm&) {}, EWifiField::Key1,
         "Key 1 cannot be empty."},
        {"stored pre-shared key kept", 4, PskRecord(4), [](tagWifiForm&) {}, std::nullopt, nullptr},
        {"pre-shared key with an apostrophe", 2, none,
         [](tagWifiForm& f) { f.keys[0] = QStringLiteral("ab'c"); }, EWifiField::Key1,
         "Key 1 cannot contain the following symbols(like '.)."},
        {"pre-shared key of 64", 2, none, [](tagWifiForm& f) { f.keys[0] = QString(64, QLatin1Char('k')); },
         EWifiField::Key1, "Key length ranges from 8 to 63."},
        {"pre-shared key of 63", 2, none, [](tagWifiForm& f) { f.keys[0] = QString(63, QLatin1Char('k')); },
         std::nullopt, nullptr},
        {"pre-shared key past the device's own 32", 2, none,
         [](tagWifiForm& f)
         {
             f.pskMaxLength = 32;
             f.keys[0] = QString(33, QLatin1Char('k'));
         },
         EWifiField::Key1, "Key length ranges from 8 to 32."},
        {"pre-shared key of 1", 2, none, [](tagWifiForm& f) { f.keys[0] = QStringLiteral("k"); },
         EWifiField::Key1, "Key length ranges from 8 to 63."},
        {"pre-shared key of 7", 4, none, [](tagWifiForm& f) { f.keys[0] = QString(7, QLatin1Char('k')); },
         EWifiField::Key1, "Key length ranges from 8 to 63."},
        {"pre-shared key of 8", 4, none, [](tagWifiForm& f) { f.keys[0] = QString(8, QLatin1Char('k')); },
         std::nullopt, nullptr},
        {"TTLS without user", 5, none,
         [](tagWifiForm& f)
         {
             f.eapMethod = 0;
             f.password = QStringLiteral("pw");
         },
         EWifiField::Username, "User name cannot be empty."},
        {"TLS without identity", 3, none,
         [](tagWifiForm& f)
         {
             f.eapMethod = 2;
             f.password = QStringLiteral("pw");
         },
         EWifiField::Identity, "Identity cannot be empty."},
        {"PEAP without password", 5, none,
         [](tagWifiForm& f)
         {
             f.eapMethod = 1;
             f.userName = QStringLiteral("u");
         },
         EWifiField::Password, "Password cannot be empty."},
        {"stored PEAP password kept", 5, EnterpriseRecord(5, 1),
         [](tagWifiForm& f)
         {
             f.eapMethod = 1;
             f.userName = QStringLiteral(" camera ");
         },
         std::nullopt, nullptr},
        // A stored secret never follows another network or user.
        {"stored PEAP password for another user", 5, EnterpriseRecord(5, 1),
         [](tagWifiForm& f)
         {
             f.eapMethod = 1;
             f.userName = QStringLiteral("u");
         },
         EWifiField::Password, "Password cannot be empty."},
        {"stored PEAP password for another network", 5, EnterpriseRecord(5, 1),
         [](tagWifiForm& f)
         {
             f.ssid = QStringLiteral("guest");
             f.eapMethod = 1;
             f.userName = QStringLiteral("camera");
         },
         EWifiField::Password, "Password cannot be empty."},
        {"stored private-key password kept", 5, EnterpriseRecord(5, 2),
         [](tagWifiForm& f)
         {
             f.eapMethod = 2;
             f.identity = QStringLiteral("cam-01");
         },
         std::nullopt, nullptr},
        {"stored private-key password for another identity", 5, EnterpriseRecord(5, 2),
         [](tagWifiForm& f)
         {
             f.eapMethod = 2;
             f.identity = QStringLiteral("cam-02");
         },
         EWifiField::Password, "Password cannot be empty."},
        {"stored pre-shared key for another network", 4, PskRecord(4),
         [](tagWifiForm& f) { f.ssid = QStringLiteral("guest"); }, EWifiField::Key1,
         "Key 1 cannot be empty."},
        {"other method needs its password", 5, EnterpriseRecord(5, 1),
         [](tagWifiForm& f)
         {
             f.eapMethod = 0;
             f.userName = QStringLiteral("u");
         },
         EWifiField::Password, "Password cannot be empty."},
        // Never cut: past the record's 32 bytes in the device codec (two per character here).
        {"SSID past its bytes", 0, none, [](tagWifiForm& f) { f.ssid = QString(20, QChar(0x4E2D)); },
         EWifiField::Ssid, "The text takes 40 bytes; the device keeps at most 32."},
        {"PEAP user past its bytes", 5, none,
         [](tagWifiForm& f)
         {
             f.eapMethod = 1;
             f.userName = QString(33, 'u');
             f.password = QStringLiteral("pw");
         },
         EWifiField::Username, "The text takes 33 bytes; the device keeps at most 32."},
        {"WEP key 2 empty", 1, none, wep(1, 0, 0, ""), EWifiField::Key2, "Key 2 cannot be empty."},
        {"WEP key 3 with an apostrophe", 1, none, wep(2, 0, 1, "ab'cd"), EWifiField::Key3,
         "Key 3 cannot contain the following symbols(like '.)."},
        {"hex test before length", 1, none, wep(0, 0, 0, "12345678Z0"), EWifiField::Key1,
         "Please input valid hex characters."},
        {"nine hex digits", 1, none, wep(0, 0, 0, "123456789"), EWifiField::Key1,
         "Please input 10 Hex characters."},
        {"128-bit hex of 25", 1, none, wep(3, 1, 0, "0123456789abcdef012345678"), EWifiField::Key4,
         "Please input 26 Hex characters."},
        {"64-bit ASCII of 4", 1, none, wep(0, 0, 1, "abcd"), EWifiField::Key1,
         "Please input 5 ASCII characters."},
        {"128-bit ASCII of 12", 1, none, wep(0, 1, 1, "abcdefghijkl"), EWifiField::Key1,
         "Please input 13 ASCII characters."},
        {"key 2 in use, key 1 empty", 1, none, wep(1, 1, 1, "abcdefghijklm"), std::nullopt, nullptr},
        // WepRecord: 128-bit hexadecimal keys.
        {"stored WEP keys kept", 1, WepRecord(2), wep(2, 1, 0, ""), std::nullopt, nullptr},
        {"stored WEP key for another length", 1, WepRecord(2), wep(2, 0, 0, ""), EWifiField::Key3,
         "Key 3 cannot be empty."},
        {"stored WEP key for another type", 1, WepRecord(2), wep(2, 1, 1, ""), EWifiField::Key3,
         "Key 3 cannot be empty."},
        {"stored WEP keys with another key in use", 1, WepRecord(2), wep(0, 1, 0, ""), EWifiField::Key1,
         "Key 1 cannot be empty."},
        {"stored WEP keys for another network", 1, WepRecord(2),
         [](tagWifiForm& f)
         {
             f.keyInUse = 2;
             f.ssid = QStringLiteral("guest");
         },
         EWifiField::Key3, "Key 3 cannot be empty."},
        {"IP", 0, none, [](tagWifiForm& f) { f.ip = QStringLiteral("192.168.1"); }, EWifiField::Ip,
         "IP address is not correct."},
        {"mask", 0, none, [](tagWifiForm& f) { f.mask = QStringLiteral("255.255.255.255"); },
         EWifiField::Mask, "Subnet mask is not correct."},
        {"gateway", 0, none, [](tagWifiForm& f) { f.gateway = QStringLiteral("300.1.1.1"); },
         EWifiField::Gateway, "Default gateway is not correct."},
        {"DNS 1", 0, none, [](tagWifiForm& f) { f.dns1 = QStringLiteral("x"); }, EWifiField::Dns1,
         "DNS 1 is not correct."},
        {"DNS 2", 0, none, [](tagWifiForm& f) { f.dns2 = QStringLiteral("224.0.0.1"); }, EWifiField::Dns2,
         "DNS 2  is not correct."},
        {"empty and zero addresses pass", 0, none,
         [](tagWifiForm& f)
         {
             f.ip = QStringLiteral("0.0.0.0");
             f.mask = QString();
             f.dns2 = QStringLiteral("0.0.0.0");
         },
         std::nullopt, nullptr},
    };
    for (const tagCase& c : cases)
    {
        tagWifiForm form = ValidForm(c.mode);
        c.edit(form);
        const auto problem = CWifiSettingsLogic::Check(form, c.stored);
        QVERIFY2(problem.has_value() == c.field.has_value(), c.name);
        if (!problem)
            continue;
        QVERIFY2(problem->field == *c.field, c.name);
        QCOMPARE(problem->message, QString::fromLatin1(c.message));
    }
}

// Shown then stored without an edit, every security view comes back byte for byte, unnamed bytes included.
void CWifiLogicTest::unchangedFormWritesTheSameBytes()
{
    const tagDEZ_WIFI_CFG records[] = {Record(0),
                                       WepRecord(3),
                                       PskRecord(2),
                                       PskRecord(4),
                                       EnterpriseRecord(3, 0),
                                       EnterpriseRecord(5, 1),
                                       EnterpriseRecord(5, 2)};
    for (const tagDEZ_WIFI_CFG& record : records)
    {
        tagDEZ_WIFI_WORKMODE workMode{8, 1};
        const tagWifiForm form = CWifiSettingsLogic::FromRecords(record, workMode, true);
        QVERIFY(!CWifiSettingsLogic::Check(form, record).has_value());
        tagDEZ_WIFI_CFG stored = record;
        CWifiSettingsLogic::Store(form, stored, workMode);
        QCOMPARE(Bytes(stored), Bytes(record));
        QCOMPARE(workMode.workMode, 1u);
    }
}

// No secret reaches the form; an empty field keeps the stored bytes for the stored mode only, and a
// combo without a current item keeps the stored value.
void CWifiLogicTest::secretsAreNeverShownAndKeptOnlyForTheStoredMode()
{
    tagDEZ_WIFI_CFG psk = PskRecord(4);
    std::strcpy(psk.security.psk.pskKey, "secretkey");
    tagDEZ_WIFI_WORKMODE workMode{8, 0};
    tagWifiForm form = CWifiSettingsLogic::FromRecords(psk, workMode, false);
    QVERIFY(form.keys[0].isEmpty());
    tagDEZ_WIFI_CFG kept = psk;
    CWifiSettingsLogic::Store(form, kept, workMode);
    QCOMPARE(QByteArray(kept.security.psk.pskKey), QByteArray("secretkey"));

    form.securityMode = 2; // WPA-PSK instead of WPA2-PSK: the key must be typed again
    QVERIFY(CWifiSettingsLogic::Check(form, psk).has_value());
    form.keys[0] = QStringLiteral("newkey12");
    tagDEZ_WIFI_CFG changed = psk;
    CWifiSettingsLogic::Store(form, changed, workMode);
    QCOMPARE(QByteArray(changed.security.psk.pskKey), QByteArray("newkey12"));
    QCOMPARE(changed.security.psk.pskKeyLength, 8u);
    QCOMPARE(changed.wifiSecurityMode, 2u);

    tagDEZ_WIFI_CFG tls = EnterpriseRecord(5, 2);
    std::strcpy(tls.security.enterprise.eapUserName, "keypass");
    tagWifiForm tlsForm = CWifiSettingsLogic::FromRecords(tls, workMode, false);
    QVERIFY(tlsForm.password.isEmpty());
    QCOMPARE(tlsForm.identity, QStringLiteral("cam-01"));
    tlsForm.eapolVersion = -1; // the device listed no EAPOL version
    tagDEZ_WIFI_CFG stored = tls;
    CWifiSettingsLogic::Store(tlsForm, stored, workMode);
    QCOMPARE(QByteArray(stored.security.enterprise.eapUserName), QByteArray("keypass"));
    QCOMPARE(stored.security.enterprise.eapolVersion, uint8_t(1));
}

// What the capability enables: lists as given, ciphers in the record's coding, the first offered method.
void CWifiLogicTest::capabilityGating()
{
    const tagWifiOffer none = CWifiSettingsLogic::Offer(Dizid::NetworkSetting());
    QVERIFY(!none.networkModes && !none.securityModes && !none.pskMaxLength && !none.pskCiphers);
    QCOMPARE(CWifiSettingsLogic::FirstMethod(Dizid::NetworkSetting(), 3), 0);

    const tagWifiOffer adhoc = CWifiSettingsLogic::Offer(Ability("0,1,2", "0,1", "1"));
    QCOMPARE(*adhoc.networkModes, std::vector<int>{1});
    QCOMPARE(*adhoc.securityModes, (std::vector<int>{0, 1, 2, 3, 4, 5}));
    QCOMPARE(*adhoc.pskMaxLength, 63);
    QCOMPARE(*adhoc.pskCiphers, std::vector<int>{0}); // capability 1 = AES = record 0

    const Dizid::NetworkSetting tlsOnly = Ability("2", "1");
    QCOMPARE(CWifiSettingsLogic::FirstMethod(tlsOnly, 3), 2);
    QCOMPARE(CWifiSettingsLogic::FirstMethod(tlsOnly, 5), 2);
    const tagEnterpriseOffer tls = CWifiSettingsLogic::EnterpriseOffer(tlsOnly, 5, 2);
    QCOMPARE(*tls.methods, std::vector<int>{2});
    QCOMPARE(tls.eapolItems->size(), size_t(1));
    QCOMPARE(tls.eapolItems->front().text, QStringLiteral("2"));
    QCOMPARE(tls.eapolItems->front().data, 1);
    QCOMPARE(*tls.identityMax, 32); // the field holds 32 bytes whatever the device allows

    const tagEnterpriseOffer ttls = CWifiSettingsLogic::EnterpriseOffer(Ability(), 3, 0);
    QCOMPARE(ttls.innerItems->size(), size_t(1));
    QCOMPARE(ttls.innerItems->front().text, QStringLiteral("MSCHAPV2"));
    QCOMPARE(*ttls.userNameMax, 20);
    QVERIFY(!ttls.passwordMax);

    QVERIFY(CWifiSettingsLogic::CheckHex(QStringLiteral("12g4")));
    QVERIFY(!CWifiSettingsLogic::CheckHex(QStringLiteral("09afAF")));
    QVERIFY(!CWifiSettingsLogic::CheckHex(QString()));
}

// The list is cut at 20 entries, a full 32-byte SSID is read whole, unknown codes show and give nothing.
void CWifiLogicTest::accessPointRowsAndTakenFields()
{
    tagDEZ_AP_INFO_LIST list;
    std::memset(&list, 0, sizeof list);
    const std::pair<uint32_t, int> counts[] = {{0, 0}, {5, 5}, {25, 20}, {0x80000003u, 20}};
    for (const auto& [count, rows] : counts)
    {
        list.apCount = count;
        QCOMPARE(CWifiSelectLogic::Count(list), rows);
        QCOMPARE(static_cast<int>(CWifiSelectLogic::Rows(list).size()), rows);
    }
    list.apCount = 2;
    std::memset(list.apEntries[0].apSsid, 'A', 32);
    list.apEntries[0].apSecurityMode = 4;
    list.apEntries[0].apChannel = 11;
    list.apEntries[0].apSignalLevel = 70;
    list.apEntries[0].apRateMbps = 54;
    std::memcpy(list.apEntries[1].apSsid, "odd", 3);
    list.apEntries[1].apNetworkMode = 2;
    list.apEntries[1].apSecurityMode = 6;
    const std::vector<QStringList> rows = CWifiSelectLogic::Rows(list);
    QCOMPARE(rows[0],
             (QStringList{"1", QString(32, QLatin1Char('A')), "Manage", "WPA2_PSK", "11", "70", "54"}));
    QCOMPARE(rows[1].mid(1, 3), (QStringList{"odd", "", ""}));

    tagWifiForm form = ValidForm(1);
    form.keys[1] = QStringLiteral("typed");
    form.networkMode = 1;
    CWifiSelectLogic::Take(list.apEntries[1], form);
    QCOMPARE(form.ssid, QStringLiteral("odd"));
    QCOMPARE(form.networkMode, 1);
    QCOMPARE(form.securityMode, 1);
    CWifiSelectLogic::Take(list.apEntries[0], form);
    QCOMPARE(form.ssid, QString(32, QLatin1Char('A')));
    QCOMPARE(form.networkMode, 0);
    QCOMPARE(form.securityMode, 4);
    QCOMPARE(form.keys[1], QStringLiteral("typed"));
}
