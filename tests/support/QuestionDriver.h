// Answers the next question box (CWarningDlg) as the user would: Return confirms, otherwise it
// is rejected.  The answer fails on time-out as every dialog driver does (DialogDriver.h).
#pragma once

#include "support/DialogDriver.h"
#include "ui/widgets/dialogs/message/WarningDlg.h"

#include <QTest>

namespace DizidTest
{
[[nodiscard]] inline CDialogAnswer AnswerQuestion(bool confirm)
{
    return OnDialog<CWarningDlg>(
        [confirm](CWarningDlg* question)
        {
            if (confirm)
                QTest::keyClick(question, Qt::Key_Return);
            else
                question->reject();
        });
}
} // namespace DizidTest
