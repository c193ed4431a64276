// Shows every group of the widget kit with the application style and saves one
// screenshot per group (screenshots/kit/<group>.png in the build folder); each
// must show something (not a single colour).
#include "KitGallery.h"

#include "support/PageShot.h"
#include "ui/widgets/dialogs/style/DizidStyle.h"

#include <QApplication>
#include <QDir>
#include <QtTest>

#include <memory>

#include "support/QtTestMain.h"

class KitGalleryTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void showsEveryGroup_data();
    void showsEveryGroup();
};

void KitGalleryTest::initTestCase()
{
    QApplication::setStyle(new CDizidStyle);
    qApp->setStyleSheet(DizidStyleSheet());
    QVERIFY(QDir().mkpath(DIZID_SCREENSHOT_DIR));
}

void KitGalleryTest::showsEveryGroup_data()
{
    QTest::addColumn<int>("group");
    const auto& groups = KitGalleryGroups();
    for (int i = 0; i < static_cast<int>(groups.size()); ++i)
        QTest::newRow(groups[i].name) << i;
}

void KitGalleryTest::showsEveryGroup()
{
    QFETCH(int, group);
    const tagGalleryGroup& entry = KitGalleryGroups().at(group);
    std::unique_ptr<QWidget> sheet(entry.factory());
    QVERIFY(sheet);
    sheet->show();
    QVERIFY(QTest::qWaitForWindowExposed(sheet.get()));
    DizidTest::SavePageShot(*sheet, entry.name);
}

DIZID_QTEST_MAIN(KitGalleryTest)
#include "KitGalleryTest.moc"
