#include "ui/widgets/views/combo/FilterViewContainer.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QMouseEvent>
#include <QStyleOptionComboBox>
#include <QVBoxLayout>

#include "ui/widgets/views/edit/LocationViewWidget.h"

namespace
{
// Whether a press at a global point would open the combo box's pop-up again.
bool ReopensPopup(QComboBox* combo, const QPoint& global)
{
    QStyleOptionComboBox option;
    option.initFrom(combo);
    option.editable = combo->isEditable();
    option.subControls = QStyle::SC_All;
    option.activeSubControls = QStyle::SC_ComboBoxArrow;
    const QStyle::SubControl part = combo->style()->hitTestComplexControl(
        QStyle::CC_ComboBox, &option, combo->mapFromGlobal(global), combo);
    return combo->isEditable() ? part == QStyle::SC_ComboBoxArrow : part != QStyle::SC_None;
}
} // namespace

CFilterViewContainer::CFilterViewContainer(QAbstractItemView* view, bool showSearch, QWidget* parent,
                                           Qt::WindowFlags flags)
    : QWidget(parent, flags), m_bShowSearch(showSearch), m_pLayout(new QVBoxLayout(this))
{
    m_pLayout->setSpacing(0);
    m_pLayout->setContentsMargins(0, 0, 0, 0);
    SetView(view);
}

void CFilterViewContainer::SetView(QAbstractItemView* view)
{
    if (!view)
        return;
    auto* search = findChild<CLocationViewWidget*>();
    if (!search)
    {
        search = new CLocationViewWidget(this);
        m_pLayout->insertWidget(0, search);
    }
    search->SetView(view);
    search->setVisible(m_bShowSearch);
    if (m_pView == view)
        return;
    if (m_pView)
    {
        disconnect(m_pView, nullptr, this, nullptr);
        delete m_pView;
    }
    m_pView = view;
    view->setParent(this);
    view->setAttribute(Qt::WA_MacShowFocusRect, false);
    m_pLayout->insertWidget(1, view);
    view->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    view->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    view->show();
    connect(view, &QAbstractItemView::pressed, this, &CFilterViewContainer::SignalPressed);
    connect(view, &QAbstractItemView::clicked, this, &CFilterViewContainer::SignalClicked);
}

void CFilterViewContainer::mousePressEvent(QMouseEvent* event)
{
    auto* combo = qobject_cast<QComboBox*>(parentWidget());
    if (!combo)
        return;
    if (ReopensPopup(combo, event->globalPosition().toPoint()))
        setAttribute(Qt::WA_NoMouseReplay);
    hide();
}
