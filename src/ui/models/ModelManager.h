// The registry of the item models that several pages share, each under a small id, so that every
// tree, list and combo box over the same core data shows one model.  Reached through
// Dizid::CSingleton<CModelManager>::Instance(); the first call builds the registry's own models,
// so it must come after the core has been initialised (the main window's page building).  The
// application object calls Clear() at shut-down, before the core shuts down.
//
// Ownership: the registry owns every model it holds; callers take a model with GetModel and never
// delete it.
// Threads: built, filled and cleared on the UI thread; GetModel and AddModel may be called from
// any thread (the batch-add worker reads models); the map is guarded by a mutex that is never held
// while a model is built or deleted.
#pragma once

#include <QMap>
#include <QMutex>

class QAbstractItemModel;
class CGroupModel;
class CMainviewGroupModel;

class CModelManager
{
public:
    enum ModelId
    {
        DeviceModelId = 0,          // DeviceModel, encoding devices
        GroupModelId = 1,           // CGroupModel, groups and cameras
        MainviewGroupModelId = 2,   // CMainviewGroupModel, the live-view tree
        EmapModelId = 3,            // EmapModel, the e-map tree
        UserModelId = 5,            // UserModel, users
        DeviceBroadCastModelId = 6, // registered by the voice-broadcast dialog itself
        NVRModelId = 7,             // NVRModel
        SMSModelId = 8,             // SMSModel, stream media servers
        EventModelId = 9,           // CEventModel, the event list
        PlaybackGroupModelId = 11,  // CPlaybackGroupModel, the playback camera tree
    };

    // Builds the registry's own models (Init).
    CModelManager();
    // Clear().
    ~CModelManager();
    CModelManager(const CModelManager&) = delete;
    CModelManager& operator=(const CModelManager&) = delete;

    // Builds and registers, each with a null parent, the models the registry makes itself, in the
    // order 0, 1, 3, 2, 5, 7, 8, 9, 11.
    void Init();
    // Stores the model under a free id and takes ownership (true); an id already taken keeps its
    // model and the new one stays the caller's (false).
    bool AddModel(int id, QAbstractItemModel* model);
    // The model of the id, or null.
    QAbstractItemModel* GetModel(int id) const;
    // GetModel cast to the class expected; null when absent or of another class.
    template <typename T>
    T* GetModelAs(int id) const
    {
        return dynamic_cast<T*>(GetModel(id));
    }
    CGroupModel* GetGroupModel() const;
    CMainviewGroupModel* GetMainviewGroupModel() const;
    // Hands the notice service's event-list rows to the event list (id 9) for as long as both
    // live; called by Init and again by a page made after a later notice service.  UI thread.
    void ConnectEventList();
    // Deletes every model in ascending id order, then forgets them all.
    void Clear();

private:
    QMap<int, QAbstractItemModel*> m_models;
    mutable QMutex m_mutex;
};
