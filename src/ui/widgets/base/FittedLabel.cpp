#include "ui/widgets/base/FittedLabel.h"

#include <QEvent>
#include <QFontMetrics>
#include <QLabel>

CFittedLabel::CFittedLabel(QLabel* label) : QObject(label), m_pLabel(label)
{
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(false);
    // The layout gives the label its room; the text's width never widens it.
    QSizePolicy policy = label->sizePolicy();
    policy.setHorizontalPolicy(QSizePolicy::Ignored);
    label->setSizePolicy(policy);
    label->installEventFilter(this);
}

CFittedLabel* CFittedLabel::Of(const QLabel* label)
{
    return label->findChild<CFittedLabel*>(QString(), Qt::FindDirectChildrenOnly);
}

void CFittedLabel::SetText(QLabel* label, const QString& text)
{
    CFittedLabel* fitted = Of(label);
    if (fitted == nullptr)
        fitted = new CFittedLabel(label);
    fitted->m_strWhole = text;
    label->setToolTip(text);
    fitted->Fit();
}

// Before the label is laid out its width means nothing: it holds the whole line until shown.
void CFittedLabel::Fit()
{
    const QString line = m_strWhole.simplified();
    if (!m_pLabel->isVisible())
    {
        m_pLabel->setText(line);
        return;
    }
    const int room = m_pLabel->contentsRect().width() - 2 * m_pLabel->margin();
    m_pLabel->setText(QFontMetrics(m_pLabel->font()).elidedText(line, Qt::ElideRight, room));
}

bool CFittedLabel::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_pLabel)
    {
        switch (event->type())
        {
        case QEvent::Resize:
        case QEvent::Show:
        case QEvent::FontChange:
        case QEvent::StyleChange:
            Fit();
            break;
        default:
            break;
        }
    }
    return QObject::eventFilter(watched, event);
}
