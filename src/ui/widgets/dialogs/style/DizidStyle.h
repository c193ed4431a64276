// The application style: a proxy over the Fusion style that paints progress bars and horizontal
// sliders from pictures, never draws focus rectangles and puts a picture behind a selected item's
// icon, or behind the whole of a selected item without one (list and table rows), whose text is
// then dark; a header's sort arrow points down over a descending column; a disabled icon, and a
// disabled slider's pictures, are grey and faint.  Installed once by the
// application object together with the style sheet.
#pragma once

#include <QProxyStyle>

class CDizidStyle : public QProxyStyle
{
    Q_OBJECT
public:
    CDizidStyle();

    using QProxyStyle::polish;
    void polish(QPalette& palette) override;

    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget = nullptr) const override;
    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget = nullptr) const override;
    void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option, QPainter* painter,
                            const QWidget* widget = nullptr) const override;
    QRect subControlRect(ComplexControl control, const QStyleOptionComplex* option, SubControl subControl,
                         const QWidget* widget = nullptr) const override;
    int pixelMetric(PixelMetric metric, const QStyleOption* option = nullptr,
                    const QWidget* widget = nullptr) const override;
    QSize sizeFromContents(ContentsType type, const QStyleOption* option, const QSize& size,
                           const QWidget* widget = nullptr) const override;
    // A disabled icon is grey and faint: the pictures of many keys are grey already, and the
    // base style's greying alone left them looking live.
    QPixmap generatedIconPixmap(QIcon::Mode mode, const QPixmap& pixmap,
                                const QStyleOption* option) const override;

    // The fill length of a picture progress bar whose fill can grow over `available` pixels
    // (0 when the bar is empty or its range is empty).
    static int ProgressFillLength(int available, int minimum, int maximum, int progress);

private:
    void DrawPictureProgressBar(const QStyleOption* option, QPainter* painter, const QWidget* widget) const;
    void DrawPictureSlider(const QStyleOptionComplex* option, QPainter* painter, const QWidget* widget) const;
    void DrawSliderTicks(const QStyleOptionComplex* option, QPainter* painter, const QWidget* widget) const;
};

// Reads the application style sheet and appends the push-button rule every window relies on.
QString DizidStyleSheet();
