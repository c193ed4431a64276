// The error-message catalogue: sentences by (module code, number), the tables' gaps, the
// sources that show the number alone, and a text for every number the platform libraries report.
#include "module/Playback/PlaybackError.h"
#include "module/Public/ErrorMgr.h"
#include "platform/Dudizavu/Dudizavu.h"
#include "platform/Dudizavu/DudizavuBackup.h"
#include "platform/RecStore/RecStore.h"
#include "platform/StreamLink/StreamLink.h"
#include "ui/shell/services/ErrorInfoMgr.h"

#include <QtTest>

namespace
{
using Dizid::CErrorMgr;

unsigned int Module(unsigned int main, unsigned int sub)
{
    return CErrorMgr::CreateModuleCode(static_cast<CErrorMgr::ErrorMgrMainModule>(main),
                                       static_cast<CErrorMgr::ErrorMgrSubModule>(sub));
}

QString Head(qulonglong number)
{
    return QStringLiteral("Error code is %1.").arg(number);
}

unsigned int Unsigned(int negative)
{
    return static_cast<unsigned int>(negative);
}

using Lookup = QString (CErrorInfoMgr::*)(unsigned int) const;
const Lookup kLookups[] = {
    &CErrorInfoMgr::GetDatabaseErrorInfo, &CErrorInfoMgr::GetInfoMgrErrorInfo,
    &CErrorInfoMgr::GetPlaybackErrorInfo, &CErrorInfoMgr::GetPreviewErrorInfo,
    &CErrorInfoMgr::GetEmailErrorInfo,    &CErrorInfoMgr::GetDudizavuErrorInfo,
    &CErrorInfoMgr::GetVdfsErrorInfo,     &CErrorInfoMgr::GetSMSErrorInfo,
    &CErrorInfoMgr::GetRecStore,
};
} // namespace

class CErrorCatalogueTest : public QObject
{
    Q_OBJECT
private slots:
    void Sentence_data();
    void Sentence();
    void TablesListExactlyTheirNumbers_data();
    void TablesListExactlyTheirNumbers();
    void UiTexts();
    void EveryDeviceSdkErrorHasAText();
    void EveryStreamClientAndRecordStoreErrorHasAText();
    void EveryOwnPlaybackErrorHasAText();
    void NoticesSayATimeOutAndNeverAHeadAlone_data();
    void NoticesSayATimeOutAndNeverAHeadAlone();
    void DeviceRefusals_data();
    void DeviceRefusals();

private:
    CErrorInfoMgr m_catalogue;
};

