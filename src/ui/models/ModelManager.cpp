#include "ui/models/ModelManager.h"

#include <QAbstractItemModel>
#include <QMutexLocker>
#include <QPointer>

#include "ui/models/GroupModel.h"
#include "ui/models/MainviewGroupModel.h"
#include "ui/models/PlaybackGroupModel.h"
#include "ui/models/lists/DeviceModel.h"
#include "ui/models/lists/EmapModel.h"
#include "ui/models/lists/EventModel.h"
#include "ui/models/lists/NVRModel.h"
#include "ui/shell/services/BusinessInterfaceMgr.h"
#include "ui/widgets/views/model/UserModel.h"

namespace
{

// A model the registry built itself: deleted when its id is taken already.
void Register(CModelManager& registry, int id, QAbstractItemModel* model)
{
    if (!registry.AddModel(id, model))
        delete model;
}

// The notice service's event-list rows go to the shared event list while it lives.
void RouteNotices(CEventModel* events)
{
    CBusinessInterfaceMgr* notices = CBusinessInterfaceMgr::Instance();
    if (notices == nullptr || events == nullptr)
        return;
    notices->SetEventSink(
        [events = QPointer<CEventModel>(events)](const QString& text, const QDateTime& time)
        {
            if (events)
                events->OnAddEvent(text, time);
        });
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
    Register(*this, DeviceModelId, new DeviceModel(nullptr));
    Register(*this, GroupModelId, new CGroupModel(nullptr));
    Register(*this, EmapModelId, new EmapModel(nullptr));
    Register(*this, MainviewGroupModelId, new CMainviewGroupModel(nullptr));
    Register(*this, UserModelId, new UserModel(nullptr));
    Register(*this, NVRModelId, new NVRModel(nullptr));
    // SMSModelId: the media-server list model.
    Register(*this, EventModelId, new CEventModel(nullptr));
    ConnectEventList();
    Register(*this, PlaybackGroupModelId, new CPlaybackGroupModel(nullptr));
}

void CModelManager::ConnectEventList()
{
    RouteNotices(GetModelAs<CEventModel>(EventModelId));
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
