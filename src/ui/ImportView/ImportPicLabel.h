// One thumbnail of a picture group: the picture scaled into the label, an optional loading
// frame over it, and a selection frame.  Clicks go to its list.  UI thread.
#pragma once

#include <QLabel>

class CImportPicLabel : public QLabel
{
    Q_OBJECT
public:
    CImportPicLabel(unsigned id, QWidget* parent);

    // Sets the id; when the file exists, shows it and remembers the path.
    void PutPicture(unsigned id, QString path);
    QString GetPicPath() const { return m_strPath; }
    unsigned GetPicLsh() const { return m_uId; }
    // n != 0 overlays the loading frame 8 - n mod 8; 0 removes it.
    void SetAnimationState(int n);
    int AnimationState() const { return m_iAnimation; }
    void SetSelected(bool selected);
    // The channel's name, drawn as plain text along the bottom and kept as the tool tip.
    void SetCaption(const QString& caption);
    bool IsSelected() const { return m_bSelected; }

signals:
    void SignalClicked(CImportPicLabel* label, Qt::KeyboardModifiers modifiers);
    void SignalDoubleClicked(CImportPicLabel* label);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    unsigned m_uId;
    QString m_strPath;
    QPixmap m_picture;
    QString m_strCaption;
    int m_iAnimation = 0;
    bool m_bSelected = false;
};
