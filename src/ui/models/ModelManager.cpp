#include "ui/models/ModelManager.h"

#include <QAbstractItemModel>
#include <QMutexLocker>

#include "ui/models/GroupModel.h"
#include "ui/models/MainviewGroupModel.h"
#include "ui/widgets/views/model/UserModel.h"

namespace
{

// A model the registry built itself: deleted when its id is taken already.
void Register(CModelManager& registry, int id, QAbstractItemModel* model)
{
    if (!registry.AddModel(id, model))
        delete model;
}

} // namespace

CModelManager::CModelManager()
{
    Init();
}

CModelManager::~CModelManager()
{
    Clear();
}

void CModelManager::Init()
{
    // DeviceModelId: the device list model.
    Register(*this, GroupModelId, new CGroupModel(nullptr));
    // EmapModelId: the e-map tree model.
    Register(*this, MainviewGroupModelId, new CMainviewGroupModel(nullptr));
    Register(*this, UserModelId, new UserModel(nullptr));
    // NVRModelId, SMSModelId, EventModelId and PlaybackGroupModelId: the NVR list, media-server
    // list, event list and playback tree models.
}

bool CModelManager::AddModel(int id, QAbstractItemModel* model)
{
    if (model == nullptr)
        return false;
    QMutexLocker locker(&m_mutex);
    if (m_models.contains(id))
        return false;
    m_models.insert(id, model);
    return true;
}

QAbstractItemModel* CModelManager::GetModel(int id) const
{
    QMutexLocker locker(&m_mutex);
    return m_models.value(id, nullptr);
}

CGroupModel* CModelManager::GetGroupModel() const
{
    return GetModelAs<CGroupModel>(GroupModelId);
}

CMainviewGroupModel* CModelManager::GetMainviewGroupModel() const
{
    return GetModelAs<CMainviewGroupModel>(MainviewGroupModelId);
}

void CModelManager::Clear()
{
    QMap<int, QAbstractItemModel*> models;
    {
        QMutexLocker locker(&m_mutex);
        models.swap(m_models);
    }
    // Ascending ids; GetModel already answers null for every one of them.
    for (QAbstractItemModel* model : std::as_const(models))
        delete model;
}
