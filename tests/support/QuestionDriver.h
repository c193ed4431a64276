// Answers the next question box (CWarningDlg) as the user would: a click on Confirm confirms
// (Return does not confirm a question about what cannot be undone), otherwise it is rejected.  The answer
// fails on time-out as every dialog driver does (DialogDriver.h).
#pragma once

#include "support/DialogDriver.h"
#include "ui/widgets/dialogs/message/WarningDlg.h"

#include <QApplication>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QStringList>
#include <QTest>
#include <QTimer>

#include <initializer_list>
#include <utility>

namespace DizidTest
{
[[nodiscard]] inline CDialogAnswer AnswerQuestion(bool confirm)
{
    return OnDialog<CWarningDlg>(
        [confirm](CWarningDlg* question)
        {
            if (confirm)
                QTest::mouseClick(question->findChild<QPushButton*>(QStringLiteral("m_pConfirmBtn")),
                                  Qt::LeftButton);
            else
                question->reject();
        });
}

// Answers the next close question of a dialog with edits by a click on Save, Discard or Cancel.
[[nodiscard]] inline CDialogAnswer AnswerCloseQuestion(CWarningDlg::CloseAnswer answer)
{
    return OnDialog<CWarningDlg>(
        [answer](CWarningDlg* question)
        {
            const char* key = answer == CWarningDlg::CloseAnswer::Save      ? "m_pConfirmBtn"
                              : answer == CWarningDlg::CloseAnswer::Discard ? "m_pLeftBtn"
                                                                            : "m_pCancelBtn";
            QTest::mouseClick(question->findChild<QPushButton*>(QString::fromLatin1(key)), Qt::LeftButton);
        });
}
// The answers that must keep a dialog and its edits: the Cancel key, Escape (which the frame
// ignores: the question stays, and is then cancelled by its Cancel key), and the window's close as
// a window manager sends it.
enum class KeepingAnswer
{
    CancelKey,
    Escape,
    WindowClose,
};

inline const char* KeepingAnswerName(KeepingAnswer answer)
{
    return answer == KeepingAnswer::CancelKey ? "Cancel"
           : answer == KeepingAnswer::Escape  ? "Escape"
                                              : "close";
}

// The rows "<action>, <answer>" of a tour's data over each action and each keeping answer, in the
// columns "action" (QString) and "answer" (int).
inline void AddKeepingRows(std::initializer_list<const char*> actions)
{
    QTest::addColumn<QString>("action");
    QTest::addColumn<int>("answer");
    for (const char* action : actions)
    {
        for (const KeepingAnswer answer :
             {KeepingAnswer::CancelKey, KeepingAnswer::Escape, KeepingAnswer::WindowClose})
            QTest::newRow(qPrintable(QStringLiteral("%1, %2").arg(action, KeepingAnswerName(answer))))
                << QString(action) << int(answer);
    }
}

// Answers the next question box so; text, when given, gets the question's text, and stayedOpen
// whether the question was still up after Escape (always true for the other two).
[[nodiscard]] inline CDialogAnswer AnswerKeeping(KeepingAnswer answer, QString* text = nullptr,
                                                 bool* stayedOpen = nullptr)
{
    return OnDialog<CWarningDlg>(
        [answer, text, stayedOpen](CWarningDlg* question)
        {
            if (text != nullptr)
                *text = question->findChild<QLabel*>(QStringLiteral("m_pInfoLabel"))->text();
            if (stayedOpen != nullptr)
                *stayedOpen = true;
            auto* cancel = question->findChild<QPushButton*>(QStringLiteral("m_pCancelBtn"));
            switch (answer)
            {
            case KeepingAnswer::CancelKey:
                QTest::mouseClick(cancel, Qt::LeftButton);
                return;
            case KeepingAnswer::Escape:
                QTest::keyClick(question, Qt::Key_Escape);
                if (stayedOpen != nullptr)
                    *stayedOpen = question->isVisible();
                if (question->isVisible())
                    QTest::mouseClick(cancel, Qt::LeftButton);
                return;
            case KeepingAnswer::WindowClose:
                question->close();
                return;
            }
        });
}

// Presses Return on every question box that shows while it lives, as a user's reflex does, and
// keeps the questions' texts.  A question whose text starts with one of `confirmed` is confirmed
// by a click instead, to reach the question that follows it.  A question that Return leaves open
// is cancelled (the user would then press Cancel).
class CReturnOnQuestions
{
public:
    explicit CReturnOnQuestions(QStringList confirmed = {}) : m_confirmed(std::move(confirmed))
    {
        QObject::connect(&m_poll, &QTimer::timeout, [this] { Act(); });
        m_poll.start(5);
    }
    CReturnOnQuestions(const CReturnOnQuestions&) = delete;
    CReturnOnQuestions& operator=(const CReturnOnQuestions&) = delete;

    // The questions Return was pressed on, in turn.
    const QStringList& Returned() const { return m_returned; }
    // Those of them that Return left open.
    const QStringList& LeftOpen() const { return m_leftOpen; }

private:
    void Act()
    {
        auto* question = qobject_cast<CWarningDlg*>(QApplication::activeModalWidget());
        if (question == nullptr)
            return;
        const QString text = question->findChild<QLabel*>(QStringLiteral("m_pInfoLabel"))->text();
        if (question == m_last)
        {
            m_leftOpen << text;
            m_last = nullptr;
            question->reject();
            return;
        }
        for (const QString& start : m_confirmed)
        {
            if (text.startsWith(start))
            {
                question->findChild<QPushButton*>(QStringLiteral("m_pConfirmBtn"))->click();
                return;
            }
        }
        m_returned << text;
        m_last = question;
        QTest::keyClick(question, Qt::Key_Return);
    }

    QStringList m_confirmed;
    QStringList m_returned;
    QStringList m_leftOpen;
    QPointer<CWarningDlg> m_last;
    QTimer m_poll;
};
} // namespace DizidTest
