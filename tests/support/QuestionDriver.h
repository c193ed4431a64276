// Answers the next question box (CWarningDlg) as the user would: a click on Confirm confirms
// (Return does not confirm a question about what cannot be undone), otherwise it is rejected.  The answer
// fails on time-out as every dialog driver does (DialogDriver.h).
#pragma once

#include "support/DialogDriver.h"
#include "ui/widgets/dialogs/message/WarningDlg.h"

#include <QPushButton>
#include <QTest>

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
} // namespace DizidTest
