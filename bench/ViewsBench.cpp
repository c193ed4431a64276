// The camera tree of a large site in the kit's tree model and view: 256 devices with 4 cameras
// each (1024 cameras).  Building the tree from prepared rows, checking everything from the
// top-level rows (the check travels to every camera), and selecting by a typed keyword.
// Each should stay under 50 ms.  Runs on Qt's offscreen platform.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QLineEdit>
#include <memory>

#include "ui/widgets/base/ProgramFont.h"
#include "ui/widgets/views/edit/LocationViewWidget.h"
#include "ui/widgets/views/model/TreeViewModel.h"
#include "ui/widgets/views/view/TreeView.h"

namespace
{
constexpr int kDevices = 256;
constexpr int kCamerasPerDevice = 4;
constexpr int kKindRole = CLocationViewWidget::RoleItemKind;

QList<CTreeViewItem*> PrepareDevices()
{
    QList<CTreeViewItem*> devices;
    for (int d = 0; d < kDevices; ++d)
    {
        auto* device = new CTreeViewItem(nullptr);
        device->SetData(0, Qt::DisplayRole, QStringLiteral("Device %1").arg(d, 3, 10, QLatin1Char('0')));
        device->SetData(0, Qt::CheckStateRole, int(Qt::Unchecked));
        device->SetData(0, kKindRole, 0);
        QList<CTreeViewItem*> cameras;
        for (int c = 0; c < kCamerasPerDevice; ++c)
        {
            auto* camera = new CTreeViewItem(nullptr);
            camera->SetData(
                0, Qt::DisplayRole,
                QStringLiteral("Camera %1").arg(d * kCamerasPerDevice + c, 4, 10, QLatin1Char('0')));
            camera->SetData(0, Qt::CheckStateRole, int(Qt::Unchecked));
            camera->SetData(0, kKindRole, 1);
            cameras << camera;
        }
        device->InsertChilds(0, cameras);
        devices << device;
    }
    return devices;
}

// A shown tree holding the whole site.
std::unique_ptr<CTreeView> BuildTree()
{
    auto view = std::make_unique<CTreeView>();
    view->SetColumnCount(1);
    view->SetHeaderCheckState(0, false);
    view->AddTopLevelItems(PrepareDevices());
    view->resize(400, 800);
    view->show();
    return view;
}

void BM_BuildTree(benchmark::State& state)
{
    for (auto _ : state)
    {
        std::unique_ptr<CTreeView> view = BuildTree();
        QCoreApplication::processEvents(); // layout and first paint
        benchmark::DoNotOptimize(view->model()->rowCount());
        state.PauseTiming();
        view.reset();
        state.ResumeTiming();
    }
}

void BM_CheckAll(benchmark::State& state)
{
    std::unique_ptr<CTreeView> view = BuildTree();
    QAbstractItemModel* model = view->model();
    int target = Qt::Checked;
    for (auto _ : state)
    {
        for (int row = 0; row < model->rowCount(); ++row)
            model->setData(model->index(row, 0), target, Qt::CheckStateRole);
        QCoreApplication::processEvents();
        target = target == Qt::Checked ? Qt::Unchecked : Qt::Checked;
    }
    const QModelIndex lastCamera = model->index(kCamerasPerDevice - 1, 0, model->index(kDevices - 1, 0));
    if (lastCamera.data(Qt::CheckStateRole).toInt() == Qt::PartiallyChecked)
        state.SkipWithError("a camera was left half-way");
}

void BM_FilterByKeyword(benchmark::State& state)
{
    std::unique_ptr<CTreeView> view = BuildTree();
    CLocationViewWidget search;
    search.SetView(view.get());
    auto* field = search.findChild<QLineEdit*>(QStringLiteral("m_pFilterLineEdit"));
    // The last camera: every search walks the whole tree.
    const QStringList keywords = {QStringLiteral("camera 1023"), QStringLiteral("Camera 1023")};
    int i = 0;
    for (auto _ : state)
    {
        field->setText(keywords[i++ % 2]);
        benchmark::DoNotOptimize(view->currentIndex());
    }
    if (view->currentIndex().data().toString() != QLatin1String("Camera 1023"))
        state.SkipWithError("the keyword did not select the camera");
}

BENCHMARK(BM_BuildTree)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CheckAll)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FilterByKeyword)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    qDizid::SetProgramFont();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
