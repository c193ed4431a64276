// The camera configuration page's detection pages (Motion, Tampering, Video Loss): what the
// page keeps of each.  Private to the page's sources.
#pragma once

#include "ui/cameraconfig/DetectionLogic.h"
#include "ui/cameraconfig/StreamConfig.h"

#include <vector>

class CPushButton;
class CScheduleComBoBox;
class CTableView;
class QCheckBox;
class QLabel;

// One detection page: its block and holiday record, the rows its tables show, its widgets.
struct CStreamConfig::tagDetectionPage
{
    qDizid::CameraConfig::Detection kind = qDizid::CameraConfig::Detection::Motion;
    CRecordSet set;
    CRecordCopy* block = nullptr;
    CRecordCopy* holiday = nullptr;
    std::vector<qDizid::CameraConfig::tagAlarmOutRow> alarmRows;
    std::vector<qDizid::CameraConfig::tagRecordChannelRow> recordRows;
    QCheckBox* enable = nullptr;
    QLabel* scheduleLabel = nullptr;
    CScheduleComBoBox* schedule = nullptr;
    QLabel* actionsLabel = nullptr;
    QCheckBox* audio = nullptr;
    QCheckBox* email = nullptr;
    QCheckBox* center = nullptr;
    QCheckBox* monitor = nullptr;
    QCheckBox* pictureFtp = nullptr; // Motion only
    QCheckBox* alarmOut = nullptr;
    CTableView* alarmTable = nullptr;
    QLabel* recordLabel = nullptr; // Motion only
    CTableView* recordTable = nullptr;
    CPushButton* save = nullptr;

    // The widgets the three pages share, in the order they stand on the page.
    struct tagWidgets
    {
        QCheckBox* enable;
        QLabel* scheduleLabel;
        CScheduleComBoBox* schedule;
        QLabel* actionsLabel;
        QCheckBox* audio;
        QCheckBox* email;
        QCheckBox* center;
        QCheckBox* monitor;
        QCheckBox* alarmOut;
        CTableView* alarmTable;
        CPushButton* save;
    };
    void TakeWidgets(const tagWidgets& widgets)
    {
        enable = widgets.enable;
        scheduleLabel = widgets.scheduleLabel;
        schedule = widgets.schedule;
        actionsLabel = widgets.actionsLabel;
        audio = widgets.audio;
        email = widgets.email;
        center = widgets.center;
        monitor = widgets.monitor;
        alarmOut = widgets.alarmOut;
        alarmTable = widgets.alarmTable;
        save = widgets.save;
    }

    const qDizid::CameraConfig::tagDetectionTraits& Traits() const
    {
        return qDizid::CameraConfig::Traits(kind);
    }
    qDizid::CameraConfig::tagDetectionView View() const
    {
        return qDizid::CameraConfig::ViewOf(kind, block->WorkingBytes());
    }
};
