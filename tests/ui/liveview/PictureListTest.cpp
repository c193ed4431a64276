// The paged picture list, its pager and its model.
#include "ui/pictures/PageInfo.h"
#include "ui/pictures/PicDataModel.h"
#include "ui/pictures/PicLabel.h"
#include "ui/pictures/PicLabelList.h"
#include "ui/widgets/dialogs/buttons/PushButton.h"

#include "PicturePaths.h"

#include <QApplication>
#include <QImage>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QThreadPool>

namespace
{
// A list of 400 x 300 with 172 x 120 thumbnails wired to a pager as the browsers wire them.
struct Wired
{
    Wired() : list(172, 120)
    {
        list.resize(400, 300);
        list.SetModel(&model);
        QObject::connect(&list, &CPicLabelList::SignalSetPageInfo, &pager,
                         [this](uint pages, uint current)
                         {
                             pager.SetPageInfo(int(pages));
                             pager.ShowSelectedPage(current);
                         });
        QObject::connect(&pager, &CPageInfo::SignalShowPage, &list, &CPicLabelList::OnShowPage);
        QObject::connect(&list, &CPicLabelList::SignalLabelClicked, &list,
                         [this]
                         {
                             if (QApplication::keyboardModifiers() != Qt::ControlModifier)
                                 list.SetNoSelectedPic();
                         });
        list.show();
    }
    QList<CPicLabel*> Labels() const
    {
        QList<CPicLabel*> labels;
        list.GetPicLabels(&labels);
        return labels;
    }
    QList<bool> Selection() const
    {
        QList<bool> selected;
        for (CPicLabel* label : Labels())
            selected << label->IsSelected();
        return selected;
    }
    CPicDataModel model;
    CPicLabelList list;
    CPageInfo pager;
};
} // namespace

class PictureListTest : public QObject
{
    Q_OBJECT
private slots:
    void PagesFollowTheListSize();
    void RemovingLowersThePageAndEmptyingForgetsThePages();
    void PagerBlocks();
    void ClickControlClickAndBand();
    void ThumbnailPictureAndAnimation();
    void ModelOwnsItsItems();
};

void PictureListTest::PagesFollowTheListSize()
{
    Wired w;
    QSignalSpy paged(&w.list, &CPicLabelList::SignalSetPageInfo);
    const QList<unsigned int> ids = w.list.AddPics(PicturePaths(9));
    QCOMPARE(ids, (QList<unsigned int>{1, 2, 3, 4, 5, 6, 7, 8, 9}));
    QCOMPARE(w.list.PageCount(), 3u);
    QCOMPARE(w.list.PageTable()[0].PicCount, 4u);
    QCOMPARE(w.list.PageTable()[2].PicCount, 1u);
    QCOMPARE(w.list.PageTable()[2].Rows, 1u);
    QCOMPARE(w.Labels().size(), 4); // page 1 built through the pager
    QCOMPARE(w.model.GetItemNum(), 9);
    QCOMPARE(w.list.GetNextPicLsh(9), CPicLabelList::s_noPicture);
    QCOMPARE(w.list.AddPic(QStringLiteral("/nowhere/picture-2.jpg")), 3u);

    CPicLabelList small(172, 120);
    small.resize(181, 124);
    QSignalSpy none(&small, &CPicLabelList::SignalSetPageInfo);
    small.AddPics(PicturePaths(3));
    QCOMPARE(none.size(), 0);
    QCOMPARE(small.PageCount(), 0u);
}

void PictureListTest::RemovingLowersThePageAndEmptyingForgetsThePages()
{
    Wired w;
    w.list.AddPics(PicturePaths(9));
    w.pager.ShowSelectedPage(3);
    QCOMPARE(w.list.CurrentPage(), 3u);
    QSignalSpy paged(&w.list, &CPicLabelList::SignalSetPageInfo);
    w.list.DelPics({9, 8, 77});
    QCOMPARE(paged.last()[0].toUInt(), 2u);
    QCOMPARE(paged.last()[1].toUInt(), 2u);
    QCOMPARE(w.model.GetItemNum(), 7);

    paged.clear();
    w.list.DelPics({1, 2, 3, 4, 5, 6, 7});
    QCOMPARE(paged.size(), 0);
    QVERIFY(w.Labels().isEmpty());
    QVERIFY(w.list.PageTable().isEmpty()); // no page names a removed id any more
    w.list.ShowPage(1);
    QVERIFY(w.Labels().isEmpty());
    QCOMPARE(w.list.AddPics(PicturePaths(2)), (QList<unsigned int>{1, 2}));
    QCOMPARE(w.Labels().size(), 2);
}

void PictureListTest::PagerBlocks()
{
    CPageInfo pager;
    pager.SetPageInfo(25);
    QSignalSpy shown(&pager, &CPageInfo::SignalShowPage);
    QCOMPARE(pager.ShowSelectedPage(11), 0);
    QCOMPARE(pager.PageButton(0)->text(), QStringLiteral("11"));
    QCOMPARE(pager.PageButton(9)->text(), QStringLiteral("20"));
    QVERIFY(!pager.PreviousButton()->isHidden());
    QVERIFY(!pager.NextButton()->isHidden());
    pager.ShowSelectedPage(21);
    QVERIFY(pager.PageButton(5)->isHidden());
    QVERIFY(pager.NextButton()->isHidden());
    pager.ShowSelectedPage(13);
    pager.NextButton()->click();
    QCOMPARE(pager.CurrentPage(), 21u);
    pager.PreviousButton()->click();
    QCOMPARE(pager.CurrentPage(), 11u);
    const int before = int(shown.size());
    QCOMPARE(pager.ShowSelectedPage(0), -1);
    QCOMPARE(pager.ShowSelectedPage(26), -1);
    QCOMPARE(int(shown.size()), before);
    pager.PageButton(3)->click();
    QCOMPARE(shown.last()[0].toUInt(), 14u);
}

