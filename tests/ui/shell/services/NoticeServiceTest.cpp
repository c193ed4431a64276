// The notice service: composed error texts, empty notices dropped, rows with the time of the
// call, toasts and boxes shown by the UI thread for calls from other threads, and a parent that
// is deleted before delivery.
#include "module/InfoMgr/DeviceMgr/Device/Device.h"
#include "module/Public/ErrorMgr.h"
#include "module/Public/Handle.h"
#include "ui/shell/services/BusinessInterfaceMgr.h"
#include "ui/shell/services/NoticeHook.h"
#include "ui/shell/title/TitleHooks.h"
#include "ui/widgets/base/PlainToolTips.h"
#include "ui/widgets/dialogs/message/InformationDlg.h"
#include "ui/widgets/dialogs/message/SnapshotInfoWnd.h"
#include "ui/widgets/dialogs/message/WarningDlg.h"

#include <QApplication>
#include <QLabel>
#include <QTextBrowser>
#include <QTextDocument>
#include <QTimer>
#include <QtTest>

#include <memory>
#include <thread>

namespace
{
using Dizid::CErrorMgr;

struct tagRow
{
    QString text;
    QDateTime time;
    bool onUiThread;
};

// Stands for a core object that keeps its last error.
struct CFailedEngine
{
    uint64_t GetLastErrorCode() const { return code; }
    uint64_t code;
};

const unsigned int kInfoModel = CErrorMgr::CreateModuleCode(CErrorMgr::MainInfoModel, CErrorMgr::SubOwn);
const QString kNotEncoder = QStringLiteral("Error code is 65802. The device is not encoding equipment.");

QString ToastText()
{
    CInformationDlg* toast = CInformationDlg::SharedInstance();
    return toast != nullptr && toast->isVisible() ? toast->findChild<QTextBrowser*>()->toPlainText()
                                                  : QString();
}

// Runs a call on a thread of its own and returns once that thread has ended.
template <typename Call>
void OnWorker(Call call)
{
    std::thread worker(call);
    worker.join();
}
} // namespace

class CNoticeServiceTest : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void ErrorText_data();
    void ErrorText();
    void EmptyTextsShowNothing();
    void ToastWithAndWithoutRow();
    void LongNoticeShowsWholeAndStaysLonger();
    void ErrorNoticeOfAnObject();
    void WorkerNoticeReachesUiThreadWithCallTime();
    void ParentDeletedBeforeDelivery();
    void SnapshotParentDeletedBeforeDelivery();
    void SnapshotNoticeShowsTheFileNameAndTheWholePath();
    void MessageBoxFromWorkerDoesNotWait();
    void HideFromWorker();
    void TitleBarHookGoesThroughTheService();

private:
    std::unique_ptr<CBusinessInterfaceMgr> m_service;
    QList<tagRow> m_rows;
};

void CNoticeServiceTest::init()
{
    m_rows.clear();
    m_service = std::make_unique<CBusinessInterfaceMgr>();
    m_service->SetEventSink(
        [this](const QString& text, const QDateTime& time) {
            m_rows.append({text, time, QThread::currentThread() == qApp->thread()});
        });
    CInformationDlg::HideInformation();
}

void CNoticeServiceTest::cleanup()
{
    m_service.reset();
    QCOMPARE(CBusinessInterfaceMgr::Instance(), nullptr);
}

void CNoticeServiceTest::ErrorText_data()
{
    QTest::addColumn<QString>("text1");
    QTest::addColumn<QString>("text2");
    QTest::addColumn<QString>("expected");
    QTest::newRow("no caller texts") << ""
                                     << "" << kNotEncoder;
    QTest::newRow("second only") << ""
                                 << "failed."
                                 << "failed. " + kNotEncoder;
    QTest::newRow("first only") << "Cam1"
                                << ""
                                << "Cam1 " + kNotEncoder;
    QTest::newRow("both") << "Cam1"
                          << "starts preview failed."
                          << "Cam1 starts preview failed. " + kNotEncoder;
}

