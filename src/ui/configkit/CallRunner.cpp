#include "ui/configkit/CallRunner.h"

#include "ui/widgets/dialogs/busy/BusyCall.h"
#include "ui/widgets/dialogs/busy/ChaseDialog.h"
#include "ui/widgets/dialogs/busy/HandOver.h"

#include <QCoreApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>

#include <map>

namespace
{
// The open dialogs' runners by handle; touched on the UI thread only.
std::map<int, CCallRunner*>& Registry()
{
    static std::map<int, CCallRunner*> registry;
    return registry;
}

int NextHandle()
{
    static int last = 0;
    return ++last;
}
} // namespace

CCallRunner::CCallRunner(QWidget* dialog) : QObject(dialog), m_pDialog(dialog)
{
    Open();
    m_pDialog->installEventFilter(this);
}

CCallRunner::~CCallRunner()
{
    CloseDown();
}

bool CCallRunner::IsOpen(int handle)
{
    return Registry().count(handle) != 0;
}

void CCallRunner::Deliver(int handle, std::function<void()> call)
{
    CHandOver::Post(QCoreApplication::instance(),
                    [handle, call]
                    {
                        if (IsOpen(handle))
                            call();
                    });
}

void CCallRunner::Open()
{
    m_cancelled = std::make_shared<std::atomic<bool>>(false);
    m_handle = NextHandle();
    Registry()[m_handle] = this;
}

void CCallRunner::CloseDown()
{
    if (!IsOpen(m_handle))
        return;
    Cancel();
    CHandOver::WaitForDone(m_pool);
    Registry().erase(m_handle);
}

bool CCallRunner::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_pDialog && event->type() == QEvent::Close)
        CloseDown();
    else if (watched == m_pDialog && event->type() == QEvent::Show && !IsOpen(m_handle))
        Open();
    return QObject::eventFilter(watched, event);
}

tagBatchControl CCallRunner::BackgroundControl() const
{
    const std::shared_ptr<std::atomic<bool>> cancelled = m_cancelled;
    return {[cancelled] { return cancelled->load(); }, [](int, int) {}};
}

void CCallRunner::StartJob(std::function<void()> job)
{
    CHandOver::Start(m_pool, std::move(job));
}

bool CCallRunner::Run(const QString& title, const std::function<void(const tagBatchControl&)>& work)
{
    const std::shared_ptr<std::atomic<bool>> cancelled = m_cancelled;
    std::atomic<int> done{0};
    std::atomic<int> total{0};
    // The busy dialog (a child of the dialog while the batch runs) shows how far the batch got.
    QTimer progress;
    connect(&progress, &QTimer::timeout, this,
            [&]
            {
                ChaseDialog* busy = m_pDialog->findChild<ChaseDialog*>(QString(), Qt::FindDirectChildrenOnly);
                if (busy != nullptr && total.load() > 0)
                    busy->SetTitle(ProgressTitle(title, done.load(), total.load()));
            });
    progress.start(ProgressMilliseconds());
    const bool finished = CBusyCall::Run(
        m_pDialog, title,
        [&](const CBusyToken& token)
        {
            const tagBatchControl control{[&] { return token.IsCancelled() || cancelled->load(); },
                                          [&](int reached, int count)
                                          {
                                              done.store(reached);
                                              total.store(count);
                                          }};
            work(control);
        },
        true);
    return finished && !cancelled->load();
}

tagLoadReport CCallRunner::Load(CRecordSet& set, const QString& title, const RecordRead& read,
                                std::vector<CRecordCopy*> records)
{
    if (records.empty())
        records = set.Records();
    std::vector<CRecordSet::tagReadOutcome> outcomes;
    const bool finished =
        Run(title, [&](const tagBatchControl& control) { outcomes = set.Read(records, read, control); });
    return CRecordSet::Apply(outcomes, records.size(), !finished);
}

tagSaveReport CCallRunner::Save(CRecordSet& set, const QString& title, const RecordWrite& write,
                                CRecordSet::OnFailure onFailure)
{
    tagSaveReport report;
    const bool finished =
        Run(title, [&](const tagBatchControl& control) { report = set.Write(write, onFailure, control); });
    report.cancelled = report.cancelled || !finished;
    // What was written is on the device even when the user cancelled afterwards.
    set.CommitWritten(report);
    return report;
}
