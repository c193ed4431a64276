// The alarm texts of the cameras on maps: the last three per camera, kept by the camera's handle
// (not by a row position), and what the hot spot and hot region items of the map on screen show
// of them: a hot spot of an alarmed camera blinks with its texts, a hot region blinks while the
// map it leads to has an alarmed hot spot.
//
// Threads: UI thread (the alarms arrive queued through CEMapAlarm).
#pragma once

#include "module/InfoMgr/GroupMgr/Group/Group.h"
#include "module/InfoMgr/GroupMgr/Group/Stream.h"
#include "module/Public/Handle.h"
#include "ui/ElectronicMap/EMapAlarm.h"

#include <QList>
#include <QMap>
#include <QObject>
#include <QString>

#include <vector>

class CCameraNode;
class CHotRegionNode;

class CEMapStreamAlarm : public QObject
{
    Q_OBJECT

public:
    bool InsertToNotifyList(CCameraNode* item);
    bool InsertHotRegionToList(CHotRegionNode* item);
    void ClearNotifyList() { m_lstNotifyItem.clear(); }
    void ClearHotRegionList() { m_lstHotRegion.clear(); }

    // The camera's texts, oldest first; untouched when it has none stored.
    void GetAlarmInfo(const Dizid::CHandle<Dizid::CStream>& camera, QList<QString>& texts) const;
    // The alarmed hot spots (key to name) of the map with that key, when that map is in view mode.
    void GetAlarmInfoHotRegion(unsigned int mapLSH, QMap<unsigned int, QString>& alarmed) const;
    void ClearAlarm(const Dizid::CHandle<Dizid::CStream>& camera);
    void ClearAlarm(const Dizid::CHandle<Dizid::CGroup>& group);

public slots:
    void ProcessAlarm(tagEmapAlarmInfo info);
    void OnCleanHotspotAlarm(tagEmapAlarmInfo info);

private:
    struct tagCameraTexts
    {
        Dizid::CHandle<Dizid::CStream> camera;
        QList<QString> texts;
    };
    tagCameraTexts* Find(const Dizid::CHandle<Dizid::CStream>& camera);
    const tagCameraTexts* Find(const Dizid::CHandle<Dizid::CStream>& camera) const;
    void ShowOnHotSpots(const tagCameraTexts& entry);
    // Tells the regions leading to the group's map that its hot spot of the alarm's camera is
    // (start) or is no longer (stop) in alarm.
    void TellRegions(const Dizid::CHandle<Dizid::CGroup>& group, const tagEmapAlarmInfo& info, bool start);

    std::vector<tagCameraTexts> m_cameras;
    QList<CCameraNode*> m_lstNotifyItem;
    QList<CHotRegionNode*> m_lstHotRegion;
};
