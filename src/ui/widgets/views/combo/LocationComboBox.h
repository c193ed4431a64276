// A combo box whose pop-up is an item view (by default a flat tree) inside a
// CFilterViewContainer, placed like a combo box list and optionally of a fixed size.
// With select-on-click the combo box shares the pop-up's model and a click in the pop-up
// makes that row current.
#pragma once

#include <QPointer>

#include "ui/widgets/views/combo/ComboBox.h"
#include "ui/widgets/views/combo/FilterViewContainer.h"

class QAbstractItemView;

class CLocationComboBox : public CComboBox
{
    Q_OBJECT
public:
    explicit CLocationComboBox(QWidget* parent = nullptr, bool bSelectOnClick = true);
    ~CLocationComboBox() override;

    // Null is ignored; a previous container is deleted.
    void SetViewContainer(CFilterViewContainer* container);
    CFilterViewContainer* ViewContainer() const { return m_pContainer; }
    void setModel(QAbstractItemModel* model);
    QAbstractItemView* view() const;
    QAbstractItemModel* model() const;
    void setView(QAbstractItemView* view);
    // -1 keeps the computed width or height.
    void SetViewSize(int width, int height);
    void showPopup() override;
    void hidePopup() override;
    void ShowCompletionList();
    // The first item, depth-first from `parent`, whose display text contains `text`
    // (case-sensitive); invalid when none does.
    static QModelIndex ParseModel(QAbstractItemModel* model, const QModelIndex& parent, QString text);
    bool IsAtValidRect();

public slots:
    void OnSetCurrentIndex(const QModelIndex& index);
    void OnLocationViewItem();

protected:
    bool event(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    bool m_bSelectOnClick;
    QPointer<CFilterViewContainer> m_pContainer;
    int m_nViewWidth = -1;
    int m_nViewHeight = -1;
};
