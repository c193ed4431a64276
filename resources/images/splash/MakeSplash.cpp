// Draws the start-up pictures into the folder given as the only argument.  Not part of
// the build: run once when the pictures change, e.g.
//   g++ -std=c++17 -fPIC MakeSplash.cpp $(pkg-config --cflags --libs Qt6Gui) -o /tmp/make-splash
//   QT_QPA_PLATFORM=offscreen /tmp/make-splash ..
#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

namespace
{

const QSize kSize(520, 360);

// A camera lens: rings around a dark centre.
void DrawLens(QPainter& painter, const QPointF& centre, const QColor& accent)
{
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(255, 255, 255, 40));
    painter.drawEllipse(centre, 64, 64);
    painter.setBrush(accent);
    painter.drawEllipse(centre, 48, 48);
    painter.setBrush(QColor(20, 24, 32));
    painter.drawEllipse(centre, 30, 30);
    painter.setBrush(QColor(255, 255, 255, 160));
    painter.drawEllipse(centre + QPointF(-10, -10), 7, 7);
}

void Draw(const QString& file, const QString& subtitle, const QColor& accent, bool branded)
{
    QImage image(kSize, QImage::Format_ARGB32);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    QLinearGradient background(0, 0, 0, kSize.height());
    background.setColorAt(0, branded ? QColor(64, 36, 92) : QColor(22, 58, 96));
    background.setColorAt(1, QColor(240, 244, 248));
    painter.fillRect(image.rect(), background);

    DrawLens(painter, QPointF(110, 110), accent);

    painter.setPen(Qt::white);
    QFont title("DejaVu Sans", 40, QFont::Bold);
    painter.setFont(title);
    painter.drawText(QRect(200, 60, 300, 60), Qt::AlignLeft | Qt::AlignVCenter, "Dizid");
    QFont small("DejaVu Sans", 13);
    painter.setFont(small);
    painter.drawText(QRect(202, 120, 300, 30), Qt::AlignLeft | Qt::AlignVCenter, subtitle);

    // A thin band above the message area (y 235 to 274) and the version area below it.
    painter.fillRect(QRect(24, 226, kSize.width() - 48, 3), accent);
    painter.end();
    image.save(file);
}

} // namespace

int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    const QString folder = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral(".");
    const QString english = QStringLiteral("Video Surveillance Client");
    // The Chinese pictures differ by their accent colour (no CJK font is assumed).
    const QColor blue(40, 170, 220), orange(232, 120, 40), red(214, 48, 40);
    Draw(folder + "/Dizid-Loading_bg_English.png", english, blue, false);
    Draw(folder + "/Dizid- Loading_bg_English_Vur.png", english, orange, true);
    Draw(folder + "/Dizid-Loading_bg_Chinese.png", english, red, false);
    Draw(folder + "/Dizid-Loading_bg_Chinese_Vur.png", english, red, true);
    return 0;
}
