// CValidateLineEdit that also refuses the apostrophe.
#pragma once

#include "ui/widgets/views/edit/ValidateLineEdit.h"

class CValidateLineEditEx : public CValidateLineEdit
{
    Q_OBJECT
public:
    explicit CValidateLineEditEx(QWidget* parent = nullptr);
};
