// The live view as the live benchmarks show it: the container over a model registry of their own,
// its page 0 in a top-level widget of 1280 x 1024.
#pragma once

#include "ui/MainView/MainViewContainer.h"
#include "ui/MainView/MainViewMulit.h"
#include "ui/models/MainviewGroupModel.h"
#include "ui/models/ModelManager.h"

#include <QGridLayout>
#include <QWidget>

#include <memory>

namespace DizidBench
{
// Makes the container and the shell (the page's parent: to be destroyed after the container) and
// shows page 0 in the shell; the page.
inline CMainViewMulit* ShowLiveViewPage0(CModelManager& registry,
                                         std::unique_ptr<CMainViewContainer>& container,
                                         std::unique_ptr<QWidget>& shell)
{
    container = std::make_unique<CMainViewContainer>(registry.GetMainviewGroupModel());
    auto* page = static_cast<CMainViewMulit*>(container->OpenMainView(2));
    shell = std::make_unique<QWidget>();
    (new QGridLayout(shell.get()))->addWidget(page);
    shell->resize(1280, 1024);
    shell->show();
    return page;
}
} // namespace DizidBench
