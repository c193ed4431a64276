#include "ui/widgets/views/combo/FilterComboBox.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QSortFilterProxyModel>

#include "ui/widgets/views/combo/PopupPlacement.h"
#include "ui/widgets/views/view/ListView.h"

namespace
{
// A typed wildcard as a search pattern: "*" any run of characters (also across "/", which
// device names contain), "?" one character, "[...]" a set ("[!...]" its complement); everything else
// literally.
QRegularExpression WildcardPattern(const QString& wildcard)
{
    QString pattern;
    for (int i = 0; i < wildcard.size(); ++i)
    {
        const QChar c = wildcard[i];
        const int close = c == QLatin1Char('[') ? wildcard.indexOf(QLatin1Char(']'), i + 2) : -1;
        if (c == QLatin1Char('*'))
            pattern += QLatin1String(".*");
        else if (c == QLatin1Char('?'))
            pattern += QLatin1Char('.');
        else if (close > 0)
        {
            QString set = wildcard.mid(i + 1, close - i - 1);
            set.replace(QLatin1Char('\\'), QLatin1String("\\\\"));
            if (set.startsWith(QLatin1Char('!')))
                set[0] = QLatin1Char('^');
            pattern += QLatin1Char('[') + set + QLatin1Char(']');
            i = close;
        }
        else
            pattern += QRegularExpression::escape(QString(c));
    }
    return QRegularExpression(pattern, QRegularExpression::CaseInsensitiveOption);
}
} // namespace

CFilterComboBox::CFilterComboBox(QWidget* parent) : CComboBox(parent)
{
    setEditable(true);
    setCompleter(nullptr);
    auto* dropDown = new CListView(this);
    dropDown->setAttribute(Qt::WA_SetStyle);
    setView(dropDown);

    m_pCompletion = new CListView(nullptr);
    m_pCompletion->setWindowFlags(Qt::Popup);
    m_pCompletion->setFocusPolicy(Qt::NoFocus);
    m_pCompletion->setAttribute(Qt::WA_SetStyle);
    m_pCompletion->setFocusProxy(this);
    m_pCompletion->installEventFilter(this);

    m_pFilter = new QSortFilterProxyModel(this);
    m_pFilter->setFilterKeyColumn(0);
    m_pFilter->setFilterCaseSensitivity(Qt::CaseInsensitive);
    m_pCompletion->setModel(m_pFilter);

    connect(lineEdit(), &QLineEdit::textEdited, this,
            [this](const QString& text) { m_pFilter->setFilterRegularExpression(WildcardPattern(text)); });
    connect(lineEdit(), &QLineEdit::textEdited, this, &CFilterComboBox::OnShowFilterCompletion);
    connect(m_pCompletion, &QAbstractItemView::clicked, this, &CFilterComboBox::OnComplete);
    connect(this, &CFilterComboBox::SignalActivated, m_pCompletion, &QWidget::hide);
}

CFilterComboBox::~CFilterComboBox()
{
    delete m_pCompletion;
}

void CFilterComboBox::setModel(QAbstractItemModel* model)
{
    m_pFilter->setSourceModel(model);
    QComboBox::setModel(model);
}

void CFilterComboBox::OnShowFilterCompletion()
{
    ShowGeometry(QRect());
}

void CFilterComboBox::ShowGeometry(const QRect& rect)
{
    const QRect geometry = qDizid::PopupGeometry(this, m_pCompletion, m_pCompletion->minimumHeight(), rect);
    if (geometry.isNull())
        return;
    m_pCompletion->setGeometry(geometry);
    if (m_pCompletion->isHidden())
        m_pCompletion->show();
}

void CFilterComboBox::OnComplete(const QModelIndex& index)
{
    if (!index.isValid())
        return;
    const QModelIndex source = m_pFilter->mapToSource(index);
    setCurrentIndex(source.row());
    emit SignalActivated(source);
}

bool CFilterComboBox::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != m_pCompletion)
        return CComboBox::eventFilter(watched, event);
    if (event->type() == QEvent::MouseButtonPress)
    {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        if (m_pCompletion->rect().contains(mouse->position().toPoint()))
            return false;
        m_pCompletion->hide();
        return true;
    }
    if (event->type() == QEvent::KeyPress)
        return HandleListKey(static_cast<QKeyEvent*>(event));
    return CComboBox::eventFilter(watched, event);
}

bool CFilterComboBox::HandleListKey(QKeyEvent* key)
{
    const bool control = key->modifiers() & Qt::ControlModifier;
    switch (key->key())
    {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Tab:
    case Qt::Key_Select:
        m_pCompletion->hide();
        if (m_pCompletion->currentIndex().isValid())
            OnComplete(m_pCompletion->currentIndex());
        return true;
    case Qt::Key_Escape:
    case Qt::Key_Backtab:
        m_pCompletion->hide();
        PassKeyToField(key);
        return true;
    case Qt::Key_F4:
        if (key->modifiers() & Qt::AltModifier)
            m_pCompletion->hide();
        PassKeyToField(key);
        return true;
    case Qt::Key_Home:
    case Qt::Key_End:
        if (control)
            return false;
        PassKeyToField(key);
        return true;
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
        return false;
    case Qt::Key_Up:
        return MoveCurrent(-1);
    case Qt::Key_Down:
        return MoveCurrent(1);
    default:
        PassKeyToField(key);
        return true;
    }
}

// Up and Down: the first step selects the last or first row; no wrap at either end.
bool CFilterComboBox::MoveCurrent(int step)
{
    const QModelIndex current = m_pCompletion->currentIndex();
    const int rows = m_pFilter->rowCount();
    if (!current.isValid())
    {
        m_pCompletion->setCurrentIndex(m_pFilter->index(step < 0 ? rows - 1 : 0, 0));
        return true;
    }
    const bool atEnd = step < 0 ? current.row() == 0 : current.row() == rows - 1;
    return atEnd;
}

void CFilterComboBox::PassKeyToField(QKeyEvent* key)
{
    key->setAccepted(false);
    QCoreApplication::sendEvent(this, key);
    if (key->isAccepted() || m_pCompletion->isHidden())
        ShowGeometry(QRect());
}
