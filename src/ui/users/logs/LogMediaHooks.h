// Opening the clip or the snapshot an operation-log row links to, from the search page and from
// the log file viewer.  The file player and the picture viewer belong to the playback and the
// device-tool subsystems: the program installs the two functions once those are linked.  While a
// function is empty the row's action says so in a notice instead of opening an empty window.
// UI thread only.
#pragma once

#include "module/InfoMgr/DataProcess/DataField.h"

#include <QString>

#include <functional>
#include <string>

class QModelIndex;
class QWidget;

struct CLogMediaHooks
{
    // The camera a clip was recorded from, for the player's own log rows; INVALID_LSH = none.
    struct tagCameraContext
    {
        unsigned deviceLSH = Dizid::INVALID_LSH;
        unsigned channelLSH = Dizid::INVALID_LSH;
        unsigned groupLSH = Dizid::INVALID_LSH;
        unsigned cameraLSH = Dizid::INVALID_LSH;
    };

    // Plays the clip (its stored path bytes) in the owner's one player window, made on first
    // use as the owner's child in stand-alone mode and shown.
    static std::function<void(QWidget* owner, const std::string& path, const tagCameraContext& camera)>
        PlayClip;
    // Shows the picture in the owner's one picture viewer, made on first use as its child.
    static std::function<void(QWidget* owner, const QString& path)> ShowSnapshot;
};

namespace qDizid
{
// The action of a row's action cell (roles 146 clip, 147 snapshot; the clip wins): opens the
// file when its catalogue row exists and the file is on disk, else shows missingSuffix after the
// path (empty without a row).  withCamera passes the cell's camera roles to the player.
void OpenLogRowMedia(QWidget* owner, const QModelIndex& cell, bool withCamera, const QString& missingSuffix);
} // namespace qDizid
