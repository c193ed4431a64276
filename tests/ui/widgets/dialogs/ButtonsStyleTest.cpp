// Buttons (rank, click lock-out, delayed release) and the application style and style sheet.
#include "KitTests.h"

#include "ui/widgets/controls/IntervalSlider.h"
#include "ui/widgets/dialogs/buttons/DelayButton.h"
#include "ui/widgets/dialogs/buttons/RankButton.h"
#include "ui/widgets/dialogs/buttons/ToolButton.h"
#include "ui/widgets/dialogs/style/DizidStyle.h"

#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QHeaderView>
#include <QLineEdit>
#include <QPainter>
#include <QProgressBar>
#include <QRadioButton>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QSlider>
#include <QStandardItemModel>
#include <QStyleFactory>
#include <QStyleOption>
#include <QTableView>
#include <QTest>
#include <QVBoxLayout>

class ButtonsStyleTest : public QObject
{
    Q_OBJECT
private slots:
    void rankAcceptsOnlyOneToThree_data();
    void rankAcceptsOnlyOneToThree();
    void rankChangedIsSeenBeforeTheStore();
    void toolButtonLocksOutSecondClick();
    void delayButtonReportsAfterItsDelay();
    void progressFillLength_data();
    void progressFillLength();
    void progressBarPaintsItsFill();
    void sliderAndRadioMetrics();
    void focusRectangleIsNeverDrawn();
    void sortArrowPointsTheWayTheRowsRun();
    void everyPictureOfTheStyleSheetExists();
    void everyKeyStyleHasADisabledLook();
    void everySliderStyleHasADisabledLook();
    void aDisabledSliderDiffersFromItsLiveLook_data();
    void aDisabledSliderDiffersFromItsLiveLook();
    void aReadOnlyFieldLooksLikeADisabledOne();
};

void ButtonsStyleTest::rankAcceptsOnlyOneToThree_data()
{
    QTest::addColumn<unsigned>("rank");
    QTest::addColumn<bool>("accepted");
    QTest::addColumn<unsigned>("after");
    QTest::addColumn<int>("changes");
    QTest::newRow("0 refused") << 0u << false << 1u << 0;
    QTest::newRow("4 refused") << 4u << false << 1u << 0;
    QTest::newRow("same rank, no change") << 1u << true << 1u << 0;
    QTest::newRow("2 taken") << 2u << true << 2u << 1;
    QTest::newRow("3 taken") << 3u << true << 3u << 1;
}

void ButtonsStyleTest::rankAcceptsOnlyOneToThree()
{
    QFETCH(unsigned, rank);
    QFETCH(bool, accepted);
    QFETCH(unsigned, after);
    QFETCH(int, changes);
    CRankButton button;
    QSignalSpy changed(&button, &CRankButton::RankChanged);
    QCOMPARE(button.SetRank(rank), accepted);
    QCOMPARE(button.GetRank(), after);
    QCOMPARE(changed.count(), changes);
    const QList<QPushButton*> levels = button.findChildren<QPushButton*>();
    QCOMPARE(levels.size(), 3);
    // The chosen level alone is lit: lighting the lower ones too made every key look chosen.
    for (int i = 0; i < 3; ++i)
        QCOMPARE(levels[i]->styleSheet().contains(QStringLiteral("button_hover.png")),
                 unsigned(i) + 1 == after);
}

void ButtonsStyleTest::rankChangedIsSeenBeforeTheStore()
{
    CRankButton button;
    QList<unsigned> seen;
    connect(&button, &CRankButton::RankChanged, [&](uint) { seen.append(button.GetRank()); });
    QSignalSpy clicks(&button, &CRankButton::ClickRank);
    QTest::mouseClick(button.findChildren<QPushButton*>().at(2), Qt::LeftButton);
    QTest::mouseClick(button.findChildren<QPushButton*>().at(2), Qt::LeftButton);
    QCOMPARE(seen, QList<unsigned>{1u});
    QCOMPARE(clicks.count(), 2);
    QCOMPARE(clicks.at(1).at(0).toUInt(), 3u);
}

