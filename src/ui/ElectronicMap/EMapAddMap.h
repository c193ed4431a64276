// The map dialog: a map's name and picture file.  Confirm checks that the name is given and that
// the file exists and reads as a picture; the dialog writes nothing itself.
#pragma once

#include "ui/widgets/dialogs/frame/BaseDialog.h"

class CPathComboBox;
class CValidateLineEdit;

class CEMapAddMap : public CBaseDialog
{
    Q_OBJECT

public:
    explicit CEMapAddMap(QWidget* parent = nullptr);

    void SetMapName(const QString& name);
    void SetMapFilePath(const QString& path);
    // Trimmed.
    QString GetMapName() const;
    QString GetMapFilePath() const;
    // The first refusal of Confirm, empty when the fields are acceptable.
    QString CheckFields() const;

public slots:
    void ClickedOKBtn();

private:
    CValidateLineEdit* m_pEditName = nullptr;
    CPathComboBox* m_pComboPath = nullptr;
};
