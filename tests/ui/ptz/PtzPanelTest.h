// The PTZ command layer, panel, tabs and registry against the simulated PTZ head.
#pragma once

#include <QObject>

namespace DizidTest
{
class CPtzSite;
}

class PtzPanelTest : public QObject
{
    Q_OBJECT
public:
    explicit PtzPanelTest(DizidTest::CPtzSite& site) : m_site(site) {}

private slots:
    void cleanup();
    void repeatedDirectionStartsAreAbsorbed();
    void nothingIsSentUnboundForZeroChannelsOrWithoutTheRight();
    void refusalIsToldWithTheCameraName();
    void patrolRouteAndPatternButtonRules();
    void padButtonsMoveAndStopTheHead();
    void keysAndExternalEntryNeedThePtzRight();
    void moveNeverOutlivesItsKey();
    void stopOfADroppedLinkIsSentWhenTheDeviceIsBack();
    void presetsAreSetRecalledClearedAndLoggedOnce();
    void patrolIsBuiltRunStoppedAndShortened();
    void fullRouteAndRefusedRemovalKeepTheTable();
    void patternIsRecordedAndRun();
    void lightBlinksOnEveryPanelOfTheChannel();
    void bindingClearsThreeDAndEscapeUnbinds();
    void previewBindsWhileItPreviews();
    void oneTouchFocusAndLensReset();

private:
    DizidTest::CPtzSite& m_site;
};