void CNoticeServiceTest::ErrorText()
{
    QFETCH(QString, text1);
    QFETCH(QString, text2);
    QFETCH(QString, expected);
    QCOMPARE(CBusinessInterfaceMgr::GetLastErrorInfo(kInfoModel, 65802, text1, text2), expected);
}

void CNoticeServiceTest::EmptyTextsShowNothing()
{
    QCOMPARE(CBusinessInterfaceMgr::Instance(), m_service.get());
    m_service->ShowEventInformation(QString());
    m_service->ShowInfoAtRightBottomANDAddEvent(QString(), nullptr);
    m_service->ShowInformationAtScreenRightBottom(QString(), nullptr, false);
    m_service->ShowSnapshotAtScreenRightBottom(QString(), nullptr);
    QCoreApplication::processEvents();
    QVERIFY(m_rows.isEmpty());
    QCOMPARE(ToastText(), QString());
    QVERIFY(CSnapshotInfoWnd::SharedInstance() == nullptr ||
            !CSnapshotInfoWnd::SharedInstance()->isVisible());
}

void CNoticeServiceTest::ToastWithAndWithoutRow()
{
    QWidget window;
    m_service->ShowInformationAtScreenRightBottom(QStringLiteral("/tmp/a.jpg"), &window, true);
    QCOMPARE(ToastText(), QStringLiteral("/tmp/a.jpg"));
    QCOMPARE(CInformationDlg::SharedInstance()->parentWidget(), &window);
    QVERIFY(m_rows.isEmpty());

    m_service->ShowInfoAtRightBottomANDAddEvent(QStringLiteral("<b>Cam1</b> saved."), &window);
    QCOMPARE(ToastText(), QStringLiteral("<b>Cam1</b> saved.")); // plain text, never markup
    QCOMPARE(m_rows.size(), 1);
    QCOMPARE(m_rows.at(0).text, QStringLiteral("<b>Cam1</b> saved."));
}

// A finished download names its folder: the notice shows the whole text, the folder on one line,
// with time to read it; a short notice after it is small and brief again.
void CNoticeServiceTest::LongNoticeShowsWholeAndStaysLonger()
{
    QWidget window;
    const QString folder =
        QStringLiteral("/home/operator/Dizid/DownloadFiles/front-door-recorder/2026-12-17");
    const QString text = QStringLiteral("Playback Download Completed. Saved in ") + folder;
    m_service->ShowInformationAtScreenRightBottom(text, &window, false);
    QCOMPARE(ToastText(), text);
    CInformationDlg* toast = CInformationDlg::SharedInstance();
    auto* box = toast->findChild<QTextBrowser*>();
    QVERIFY(box->document()->size().height() <= box->height());
    QVERIFY(box->geometry().bottom() <= toast->height());
    QVERIFY(box->width() >= box->fontMetrics().horizontalAdvance(folder));
    QVERIFY(box->geometry().right() <= toast->width());
    QVERIFY(CInformationDlg::DisplayMilliseconds(text) > CInformationDlg::DisplayMilliseconds("Saved."));

    m_service->ShowInformationAtScreenRightBottom(QStringLiteral("Saved."), &window, false);
    QCOMPARE(toast->size(), QSize(200, 150));
    QCOMPARE(CInformationDlg::DisplayMilliseconds("Saved."), 3000);
}

