// The picture viewer: one local picture file (a snapshot, or any picture the operator picks or
// drops on it) under a path field.  Non-modal; deletes itself when closed.  UI thread only.
#pragma once

#include "ui/widgets/dialogs/frame/BaseDialog.h"

#include <QImage>

class CPathComboBox;
class QLabel;

class SnapShotDialog : public CBaseDialog
{
    Q_OBJECT
public:
    explicit SnapShotDialog(QWidget* parent);

    // Shows the picture of the path (the path field's only item).
    void SetSnapFile(const QString& path);
    CPathComboBox* PathField() const { return m_pPathBox; }
    QLabel* PictureArea() const { return m_pImageLabel; }

public slots:
    void OnComboBoxChanged(const QString& path);

protected:
    bool event(QEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    // The picture fitted into the picture area as it is now: shrunk, never enlarged, its aspect kept.
    void FitPicture();

    CPathComboBox* m_pPathBox;
    QLabel* m_pImageLabel;
    QImage m_picture;
};
