// What the hot spot and hot region dialogs share: the table of checkable rows (one per camera or
// map that may get a marker) with per-row name and colour cells, the colour box, the two modes and
// the Confirm rules.  Add mode lists every candidate and takes any number of checked rows; modify
// mode shows one column with one checked row and the name and colour fields, whose changes the
// parent page previews on its map.  The dialogs write nothing themselves.
#pragma once

#include "ui/widgets/dialogs/events/UserDataInterface.h"
#include "ui/widgets/dialogs/frame/BaseDialog.h"

#include <QColor>
#include <QModelIndex>
#include <QStringList>

#include <map>

class CComboBox;
class CTableView;
class CValidateLineEdit;
class QLabel;
class QStandardItem;
class QStandardItemModel;
class QToolButton;

// One checkable row: the camera or map it stands for and the marker it would get.
struct tagAddMarker
{
    QModelIndex miIndex;
    QString strName;
    QColor color;
    int iIconIndex = -1;
};

class CEMapAddMarker : public CBaseDialog
{
    Q_OBJECT

public:
    ~CEMapAddMarker() override;

    // The present colour; the colour box shows its entry (Green for a colour not in the list).
    void SetColorAndIcon(QColor color, int icon);
    bool IsModify() const { return m_bModify; }
    QStandardItemModel* Model() const { return m_pModel; }

public slots:
    void OnTableClicked(QModelIndex miIndex);
    void OnClickedOKBtn();
    void OnColorChanged(int iIndex);
    void OnEditingFinished(QModelIndex miIndex);
    void OnComboBoxTextChanged(QModelIndex miIndex);

protected:
    struct tagFormWidgets
    {
        CTableView* table = nullptr;
        CValidateLineEdit* name = nullptr;
        CComboBox* color = nullptr;
        QLabel* nameLabel = nullptr;
        QLabel* info = nullptr;
        QLabel* colorLabel = nullptr;
        QLabel* iconLabel = nullptr;
        QToolButton* iconButton = nullptr;
    };

    explicit CEMapAddMarker(QWidget* parent);
    void showEvent(QShowEvent* event) override;
    // After the derived form is set up: the table, the colour list and the connections.
    void SetUpMarkerForm(const tagFormWidgets& widgets, const QStringList& headers, const QList<int>& widths);
    // Connects a signal of `sender` to the parent page's preview slot when the parent has it.
    void ConnectToParent(QObject* sender, const char* signal, const char* slot);
    void AppendRow(unsigned int key, const QModelIndex& source, const QString& text);
    // Modify mode with that row checked alone and name in the name field.
    void EnterModifyMode(int row, const QString& name);
    unsigned int RowKey(int row) const;
    int RowCount() const;
    QString FieldName() const;
    virtual void EmitColorChange(const QColor& color) = 0;
    // The tool tip when modify mode's Confirm finds no or several checked rows.
    virtual QString OneRowRefusal() const = 0;

    std::map<unsigned int, tagAddMarker> m_mapRecords;
    QColor m_colorMarker;
    int m_iIconIndex = 0;
    bool m_bModify = false;

private:
    // Modify mode keeps one row checked also when a check box is toggled from the keyboard.
    void OnItemChanged(QStandardItem* item);
    void CheckRowAlone(int row);
    int CheckedRowCount() const;
    // The source and name columns widen to their longest text and the window to the row.
    void FitColumnsToTexts();

    tagFormWidgets m_widgets;
    QStandardItemModel* m_pModel = nullptr;
    QList<int> m_columnWidths;
    QList<CUserDataInterface> m_listColorData;
    QStringList m_listColorText;
    bool m_bChecking = false;
};
