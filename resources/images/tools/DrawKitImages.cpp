// Draws the widget kit's pictures (buttons, frames, arrows, check marks) into resources/images.
// Run by hand after changing a drawing:
//   g++ -std=c++17 -fPIC DrawKitImages.cpp $(pkg-config --cflags --libs Qt6Gui) -o /tmp/draw && \
//   QT_QPA_PLATFORM=offscreen /tmp/draw <repository>/resources/images
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <functional>

namespace
{
QString g_root;

void Save(const QString& name, int w, int h, const std::function<void(QPainter&)>& draw)
{
    QImage image(w, h, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    {
        QPainter p(&image);
        p.setRenderHint(QPainter::Antialiasing);
        draw(p);
    }
    const QString path = g_root + "/" + name;
    QDir().mkpath(QFileInfo(path).path());
    image.save(path, "PNG");
}

QLinearGradient Vertical(int h, QColor top, QColor bottom)
{
    QLinearGradient g(0, 0, 0, h);
    g.setColorAt(0, top);
    g.setColorAt(1, bottom);
    return g;
}

void Panel(const QString& name, int w, int h, QColor top, QColor bottom, QColor border, qreal radius = 3)
{
    Save(name, w, h,
         [=](QPainter& p)
         {
             p.setPen(border);
             p.setBrush(Vertical(h, top, bottom));
             p.drawRoundedRect(QRectF(0.5, 0.5, w - 1, h - 1), radius, radius);
         });
}

// A triangle pointing up (0), right (1), down (2) or left (3).
void Arrow(const QString& name, int w, int h, int direction, QColor colour, QColor back = Qt::transparent)
{
    Save(name, w, h,
         [=](QPainter& p)
         {
             if (back != Qt::transparent)
             {
                 p.setPen(back.darker(130));
                 p.setBrush(back);
                 p.drawRect(QRectF(0.5, 0.5, w - 1, h - 1));
             }
             const qreal cx = w / 2.0, cy = h / 2.0, r = qMin(w, h) / 3.0;
             QPolygonF tri;
             tri << QPointF(cx, cy - r) << QPointF(cx + r, cy + r * 0.6) << QPointF(cx - r, cy + r * 0.6);
             p.translate(cx, cy);
             p.rotate(90 * direction);
             p.translate(-cx, -cy);
             p.setPen(Qt::NoPen);
             p.setBrush(colour);
             p.drawPolygon(tri);
         });
}

void CheckBox(const QString& name, int mark, bool hover)
{
    Save(name, 16, 16,
         [=](QPainter& p)
         {
             p.setPen(hover ? QColor(40, 110, 200) : QColor(120, 120, 120));
             p.setBrush(Vertical(16, Qt::white, QColor(225, 225, 225)));
             p.drawRoundedRect(QRectF(1.5, 1.5, 13, 13), 2, 2);
             if (mark == 1)
             {
                 p.setPen(QPen(QColor(30, 30, 30), 2));
                 p.drawPolyline(QPolygonF({QPointF(4, 8), QPointF(7, 11), QPointF(12, 5)}));
             }
             else if (mark == 2)
             {
                 p.fillRect(QRectF(5, 5, 6, 6), QColor(60, 60, 60));
             }
         });
}

void Radio(const QString& name, bool selected, bool hover)
{
    Save(name, 16, 16,
         [=](QPainter& p)
         {
             p.setPen(hover ? QColor(40, 110, 200) : QColor(120, 120, 120));
             p.setBrush(Vertical(16, Qt::white, QColor(225, 225, 225)));
             p.drawEllipse(QRectF(1.5, 1.5, 13, 13));
             if (selected)
             {
                 p.setPen(Qt::NoPen);
                 p.setBrush(QColor(40, 40, 40));
                 p.drawEllipse(QRectF(5, 5, 6, 6));
             }
         });
}

// A 20 x 20 title-bar symbol drawn with white lines on a dark (or lighter, hovered) square.
void TitleSymbol(const QString& name, bool hover, const std::function<void(QPainter&)>& symbol)
{
    Save(name, 20, 20,
         [=](QPainter& p)
         {
             p.setPen(Qt::NoPen);
             p.setBrush(hover ? QColor(200, 60, 60) : QColor(70, 70, 70));
             p.drawRoundedRect(QRectF(1, 1, 18, 18), 3, 3);
             p.setPen(QPen(Qt::white, 1.6));
             p.setBrush(Qt::NoBrush);
             symbol(p);
         });
}

void DrawTitle()
{
    const QList<QPair<QString, std::function<void(QPainter&)>>> symbols = {
        {"close", [](QPainter& p) { p.drawLine(6, 6, 14, 14), p.drawLine(14, 6, 6, 14); }},
        {"mini", [](QPainter& p) { p.drawLine(5, 14, 15, 14); }},
        {"back",
         [](QPainter& p) {
             p.drawRect(5, 7, 8, 7), p.drawPolyline(QPolygon({{8, 7}, {8, 5}, {15, 5}, {15, 11}, {13, 11}}));
         }},
        {"full-screen", [](QPainter& p) { p.drawRect(5, 5, 10, 10); }},
        {"lock", [](QPainter& p) { p.drawRect(6, 9, 8, 6), p.drawArc(7, 4, 6, 8, 0, 180 * 16); }},
    };
    for (const auto& s : symbols)
    {
        TitleSymbol("title/" + s.first + ".png", false, s.second);
        TitleSymbol("title/" + s.first + "_hover.png", true, s.second);
    }
}

void DrawLabelled(const QString& name, int w, int h, const QString& text, QColor back)
{
    Save(name, w, h,
         [=](QPainter& p)
         {
             p.setPen(back.darker(150));
             p.setBrush(back);
             p.drawRoundedRect(QRectF(0.5, 0.5, w - 1, h - 1), 3, 3);
             QFont f;
             f.setPixelSize(h - 8);
             f.setBold(true);
             p.setFont(f);
             p.setPen(Qt::white);
             p.drawText(QRect(0, 0, w, h), Qt::AlignCenter, text);
         });
}

void DrawProgressAndSlider()
{
    const QColor grooveTop(200, 200, 200), grooveBottom(235, 235, 235), fillTop(90, 170, 90),
        fillBottom(40, 120, 40);
    Save("public/ProgressBar/ProgressBarLeft.png", 4, 16,
         [=](QPainter& p)
         {
             p.setPen(QColor(140, 140, 140));
             p.setBrush(Vertical(16, grooveTop, grooveBottom));
             p.drawRoundedRect(QRectF(0.5, 0.5, 7, 15), 3, 3);
         });
    Panel("public/ProgressBar/ProgressBar.png", 4, 16, grooveTop, grooveBottom, Qt::transparent, 0);
    Save("public/ProgressBar/ProgressBarRight.png", 4, 16,
         [=](QPainter& p)
         {
             p.setPen(QColor(140, 140, 140));
             p.setBrush(Vertical(16, grooveTop, grooveBottom));
             p.drawRoundedRect(QRectF(-4.5, 0.5, 8, 15), 3, 3);
         });
    Save("public/ProgressBar/ProgressBarLeftChunk.png", 4, 16,
         [=](QPainter& p)
         {
             p.setPen(Qt::NoPen);
             p.setBrush(Vertical(16, fillTop, fillBottom));
             p.drawRoundedRect(QRectF(1, 1, 7, 14), 3, 3);
         });
    Save("public/ProgressBar/ProgressBarChunk.png", 4, 16,
         [=](QPainter& p) { p.fillRect(QRectF(0, 1, 4, 14), Vertical(16, fillTop, fillBottom)); });
    Save("public/ProgressBar/ProgressBarRightChunk.png", 4, 16,
         [=](QPainter& p)
         {
             p.setPen(Qt::NoPen);
             p.setBrush(Vertical(16, fillTop, fillBottom));
             p.drawRoundedRect(QRectF(-4, 1, 7, 14), 3, 3);
         });
    Panel("public/Slider/RightSlider.png", 8, 4, QColor(190, 190, 190), QColor(220, 220, 220),
          QColor(150, 150, 150), 1);
    Panel("public/Slider/LeftSlider.png", 8, 4, fillTop, fillBottom, fillBottom.darker(120), 1);
    Save("public/Slider/RadiobtnOff.png", 13, 10,
         [=](QPainter& p)
         {
             p.setPen(QColor(90, 90, 90));
             p.setBrush(Vertical(10, Qt::white, QColor(200, 200, 200)));
             p.drawRoundedRect(QRectF(0.5, 0.5, 12, 9), 3, 3);
         });
}

void DrawControls()
{
    Panel("button/button.png", 24, 24, QColor(250, 250, 250), QColor(210, 210, 210), QColor(130, 130, 130));
    Panel("button/button_hover.png", 24, 24, QColor(255, 255, 235), QColor(230, 220, 170),
          QColor(150, 130, 60));
    Panel("button/button_disable.png", 24, 24, QColor(225, 225, 225), QColor(205, 205, 205),
          QColor(170, 170, 170));
    Arrow("button/config_right-arrow.png", 9, 9, 1, QColor(90, 90, 90));
    Arrow("button/down-arrow.png", 9, 9, 2, QColor(90, 90, 90));
    Panel("public/lineEdit/edit_background.png", 12, 12, Qt::white, Qt::white, QColor(150, 150, 150), 2);
    Panel("public/lineEdit/editbox_hover.png", 12, 12, Qt::white, Qt::white, QColor(40, 110, 200), 2);
    Panel("public/lineEdit/Editbox_disable.png", 12, 12, QColor(235, 235, 235), QColor(235, 235, 235),
          QColor(180, 180, 180), 2);
    Panel("public/scrollbar/scrollbar-vertical-panel.png", 13, 32, QColor(235, 235, 235),
          QColor(235, 235, 235), Qt::transparent, 0);
    Panel("public/scrollbar/scrollbar-vertical-handle.png", 13, 32, QColor(200, 200, 200),
          QColor(170, 170, 170), QColor(130, 130, 130));
    Panel("public/scrollbar/scroll-horizontal-panel.png", 32, 13, QColor(235, 235, 235),
          QColor(235, 235, 235), Qt::transparent, 0);
    Panel("public/scrollbar/scrollbar-horizontal-handle.png", 32, 13, QColor(200, 200, 200),
          QColor(170, 170, 170), QColor(130, 130, 130));
    const QStringList arrows = {"uparrow", "rightarrow", "downarrow", "leftarrow"};
    for (int d = 0; d < 4; ++d)
    {
        const int w = d % 2 ? 15 : 13, h = d % 2 ? 13 : 15;
        Arrow("public/scrollbar/scrollbar-" + arrows[d] + ".png", w, h, d, QColor(90, 90, 90),
              QColor(225, 225, 225));
        Arrow("public/scrollbar/scrollbar-" + arrows[d] + "-hover.png", w, h, d, QColor(20, 20, 20),
              QColor(200, 210, 235));
    }
    CheckBox("public/CheckBox/checkbox.png", 1, false);
    CheckBox("public/CheckBox/uncheckbox.png", 0, false);
    CheckBox("public/CheckBox/PartiallyCheckBox.png", 2, false);
    CheckBox("public/CheckBox/checkbox_hover.png", 1, true);
    CheckBox("public/CheckBox/uncheckbox_hover.png", 0, true);
    CheckBox("public/CheckBox/PartiallyCheckBoxHover.png", 2, true);
    Radio("public/Radio/RideoboxSelect.png", true, false);
    Radio("public/Radio/RideoboxNoSelect.png", false, false);
    Radio("public/Radio/RideoboxSelectHover.png", true, true);
    Radio("public/Radio/RideoboxNoSelectHover.png", false, true);
    Panel("public/TreeView/table_bg.png", 12, 12, Qt::white, Qt::white, QColor(160, 160, 160), 1);
    Panel("public/TreeView/tree_bg.png", 12, 12, Qt::white, Qt::white, QColor(180, 180, 180), 1);
    Panel("public/TreeView/ViewMidItem.png", 12, 12, QColor(215, 230, 250), QColor(185, 205, 235),
          QColor(120, 150, 200), 1);
    Panel("ControlPanel/ListView-hover.png", 16, 16, QColor(215, 230, 250), QColor(185, 205, 235),
          QColor(120, 150, 200));
}

void DrawCombos()
{
    const QString dir = "public/ComboBox/";
    Arrow(dir + "down_arrow.png", 7, 7, 2, QColor(60, 60, 60));
    Arrow(dir + "down_arrow_disable.png", 7, 7, 2, QColor(170, 170, 170));
    Arrow(dir + "up_arrow.png", 7, 7, 0, QColor(60, 60, 60));
    Arrow(dir + "up_arrow_disabled.png", 7, 7, 0, QColor(170, 170, 170));
    Panel(dir + "combox.png", 16, 16, Qt::white, QColor(240, 240, 240), QColor(150, 150, 150), 2);
    Panel(dir + "combox_hover.png", 16, 16, Qt::white, QColor(240, 240, 240), QColor(40, 110, 200), 2);
    Panel(dir + "combox_disable.png", 16, 16, QColor(230, 230, 230), QColor(215, 215, 215),
          QColor(150, 150, 150), 2);
    const QList<QPair<QString, QString>> boxes = {{"comboBoxPathBtn_normal", "..."},
                                                  {"comboBoxPathBtn_dis", "..."},
                                                  {"dateBox", "31"},
                                                  {"dateBox_dis", "31"},
                                                  {"scheduleBox", "S"},
                                                  {"scheduleBox_dis", "S"}};
    for (const auto& box : boxes)
        DrawLabelled(dir + box.first + ".png", 18, 18, box.second,
                     box.first.endsWith("_dis") ? QColor(170, 170, 170) : QColor(90, 110, 140));
    const QString spin = "public/SpinBox/";
    Panel(spin + "spinBox_normal.png", 12, 12, Qt::white, Qt::white, QColor(150, 150, 150), 3);
    const QList<QPair<QString, QColor>> states = {
        {"normal", QColor(225, 225, 225)}, {"hover", QColor(200, 210, 235)}, {"dis", QColor(240, 240, 240)}};
    for (const auto& s : states)
    {
        const QColor ink = s.first == "dis" ? QColor(175, 175, 175) : QColor(60, 60, 60);
        Arrow(spin + "spinBox_up_" + s.first + ".png", 23, 12, 0, ink, s.second);
        Arrow(spin + "spinBox_down_" + s.first + ".png", 23, 12, 2, ink, s.second);
    }
}

void DrawDialogs()
{
    // The frame with a bottom bar: 58-pixel borders hold the title band and the button band.
    Save("Dialog/dialog_bg.png", 140, 140,
         [](QPainter& p)
         {
             p.setPen(QColor(60, 60, 60));
             p.setBrush(QColor(244, 244, 244));
             p.drawRect(QRectF(0.5, 0.5, 139, 139));
             p.fillRect(QRectF(1, 1, 138, 32), Vertical(32, QColor(80, 80, 80), QColor(40, 40, 40)));
             p.fillRect(QRectF(1, 104, 138, 35), Vertical(35, QColor(225, 225, 225), QColor(205, 205, 205)));
         });
    Save("Dialog/dialog_bg2.png", 60, 60,
         [](QPainter& p)
         {
             p.setPen(QColor(60, 60, 60));
             p.setBrush(QColor(244, 244, 244));
             p.drawRect(QRectF(0.5, 0.5, 59, 59));
             p.fillRect(QRectF(1, 1, 58, 32), Vertical(32, QColor(80, 80, 80), QColor(40, 40, 40)));
         });
    Save("Dialog/Info.png", 40, 40,
         [](QPainter& p)
         {
             p.setPen(QPen(QColor(20, 80, 160), 2));
             p.setBrush(QColor(60, 130, 220));
             p.drawEllipse(QRectF(2, 2, 36, 36));
             p.setPen(Qt::NoPen);
             p.setBrush(Qt::white);
             p.drawEllipse(QRectF(17.5, 9, 5, 5));
             p.drawRoundedRect(QRectF(17.5, 16, 5, 15), 2, 2);
         });
    DrawLabelled("Player/Cif.png", 30, 20, "CIF", QColor(70, 70, 70));
    DrawLabelled("Player/4cif.png", 30, 20, "4CIF", QColor(70, 70, 70));
    Save("Import/importStream.png", 64, 48,
         [](QPainter& p)
         {
             p.setPen(QColor(160, 160, 160));
             p.setBrush(QColor(60, 60, 60));
             p.drawRoundedRect(QRectF(4, 10, 40, 28), 4, 4);
             p.drawPolygon(QPolygonF({QPointF(46, 18), QPointF(60, 11), QPointF(60, 37), QPointF(46, 30)}));
             p.setBrush(QColor(120, 170, 230));
             p.drawEllipse(QRectF(16, 16, 16, 16));
         });
}
} // namespace

int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    if (argc < 2)
        return 2;
    g_root = QString::fromLocal8Bit(argv[1]);
    DrawProgressAndSlider();
    DrawControls();
    DrawCombos();
    DrawDialogs();
    DrawTitle();
    return 0;
}
