// The flat-looking tree of the tree combo boxes' pop-ups: no root decoration, no row
// lines, no header.
#pragma once

#include "ui/widgets/views/view/TreeView.h"

class CComboBoxTreeView : public CTreeView
{
    Q_OBJECT
public:
    explicit CComboBoxTreeView(QWidget* parent = nullptr);
};
