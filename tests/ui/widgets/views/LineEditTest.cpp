#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>

#include "ViewsTests.h"
#include "ui/widgets/base/Helper.h"
#include "ui/widgets/dialogs/tooltip/ToolTip.h"
#include "ui/widgets/views/edit/FilterLineEdit.h"
#include "ui/widgets/views/edit/PasswordLineEdit.h"
#include "ui/widgets/views/edit/ValidateLineEdit.h"
#include "ui/widgets/views/edit/ValidateLineEditEx.h"
#include "ui/widgets/views/input/IntSpinBox.h"
#include "ui/widgets/views/input/RegExpValidator.h"

namespace
{
const QString kCjk = QStringLiteral("\u76d1");

template <typename Widget>
void Show(Widget& widget)
{
    widget.resize(200, 24);
    widget.show();
    QVERIFY(QTest::qWaitForWindowExposed(&widget));
}
} // namespace

class LineEditTest : public QObject
{
    Q_OBJECT
private slots:
    // Typing past a field's bytes stops with a word at the field, not silently.
    void TypingPastTheBytesSaysWhy()
    {
        QLineEdit edit;
        auto* validator = new CRegExpValidator(32, &edit);
        validator->InitValidator();
        edit.setValidator(validator);
        Show(edit);
        QTest::keyClicks(&edit, QString(30, 'a'));
        QVERIFY(!CToolTip::text().contains("at most 32 bytes"));
        QTest::keyClicks(&edit, QString(10, 'b'));
        QCOMPARE(edit.text(), QString(30, 'a') + "bb");
        QVERIFY2(CToolTip::text().contains("at most 32 bytes"), qPrintable(CToolTip::text()));
    }

    void ClearButtonAppearsWithText()
    {
        CFilterLineEdit edit;
        Show(edit);
        QCOMPARE(edit.placeholderText(), QString("Filter"));
        QSignalSpy filter(&edit, &CFilterLineEdit::SignalFilterChanged);
        const int buttonRoom = edit.ButtonPixmap(CFancyLineEdit::Right).width() + 8;
        QCOMPARE(edit.textMargins().right(), 0);
        QTest::keyClick(&edit, Qt::Key_A);
        QCOMPARE(edit.textMargins().right(), buttonRoom);
        QTest::keyClick(&edit, Qt::Key_B);
        QTest::keyClick(&edit, Qt::Key_Backspace);
        QTest::keyClick(&edit, Qt::Key_Backspace);
        QCOMPARE(edit.textMargins().right(), 0);
        QCOMPARE(filter.count(), 4);

        edit.setText("door");
        edit.setText("door");
        QCOMPARE(filter.count(), 5);
        auto* clearButton = edit.findChildren<QAbstractButton*>().at(CFancyLineEdit::Right);
        QCOMPARE(clearButton->toolTip(), QString("Clear Text"));
        clearButton->click();
        QCOMPARE(edit.text(), QString());
        QCOMPARE(filter.last()[0].toString(), QString());
        QCOMPARE(clearButton->toolTip(), QString());
    }

    void RightToLeftReservesTheLeftEndEvenWhenEmpty()
    {
        CFilterLineEdit edit;
        edit.setLayoutDirection(Qt::RightToLeft);
        edit.SetButtonVisible(CFancyLineEdit::Right, true); // recompute for the new direction
        const int buttonRoom = edit.ButtonPixmap(CFancyLineEdit::Right).width() + 8;
        QCOMPARE(edit.textMargins().left(), buttonRoom);
        QCOMPARE(edit.textMargins().right(), 0);
    }

    void ButtonSignalsAndMenus()
    {
        CFancyLineEdit edit;
        edit.SetButtonPixmap(CFancyLineEdit::Left, QPixmap(10, 10));
        edit.SetButtonVisible(CFancyLineEdit::Left, true);
        QCOMPARE(edit.textMargins().left(), 18);
        QSignalSpy side(&edit, &CFancyLineEdit::SignalButtonClicked);
        QSignalSpy left(&edit, &CFancyLineEdit::SignalLeftButtonClicked);
        edit.findChildren<QAbstractButton*>().at(CFancyLineEdit::Left)->click();
        QCOMPARE(side.count(), 1);
        QCOMPARE(side[0][0].value<CFancyLineEdit::Side>(), CFancyLineEdit::Left);
        QCOMPARE(left.count(), 1);
        edit.SetMenuTabFocusTrigger(CFancyLineEdit::Left, true);
        QVERIFY(edit.HasMenuTabFocusTrigger(CFancyLineEdit::Left));
        QCOMPARE(edit.findChildren<QAbstractButton*>().at(CFancyLineEdit::Left)->focusPolicy(), Qt::TabFocus);
    }