void ButtonsStyleTest::toolButtonLocksOutSecondClick()
{
    CToolButton button;
    button.resize(30, 30);
    button.SetClickIntervalEnable(true);
    button.SetClickInterval(500);
    QSignalSpy clicked(&button, &QToolButton::clicked);
    QTest::mouseClick(&button, Qt::LeftButton);
    QTest::mouseClick(&button, Qt::LeftButton);
    QCOMPARE(clicked.count(), 1);
    // Once the interval has passed the button answers again.
    QTRY_VERIFY_WITH_TIMEOUT((QTest::mouseClick(&button, Qt::LeftButton), clicked.count() == 2), 2000);

    CToolButton plain;
    plain.resize(30, 30);
    QSignalSpy plainClicked(&plain, &QToolButton::clicked);
    QTest::mouseClick(&plain, Qt::LeftButton);
    QTest::mouseClick(&plain, Qt::LeftButton);
    QCOMPARE(plainClicked.count(), 2);
}

void ButtonsStyleTest::delayButtonReportsAfterItsDelay()
{
    CDelayButton button(QStringLiteral("Talk"));
    button.resize(60, 24);
    QSignalSpy released(&button, &CDelayButton::SignalDelayRelease);
    QElapsedTimer clock;
    clock.start();
    QTest::mouseClick(&button, Qt::LeftButton);
    QVERIFY(released.wait(CDelayButton::DelayMilliseconds() + 2000));
    QVERIFY(clock.elapsed() >= CDelayButton::DelayMilliseconds() - 50);
    QCOMPARE(released.count(), 1);
}

void ButtonsStyleTest::progressFillLength_data()
{
    QTest::addColumn<int>("available");
    QTest::addColumn<int>("minimum");
    QTest::addColumn<int>("maximum");
    QTest::addColumn<int>("progress");
    QTest::addColumn<int>("fill");
    QTest::newRow("at minimum") << 200 << 0 << 100 << 0 << 0;
    QTest::newRow("half") << 200 << 0 << 100 << 50 << 100;
    QTest::newRow("full") << 200 << 0 << 100 << 100 << 200;
    QTest::newRow("empty range") << 200 << 5 << 5 << 5 << 0;
    QTest::newRow("offset range truncates") << 100 << 10 << 13 << 11 << 33;
    QTest::newRow("no overflow") << 1000 << 0 << 2000000000 << 1999999999 << 999;
}

void ButtonsStyleTest::progressFillLength()
{
    QFETCH(int, available);
    QFETCH(int, minimum);
    QFETCH(int, maximum);
    QFETCH(int, progress);
    QFETCH(int, fill);
    QCOMPARE(CDizidStyle::ProgressFillLength(available, minimum, maximum, progress), fill);
}

void ButtonsStyleTest::progressBarPaintsItsFill()
{
    // The fill picture is green; the groove is grey.
    auto greenAt = [](const QImage& image, int x)
    {
        const QColor c = image.pixelColor(x, 8);
        return c.green() > c.red() + 40;
    };
    CDizidStyle style;
    QProgressBar bar;
    bar.setStyle(&style);
    bar.setTextVisible(false);
    bar.resize(200, 16);
    for (int value : {0, 50, 100})
    {
        bar.setValue(value);
        QImage image(bar.size(), QImage::Format_ARGB32);
        image.fill(Qt::white);
        bar.render(&image);
        QCOMPARE(greenAt(image, 50), value >= 50);
        QCOMPARE(greenAt(image, 150), value == 100);
        QCOMPARE(greenAt(image, 198), value == 100);
    }
}

void ButtonsStyleTest::sliderAndRadioMetrics()
{
    CDizidStyle style;
    QSlider slider(Qt::Horizontal);
    slider.setStyle(&style);
    slider.resize(120, 20);
    QCOMPARE(slider.sizeHint().height(), 10);
    QStyleOptionSlider option;
    option.initFrom(&slider);
    option.orientation = Qt::Horizontal;
    option.maximum = 99;
    const QRect groove = style.subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderGroove, &slider);
    const QRect handle = style.subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderHandle, &slider);
    QCOMPARE(groove.top(), 8);
    QCOMPARE(groove.height(), 4);
    QCOMPARE(handle.top(), 6);
    QCOMPARE(handle.height(), 10);
    QCOMPARE(style.pixelMetric(QStyle::PM_SliderLength), 13);

    std::unique_ptr<QStyle> fusion(QStyleFactory::create(QStringLiteral("Fusion")));
    QRadioButton plain(QStringLiteral("Record")), ours(QStringLiteral("Record"));
    plain.setStyle(fusion.get());
    ours.setStyle(&style);
    QCOMPARE(ours.sizeHint().width(), plain.sizeHint().width() + 20);
}

