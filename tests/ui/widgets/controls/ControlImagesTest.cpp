// Every picture the controls name is compiled in and loads.
#include "ControlsTests.h"

#include <QPixmap>
#include <QtTest>

class ControlImagesTest : public QObject
{
    Q_OBJECT

private slots:
    void picturesLoad_data();
    void picturesLoad();
};

void ControlImagesTest::picturesLoad_data()
{
    QTest::addColumn<QString>("path");
    const char* const paths[] = {
        ":/images/public/Volume/VolumeBg.png",
        ":/images/public/Volume/VolumeGroove.png",
        ":/images/public/Volume/VolumeThumb.png",
        ":/images/public/Volume/VolumeThumbPress.png",
        ":/images/public/PhotoBrowser/PhotoBrowser_bg_left.png",
        ":/images/public/PhotoBrowser/PhotoBrowser_bg_mid.png",
        ":/images/public/PhotoBrowser/PhotoBrowser_bg_right.png",
        ":/images/public/PhotoBrowser/Photo-left-btn.png",
        ":/images/public/PhotoBrowser/Photo-right-btn.png",
        ":/images/public/PhotoBrowser/Photo-left-btn_hover.png",
        ":/images/public/PhotoBrowser/Photo-right-btn_hover.png",
        ":/images/MainView/Preview/Switchcamera.png",
        ":/images/MainView/Preview/QuickAddTag.png",
        ":/images/MainView/Preview/CustomAddTag.png",
        ":/images/Playback/SwitchDynamicAnalysis.png",
        ":/images/Playback/DynamicPainter.png",
        ":/images/Playback/DynamicFullScreen.png",
        ":/images/Playback/DynamicClearScreen.png",
        ":/images/Playback/DynamicAnalysis.png",
        ":/images/Playback/DynamicPre.png",
        ":/images/Playback/DynamicNext.png",
        ":/images/Playback/ShowTagToolBar.png",
        ":/images/Playback/See.png",
    };
    for (const char* path : paths)
        QTest::newRow(path) << QString(path);
}

void ControlImagesTest::picturesLoad()
{
    QFETCH(QString, path);
    const QPixmap picture(path);
    QVERIFY2(!picture.isNull(), qPrintable(path));
}

DIZID_REGISTER_CONTROLS_TEST(ControlImagesTest);
#include "ControlImagesTest.moc"
