// The kit's plain list view (the list part of the filtering combo box and of pop-ups).
#pragma once

#include <QListView>

class CListView : public QListView
{
    Q_OBJECT
public:
    explicit CListView(QWidget* parent = nullptr);
    ~CListView() override;
};
