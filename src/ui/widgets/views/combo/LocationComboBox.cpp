#include "ui/widgets/views/combo/LocationComboBox.h"

#include <QAbstractItemView>
#include <QCursor>
#include <QKeyEvent>
#include <QLayout>
#include <QMouseEvent>

#include "ui/widgets/views/combo/ComboBoxTreeView.h"
#include "ui/widgets/views/combo/FilterViewContainer.h"
#include "ui/widgets/views/combo/PopupPlacement.h"

CLocationComboBox::CLocationComboBox(QWidget* parent, bool bSelectOnClick)
    : CComboBox(parent), m_bSelectOnClick(bSelectOnClick)
{
    setEditable(true);
    SetViewContainer(new CFilterViewContainer(new CComboBoxTreeView(nullptr), false, nullptr, Qt::ToolTip));
}

CLocationComboBox::~CLocationComboBox()
{
    // The default container is a window of its own; a container given a parent goes with it.
    if (m_pContainer && !m_pContainer->parent())
        delete m_pContainer;
}

void CLocationComboBox::SetViewContainer(CFilterViewContainer* container)
{
    if (!container)
        return;
    if (m_pContainer && m_pContainer != container)
    {
        disconnect(m_pContainer, nullptr, this, nullptr);
        delete m_pContainer;
    }
    m_pContainer = container;
    container->hide();
    if (m_bSelectOnClick)
        connect(container, &CFilterViewContainer::SignalClicked, this, &CLocationComboBox::OnSetCurrentIndex,
                Qt::UniqueConnection);
}

void CLocationComboBox::setModel(QAbstractItemModel* model)
{
    view()->setModel(model);
    if (m_bSelectOnClick)
        QComboBox::setModel(model);
}

QAbstractItemView* CLocationComboBox::view() const
{
    return m_pContainer->View();
}

QAbstractItemModel* CLocationComboBox::model() const
{
    return view()->model();
}

void CLocationComboBox::setView(QAbstractItemView* view)
{
    m_pContainer->SetView(view);
}

void CLocationComboBox::SetViewSize(int width, int height)
{
    m_nViewWidth = width;
    m_nViewHeight = height;
}

void CLocationComboBox::showPopup()
{
    ShowCompletionList();
}

void CLocationComboBox::hidePopup()
{
    m_pContainer->hide();
}

void CLocationComboBox::ShowCompletionList()
{
    const QRect computed = qDizid::PopupGeometry(this, view(), m_pContainer->minimumHeight(), QRect());
    if (computed.isNull())
        return;
    const int width = m_nViewWidth != -1 ? m_nViewWidth : computed.width();
    const int height = m_nViewHeight != -1 ? m_nViewHeight : computed.height();
    view()->setFixedWidth(width);
    m_pContainer->setGeometry(computed.x(), computed.y(), width, height);
    m_pContainer->layout()->activate();
    if (m_pContainer->isHidden())
    {
        m_pContainer->show();
        m_pContainer->update();
    }
}

void CLocationComboBox::OnSetCurrentIndex(const QModelIndex& index)
{
    setCurrentIndex(index.row());
    m_pContainer->hide();
}

void CLocationComboBox::OnLocationViewItem()
{
    const QString text = currentText();
    view()->setCurrentIndex(text.isEmpty() ? QModelIndex() : ParseModel(model(), QModelIndex(), text));
}

QModelIndex CLocationComboBox::ParseModel(QAbstractItemModel* model, const QModelIndex& parent, QString text)
{
    if (!model)
        return QModelIndex();
    for (int row = 0; row < model->rowCount(parent); ++row)
    {
        const QModelIndex item = model->index(row, 0, parent);
        if (item.data(Qt::DisplayRole).toString().contains(text, Qt::CaseSensitive))
            return item;
        const QModelIndex below = ParseModel(model, item, text);
        if (below.isValid())
            return below;
    }
    return QModelIndex();
}

bool CLocationComboBox::IsAtValidRect()
{
    const QPoint cursor = QCursor::pos();
    return QRect(mapToGlobal(QPoint(0, 0)), size()).contains(cursor) ||
           m_pContainer->geometry().contains(cursor);
}

bool CLocationComboBox::event(QEvent* event)
{
    if (event->type() == QEvent::KeyPress)
    {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Escape || key == Qt::Key_Return || key == Qt::Key_Enter)
        {
            m_pContainer->hide();
            return true;
        }
    }
    return QComboBox::event(event);
}

void CLocationComboBox::mousePressEvent(QMouseEvent* event)
{
    if (HitTest(event->position().toPoint()) == QStyle::SC_ComboBoxArrow && m_pContainer->isVisible())
    {
        m_pContainer->hide();
        return;
    }
    CComboBox::mousePressEvent(event);
}
