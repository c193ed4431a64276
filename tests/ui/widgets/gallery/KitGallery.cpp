#include "KitGallery.h"

#include "GallerySheet.h"

#include "ui/widgets/controls/DrawWithOpenGL.h"
#include "ui/widgets/controls/IntervalSlider.h"
#include "ui/widgets/controls/PhotoBrowser.h"
#include "ui/widgets/controls/Progress.h"
#include "ui/widgets/controls/Slider.h"
#include "ui/widgets/controls/SmartMenu.h"
#include "ui/widgets/controls/SpeedLabel.h"
#include "ui/widgets/controls/TagMenu.h"
#include "ui/widgets/controls/TextFrame.h"
#include "ui/widgets/controls/TransparentLabel.h"
#include "ui/widgets/controls/VideoSlider.h"
#include "ui/widgets/controls/VolumeButton.h"
#include "ui/widgets/controls/VolumeWidget.h"

#include <QBoxLayout>
#include <QLabel>
#include <QPainter>

namespace
{
QPixmap SamplePhoto(int index)
{
    QPixmap photo(160, 120);
    photo.fill(QColor::fromHsv(index * 47 % 360, 160, 210));
    QPainter painter(&photo);
    painter.setBrush(QColor::fromHsv((index * 47 + 180) % 360, 200, 120));
    painter.drawEllipse(40, 20, 80, 80);
    return photo;
}

// A dark stand-in picture with the overlay helper's outline, box and line over it.
class COverlayDemo : public QWidget
{
public:
    COverlayDemo() { setFixedSize(320, 180); }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        QLinearGradient sky(0, 0, 0, height());
        sky.setColorAt(0, QColor(40, 60, 90));
        sky.setColorAt(1, QColor(20, 24, 30));
        painter.fillRect(rect(), sky);
        CDrawWithOpenGL draw;
        draw.SetContext(&painter);
        draw.SetColor(0, 255, 0);
        draw.SetLineWidth(2);
        draw.DrawRect(QPoint(30, 30), QPoint(150, 120), width(), height());
        draw.SetColor(255, 0, 0);
        draw.DrawSolidRect(QPoint(200, 40), QPoint(290, 90), width(), height());
        draw.SetColor(255, 255, 0);
        draw.DrawLine(QPoint(10, 150), QPoint(310, 150), width(), height());
    }
};

QWidget* SliderGroup()
{
    auto* interval = new CIntervalSlider;
    interval->setFixedWidth(260);
    interval->Reset();
    auto* position = new CVideoSlider;
    position->setRange(0, 1000);
    position->setValue(420);
    auto* levels = new CSlider(Qt::Horizontal);
    levels->SetTickStrings({"1", "2", "3"});
    levels->SetShowTicks(true);
    levels->OnSetLevel(1);
    levels->setMinimumHeight(34);
    auto* vertical = new CSlider;
    vertical->SetTickStrings({"Low", "Mid", "High"});
    vertical->SetShowTicks(true);
    vertical->setValue(80);
    vertical->setFixedSize(60, 120);
    auto* column = GallerySheet({interval, position, levels}, Qt::Vertical);
    return GallerySheet({column, vertical});
}

QWidget* ProgressGroup()
{
    auto* progress = new CProgress;
    progress->SetProgressText(QObject::tr("Searching..."));
    progress->OnProgressChanged(2, 5);
    return progress;
}

QWidget* SpeedLabelGroup()
{
    auto* label = new CSpeedLabel;
    label->setText("2x");
    label->setAlignment(Qt::AlignCenter);
    label->setFixedSize(108, 44);
    label->setStyleSheet("background-color: rgb(20, 24, 30); color: rgb(255, 255, 255);");
    return GallerySheet({label});
}

QWidget* OverlayGroup()
{
    auto* frame = Embedded(new CTextFrame);
    static_cast<CTextFrame*>(frame)->SetShowText("Camera 01");
    frame->setFixedSize(140, 32);
    return GallerySheet({new COverlayDemo, frame});
}

// The owner's sound icon (pages bring their own): a small speaker.
QIcon SpeakerIcon()
{
    QPixmap picture(22, 22);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(88, 166, 220));
    painter.drawPolygon(QPolygon({{3, 8}, {7, 8}, {12, 3}, {12, 19}, {7, 14}, {3, 14}}));
    painter.setPen(QPen(QColor(88, 166, 220), 1.5));
    painter.setBrush(Qt::NoBrush);
    painter.drawArc(QRect(10, 6, 8, 10), -60 * 16, 120 * 16);
    return QIcon(picture);
}

QWidget* VolumeGroup()
{
    auto* button = new CVolumeButton;
    button->setIcon(SpeakerIcon());
    auto* popup = Embedded(new CVolumeWidget);
    auto* volume = static_cast<CVolumeWidget*>(popup);
    volume->SetIcon(SpeakerIcon());
    volume->SetVolumeSliderEnable(true);
    volume->SetVolumeValue(40000);
    return GallerySheet({button, popup});
}

QWidget* PhotoBrowserGroup()
{
    auto* browser = new CPhotoBrowser;
    for (int i = 0; i < 8; ++i)
    {
        QPixmap photo = SamplePhoto(i);
        browser->AddPhoto(photo);
    }
    browser->setFixedWidth(360);
    auto* caption = Embedded(new CTransparentLabel);
    static_cast<QLabel*>(caption)->setText("Camera 01");
    caption->setFixedSize(140, 22);
    return GallerySheet({browser, caption}, Qt::Vertical);
}

QWidget* PlaybackMenuGroup()
{
    auto* smart = new CSmartMenu;
    auto* tag = new CTagMenu;
    return GallerySheet({Embedded(smart), Embedded(tag)});
}
} // namespace

QWidget* GallerySheet(const QList<QWidget*>& widgets, Qt::Orientation orientation)
{
    auto* sheet = new QWidget;
    auto* layout = new QBoxLayout(
        orientation == Qt::Horizontal ? QBoxLayout::LeftToRight : QBoxLayout::TopToBottom, sheet);
    layout->setContentsMargins(12, 12, 12, 12);
    layout->setSpacing(12);
    for (QWidget* widget : widgets)
        layout->addWidget(widget);
    return sheet;
}

QWidget* Embedded(QWidget* window)
{
    window->setWindowFlags(Qt::Widget);
    return window;
}

const std::vector<tagGalleryGroup>& KitGalleryGroups()
{
    static const std::vector<tagGalleryGroup> groups = {
        {"sliders", SliderGroup},
        {"progress", ProgressGroup},
        {"speed-label", SpeedLabelGroup},
        {"overlay-text-frame", OverlayGroup},
        {"volume", VolumeGroup},
        {"photo-browser", PhotoBrowserGroup},
        {"playback-menus", PlaybackMenuGroup},
        {"dialog-frame", DialogFrameGroup},
        {"message-box", MessageBoxGroup},
        {"notice", NoticeGroup},
        {"busy-dialog", BusyDialogGroup},
        {"name-input", NameInputGroup},
        {"buttons", ButtonsGroup},
        {"tool-tip", ToolTipGroup},
        {"tables", TablesGroup},
        {"trees", TreesGroup},
        {"combo-boxes", ComboBoxesGroup},
        {"line-edits", LineEditsGroup},
        {"search-widgets", SearchWidgetsGroup},
    };
    return groups;
}
