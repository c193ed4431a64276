// The thumbnails of one picture group, laid out in rows that wrap with the list's width.  UI
// thread.
#pragma once

#include <QList>
#include <QSize>
#include <QWidget>

class CImportPicLabel;

class CImportPicLabelList : public QWidget
{
    Q_OBJECT
public:
    CImportPicLabelList(const QSize& thumbnail, int indent, QWidget* parent);

    // One label per path, ids from 1 in path order.
    void SetPictures(const QList<QString>& paths);
    bool GetPicLabels(QList<CImportPicLabel*>* labels) const;
    const QList<CImportPicLabel*>& Labels() const { return m_labels; }
    int heightForWidth(int width) const override;
    bool hasHeightForWidth() const override { return true; }
    QSize sizeHint() const override;

signals:
    void SignalLabelClicked(CImportPicLabel* label, Qt::KeyboardModifiers modifiers);
    void SignalLabelDoubleClicked(CImportPicLabel* label);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    int Columns(int width) const;
    void Place();

    QSize m_thumbnail;
    int m_iIndent;
    QList<CImportPicLabel*> m_labels;
};