void CErrorCatalogueTest::Sentence_data()
{
    QTest::addColumn<unsigned int>("main");
    QTest::addColumn<unsigned int>("sub");
    QTest::addColumn<unsigned int>("number");
    QTest::addColumn<QString>("detail");

    QTest::newRow("info model") << 2u << 0u << 65802u << "The device is not encoding equipment.";
    QTest::newRow("info model gap") << 2u << 0u << 65801u << "";
    QTest::newRow("info model last") << 2u << 0u << 590082u << "Delete the download/clip file failed!";
    QTest::newRow("database own") << 1u << 0u << 65540u << "Query the database field!";
    QTest::newRow("database from other module") << 7u << 4u << 65540u << "Query the database field!";
    QTest::newRow("database typo kept") << 1u << 0u << 65538u << "Import the databse field!";
    QTest::newRow("tv wall own: head only") << 5u << 0u << 1u << "";
    QTest::newRow("record own: head only") << 9u << 0u << 65537u << "";
    QTest::newRow("main module 0: head only") << 0u << 0u << 1u << "";
    QTest::newRow("playback 16") << 3u << 0u << 16u << "Cannot find the file at this time.";
    QTest::newRow("playback 26") << 3u << 0u << 26u << "Smart files lookup failed.";
    QTest::newRow("playback 27 gap") << 3u << 0u << 27u << "";
    QTest::newRow("playback 47 gap") << 3u << 0u << 47u << "";
    QTest::newRow("playback 48") << 3u << 0u << 48u << "DVR device is offline.";
    QTest::newRow("playback 49") << 3u << 0u << 49u << "NVR device is offline.";
    QTest::newRow("playback 0") << 3u << 0u << 0u << "The request is not possible now.";
    QTest::newRow("preview 33") << 4u << 0u << 33u << "Device does not have picture capability set.";
    QTest::newRow("preview 15 gap") << 4u << 0u << 15u << "";
    QTest::newRow("e-mail 2") << 6u << 0u << 2u << "Add accessories failed.";
    QTest::newRow("e-mail 4") << 6u << 0u << 4u << "";
    QTest::newRow("sdk 1") << 3u << 1u << 1u
                           << "(Username and password error. Please check the username or password.)";
    QTest::newRow("sdk 7 under playback") << 3u << 1u << 7u << "(Failed to connect to the device.)";
    QTest::newRow("sdk 7 under voice talk") << 10u << 1u << 7u << "(Failed to connect to the device.)";
    QTest::newRow("sdk 31 double space")
        << 2u << 1u << 31u << "(Device is doing voice talk  with other client software.)";
    QTest::newRow("sdk 51 gap") << 3u << 1u << 51u << "";
    QTest::newRow("sdk 400 gap") << 3u << 1u << 400u << "";
    QTest::newRow("sdk 401") << 3u << 1u << 401u << "(Not enough permissions.)";
    QTest::newRow("sdk 402 gap") << 3u << 1u << 402u << "";
    QTest::newRow("sdk 0") << 3u << 1u << 0u << "";
    QTest::newRow("device file 2 gap") << 3u << 2u << 2u << "";
    QTest::newRow("device file 15") << 3u << 2u << 15u << "(No support version.)";
    QTest::newRow("device file 7 double space")
        << 3u << 2u << 7u
        << "(The number of registration connections or the number of  preview connections exceeds the "
           "maximum number of SDK supports.)";
    QTest::newRow("stream server 60") << 3u << 3u << 60u << "(Stream media server init loading error.)";
    QTest::newRow("stream server 0") << 3u << 3u << 0u << "";
    QTest::newRow("stream server 51") << 3u << 3u << 51u << "";
    QTest::newRow("stream server 10") << 3u << 3u << 10u
                                      << "(The stream media server's certificate is not the registered one: "
                                         "refused. Modify the server to accept it.)";
    QTest::newRow("record store -20") << 9u << 8u << Unsigned(-20) << "Parameters are incorrect.";
    QTest::newRow("record store -1") << 9u << 8u << Unsigned(-1)
                                     << "Create an index management object error.";
    QTest::newRow("record store -19 gap") << 9u << 8u << Unsigned(-19) << "";
    QTest::newRow("record store 0") << 9u << 8u << 0u << "";
    QTest::newRow("player library: head only") << 4u << 5u << 8u << "";
    QTest::newRow("player library: not a regular file")
        << 4u << 5u << 15u
        << "(Something other than a regular file stands at the file's name: nothing was written.)";
    QTest::newRow("player library: picture too large")
        << 4u << 5u << 14u << "(The picture is larger than any supported device sends.)";
    for (unsigned int sub : {6u, 7u, 9u, 0xFFFFu})
    {
        QTest::addRow("sub module %u: head only", sub) << 3u << sub << 7u << "";
    }
}

void CErrorCatalogueTest::Sentence()
{
    QFETCH(unsigned int, main);
    QFETCH(unsigned int, sub);
    QFETCH(unsigned int, number);
    QFETCH(QString, detail);
    QCOMPARE(m_catalogue.GetErrorInfo(Module(main, sub), number),
             detail.isEmpty() ? Head(number) : Head(number) + QLatin1Char(' ') + detail);
}

// Walks each table over a range wide enough to hold all its numbers and counts those with a
// text: a lost row, an added one or a number typed wrong changes the count or the first/last.
void CErrorCatalogueTest::TablesListExactlyTheirNumbers_data()
{
    QTest::addColumn<int>("lookup"); // index into kLookups
    QTest::addColumn<qint64>("from");
    QTest::addColumn<qint64>("to");
    QTest::addColumn<int>("count");
    QTest::addColumn<qint64>("first");
    QTest::addColumn<qint64>("last");

    QTest::newRow("database") << 0 << 0LL << 0xFFFFFLL << 4 << 65537LL << 65540LL;
    // 68 numbers of the catalogue, our own four for a device or NVR change that could not be
    // stored, one for a stream media server whose deletion could not be stored, one each for another
    // device and another NVR answering, and one each for a device's and an NVR's first certificate
    // pin that could not be stored.
    QTest::newRow("info model") << 1 << 0LL << 0xFFFFFLL << 77 << 65793LL << 590082LL;
    // 26 of the catalogue, and our own words for a refusal and for a player never set up.
    QTest::newRow("playback") << 2 << 0LL << 0xFFFFLL << 28 << 0LL << 49LL;
    QTest::newRow("preview") << 3 << 0LL << 0xFFFFLL << 25 << 1LL << 33LL;
    QTest::newRow("e-mail") << 4 << 0LL << 0xFFFFLL << 3 << 1LL << 3LL;
    // 104 numbers of the devices' own list, the unproven device 91, the altered link 92, the IP-server
    // number 150 and the devices' four backup refusals 90, 503, 506 and 510.
    QTest::newRow("device sdk") << 5 << 0LL << 0xFFFFLL << 112 << 1LL << 510LL;
    QTest::newRow("device file") << 6 << 0LL << 0xFFFFLL << 14 << 1LL << 15LL;
    // 11 numbers of the catalogue, and the stream client's refused certificate 10 and refused plain link 11.
    QTest::newRow("stream server") << 7 << 0LL << 0xFFFFLL << 13 << 10LL << 210LL;
    QTest::newRow("record store") << 8 << -0xFFFFLL << 0xFFFFLL << 10 << -20LL << -1LL;
}

