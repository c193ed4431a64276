#include "ui/widgets/dialogs/buttons/RadioEditComb.h"

#include "ui/widgets/dialogs/tooltip/ToolTip.h"
#include "ui/widgets/views/edit/ValidateLineEdit.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>

#include <algorithm>

namespace
{
// A choice asks for the room of its whole text, up to this; a longer name is shortened.
const int kNarrowestChoice = 90;
const int kWidestChoice = 220;
} // namespace

CRadioEditComb::CRadioEditComb(QWidget* parent) : QFrame(parent)
{
    Build();
}

CRadioEditComb::CRadioEditComb(const QString& text, QWidget* parent) : QFrame(parent), m_strText(text)
{
    Build();
}

void CRadioEditComb::Build()
{
    m_pLayout = new QHBoxLayout(this);
    m_pLayout->setContentsMargins(0, 0, 0, 0);
    m_pLayout->addSpacerItem(new QSpacerItem(5, 20, QSizePolicy::Fixed, QSizePolicy::Minimum));
    m_pRadio = new QRadioButton(this);
    m_pRadio->setMinimumWidth(kNarrowestChoice);
    // The choice takes all the room its row is given, so its text is shortened only where the
    // row is too narrow for it.
    m_pRadio->setSizePolicy(QSizePolicy::Expanding, m_pRadio->sizePolicy().verticalPolicy());
    m_pLayout->addWidget(m_pRadio);
    m_pEdit = new CValidateLineEdit(this);
    // The name field takes the choice's room while it is shown in its place, so a name the
    // choice shows whole is not cut when it is renamed.
    m_pEdit->setMinimumWidth(120);
    m_pEdit->setSizePolicy(QSizePolicy::Expanding, m_pEdit->sizePolicy().verticalPolicy());
    m_pLayout->addWidget(m_pEdit);
    m_pLabel = new QLabel(this);
    m_pLabel->setFixedWidth(120);
    m_pLayout->addWidget(m_pLabel);
    // Fills what the fixed-width field or label leave, never the choice's room.
    m_pLayout->addSpacerItem(new QSpacerItem(0, 20, QSizePolicy::Minimum, QSizePolicy::Minimum));
    // As wide as its layout asks: a name's room, at least the field's or the label's.
    setFixedHeight(30);
    m_pEdit->installEventFilter(this);
    m_pRadio->installEventFilter(this);
    connect(m_pRadio, &QRadioButton::clicked, this,
            [this]
            {
                m_pRadio->setChecked(true);
                OnSetSelected();
            });
    connect(m_pEdit, &CLineEdit::SignalFocusIn, this, &CRadioEditComb::OnSetSelected);
    connect(m_pEdit, &CValidateLineEdit::SignalTextChanged, this, &CRadioEditComb::OnSetText);
}

void CRadioEditComb::SetShowOption(ShowOption option)
{
    const bool same = option == m_showOption;
    m_showOption = option;
    if (same)
        return;
    switch (option)
    {
    case ShowChoice:
        setStyleSheet(QStringLiteral("QFrame{background-color: transparent;}"));
        m_pRadio->show();
        m_pEdit->hide();
        m_pLabel->hide();
        m_pRadio->setToolTip(m_strText);
        break;
    case ShowEdit:
        m_pRadio->hide();
        m_pEdit->show();
        m_pLabel->hide();
        break;
    case ShowLabel:
        m_pRadio->hide();
        m_pEdit->hide();
        m_pLabel->show();
        break;
    default:
        break;
    }
}

void CRadioEditComb::SetText(const QString& text)
{
    m_strText = text;
    if (m_pEdit->text() != text)
    {
        m_pEdit->setText(text);
        m_pEdit->setCursorPosition(0); // a name longer than its field shows its beginning
    }
    m_pLabel->setText(text);
    // Laid out with the whole text first, the button has the width the frame can give it; the
    // text is then elided to the room beside the indicator, and again whenever that room changes.
    m_pRadio->setText(text);
    m_pRadio->setMinimumWidth(std::clamp(m_pRadio->sizeHint().width(), kNarrowestChoice, kWidestChoice));
    m_pLayout->activate();
    ElideRadioText();
    m_pRadio->setToolTip(text);
}

void CRadioEditComb::ElideRadioText()
{
    QStyleOptionButton option;
    option.initFrom(m_pRadio);
    const int room =
        m_pRadio->style()->subElementRect(QStyle::SE_RadioButtonContents, &option, m_pRadio).width();
    const QString shown =
        m_pRadio->fontMetrics().elidedText(m_strText, Qt::ElideRight, room, Qt::TextShowMnemonic);
    if (shown != m_pRadio->text())
        m_pRadio->setText(shown);
}

void CRadioEditComb::OnSetText(const QString& text)
{
    if (text != m_strText)
        SetText(text);
}

void CRadioEditComb::SetSelected(bool selected, bool updateStyle)
{
    m_bSelected = selected;
    m_pRadio->setChecked(selected);
    if (updateStyle)
        setStyleSheet(selected ? QStringLiteral("QFrame{background-color: rgb(127, 127, 127);}")
                               : QStringLiteral("QFrame{background-color: transparent;}"));
}

void CRadioEditComb::OnSetSelected()
{
    emit SignalSelected(m_iId);
}

void CRadioEditComb::SetValidator(const QValidator* validator)
{
    m_pEdit->setValidator(validator);
    m_pValidator = validator;
}

void CRadioEditComb::ShowTooltip(const QString& text)
{
    m_strTip = text;
    m_pEdit->setFocus();
    CToolTip::showText(m_pEdit->mapToGlobal(QPoint(0, 0)), text, m_pEdit);
}

bool CRadioEditComb::eventFilter(QObject* watched, QEvent* event)
{
    // Before SetText the button shows no text (the constructor's text is only stored).
    if (watched == m_pRadio && event->type() == QEvent::Resize && !m_pRadio->text().isEmpty())
        ElideRadioText();
    if (watched != m_pEdit || event->type() != QEvent::KeyPress)
        return QFrame::eventFilter(watched, event);
    switch (static_cast<QKeyEvent*>(event)->key())
    {
    case Qt::Key_Escape:
        // The field stops reporting for good: what the user typed is never taken.
        m_pEdit->blockSignals(true);
        return true;
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Select:
        if (m_pEdit->text() != m_strText)
            SetText(m_pEdit->text());
        return true;
    default:
        return QFrame::eventFilter(watched, event);
    }
}