void PictureListTest::ClickControlClickAndBand()
{
    Wired w;
    w.list.AddPics(PicturePaths(4));
    QVERIFY(QTest::qWaitForWindowExposed(&w.list));
    const QList<CPicLabel*> labels = w.Labels();
    QCOMPARE(labels.size(), 4);
    QTest::mouseClick(labels[0], Qt::LeftButton);
    QTest::mouseClick(labels[1], Qt::LeftButton);
    QCOMPARE(w.Selection(), (QList<bool>{false, true, false, false}));
    QTest::mouseClick(labels[3], Qt::LeftButton, Qt::ControlModifier);
    QCOMPARE(w.Selection(), (QList<bool>{false, true, false, true}));
    QTest::mouseClick(labels[1], Qt::LeftButton, Qt::ControlModifier);
    QCOMPARE(w.Selection(), (QList<bool>{false, false, false, true}));

    // A plain band over the top row selects exactly what it crosses; its end stays on the list.
    const QPoint start(2, 2);
    QTest::mousePress(&w.list, Qt::LeftButton, Qt::NoModifier, start);
    QMouseEvent move(QEvent::MouseMove, QPointF(w.list.width() + 50, 20), QPointF(), Qt::NoButton,
                     Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&w.list, &move);
    QCOMPARE(w.list.BandEnd(), QPoint(w.list.width() - 2, 20));
    QCOMPARE(w.Selection(), (QList<bool>{true, true, false, false}));
    QTest::mouseRelease(&w.list, Qt::LeftButton, Qt::NoModifier, QPoint(w.list.width() - 2, 20));
}

void PictureListTest::ThumbnailPictureAndAnimation()
{
    QTemporaryDir dir;
    QImage image(16, 12, QImage::Format_RGB32);
    image.fill(Qt::red);
    const QString path = dir.filePath(QStringLiteral("a.png"));
    QVERIFY(image.save(path));
    CPicLabel label;
    label.resize(40, 30);
    const auto centre = [&label] { return label.grab().toImage().pixelColor(20, 15); };
    const QColor placeholder = centre();
    QSignalSpy loaded(&label, &CPicLabel::SignalPictureLoaded);
    label.PutPicture(5, QString(path).replace(QLatin1Char('/'), QLatin1Char('\\')));
    QCOMPARE(label.GetPicLsh(), 5u);
    QVERIFY(label.GetPicPath().contains(QLatin1Char('\\')));
    // Decoded off the UI thread: the page keeps its placeholder until the decode comes back.
    QVERIFY(label.IsLoadingPicture());
    QCOMPARE(centre(), placeholder);
    QVERIFY(loaded.wait());
    QVERIFY(!label.IsLoadingPicture());
    QCOMPARE(centre(), QColor(Qt::red));

    // A decode still running for a picture the label has left must not overwrite the newer one
    // (the blue one is cached by now, so it is shown at once).
    QImage big(2000, 1500, QImage::Format_RGB32);
    big.fill(Qt::green);
    const QString bigPath = dir.filePath(QStringLiteral("big.png"));
    QVERIFY(big.save(bigPath));
    QImage blue(16, 12, QImage::Format_RGB32);
    blue.fill(Qt::blue);
    const QString bluePath = dir.filePath(QStringLiteral("blue.png"));
    QVERIFY(blue.save(bluePath));
    {
        CPicLabel warm;
        QSignalSpy warmed(&warm, &CPicLabel::SignalPictureLoaded);
        warm.PutPicture(1, bluePath);
        QVERIFY(warmed.wait());
    }
    label.PutPicture(7, bigPath);
    label.PutPicture(8, bluePath);
    QVERIFY(!label.IsLoadingPicture());
    // Every decode has posted its result once the pool is idle; deliver them all.
    QThreadPool::globalInstance()->waitForDone();
    QCoreApplication::processEvents();
    QCOMPARE(centre(), QColor(Qt::blue));
    QCOMPARE(label.GetPicLsh(), 8u);

    label.PutPicture(6, dir.filePath(QStringLiteral("missing.png")));
    QCOMPARE(label.GetPicPath(), bluePath); // a missing file keeps the old picture
    QCOMPARE(centre(), QColor(Qt::blue));
    label.SetAnimationState(8);
    QCOMPARE(label.AnimationFrame(), 8);
    label.SetAnimationState(1);
    QCOMPARE(label.AnimationFrame(), 7);
    label.SetAnimationState(0);
    QVERIFY(!label.IsAnimating());
}

void PictureListTest::ModelOwnsItsItems()
{
    // Run under the address sanitizer: an item left behind is reported as a leak.
    CPicDataModel model;
    auto* item = new CDataItem;
    item->SetData(QStringLiteral("x"), 1);
    model.AddItem(1, item);
    model.AddItem(1, new CDataItem); // replaces and releases the first
    model.AddItem(2, new CDataItem);
    CPicDataModel view(false);
    view.AddItem(2, model.GetItem(2));
    view.ClearAll(); // a view model releases nothing
    QVERIFY(model.GetItem(2) != nullptr);
    model.DelItem(2);
    QCOMPARE(model.GetItemNum(), 1);
}

int RunPictureListTest(int argc, char** argv)
{
    PictureListTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "PictureListTest.moc"
