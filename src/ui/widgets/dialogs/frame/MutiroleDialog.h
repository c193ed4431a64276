// A frame that a page keeps embedded or moves into a dialog frame of its own, shown modally or
// modelessly.  The dialog is created at the first show, reused later and deleted with the frame.
#pragma once

#include <QFrame>

class CBaseDialog;

class CMutiroleDialog : public QFrame
{
    Q_OBJECT
public:
    explicit CMutiroleDialog(QWidget* parent = nullptr);
    ~CMutiroleDialog() override;

    void ShowDialog(QWidget* parent, QString& title);
    int ExecDialog(QWidget* parent, QString title);
    void ShowWnd(QWidget* parent, QString& title, int width, int height);
    void MoveWnd(int x, int y);
    int GetWidth() const;
    int GetHeight() const;

public slots:
    virtual void DialogCloseSlot();

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    // Creates the dialog when needed, moves the frame into it and titles it.
    void MoveIntoDialog(QWidget* parent, const QString& title, const QSize& size);

    CBaseDialog* m_pDialog = nullptr;
    QWidget* m_pParent = nullptr;
};
