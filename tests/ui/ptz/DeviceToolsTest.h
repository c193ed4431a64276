// Voice broadcast, arming and the picture viewer against the simulator's sample site.
#pragma once

#include <QObject>

namespace DizidTest
{
class CPtzSite;
}

class DeviceToolsTest : public QObject
{
    Q_OBJECT
public:
    explicit DeviceToolsTest(DizidTest::CPtzSite& site) : m_site(site) {}

private slots:
    void initTestCase();
    void cleanupTestCase();
    void cleanup();
    void pictureViewerFitsThePictureAndLogsEveryPicture();
    void titleBarOpensTheToolsOnTheCaptureFolder();
    void pictureViewerShowsTheLastOfDroppedFiles();
    void armingShowsOnTheArmedLinksAndIsLogged();
    void armingNVRsByTheHeaderBoxIsLogged();
    void armingNeedsTheDeviceManagementRight();
    void broadcastBatchReachesThreeDevicesAndLeaves();
    void broadcastMemberLoggingOutDuringABatchStaysOut();
    void broadcastRowsActOnTheirOwnDevice();
    void failedFirstJoinStopsTheCapture();
    void broadcastRowsFollowTheDeviceList();

private:
    DizidTest::CPtzSite& m_site;
};