void ButtonsStyleTest::focusRectangleIsNeverDrawn()
{
    CDizidStyle style;
    QImage image(40, 40, QImage::Format_ARGB32);
    image.fill(Qt::white);
    const QImage before = image;
    QPainter painter(&image);
    QStyleOptionFocusRect option;
    option.rect = QRect(2, 2, 30, 30);
    option.state = QStyle::State_HasFocus | QStyle::State_KeyboardFocusChange;
    style.drawPrimitive(QStyle::PE_FrameFocusRect, &option, &painter);
    painter.end();
    QCOMPARE(image, before);
}

// A descending list (largest first, as the alarm list's IDs) shows an arrow pointing down, an
// ascending one an arrow pointing up. The caption is empty, so the arrow is all that is dark.
void ButtonsStyleTest::sortArrowPointsTheWayTheRowsRun()
{
    CDizidStyle style;
    QStandardItemModel model(3, 1);
    model.setHorizontalHeaderLabels({QString()});
    for (int row = 0; row < 3; ++row)
        model.setItem(row, 0, new QStandardItem(QString::number(row)));
    QTableView table;
    table.setStyle(&style);
    table.horizontalHeader()->setStyle(&style);
    table.setModel(&model);
    table.setSortingEnabled(true);
    table.setColumnWidth(0, 80);
    table.resize(120, 120);
    table.show();
    QVERIFY(QTest::qWaitForWindowExposed(&table));
    // Dark pixels on the first and the last row the arrow covers.
    const auto arrowEnds = [&table]()
    {
        const QImage image = table.horizontalHeader()->grab().toImage();
        QList<int> counts;
        for (int y = 0; y < image.height(); ++y)
        {
            int dark = 0;
            for (int x = 0; x < 80; ++x)
                dark += qGray(image.pixel(x, y)) < 110 ? 1 : 0;
            if (dark > 0)
                counts << dark;
        }
        return counts.size() < 2 ? std::pair<int, int>{0, 0}
                                 : std::pair<int, int>{counts.first(), counts.last()};
    };
    table.sortByColumn(0, Qt::DescendingOrder);
    QCOMPARE(model.item(0, 0)->text(), QStringLiteral("2"));
    const auto descending = arrowEnds();
    QVERIFY2(descending.first > descending.second, "descending rows under an arrow pointing up");
    table.sortByColumn(0, Qt::AscendingOrder);
    const auto ascending = arrowEnds();
    QVERIFY2(ascending.first < ascending.second, "ascending rows under an arrow pointing down");
}

void ButtonsStyleTest::everyPictureOfTheStyleSheetExists()
{
    const QString sheet = DizidStyleSheet();
    QVERIFY(sheet.endsWith(QStringLiteral("CPushButton \n{ \noutline:none;\n}")));
    const QRegularExpression url(QStringLiteral("url\\((:[^)]+)\\)"));
    int pictures = 0;
    for (auto match = url.globalMatch(sheet); match.hasNext(); ++pictures)
    {
        const QString path = match.next().captured(1);
        QVERIFY2(!QPixmap(path).isNull(), qPrintable(path));
    }
    QVERIFY(pictures > 50);
}

