// "Copy to": the one picker of the cameras (or channels) a page's settings are copied to.  A
// dialog frame with the "Copy to:" caption over a one-column table whose "All" header box ticks
// or clears every row; Confirm accepts, Cancel and the close key reject.  The caller fills the
// rows (a text and its own value each) and reads the values of the ticked rows after
// acceptance.  Built as its own small library so that other configuration dialogs can offer
// the same picker without the camera page.  UI thread.
#pragma once

#include "ui/widgets/dialogs/frame/BaseDialog.h"

#include <vector>

class CTableView;
class QFormLayout;
class QLabel;

class CStreamCfgCopy : public CBaseDialog
{
    Q_OBJECT
public:
    struct tagCandidate
    {
        int camera = -1;
        QString name;
    };

    explicit CStreamCfgCopy(QWidget* parent);
    // The candidates in order, those whose value is in `chosen` ticked.
    CStreamCfgCopy(QWidget* parent, const std::vector<tagCandidate>& candidates,
                   const std::vector<int>& chosen);

    // A labelled field over the caption, for a picker that first asks which list to show (a
    // group, say); the caption's text may change with it.
    void AddFieldAbove(const QString& label, QWidget* field);
    void SetCaption(const QString& text);

    void AddRow(const QString& text, int value, bool checked = false);
    void ClearRows();
    int RowCount() const;
    QString RowText(int row) const;
    bool IsRowChecked(int row) const;
    void SetRowChecked(int row, bool checked);
    // The values of the ticked rows, in table order.
    std::vector<int> Chosen() const;

    CTableView* Table() const { return m_pTable; }
    QLabel* Caption() const { return m_pCaption; }

public slots:
    // Confirm: accepts; a derived picker checks its own fields first.
    virtual void SlotSettings();

private:
    QFormLayout* m_pForm;
    QLabel* m_pCaption;
    CTableView* m_pTable;
};
