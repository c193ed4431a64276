// Acts on the next dialog (or pop-up menu) of a type once it shows, for GUI tests of either
// framework.  A modal dialog runs its own event loop, so the step is armed before the call that
// opens it:
//
//     const auto answer = DizidTest::OnDialog<CWarningDlg>([](CWarningDlg* box) { box->reject(); });
//     panel.OnClear();
//     QVERIFY(answer.Answered());
//
// The watch gives up once its time limit passed (a dialog that never came is a failure the test
// sees in Answered(), not a poll left running) and ends with its answer, so it can never act on a
// dialog of a later test.  Armed against a question that must not come, it closes one that does
// (instead of leaving the test blocked in its event loop) and Answered() tells.
#pragma once

#include "support/Pump.h"

#include <QApplication>
#include <QDebug>
#include <QDialog>
#include <QElapsedTimer>
#include <QTimer>
#include <QWidget>

#include <chrono>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

namespace DizidTest
{

struct tagDialogWatch
{
    QTimer poll;
    QElapsedTimer age;
    std::chrono::milliseconds limit{0};
    bool answered = false;
    bool timedOut = false;
};

// The outcome of one armed step; ending it disarms the step.
class CDialogAnswer
{
public:
    CDialogAnswer() = default;
    explicit CDialogAnswer(std::shared_ptr<tagDialogWatch> watch) : m_watch(std::move(watch)) {}
    CDialogAnswer(CDialogAnswer&&) = default;
    CDialogAnswer& operator=(CDialogAnswer&& other)
    {
        Disarm();
        m_watch = std::move(other.m_watch);
        return *this;
    }
    CDialogAnswer(const CDialogAnswer&) = delete;
    CDialogAnswer& operator=(const CDialogAnswer&) = delete;
    ~CDialogAnswer() { Disarm(); }

    // The dialog showed and was acted on.
    bool Answered() const { return m_watch != nullptr && m_watch->answered; }
    // For a dialog that opens later on its own: takes events until it was acted on or the watch
    // gave up.
    bool Wait() const
    {
        if (m_watch != nullptr)
            PumpUntil([this] { return m_watch->answered || m_watch->timedOut; }, m_watch->limit * 2);
        return Answered();
    }

private:
    void Disarm()
    {
        if (m_watch != nullptr)
            m_watch->poll.stop();
    }

    std::shared_ptr<tagDialogWatch> m_watch;
};

namespace DialogDriverDetail
{
// Stops the watch; a modal dialog of another kind that is up would block the test in its loop
// for good, so it is closed.
inline void GiveUp(tagDialogWatch& watch, const char* wanted)
{
    watch.poll.stop();
    watch.timedOut = true;
    qWarning("no %s showed within %lld ms", wanted, static_cast<long long>(watch.limit.count()));
    if (auto* other = qobject_cast<QDialog*>(QApplication::activeModalWidget()); other != nullptr)
    {
        qWarning("closing the %s shown instead", other->metaObject()->className());
        other->reject();
    }
}

// The modal dialog, else the pop-up, else a shown top-level window of the type.
template <typename Dialog>
Dialog* ShownDialog()
{
    if (auto* modal = qobject_cast<Dialog*>(QApplication::activeModalWidget()); modal != nullptr)
        return modal;
    if (auto* popup = qobject_cast<Dialog*>(QApplication::activePopupWidget()); popup != nullptr)
        return popup;
    if constexpr (!std::is_same_v<Dialog, QWidget> && !std::is_same_v<Dialog, QDialog>)
    {
        for (QWidget* widget : QApplication::topLevelWidgets())
        {
            auto* dialog = qobject_cast<Dialog*>(widget);
            if (dialog != nullptr && dialog->isVisible())
                return dialog;
        }
    }
    return nullptr;
}
} // namespace DialogDriverDetail

// Arms act for the next shown dialog of type Dialog (QDialog: any modal dialog; QWidget: any
// modal window or pop-up).
template <typename Dialog>
[[nodiscard]] CDialogAnswer OnDialog(std::function<void(Dialog*)> act,
                                     std::chrono::milliseconds limit = std::chrono::seconds(10))
{
    auto watch = std::make_shared<tagDialogWatch>();
    watch->limit = limit;
    watch->age.start();
    std::weak_ptr<tagDialogWatch> weak = watch;
    QObject::connect(&watch->poll, &QTimer::timeout,
                     [weak, act]
                     {
                         const std::shared_ptr<tagDialogWatch> held = weak.lock();
                         if (held == nullptr)
                             return;
                         Dialog* dialog = DialogDriverDetail::ShownDialog<Dialog>();
                         if (dialog == nullptr)
                         {
                             if (held->age.elapsed() > held->limit.count())
                                 DialogDriverDetail::GiveUp(*held, Dialog::staticMetaObject.className());
                             return;
                         }
                         held->poll.stop();
                         held->answered = true;
                         act(dialog);
                     });
    watch->poll.start(5);
    return CDialogAnswer(watch);
}

} // namespace DizidTest
