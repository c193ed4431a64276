// One thumbnail of a paged picture list: a picture with an id and a path, a yellow selection
// frame and an optional loading animation in its bottom-right corner.  UI thread only.
#pragma once

#include <QLabel>
#include <QPixmap>

class CPicLabel : public QLabel
{
    Q_OBJECT
public:
    explicit CPicLabel(QWidget* parent = nullptr);

    // A path with no file behind it keeps the picture and path as they were.  The file is decoded
    // off the UI thread: the picture changes when SignalPictureLoaded comes (at once when cached).
    void PutPicture(unsigned int id, QString path);
    bool IsLoadingPicture() const { return m_bLoading; }
    void SetSelected(bool selected);
    bool IsSelected() const { return m_bSelected; }
    unsigned int GetPicLsh() const { return m_uId; }
    QString GetPicPath() const { return m_strPath; }
    void SetTips(const QString& tips) { setToolTip(tips); }
    // A name drawn as plain text along the bottom of the picture (empty: none).
    void SetCaption(const QString& caption);
    QString Caption() const { return m_strCaption; }
    // n counting up from 1 shows frames 7, 6, ... 1, 8, 7 ...; 0 stops the animation.
    void SetAnimationState(int n);
    bool IsAnimating() const { return m_bAnimating; }
    // The animation frame's number on show (1 to 8), 0 when not animating.
    int AnimationFrame() const { return m_nFrame; }

signals:
    void SignalPicLabelClicked();
    void SignalDoubleClicked(uint uLsh);
    void SignalPictureLoaded();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    // The picture scaled to the given size (cached until the picture or the size changes).
    QPixmap ShownPicture(const QSize& size);
    void StartLoad(const QString& file, const QString& cacheKey);
    void OnPictureDecoded(quint64 serial, const QString& cacheKey, const QImage& image);
    void ShowPicture(const QPixmap& picture);

    unsigned int m_uId = 0;
    QString m_strPath;
    QString m_strCaption;
    bool m_bSelected = false;
    bool m_bAnimating = false;
    int m_nFrame = 0;
    bool m_bLoading = false;
    quint64 m_uLoadSerial = 0; // a decode finished for an older request is dropped
    QPixmap m_picture;
    QPixmap m_shown; // m_picture at the size on show
    QPixmap m_animation;
};
