// Gallery groups of the tables, trees, combo boxes, line edits and search widgets.
#include "GallerySheet.h"
#include "KitGallery.h"

#include "ui/widgets/views/combo/ComboBox.h"
#include "ui/widgets/views/combo/FilterComboBox.h"
#include "ui/widgets/views/combo/PathComboBox.h"
#include "ui/widgets/views/edit/FilterLineEdit.h"
#include "ui/widgets/views/edit/LineEdit.h"
#include "ui/widgets/views/edit/LocationViewWidget.h"
#include "ui/widgets/views/edit/PasswordLineEdit.h"
#include "ui/widgets/views/edit/SearchLineEdit.h"
#include "ui/widgets/views/edit/ValidateLineEdit.h"
#include "ui/widgets/views/view/TableView.h"
#include "ui/widgets/views/view/TreeView.h"

namespace
{
QModelIndex AddRow(CTreeView& view, const QModelIndex& parent, const QString& text)
{
    QAbstractItemModel* model = view.model();
    const int row = model->rowCount(parent);
    model->insertRows(row, 1, parent);
    const QModelIndex added = model->index(row, 0, parent);
    view.SetText(added, text);
    view.SetCheckState(added, text != "Car park");
    return added;
}

CTreeView* SiteTree()
{
    auto* tree = new CTreeView;
    tree->SetColumnCount(1);
    const QModelIndex site = AddRow(*tree, {}, "Head office");
    const QModelIndex floor = AddRow(*tree, site, "Ground floor");
    AddRow(*tree, floor, "Entrance");
    AddRow(*tree, floor, "Reception");
    AddRow(*tree, site, "Car park");
    tree->expandAll();
    tree->setFixedSize(240, 160);
    return tree;
}
} // namespace

QWidget* TablesGroup()
{
    auto* table = new CTableView;
    table->SetHeaderLabels({"", "Name", "Address", "Port"});
    const QStringList names{"Entrance", "Reception", "Car park"};
    for (int i = 0; i < names.size(); ++i)
    {
        const int row = table->AddTopLevelItem();
        table->SetCheckState(row, 0, i != 1);
        table->SetText(row, 1, names[i]);
        table->SetText(row, 2, QString("127.0.0.%1").arg(i + 2));
        table->SetText(row, 3, "8000");
    }
    table->setFixedSize(420, 140);
    return GallerySheet({table});
}

QWidget* TreesGroup()
{
    return GallerySheet({SiteTree()});
}

QWidget* ComboBoxesGroup()
{
    auto* combo = new CComboBox;
    combo->setMinimumWidth(130);
    combo->AddItem("Main stream", "The full picture");
    combo->AddItem("Sub stream", "The small picture");
    auto* filter = new CFilterComboBox;
    filter->addItems({"Camera 01", "Camera 02"});
    auto* path = new CPathComboBox;
    path->addItem("/home/operator/Videos");
    path->setMinimumWidth(200);
    return GallerySheet({combo, filter, path});
}

QWidget* LineEditsGroup()
{
    auto* plain = new CLineEdit;
    plain->setText("Camera 01");
    auto* name = new CValidateLineEdit;
    name->setText("Entrance");
    auto* password = new CPasswordLineEdit;
    password->setText("secret");
    auto* filter = new CFilterLineEdit;
    filter->setPlaceholderText("Filter");
    return GallerySheet({plain, name, password, filter}, Qt::Vertical);
}

QWidget* SearchWidgetsGroup()
{
    auto* bar = new CSearchLineEdit;
    auto* tree = SiteTree();
    auto* location = new CLocationViewWidget;
    location->SetView(tree);
    return GallerySheet({bar, location, tree}, Qt::Vertical);
}
