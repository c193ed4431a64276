// The hot spot and hot region dialogs: a list of checkable rows (cameras without a hot spot, or
// maps of other groups), a name and one of the seven e-map colours.  Adding hot spots takes any
// number of checked cameras; modifying a hot spot and choosing a region's map take exactly one
// checked row.  The dialogs write nothing themselves.
#pragma once

#include "ui/widgets/dialogs/frame/BaseDialog.h"

#include <QColor>
#include <QList>
#include <QModelIndex>

class CValidateLineEdit;
class QComboBox;
class QListWidget;
class QListWidgetItem;

class CEMapMarkerDialog : public CBaseDialog
{
    Q_OBJECT

public:
    struct tagRow
    {
        QString text;
        QModelIndex index;
        unsigned int key = 0;
    };

    // exactlyOne: Confirm needs exactly one checked row (else at least one).
    CEMapMarkerDialog(QWidget* parent, const QString& title, bool exactlyOne);

    // The seven e-map colours in their order: Green, White, Red, Yellow, Gray, Blue, Black.
    static QList<QColor> Colors();
    static int ColorIndex(const QColor& color);

    void AddRow(const tagRow& row, bool checked);
    void SetName(const QString& name);
    QString GetName() const;
    void SetColor(const QColor& color);
    QColor GetColor() const;
    // The checked rows, in list order.
    QList<tagRow> CheckedRows() const;
    // Empty when Confirm may close the dialog, else the refusal.
    QString CheckFields() const;
    QListWidget* RowList() const { return m_pList; }

signals:
    void SignalNameChange(QString name);
    void SignalColorChange(QColor color);

public slots:
    void ClickedOKBtn();

private:
    void OnRowChanged(QListWidgetItem* item);

    bool m_bExactlyOne = false;
    QList<tagRow> m_rows;
    QListWidget* m_pList = nullptr;
    CValidateLineEdit* m_pEditName = nullptr;
    QComboBox* m_pComboColor = nullptr;
};