    void ValidateEditUndoesATypedForbiddenCharacter()
    {
        CValidateLineEdit edit;
        Show(edit);
        QSignalSpy accepted(&edit, &CValidateLineEdit::SignalTextChanged);
        QTest::keyClicks(&edit, "Lobby");
        QCOMPARE(accepted.count(), 5);
        QTest::keyClicks(&edit, "/");
        QCOMPARE(edit.text(), QString("Lobby"));
        QCOMPARE(accepted.count(), 5);
        QVERIFY(CToolTip::isVisible());
        QCOMPARE(CToolTip::text(),
                 QString("Input cannot contain any of the following characters:\n / \\ : * ? \" < > |"));
        QGuiApplication::clipboard()->setText("Gate:North");
        edit.paste();
        QCOMPARE(edit.text(), QString("Lobby"));
        QVERIFY(edit.HasValidText());
        CToolTip::HideTipImmediately();
    }

    void LoadedNameWithAForbiddenCharacterIsKeptAndMarked()
    {
        CValidateLineEdit edit;
        QSignalSpy accepted(&edit, &CValidateLineEdit::SignalTextChanged);
        edit.setText("Record A");
        QCOMPARE(accepted.count(), 1);
        edit.setText("Cam 1/2"); // the next record, stored by a device with a slash
        QCOMPARE(edit.text(), QString("Cam 1/2"));
        QVERIFY(!edit.HasValidText());
        QCOMPARE(edit.property("invalid").toBool(), true);
        QCOMPARE(accepted.count(), 1);
        // The user repairs it; the field becomes valid again.
        edit.setFocus();
        edit.setCursorPosition(6);
        QTest::keyClick(&edit, Qt::Key_Backspace);
        QCOMPARE(edit.text(), QString("Cam 12"));
        QVERIFY(edit.HasValidText());
        QCOMPARE(accepted.last()[0].toString(), QString("Cam 12"));
    }

    void ApostropheOnlyInTheWiderSet()
    {
        CValidateLineEdit plain;
        CValidateLineEditEx wider;
        QTest::keyClicks(&plain, "O'Hara");
        QTest::keyClicks(&wider, "O'Hara");
        QCOMPARE(plain.text(), QString("O'Hara"));
        QCOMPARE(wider.text(), QString("OHara"));
        QVERIFY(wider.Tip().endsWith(" ' / \\ : * ? \" < > |"));
        CToolTip::HideTipImmediately();

        plain.SetRegExp(QRegularExpression("#"), "no hash");
        QCOMPARE(plain.text(), QString("O'Hara")); // not checked again
        QTest::keyClicks(&plain, "#");
        QCOMPARE(plain.text(), QString("O'Hara"));
        QCOMPARE(CToolTip::text(), QString("no hash"));
        CToolTip::HideTipImmediately();
    }

    void PasswordFieldRefusesClipboardKeys()
    {
        CPasswordLineEdit edit;
        Show(edit);
        QGuiApplication::clipboard()->setText("from clipboard");
        QTest::keyClicks(&edit, "secret");
        QTest::keySequence(&edit, QKeySequence::Paste);
        QCOMPARE(edit.text(), QString("secret"));
        edit.selectAll();
        QTest::keySequence(&edit, QKeySequence::Copy);
        QTest::keySequence(&edit, QKeySequence::Cut);
        QCOMPARE(QGuiApplication::clipboard()->text(), QString("from clipboard"));
        QCOMPARE(edit.text(), QString("secret"));
        QTest::keyClick(&edit, Qt::Key_End);
        QTest::keyClick(&edit, Qt::Key_Backspace);
        QCOMPARE(edit.text(), QString("secre"));
        QCOMPARE(edit.echoMode(), QLineEdit::Password);
    }

    void PasteIsCutOnACharacterBoundaryOfTheDeviceCodec()
    {
        QLineEdit edit;
        auto* validator = new CRegExpValidator(32, &edit);
        validator->SetTextCodec(qDizid::GetGuiTextCodec());
        edit.setValidator(validator);
        edit.insert(kCjk.repeated(20));
        QCOMPARE(edit.text(), kCjk.repeated(16));
        edit.clear();
        edit.insert("abc" + kCjk.repeated(15)); // 33 bytes
        QCOMPARE(edit.text(), "abc" + kCjk.repeated(14));
        edit.clear();
        edit.insert(QString(40, 'x'));
        QCOMPARE(edit.text(), QString(32, 'x'));
    }

    void SpinBoxRefusesPlusAndDoubleZero()
    {
        CIntSpinBox spin;
        spin.setRange(0, 100);
        const struct
        {
            const char* text;
            QValidator::State state;
        } cases[] = {{"+", QValidator::Invalid},
                     {"00", QValidator::Invalid},
                     {"0", QValidator::Acceptable},
                     {"10", QValidator::Acceptable},
                     {"200", QValidator::Invalid}};
        for (const auto& c : cases)
        {
            QString text = c.text;
            int pos = text.size();
            QCOMPARE(static_cast<QAbstractSpinBox&>(spin).validate(text, pos), c.state);
        }
        spin.SetInputReadOnly(true);
        spin.setValue(5);
        spin.stepUp();
        QCOMPARE(spin.value(), 6);
    }
};

QObject* MakeLineEditTest()
{
    return new LineEditTest;
}

#include "LineEditTest.moc"