void CNoticeServiceTest::ErrorNoticeOfAnObject()
{
    const CFailedEngine engine{
        CErrorMgr::CreateErrorCode(CErrorMgr::MainInfoModel, CErrorMgr::SubOwn, 65802)};
    m_service->ShowLastErrorInfo(&engine, QStringLiteral("Cam1"), QStringLiteral("starts preview failed."),
                                 nullptr);
    const QString expected = "Cam1 starts preview failed. " + kNotEncoder;
    QCOMPARE(ToastText(), expected);
    QCOMPARE(m_rows.size(), 1);
    QCOMPARE(m_rows.at(0).text, expected);

    const CFailedEngine noText{
        CErrorMgr::CreateErrorCode(CErrorMgr::MainRecord, CErrorMgr::SubRecordStore, 0xFFFFFFECu)};
    m_service->ShowLastErrorInfo(&noText, QString(), QString(), nullptr);
    QCOMPARE(m_rows.last().text, QStringLiteral("Error code is 4294967276. Parameters are incorrect."));

    // An empty handle throws out of the call and shows nothing.
    const int rows = m_rows.size();
    const Dizid::CHandle<Dizid::CDevice> gone;
    QVERIFY_THROWS_EXCEPTION(Dizid::CGeneralHandleException<Dizid::CDevice>,
                             m_service->ShowLastErrorInfo(gone, QStringLiteral("DVR1"), QString(), nullptr));
    QCOMPARE(m_rows.size(), rows);
}

void CNoticeServiceTest::WorkerNoticeReachesUiThreadWithCallTime()
{
    QDateTime before;
    QDateTime after;
    OnWorker(
        [&]
        {
            before = QDateTime::currentDateTime();
            m_service->ShowInfoAtRightBottomANDAddEvent(QStringLiteral("Device offline."), nullptr);
            after = QDateTime::currentDateTime();
        });
    // Nothing ran on the worker: the row and the toast wait for the UI thread.
    QVERIFY(m_rows.isEmpty());
    QCOMPARE(ToastText(), QString());
    // Delivered later than the call, but stamped with the time of the call.
    QTRY_COMPARE(m_rows.size(), 1);
    QTRY_COMPARE(ToastText(), QStringLiteral("Device offline."));
    QVERIFY(m_rows.at(0).onUiThread);
    QVERIFY(m_rows.at(0).time >= before && m_rows.at(0).time <= after);
    QCOMPARE(CInformationDlg::SharedInstance()->thread(), qApp->thread());
}

void CNoticeServiceTest::ParentDeletedBeforeDelivery()
{
    auto* window = new QWidget;
    OnWorker([&] { m_service->ShowInfoAtRightBottomANDAddEvent(QStringLiteral("Clip saved."), window); });
    delete window;
    QTRY_COMPARE(ToastText(), QStringLiteral("Clip saved."));
    QCOMPARE(CInformationDlg::SharedInstance()->parentWidget(), nullptr);
}

void CNoticeServiceTest::SnapshotParentDeletedBeforeDelivery()
{
    auto* window = new QWidget;
    const QString path = QStringLiteral("/nonexistent/snap.jpg");
    OnWorker([&] { m_service->ShowSnapshotAtScreenRightBottom(path, window); });
    delete window;
    QTRY_VERIFY(CSnapshotInfoWnd::SharedInstance() != nullptr &&
                CSnapshotInfoWnd::SharedInstance()->isVisible());
    QCOMPARE(CSnapshotInfoWnd::SharedInstance()->GetFilePath(), path);
    QCOMPARE(CSnapshotInfoWnd::SharedInstance()->parentWidget(), nullptr);
}

// A long path is shortened in the middle, so the file name shows; the whole path is the tip.
void CNoticeServiceTest::SnapshotNoticeShowsTheFileNameAndTheWholePath()
{
    const QString path = QStringLiteral("/srv/dizid/recordings/pictures/2026-12-18/site-north/"
                                        "building-a/<b>floor-2</b>/Lobby_Entrance_20261218103015.jpg");
    m_service->ShowSnapshotAtScreenRightBottom(path, nullptr);
    QTRY_VERIFY(CSnapshotInfoWnd::SharedInstance() != nullptr &&
                CSnapshotInfoWnd::SharedInstance()->isVisible());
    auto* box = CSnapshotInfoWnd::SharedInstance()->findChild<QTextBrowser*>(QStringLiteral("m_pLabelPath"));
    QVERIFY(box != nullptr);
    const QString shown = box->toPlainText();
    // The notice's room is short of the file name: its end, the snapshot's time, is what shows.
    QVERIFY2(shown.startsWith(QChar(0x2026)) && shown.endsWith(QStringLiteral("103015.jpg")) &&
                 path.endsWith(shown.mid(1)),
             qPrintable(shown));
    QCOMPARE(box->toolTip(), qDizid::PlainToolTip(path));
}

