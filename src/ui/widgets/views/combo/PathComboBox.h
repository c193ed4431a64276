// A path field whose drop-down arrow (the rightmost 23 pixels) opens a file or folder dialog
// instead of a list; the chosen path becomes the only item and the tool tip.
#pragma once

#include <QComboBox>
#include <QFileDialog>

class CPathComboBox : public QComboBox
{
    Q_OBJECT
public:
    explicit CPathComboBox(QWidget* parent = nullptr);

    void SetFileMode(QFileDialog::FileMode mode);
    QFileDialog::FileMode FileMode() const { return m_mode; }
    void SetPathTitle(const QString& title) { m_strTitle = title; }
    QString PathTitle() const { return m_strTitle; }
    void SetFilter(const QString& filter) { m_strFilter = filter; }
    void SetDirectory(const QString& directory) { m_strDirectory = directory; }
    void showPopup() override;

    // "XML(*.xml)" -> ".xml": from after the first "*" to the first space, else the first ")".
    static QString FilterExtension(const QString& filter);

protected:
    void mousePressEvent(QMouseEvent* event) override;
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
