// The device calls of the encoder configuration dialog besides its records: the capability
// documents, the network flow tests and whether the device manager knows the log-in.  The
// device's own calls by default; tests bind stand-ins.
#pragma once

#include "ui/configkit/DeviceRecords.h"

#include "module/InfoMgr/CapabilitySet/Documents/AlarmAbility.h"
#include "module/InfoMgr/CapabilitySet/Documents/BasicCapability.h"
#include "module/InfoMgr/CapabilitySet/Documents/DynChannelAbility.h"
#include "module/InfoMgr/CapabilitySet/Documents/RAID.h"
#include "platform/Dudizavu/Dudizavu.h"

#include <QString>

class QWidget;

#include <functional>
#include <optional>
#include <string>

struct tagEncoderDeviceCalls
{
    // The output scaling record has a call of its own; among the records its key carries this
    // command, which no device command uses.
    static constexpr unsigned int s_nScaleRecord = 0xFFFF0001u;
    // Likewise the list of IP-camera protocols the device accepts.
    static constexpr unsigned int s_nIpcProtocolList = 0xFFFF0002u;
    // Likewise the RTSP settings and the UPnP port-mapping state.
    static constexpr unsigned int s_nRtspRecord = 0xFFFF0003u;
    static constexpr unsigned int s_nNatStateRecord = 0xFFFF0004u;
    // Likewise the device's work state.
    static constexpr unsigned int s_nWorkStateRecord = 0xFFFF0005u;
    // Likewise the ATM frame format (channel 0) and the ATM protocols the device knows.
    static constexpr unsigned int s_nAtmFrameRecord = 0xFFFF0006u;
    static constexpr unsigned int s_nAtmProtocolRecord = 0xFFFF0007u;

    tagConfigSdk records;
    // The device's log-in as it changes while the dialog is open, from the id it opened with.
    std::function<CDeviceLogin(int openedWith)> login;
    std::function<bool(Dizid::BasicCapability& record, unsigned int& error, int user)> basicCapability;
    std::function<bool(Dizid::AlarmAbility& record, unsigned int& error, int user)> alarmAbility;
    std::function<bool(Dizid::DynChannelAbility& record, unsigned int& error, int user, int channel)>
        channelAbility;
    std::function<bool(Dizid::RAID& record, unsigned int& error, int user)> raidAbility;
    // A flow test's handle, or -1 when it did not start.
    std::function<int(int user, const tagDEZ_FLOW_TEST_PARAM* param, DEZ_FLOW_TEST_CALLBACK callback,
                      void* target)>
        startFlowTest;
    // Returns once no callback of the test runs any more.
    std::function<void(int handle)> stopFlowTest;
    // The user name the device manager's device logged in with; nothing when no device holds
    // this log-in.
    std::function<std::optional<std::string>(int user)> loginName;
    // The device list's name of the device; empty when no device holds this log-in.
    std::function<QString(int user)> deviceName;
    // Whether the client's user may configure this device (its remote-configuration right).
    std::function<bool(int user)> mayConfigure;
    // A row of the local operation log about the device.
    std::function<void(int user, int type, const QString& text)> operationLog;
    // Restarts the device; false with the SDK's error set.
    std::function<bool(int user)> reboot;
    // Restores the device's factory settings; false with the SDK's error set.
    std::function<bool(int user)> reset;
    // The firmware upgrade: a handle, or -1 with the SDK's error set; its state and progress
    // (DEZ_UPGRADE_...); its end.
    std::function<int(int user, const std::string& path)> upgrade;
    std::function<int(int handle)> upgradeState;
    std::function<int(int handle)> upgradeProgress;
    std::function<void(int handle)> closeUpgrade;
    // The device's configuration file written as the local file at path, or the local file sent
    // to the device; false with the SDK's error set.
    std::function<bool(int user, const std::string& path)> exportConfigFile;
    std::function<bool(int user, const std::string& path)> importConfigFile;
    // Whether the client's user may import and export configuration files.
    std::function<bool()> mayTransferConfig;
    // The client's folder for configuration files.
    std::function<QString()> configFileFolder;
    // A file dialog over parent: an existing file (save false) or a name to save under; empty
    // when the user chose none.
    std::function<QString(QWidget* parent, bool save, const QString& title, const QString& folder,
                          const QString& filter)>
        chooseFile;
    // The address the device manager's device was added with; nothing when no device holds this
    // log-in.
    std::function<std::optional<std::string>(int user)> loginAddress;

    // Renames the device list's alarm input of this number (the client's own list only).
    std::function<void(int user, int number, const QString& name)> renameAlarmIn;

    // Disk formatting: a handle, or -1 with the SDK's error set; a progress query (false when the
    // device did not answer); the handle's end.
    std::function<int(int user, int disk)> formatDisk;
    std::function<bool(int handle, int* disk, int* percent, int* state)> formatProgress;
    std::function<void(int handle)> closeFormat;

    // A device action with an input record (DEZ_RemoteControl); false with the SDK's error set.
    std::function<bool(int user, unsigned int command, const void* input, unsigned int size)> remoteControl;

    // How long a search's busy dialog waits for the device's first answer before it gives up.
    int searchAnswerMs = 60000;

    static tagEncoderDeviceCalls Device();
};

// Ends a device operation (an upgrade, a format) off the UI thread: the device may take its time
// to answer, and nothing waits for it.
void EndInBackground(const std::function<void(int handle)>& end, int handle);
