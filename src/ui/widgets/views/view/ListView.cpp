#include "ui/widgets/views/view/ListView.h"

CListView::CListView(QWidget* parent) : QListView(parent) {}

CListView::~CListView() = default;
