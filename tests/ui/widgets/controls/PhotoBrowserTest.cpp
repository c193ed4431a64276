// The thumbnail strip: scrolled by whole pictures within what is hidden, kept
// consistent on resize and clear, and the pressed picture framed in yellow
// with its caption shown while pressed.
#include "ControlsTests.h"

#include "ui/widgets/controls/PhotoBrowser.h"
#include "ui/widgets/controls/TransparentLabel.h"

#include <QPixmap>
#include <QtTest>

namespace
{
void AddPhotos(CPhotoBrowser& browser, int count)
{
    for (int i = 0; i < count; ++i)
    {
        QPixmap photo(160, 120);
        photo.fill(QColor::fromHsv(i * 30 % 360, 200, 200));
        browser.AddPhoto(photo);
    }
}

bool IsYellow(QRgb pixel)
{
    return qRed(pixel) > 200 && qGreen(pixel) > 200 && qBlue(pixel) < 60;
}
} // namespace

class PhotoBrowserTest : public QObject
{
    Q_OBJECT

private slots:
    void arrowsScrollWithinTheHiddenWidths();
    void growingShowsMoreOnTheRight();
    void clearForgetsTheWidths();
    void pressFramesThePictureAndShowsTheCaption();
    void captionShowsOnlyPictureAndText();
};

void PhotoBrowserTest::arrowsScrollWithinTheHiddenWidths()
{
    CPhotoBrowser browser;
    browser.resize(300, 43);
    AddPhotos(browser, 10); // 590 pixels, 246 visible
    QCOMPARE(browser.HiddenRight(), 590 - 246);
    QCOMPARE(browser.HiddenLeft(), 0);
    browser.MoveLeft(); // nothing hidden on the left
    QCOMPARE(browser.HiddenLeft(), 0);
    for (int i = 0; i < 5; ++i)
        browser.MoveRight();
    QCOMPARE(browser.HiddenLeft(), 5 * 59);
    QCOMPARE(browser.HiddenRight(), 344 - 5 * 59);
    browser.MoveRight(); // the last step is what remains (49)
    QCOMPARE(browser.HiddenRight(), 0);
    QCOMPARE(browser.HiddenLeft(), 344);
    browser.MoveRight();
    QCOMPARE(browser.HiddenLeft(), 344);
    browser.MoveLeft();
    QCOMPARE(browser.HiddenLeft(), 344 - 59);
    QCOMPARE(browser.HiddenRight(), 59);
}

void PhotoBrowserTest::growingShowsMoreOnTheRight()
{
    CPhotoBrowser browser;
    browser.resize(300, 43);
    AddPhotos(browser, 10);
    browser.show(); // resize events reach a shown frame
    QVERIFY(QTest::qWaitForWindowExposed(&browser));
    browser.MoveRight();
    browser.MoveRight(); // left 118, right 226
    browser.resize(400, 43);
    QCOMPARE(browser.HiddenRight(), 126);
    QCOMPARE(browser.HiddenLeft(), 118);
    browser.resize(700, 43); // 300 more: right runs out, the rest comes from the left
    QCOMPARE(browser.HiddenRight(), 0);
    QCOMPARE(browser.HiddenLeft(), 0);
}

void PhotoBrowserTest::clearForgetsTheWidths()
{
    CPhotoBrowser browser;
    browser.resize(300, 43);
    AddPhotos(browser, 10);
    browser.MoveRight();
    browser.Clear();
    QCOMPARE(browser.HiddenLeft(), 0);
    QCOMPARE(browser.HiddenRight(), 0);
    AddPhotos(browser, 5); // 295 of 246 visible
    QCOMPARE(browser.HiddenRight(), 49);
}

void PhotoBrowserTest::pressFramesThePictureAndShowsTheCaption()
{
    CPhotoBrowser browser;
    browser.resize(300, 43);
    AddPhotos(browser, 10);
    browser.SetLabelText("Camera 1");
    browser.show();
    QVERIFY(QTest::qWaitForWindowExposed(&browser));
    auto* caption = browser.findChild<CTransparentLabel*>();
    QVERIFY(caption);
    const int secondLeft = 27 + 59;
    QTest::mousePress(&browser, Qt::LeftButton, {}, QPoint(secondLeft + 20, 20));
    QCOMPARE(browser.PressedIndex(), 1);
    QVERIFY(caption->isVisible());
    QCOMPARE(caption->pos(), browser.mapToGlobal(QPoint(secondLeft, 40 + 2 + 5)));
    const QImage shown = browser.grab().toImage();
    QVERIFY(IsYellow(shown.pixel(secondLeft, 20)));
    QVERIFY(!IsYellow(shown.pixel(27, 20)));
    QTest::mouseRelease(&browser, Qt::LeftButton, {}, QPoint(secondLeft + 20, 20));
    QVERIFY(!caption->isVisible());
    browser.MoveRight(); // the pressed picture stays the pressed one
    QCOMPARE(browser.PressedIndex(), 1);
}

void PhotoBrowserTest::captionShowsOnlyPictureAndText()
{
    CTransparentLabel caption;
    caption.setText("Cam");
    caption.setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    caption.resize(200, 30);
    caption.show();
    QVERIFY(QTest::qWaitForWindowExposed(&caption));
    const QRegion shape = caption.mask();
    QVERIFY(shape.contains(QPoint(10, 10)));   // the picture
    QVERIFY(!shape.contains(QPoint(190, 15))); // right of the text
    QVERIFY(!shape.contains(QPoint(100, 2)));  // above the text
    const QImage shown = caption.grab().toImage();
    bool textColour = false;
    for (int x = 35; x < 80 && !textColour; ++x)
        for (int y = 0; y < 30 && !textColour; ++y)
            textColour = QColor(shown.pixel(x, y)) == QColor(88, 166, 220);
    QVERIFY(textColour);
}

DIZID_REGISTER_CONTROLS_TEST(PhotoBrowserTest);
#include "PhotoBrowserTest.moc"