namespace
{
const QRegularExpression& KeySelector()
{
    static const QRegularExpression s_key(QStringLiteral("Q(Push|Tool)Button\\s*(\\{|:(?!:)|#)"));
    return s_key;
}

// The style texts of a source file: each run of adjacent string literals joined, with the line
// it starts on.
QList<QPair<int, QString>> StyleTexts(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QString text = QString::fromUtf8(file.readAll());
    QList<QPair<int, QString>> texts;
    if (path.endsWith(QLatin1String(".ui")))
    {
        static const QRegularExpression property(
            QStringLiteral("<property name=\"styleSheet\">\\s*<string[^>]*>(.*?)</string>"),
            QRegularExpression::DotMatchesEverythingOption);
        for (auto match = property.globalMatch(text); match.hasNext();)
        {
            const QRegularExpressionMatch found = match.next();
            texts.append(
                {int(text.left(found.capturedStart()).count(QLatin1Char('\n'))) + 1, found.captured(1)});
        }
        return texts;
    }
    static const QRegularExpression literal(QStringLiteral("\"(?:[^\"\\\\\\n]|\\\\.)*\""));
    qsizetype end = -1;
    for (auto match = literal.globalMatch(text); match.hasNext();)
    {
        const QRegularExpressionMatch found = match.next();
        const QString body = found.captured().mid(1, found.capturedLength() - 2);
        if (!texts.isEmpty() && text.mid(end, found.capturedStart() - end).trimmed().isEmpty())
            texts.last().second += body;
        else
            texts.append({int(text.left(found.capturedStart()).count(QLatin1Char('\n'))) + 1, body});
        end = found.capturedEnd();
    }
    return texts;
}

// The style texts of the program's windows that style the kind (a selector) with no disabled
// rule, as "path:line"; the exempt files aside.  `styled` counts the texts of the kind.
QStringList StylesWithoutDisabledLook(const QRegularExpression& kind, const QStringList& exempt, int& styled)
{
    const QString root = QStringLiteral(DIZID_SOURCE_DIR "/");
    QStringList missing;
    QDirIterator files(root + QStringLiteral("src/ui"), {"*.cpp", "*.h", "*.ui"}, QDir::Files,
                       QDirIterator::Subdirectories);
    while (files.hasNext())
    {
        const QString path = files.next();
        const QString name = path.mid(root.size());
        for (const auto& [line, style] : StyleTexts(path))
        {
            if (!kind.match(style).hasMatch())
                continue;
            ++styled;
            if (!style.contains(QLatin1String(":disabled")) && !exempt.contains(name))
                missing.append(name + QLatin1Char(':') + QString::number(line));
        }
    }
    return missing;
}
} // namespace

// Every style text of the program that styles a push or tool button gives it a disabled look,
// and so does every key rule of the application style sheet.  Keys drawn wholly by a picture
// still lack a disabled picture: they are the listed ones.
void ButtonsStyleTest::everyKeyStyleHasADisabledLook()
{
    const QStringList pictureKeys = {
        QStringLiteral("src/ui/alarms/panel/AlarmEvent.cpp"),
        QStringLiteral("src/ui/alarms/panel/AlarmEvent.ui"),
        QStringLiteral("src/ui/remotedevice/players/PlayerWndBase.cpp"),
        QStringLiteral("src/ui/widgets/controls/PhotoBrowser.cpp"),
        QStringLiteral("src/ui/MainView/MainViewMulit.cpp"),
        QStringLiteral("src/ui/videowindows/PlayWndBottom.ui"),
    };
    int styled = 0;
    const QStringList missing = StylesWithoutDisabledLook(KeySelector(), pictureKeys, styled);
    QVERIFY2(missing.isEmpty(), qPrintable(missing.join(QLatin1Char(' '))));
    QVERIFY2(styled > 40, "the sources were not read");

    // The application sheet: a button rule of its own (not a sub-control) has a disabled rule for
    // the same selector; the title bar's picture keys are never disabled.
    static const QRegularExpression comment(QStringLiteral("/\\*.*?\\*/"),
                                            QRegularExpression::DotMatchesEverythingOption);
    static const QRegularExpression keyType(QStringLiteral("Q(Push|Tool)Button(?![A-Za-z])"));
    const QString sheet = DizidStyleSheet().remove(comment);
    static const QRegularExpression rule(QStringLiteral("([^{}]+)\\{[^}]*\\}"));
    QStringList selectors;
    for (auto match = rule.globalMatch(sheet); match.hasNext();)
        for (const QString& selector : match.next().captured(1).split(QLatin1Char(',')))
            selectors.append(selector.simplified());
    for (const QString& selector : selectors)
    {
        if (!keyType.match(selector).hasMatch() || selector.contains(QLatin1String("::")) ||
            selector.startsWith(QLatin1String("CTitleWidget")))
            continue;
        const QString base = selector.section(QLatin1Char(':'), 0, 0);
        QVERIFY2(selectors.contains(base + QLatin1String(":disabled")), qPrintable(selector));
        ++styled;
    }
}