// The worker returns without anyone closing the box; the UI thread then shows it with the
// texts, empty ones included, and its parent gone.
void CNoticeServiceTest::MessageBoxFromWorkerDoesNotWait()
{
    struct tagShown
    {
        QString title;
        QString text;
        QWidget* parent;
    };
    QList<tagShown> shown;
    QTimer closer;
    connect(&closer, &QTimer::timeout,
            [&]
            {
                if (auto* box = qobject_cast<CWarningDlg*>(QApplication::activeModalWidget()))
                {
                    shown.append({box->GetTitle(),
                                  box->findChild<QLabel*>(QStringLiteral("m_pInfoLabel"))->text(),
                                  box->parentWidget()});
                    box->reject();
                }
            });
    closer.start(5);

    auto* window = new QWidget;
    OnWorker(
        [&]
        {
            m_service->ShowMessageInfo(QStringLiteral("Dizid"), QStringLiteral("Export finished."), window);
            m_service->ShowMessageInfo(QString(), QString(), nullptr);
        });
    delete window;
    QTRY_COMPARE(shown.size(), 2);
    // The second box opens inside the first one's loop, so it may be closed first.
    const bool firstIsNamed = !shown.at(0).title.isEmpty();
    const tagShown& named = shown.at(firstIsNamed ? 0 : 1);
    const tagShown& empty = shown.at(firstIsNamed ? 1 : 0);
    QCOMPARE(named.title, QStringLiteral("Dizid"));
    QCOMPARE(named.text, QStringLiteral("Export finished."));
    QCOMPARE(named.parent, nullptr);
    QCOMPARE(empty.title, QString());
    QCOMPARE(empty.text, QString());
}

void CNoticeServiceTest::HideFromWorker()
{
    m_service->ShowInformationAtScreenRightBottom(QStringLiteral("Saved."), nullptr, false);
    QCOMPARE(ToastText(), QStringLiteral("Saved."));
    OnWorker([&] { m_service->HideInformation(); });
    QVERIFY(CInformationDlg::SharedInstance()->isVisible());
    QTRY_VERIFY(!CInformationDlg::SharedInstance()->isVisible());
}

void CNoticeServiceTest::TitleBarHookGoesThroughTheService()
{
    qDizid::InstallNoticeHook();
    qDizid::CTitleHooks::Notice(QStringLiteral("Locked."), nullptr, false);
    QCOMPARE(ToastText(), QStringLiteral("Locked."));
    QVERIFY(m_rows.isEmpty());
    qDizid::CTitleHooks::Notice(QStringLiteral("Exported."), nullptr, true);
    QCOMPARE(ToastText(), QStringLiteral("Exported."));
    QCOMPARE(m_rows.size(), 1);
    QCOMPARE(m_rows.at(0).text, QStringLiteral("Exported."));

    // Without the service the kit's toast still shows.
    m_service.reset();
    qDizid::CTitleHooks::Notice(QStringLiteral("Closing."), nullptr, true);
    QCOMPARE(ToastText(), QStringLiteral("Closing."));
    QCOMPARE(m_rows.size(), 1);
    qDizid::CTitleHooks::ShowNotice = nullptr;
}

int RunNoticeServiceTests(int argc, char** argv)
{
    CNoticeServiceTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "NoticeServiceTest.moc"
