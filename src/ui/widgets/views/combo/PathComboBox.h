// A path field whose drop-down arrow (the rightmost 23 pixels) opens a file or folder dialog
// instead of a list; the chosen path becomes the only item.  A path longer than the field is
// shortened in its middle (its start and the file name stay in view); the tool tip always holds
// the whole current path.
#pragma once

#include <QComboBox>
#include <QFileDialog>

class CPathComboBox : public QComboBox
{
    Q_OBJECT
    // Read by the text-fit check: the path is shortened on purpose, whole as tool tip.
    Q_PROPERTY(Qt::TextElideMode textElideMode READ TextElideMode CONSTANT)
public:
    explicit CPathComboBox(QWidget* parent = nullptr);

    void SetFileMode(QFileDialog::FileMode mode);
    QFileDialog::FileMode FileMode() const { return m_mode; }
    void SetPathTitle(const QString& title) { m_strTitle = title; }
    QString PathTitle() const { return m_strTitle; }
    Qt::TextElideMode TextElideMode() const { return Qt::ElideMiddle; }
    void SetFilter(const QString& filter) { m_strFilter = filter; }
    void SetDirectory(const QString& directory) { m_strDirectory = directory; }
    void showPopup() override;

    // "XML(*.xml)" -> ".xml": from after the first "*" to the first space, else the first ")".
    static QString FilterExtension(const QString& filter);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    // Runs the dialog of the mode; an empty list when cancelled.  Tests replace it.
    virtual QStringList RunDialog(QFileDialog::FileMode mode, const QString& startDirectory);

private:
    void ShowPath(const QString& path);

    QFileDialog::FileMode m_mode = QFileDialog::ExistingFile;
    QString m_strTitle;
    QString m_strFilter;
    QString m_strDirectory;
};
