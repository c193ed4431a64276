// The page table: one row per kind of page, in start-up order, ended by a row of type InvalidType.
#pragma once

#include <QString>

#include "module/Public/ClientCodes.h"

struct FieldInfo
{
    QString strItemText;      // control panel caption (untranslated, context "Dizid")
    QString strItemIcon;      // picture under ":/images/ControlPanel/"
    QString strItemHoverIcon; // pointer-over picture name; no widget shows it
    QString strTabName;       // tab caption (untranslated, context "Dizid")
    QString strTabIcon;       // picture under ":images/Tab/"
    int iViewType;
};

// 17 real rows followed by the terminator.
extern const FieldInfo struView_Fields[];
