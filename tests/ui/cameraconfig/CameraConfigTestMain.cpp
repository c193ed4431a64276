// One program for the camera configuration page's tests: each class runs in turn.
#include <QApplication>
#include <QTest>

#include "CameraConfigTests.h"
#include "module/Public/Singleton.h"
#include "ui/models/ModelManager.h"

#include "ui/widgets/base/ProgramFont.h"

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    qDizid::SetProgramFont();
    int failed = 0;
    CCameraConfigRulesTest rules;
    CStreamConfigTest page;
    CPicturePageTest picture;
    CPreviewGeometryTest geometry;
    CQualityRulesTest quality;
    CAdvancedResolutionCfgTest advanced;
    CScheduleLogicTest schedule;
    CCCDParamTest ccd;
    CDetectionLogicTest detection;
    CAdvancedScheduleDialogsTest scheduleDialogs;
    for (QObject* test :
         std::initializer_list<QObject*>{&rules, &page, &picture, &geometry, &quality, &advanced, &schedule,
                                         &ccd, &detection, &scheduleDialogs})
        failed += QTest::qExec(test, argc, argv);
    // The page reaches the model registry; its models go before the managers they observe, as at
    // the application's shut-down.
    Dizid::CSingleton<CModelManager>::Instance()->Clear();
    return failed == 0 ? 0 : 1;
}
