// A painted title bar: background colour and picture, a title picture strip at the left and the
// title text, shortened to stay clear of the right margin (where the close button sits).
#pragma once

#include <QColor>
#include <QMargins>
#include <QPixmap>
#include <QWidget>

class CTitleWidget : public QWidget
{
    Q_OBJECT
public:
    explicit CTitleWidget(QWidget* parent = nullptr);

    void SetTitle(const QString& title);
    QString GetTitle() const { return m_strTitle; }
    // Keeps the low 8 bits of the flags (horizontal and vertical alignment).
    void SetAlignment(Qt::Alignment alignment);
    Qt::Alignment GetAlignment() const { return Qt::Alignment(m_alignment); }

    // The following are seen at the next repaint; none asks for one.
    void SetTitlePixmap(const QPixmap& pixmap) { m_titlePixmap = pixmap; }
    void SetBackgroundPixmap(const QPixmap& pixmap) { m_backgroundPixmap = pixmap; }
    void SetBackgroundColor(const QColor& colour) { m_backgroundColor = colour; }
    void SetTextColor(const QColor& colour) { m_textColor = colour; }
    QColor TextColor() const { return m_textColor; }
    void SetTextMargins(int left, int top, int right, int bottom);
    void SetTextMargins(const QMargins& margins);
    void GetTextMargins(int* left, int* top, int* right, int* bottom) const;
    QMargins TextMargins() const;

    // Tiles the title picture over the left strip (34 pixels wide).
    void PaintTitle(QPainter* painter);

    // The title as drawn centred in a rectangle `width` wide with `rightMargin` kept free:
    // shortened with dots while half its width reaches past the middle minus the margin.
    static QString CentredTitle(const QString& title, const QFontMetrics& metrics, int width,
                                int rightMargin);

protected:
    void paintEvent(QPaintEvent* event) override;
    virtual void PaintText(QPainter* painter, const QRect& rect);
    virtual void PaintBackground(QPainter* painter);

private:
    QString m_strTitle;
    quint8 m_alignment = Qt::AlignHCenter | Qt::AlignVCenter;
    QPixmap m_titlePixmap;
    QPixmap m_backgroundPixmap;
    QColor m_backgroundColor;
    QColor m_textColor = Qt::white;
    qint16 m_marginLeft = 0;
    qint16 m_marginTop = 0;
    qint16 m_marginRight = 0;
    qint16 m_marginBottom = 0;
};