void CErrorCatalogueTest::TablesListExactlyTheirNumbers()
{
    QFETCH(int, lookup);
    QFETCH(qint64, from);
    QFETCH(qint64, to);
    QFETCH(int, count);
    QFETCH(qint64, first);
    QFETCH(qint64, last);
    int found = 0;
    qint64 firstFound = 0;
    qint64 lastFound = 0;
    for (qint64 number = from; number <= to; ++number)
    {
        if (!(m_catalogue.*kLookups[lookup])(static_cast<unsigned int>(number)).isEmpty())
        {
            firstFound = found++ == 0 ? number : firstFound;
            lastFound = number;
        }
    }
    QCOMPARE(found, count);
    QCOMPARE(firstFound, first);
    QCOMPARE(lastFound, last);
}

void CErrorCatalogueTest::UiTexts()
{
    QCOMPARE(m_catalogue.GetUiErrorInfo(1), QStringLiteral("This name already exists."));
    QCOMPARE(m_catalogue.GetUiErrorInfo(2), QStringLiteral("The space of hard drive is not enough."));
    QCOMPARE(m_catalogue.GetUiErrorInfo(1001), QStringLiteral("Can not get enable decode channel!"));
    QCOMPARE(m_catalogue.GetUiErrorInfo(4), QString());
    QCOMPARE(m_catalogue.GetUiErrorInfo(0), QString());
}

// The device SDK stand-in names each number it reports with a text of its own; every such
// number must have a catalogue sentence beyond the head (and the same for numbers 2 and 13,
// which the devices use for one refusal).
void CErrorCatalogueTest::EveryDeviceSdkErrorHasAText()
{
    const QByteArray unknown = DEZ_GetErrorText(0xFFFFFFFFu);
    int reported = 0;
    for (unsigned int number = 1; number <= 0xFFFF; ++number)
    {
        if (unknown == DEZ_GetErrorText(number))
        {
            continue;
        }
        ++reported;
        QVERIFY2(!m_catalogue.GetDudizavuErrorInfo(number).isEmpty(), qPrintable(QString::number(number)));
        QVERIFY(m_catalogue.GetErrorInfo(Module(2, 1), number).size() > Head(number).size());
    }
    QVERIFY2(reported >= 26, "the stand-in's list was not walked");
    QCOMPARE(m_catalogue.GetDudizavuErrorInfo(2), m_catalogue.GetDudizavuErrorInfo(13));
    // 90 is the devices' own "backup in progress": none of the stand-in's sentences may take it.
    QCOMPARE(QByteArray(DEZ_GetErrorText(90)), unknown);
}

// A refusal as its own sentence: the table's text without the head and parentheses; a number
// the table lacks still names itself, never a bare number.
void CErrorCatalogueTest::DeviceRefusals_data()
{
    QTest::addColumn<unsigned int>("number");
    QTest::addColumn<QString>("sentence");
    QTest::newRow("operation") << unsigned(DEZ_ERR_OPERATION) << "Device operation failed.";
    QTest::newRow("stale log-in")
        << unsigned(DEZ_ERR_USER_ID)
        << "The user does not exist. Registered User ID has written off or not available.";
    QTest::newRow("not offered") << unsigned(DEZ_ERR_UNSUPPORTED) << "Device doesn't support this function.";
    QTest::newRow("no right") << unsigned(DEZ_ERR_NO_RIGHT)
                              << "No privilege. The registered user has no permission to perform the "
                                 "current operation of the device.";
    QTest::newRow("certificate") << unsigned(DEZ_ERR_CERTIFICATE_CHANGED)
                                 << "The device showed another certificate than the one registered for it.";
    QTest::newRow("backup running") << unsigned(DEZ_ERR_BACKUP_RUNNING) << "File backup in progress.";
    QTest::newRow("backup space") << unsigned(DEZ_ERR_LOG_NO_SPACE)
                                  << "No enough space, operation cannot continue.";
    QTest::newRow("backup disk") << unsigned(DEZ_ERR_LOG_NO_DISK) << "Backup device not exist";
    QTest::newRow("no log") << unsigned(DEZ_ERR_LOG_EMPTY) << "Device do not have log";
    QTest::newRow("gap 51") << 51u << "The device refused the request (error 51).";
    QTest::newRow("gap 400") << 400u << "The device refused the request (error 400).";
    QTest::newRow("beyond the table") << 1000u << "The device refused the request (error 1000).";
    QTest::newRow("none") << 0u << "The device refused the request (error 0).";
}

