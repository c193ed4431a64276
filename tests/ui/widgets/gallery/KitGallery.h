// The widget kit's gallery: one sheet per widget group, each built by its factory.
// Add a group with one line in KitGallery.cpp.
#pragma once

#include <functional>
#include <vector>

class QWidget;

struct tagGalleryGroup
{
    const char* name; // also the screenshot's file name
    std::function<QWidget*()> factory;
};

const std::vector<tagGalleryGroup>& KitGalleryGroups();

// Groups built in the other files of the gallery.
QWidget* DialogFrameGroup();
QWidget* MessageBoxGroup();
QWidget* NoticeGroup();
QWidget* BusyDialogGroup();
QWidget* NameInputGroup();
QWidget* ButtonsGroup();
QWidget* ToolTipGroup();
QWidget* TablesGroup();
QWidget* TreesGroup();
QWidget* ComboBoxesGroup();
QWidget* LineEditsGroup();
QWidget* SearchWidgetsGroup();
