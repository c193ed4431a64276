// A map with 1024 hot spots (a 2400 x 1600 floor plan, 32 x 32 cameras) in a 1280 x 800 view:
// the time of one frame while panning and while zooming (target under 16 ms, release build, under
// Xvfb), and one blink frame with 256 hot spots in alarm at once.  Every frame is painted
// synchronously (repaint), as the page does after a zoom.
#include <benchmark/benchmark.h>

#include "ui/ElectronicMap/CameraNode.h"
#include "ui/ElectronicMap/MapNode.h"

#include <QApplication>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QPainter>

#include "ui/widgets/base/ProgramFont.h"
#include <memory>

namespace
{
constexpr int kHotSpots = 1024;
constexpr int kBlinking = 256;

struct tagMapScene
{
    std::unique_ptr<QGraphicsView> view;
    QGraphicsScene* scene = nullptr;
    CEMapNode* map = nullptr;
    QList<CCameraNode*> spots;
};

QPixmap FloorPlan()
{
    QPixmap plan(2400, 1600);
    plan.fill(QColor(245, 242, 232));
    QPainter painter(&plan);
    painter.setPen(QPen(QColor(80, 80, 90), 3));
    for (int x = 0; x < 2400; x += 150)
        painter.drawLine(x, 0, x, 1600);
    for (int y = 0; y < 1600; y += 100)
        painter.drawLine(0, y, 2400, y);
    return plan;
}

tagMapScene BuildScene()
{
    tagMapScene built;
    built.view = std::make_unique<QGraphicsView>();
    built.scene = new QGraphicsScene(built.view.get());
    built.view->setScene(built.scene);
    built.view->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    built.view->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    built.view->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    built.view->resize(1280, 800);
    built.scene->setSceneRect(0, 0, 1280, 800);
    const QPixmap plan = FloorPlan();
    built.map = new CEMapNode(plan);
    built.scene->addItem(built.map);
    for (int i = 0; i < kHotSpots; ++i)
    {
        auto* spot = new CCameraNode(built.view.get(), built.map);
        spot->SetCameraText(QStringLiteral("Camera %1").arg(i, 4, 10, QLatin1Char('0')));
        spot->SetHotspotListNO(i);
        spot->setPos((i % 32) * 75, (i / 32) * 50);
        QObject::connect(built.map, &CEMapNode::SizeChanged, spot, &CMarkerNode::ParentItemSizeChanged);
        built.spots << spot;
    }
    built.map->SetMoveRange(1280 - 2400 * 2, 800 - 1600 * 2, 0, 0);
    built.view->show();
    QApplication::processEvents();
    return built;
}

void BM_PanFrame(benchmark::State& state)
{
    tagMapScene built = BuildScene();
    int step = 0;
    for (auto _ : state)
    {
        built.map->setPos(-(step % 100) * 10.0, -(step % 60) * 10.0);
        built.view->viewport()->repaint();
        ++step;
    }
}

void BM_ZoomFrame(benchmark::State& state)
{
    tagMapScene built = BuildScene();
    int step = 0;
    for (auto _ : state)
    {
        built.map->SetZoomRatio(0.2 + 0.2 * (step % 10));
        built.view->viewport()->repaint();
        ++step;
    }
}

void BM_BlinkFrame256(benchmark::State& state)
{
    tagMapScene built = BuildScene();
    for (int i = 0; i < kBlinking; ++i)
    {
        built.spots[i]->SetEditable(false);
        built.spots[i]->InsertAlarmInfo(QStringLiteral("19:00:00 Motion detection"));
    }
    for (auto _ : state)
    {
        for (int i = 0; i < kBlinking; ++i)
            built.spots[i]->AlarmOnTimer();
        built.view->viewport()->repaint();
    }
}
} // namespace

BENCHMARK(BM_PanFrame)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ZoomFrame)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BlinkFrame256)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    qDizid::SetProgramFont();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