void CErrorCatalogueTest::DeviceRefusals()
{
    QFETCH(unsigned int, number);
    QFETCH(QString, sentence);
    QCOMPARE(m_catalogue.GetDeviceRefusal(number), sentence);
    if (!sentence.startsWith(QStringLiteral("The device refused")))
        QCOMPARE(m_catalogue.GetErrorInfo(Module(7, 1), number),
                 Head(number) + QStringLiteral(" (") + sentence + QLatin1Char(')'));
}

void CErrorCatalogueTest::EveryStreamClientAndRecordStoreErrorHasAText()
{
    for (unsigned int number : {MF_ERR_CONNECT, MF_ERR_SERVER, MF_ERR_PARAMETER, MF_ERR_SESSION_ENDED,
                                MF_ERR_STATE, MF_ERR_NETWORK})
    {
        QVERIFY2(!m_catalogue.GetSMSErrorInfo(number).isEmpty(), qPrintable(QString::number(number)));
    }
    for (int number : {RECSTORE_ERR_INDEX_CREATE, RECSTORE_ERR_INDEX_INIT, RECSTORE_ERR_SPACE_THREAD,
                       RECSTORE_ERR_DISK_FULL, RECSTORE_ERR_NOT_INIT, RECSTORE_ERR_ANALYSIS,
                       RECSTORE_ERR_KEY_RECORDING, RECSTORE_ERR_FILE, RECSTORE_ERR_PARAMETER})
    {
        QVERIFY2(!m_catalogue.GetRecStore(Unsigned(number)).isEmpty(), qPrintable(QString::number(number)));
    }
}

// Every number the playback services name is shown with its words, never as a bare number.
void CErrorCatalogueTest::EveryOwnPlaybackErrorHasAText()
{
    int named = 0;
    for (unsigned int number = 0; number <= 0xFF; ++number)
    {
        if (QByteArray(Dizid::PlaybackError::Name(number)) == "unknown")
            continue;
        ++named;
        QVERIFY2(!m_catalogue.GetPlaybackErrorInfo(number).isEmpty(), Dizid::PlaybackError::Name(number));
        QVERIFY(m_catalogue.GetErrorInfo(Module(3, 0), number).size() > Head(number).size());
    }
    QCOMPARE(named, 23);
}

void CErrorCatalogueTest::NoticesSayATimeOutAndNeverAHeadAlone_data()
{
    QTest::addColumn<unsigned int>("main");
    QTest::addColumn<unsigned int>("sub");
    QTest::addColumn<unsigned int>("number");
    QTest::addColumn<QString>("notice");
    const QString late = QStringLiteral("The device did not answer in time. ");
    const QString unknown = QStringLiteral(" (No description is known for this number.)");
    QTest::newRow("playback, device time-out")
        << 3u << 1u << 10u
        << late + Head(10) + " (Due to a busy device or network, response to the request timeout.)";
    QTest::newRow("device time-out under the info model")
        << 2u << 1u << 10u
        << late + Head(10) + " (Due to a busy device or network, response to the request timeout.)";
    QTest::newRow("device receive failure")
        << 3u << 1u << 9u << Head(9) + " (Failed to receive the data from the device.)";
    QTest::newRow("own playback 9") << 3u << 0u << 9u
                                    << Head(9) +
                                           " The camera's playback has not started; start it again once its "
                                           "device is logged in.";
    QTest::newRow("player 9, no table text") << 3u << 5u << 9u << Head(9) + unknown;
    QTest::newRow("sdk gap 51") << 3u << 1u << 51u << Head(51) + unknown;
    QTest::newRow("stream server 10 is not the device's")
        << 3u << 3u << 10u
        << Head(10) + " (The stream media server's certificate "
                      "is not the registered one: refused. "
                      "Modify the server to accept it.)";
}

void CErrorCatalogueTest::NoticesSayATimeOutAndNeverAHeadAlone()
{
    QFETCH(unsigned int, main);
    QFETCH(unsigned int, sub);
    QFETCH(unsigned int, number);
    QFETCH(QString, notice);
    QCOMPARE(m_catalogue.GetNoticeInfo(Module(main, sub), number), notice);
    const uint64_t code = uint64_t(Module(main, sub)) << 32 | number;
    QCOMPARE(CErrorInfoMgr::IsDeviceTimeOut(code), notice.startsWith(QStringLiteral("The device did not")));
}

int RunErrorCatalogueTests(int argc, char** argv)
{
    CErrorCatalogueTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "ErrorCatalogueTest.moc"