// A slider turned off (the playback speed while paused) must not look like one that moves: every
// slider style text of the program has a disabled look.
void ButtonsStyleTest::everySliderStyleHasADisabledLook()
{
    static const QRegularExpression slider(QStringLiteral("QSlider\\s*(\\{|:|#)"));
    int styled = 0;
    const QStringList missing = StylesWithoutDisabledLook(slider, {}, styled);
    QVERIFY2(missing.isEmpty(), qPrintable(missing.join(QLatin1Char(' '))));
    QVERIFY2(styled >= 5, "the sources were not read");
}

void ButtonsStyleTest::aDisabledSliderDiffersFromItsLiveLook_data()
{
    QTest::addColumn<bool>("speed");
    QTest::newRow("the application style's slider") << false;
    QTest::newRow("the playback speed slider") << true;
}

// Drawn, not only declared: under the application style the slider's picture changes when it is
// disabled (the speed slider under its own sheet).
void ButtonsStyleTest::aDisabledSliderDiffersFromItsLiveLook()
{
    QFETCH(bool, speed);
    CDizidStyle style;
    CIntervalSlider speedSlider;
    QSlider plain(Qt::Horizontal);
    QWidget* shown = speed ? static_cast<QWidget*>(&speedSlider) : &plain;
    auto* slider = speed ? speedSlider.findChild<QSlider*>(QStringLiteral("m_pSlider")) : &plain;
    QVERIFY(slider != nullptr);
    slider->setStyle(&style);
    slider->setRange(0, 96);
    slider->setValue(48);
    shown->resize(200, 46);
    shown->show();
    QVERIFY(QTest::qWaitForWindowExposed(shown));
    const QImage live = slider->grab().toImage();
    shown->setEnabled(false);
    QVERIFY(!slider->isEnabled());
    const QImage disabled = slider->grab().toImage();
    QCOMPARE(disabled.size(), live.size());
    QVERIFY(disabled != live);
}

DIZID_KIT_TEST(ButtonsStyleTest)
// A field that shows a device's value (a serial number) is read-only so that it can be selected and
// copied: under the application sheet it wears the disabled field's frame, not the one that invites
// typing, also under the pointer.
void ButtonsStyleTest::aReadOnlyFieldLooksLikeADisabledOne()
{
    QWidget sheet;
    sheet.setStyleSheet(DizidStyleSheet());
    auto* layout = new QVBoxLayout(&sheet);
    QLineEdit* fields[3];
    for (QLineEdit*& field : fields)
    {
        field = new QLineEdit(QStringLiteral("DZ7216HQ20200101CCWR000101"), &sheet);
        field->setFixedSize(200, 22);
        layout->addWidget(field);
    }
    QLineEdit* editable = fields[0];
    QLineEdit* readOnly = fields[1];
    QLineEdit* disabled = fields[2];
    readOnly->setReadOnly(true);
    disabled->setEnabled(false);
    readOnly->setAttribute(Qt::WA_UnderMouse, true);
    sheet.show();
    QVERIFY(QTest::qWaitForWindowExposed(&sheet));
    // The frame: the left edge, two pixels in, down the middle.
    const auto frame = [](QLineEdit* field)
    {
        const QImage picture = field->grab().toImage();
        QList<QRgb> pixels;
        for (int x = 0; x < 2; ++x)
            for (int y = 2; y < picture.height() - 2; ++y)
                pixels.append(picture.pixel(x, y));
        return pixels;
    };
    QVERIFY(frame(editable) != frame(disabled));
    QCOMPARE(frame(readOnly), frame(disabled));
}

#include "ButtonsStyleTest.moc"
