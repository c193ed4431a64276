#include "ui/encoderconfig/EncoderDeviceCalls.h"
#include "ui/widgets/dialogs/busy/HandOver.h"

#include "module/InfoMgr/CapabilitySet/CapabilityApp/CapabilityApp.h"
#include "module/InfoMgr/ConfigService/DeviceCfgBusiness.h"
#include "module/InfoMgr/DeviceMgr/Device/DeviceMgr.h"
#include "module/InfoMgr/LocalLogMgr/LocalLogMgr/LocalLogMgr.h"
#include "module/InfoMgr/SystemCfgMgr/SystemCfg/SystemCfgMgr.h"
#include "module/InfoMgr/UserMgr/User/UserMgr.h"
#include "module/Public/ClientCodes.h"
#include "module/Public/Singleton.h"
#include "platform/Dudizavu/Dudizavu.h"
#include "platform/Dudizavu/DudizavuConfigFile.h"
#include "platform/Dudizavu/DudizavuUpgrade.h"
#include "ui/BusinessRelated/CurrentUser.h"
#include "ui/widgets/base/Helper.h"

#include <QFileDialog>
#include <QThreadPool>

#include <cstring>

namespace
{
// A record read by a call of its own, as the record calls report it.
bool Whole(DEZ_BOOL read, unsigned int size, unsigned int* returned)
{
    if (read != 0 && returned != nullptr)
        *returned = size;
    return read != 0;
}

// The client's permission to configure a device remotely.
constexpr int s_nRemoteConfigurationRight = 100;

std::optional<Dizid::tagDeviceData> ListedDevice(int user)
{
    const Dizid::CHandle<Dizid::CDevice> device =
        Dizid::CSingleton<Dizid::CDeviceMgr>::Instance()->FindDeviceByUserID(user);
    if (device.Empty())
        return std::nullopt;
    return device->GetData();
}
} // namespace

tagEncoderDeviceCalls tagEncoderDeviceCalls::Device()
{
    tagEncoderDeviceCalls calls;
    calls.records = tagConfigSdk::Device();
    calls.login = [](int openedWith) { return CDeviceLogin::OfEncoder(openedWith); };
    calls.records.get = [get = calls.records.get](int user, unsigned int command, int channel, void* buffer,
                                                  unsigned int size, unsigned int* returned)
    {
        if (command == s_nScaleRecord && size >= sizeof(DEZ_SCALECFG))
            return Whole(DEZ_GetScaleCFG_V30(user, static_cast<DEZ_SCALECFG*>(buffer)), sizeof(DEZ_SCALECFG),
                         returned);
        if (command == s_nIpcProtocolList && size >= sizeof(tagDEZ_IPC_PROTO_LIST))
            return Whole(DEZ_GetIPCProtoList(user, static_cast<tagDEZ_IPC_PROTO_LIST*>(buffer)),
                         sizeof(tagDEZ_IPC_PROTO_LIST), returned);
        if (command == s_nRtspRecord && size >= sizeof(DEZ_RTSPCFG))
            return Whole(DEZ_GetRtspConfig(user, 0, static_cast<DEZ_RTSPCFG*>(buffer), sizeof(DEZ_RTSPCFG)),
                         sizeof(DEZ_RTSPCFG), returned);
        if (command == s_nNatStateRecord && size >= sizeof(DEZ_UPNP_NAT_STATE))
            return Whole(DEZ_GetUpnpNatState(user, static_cast<DEZ_UPNP_NAT_STATE*>(buffer)),
                         sizeof(DEZ_UPNP_NAT_STATE), returned);
        if (command == s_nWorkStateRecord && size >= sizeof(DEZ_WORKSTATE_V30))
            return Whole(DEZ_GetDVRWorkState_V30(user, static_cast<DEZ_WORKSTATE_V30*>(buffer)),
                         sizeof(DEZ_WORKSTATE_V30), returned);
        if (command == s_nAtmFrameRecord && size >= sizeof(tagDEZ_ATM_FRAMEFORMAT_V30))
            return Whole(
                DEZ_GetAtmFrameFormat_V30(user, channel, static_cast<tagDEZ_ATM_FRAMEFORMAT_V30*>(buffer)),
                sizeof(tagDEZ_ATM_FRAMEFORMAT_V30), returned);
        if (command == s_nAtmProtocolRecord && size >= sizeof(tagDEZ_ATM_PROTOCOL))
            return Whole(DEZ_GetAtmProtocol(user, static_cast<tagDEZ_ATM_PROTOCOL*>(buffer)),
                         sizeof(tagDEZ_ATM_PROTOCOL), returned);
        return get(user, command, channel, buffer, size, returned);
    };
    calls.records.set = [set = calls.records.set](int user, unsigned int command, int channel,
                                                  const void* buffer, unsigned int size)
    {
        if (command == s_nScaleRecord)
            return size == sizeof(DEZ_SCALECFG) &&
                   DEZ_SetScaleCFG_V30(user, static_cast<const DEZ_SCALECFG*>(buffer)) != 0;
        if (command == s_nRtspRecord)
            return size == sizeof(DEZ_RTSPCFG) &&
                   DEZ_SetRtspConfig(user, 0, static_cast<const DEZ_RTSPCFG*>(buffer), sizeof(DEZ_RTSPCFG)) !=
                       0;
        if (command == s_nAtmFrameRecord)
            return size == sizeof(tagDEZ_ATM_FRAMEFORMAT_V30) &&
                   DEZ_SetAtmFrameFormat_V30(user, channel,
                                             static_cast<const tagDEZ_ATM_FRAMEFORMAT_V30*>(buffer)) != 0;
        return set(user, command, channel, buffer, size);
    };
    calls.basicCapability = [](Dizid::BasicCapability& record, unsigned int& error, int user)
    { return Dizid::CCapabilityApp::GetBasicCapability(record, error, user); };
    calls.alarmAbility = [](Dizid::AlarmAbility& record, unsigned int& error, int user)
    { return Dizid::CCapabilityApp::GetAlarmAbility(record, error, user, {1}); };
    calls.channelAbility = [](Dizid::DynChannelAbility& record, unsigned int& error, int user, int channel)
    { return Dizid::CCapabilityApp::GetDynChannelAbility(record, error, user, channel); };
    calls.raidAbility = [](Dizid::RAID& record, unsigned int& error, int user)
    { return Dizid::CCapabilityApp::GetDeviceRAIDParam(record, error, user); };
    calls.startFlowTest =
        [](int user, const tagDEZ_FLOW_TEST_PARAM* param, DEZ_FLOW_TEST_CALLBACK callback, void* target)
    { return DEZ_StartNetworkFlowTest(user, param, callback, target); };
    calls.stopFlowTest = [](int handle) { DEZ_StopNetworkFlowTest(handle); };
    calls.loginName = [](int user) -> std::optional<std::string>
    {
        const std::optional<Dizid::tagDeviceData> data = ListedDevice(user);
        if (!data)
            return std::nullopt;
        return std::string(data->UserName, strnlen(data->UserName, sizeof(data->UserName)));
    };
    calls.loginAddress = [](int user) -> std::optional<std::string>
    {
        const std::optional<Dizid::tagDeviceData> data = ListedDevice(user);
        if (!data)
            return std::nullopt;
        return std::string(data->Address, strnlen(data->Address, sizeof(data->Address)));
    };
    calls.deviceName = [](int user)
    {
        const std::optional<Dizid::tagDeviceData> data = ListedDevice(user);
        return data ? qDizid::ConvertToUnicode(
                          std::string(data->Name, strnlen(data->Name, sizeof(data->Name))).c_str(), false)
                    : QString();
    };
    calls.renameAlarmIn = [](int user, int number, const QString& name)
    {
        const Dizid::CHandle<Dizid::CDevice> device =
            Dizid::CSingleton<Dizid::CDeviceMgr>::Instance()->FindDeviceByUserID(user);
        if (!device.Empty() && number >= 0)
            device->SetAlarmInName(qDizid::ConvertFromUnicodeQString(name, false),
                                   static_cast<uint32_t>(number));
    };
    calls.mayConfigure = [](int user)
    {
        const std::optional<Dizid::tagDeviceData> data = ListedDevice(user);
        return data && Dizid::CSingleton<Dizid::CUserMgr>::Instance()->VerifyCurUserPermis(
                           s_nRemoteConfigurationRight, data->LSH);
    };
    calls.operationLog = [](int user, int type, const QString& text)
    {
        const std::optional<Dizid::tagDeviceData> data = ListedDevice(user);
        if (!data)
            return;
        Dizid::CSingleton<Dizid::CLocalLogMgr>::Instance()->AddOperationLog(
            data->LSH, Dizid::INVALID_LSH, Dizid::INVALID_LSH, time(nullptr),
            Dizid::tagOperationLog::LogTypes(type), qDizid::ConvertFromUnicodeQString(text, false),
            qDizid::CurrentUserLSH(), false, Dizid::INVALID_LSH, false, Dizid::INVALID_LSH);
    };
    calls.reboot = [](int user) { return Dizid::CDeviceCfgBusiness().RebootDevice(user) > 0; };
    calls.reset = [](int user) { return Dizid::CDeviceCfgBusiness().ResetDevice(user) > 0; };
    calls.upgrade = [](int user, const std::string& path) { return DEZ_Upgrade(user, path.c_str()); };
    calls.upgradeState = [](int handle) { return DEZ_GetUpgradeState(handle); };
    calls.upgradeProgress = [](int handle) { return DEZ_GetUpgradeProgress(handle); };
    calls.closeUpgrade = [](int handle) { DEZ_CloseUpgradeHandle(handle); };
    calls.formatDisk = [](int user, int disk) { return DEZ_FormatDisk(user, disk); };
    calls.formatProgress = [](int handle, int* disk, int* percent, int* state)
    { return DEZ_GetFormatProgress(handle, disk, percent, state) != 0; };
    calls.closeFormat = [](int handle) { DEZ_CloseFormatHandle(handle); };
    calls.remoteControl = [](int user, unsigned int command, const void* input, unsigned int size)
    { return DEZ_RemoteControl(user, command, input, size) != 0; };
    calls.exportConfigFile = [](int user, const std::string& path)
    { return DEZ_GetConfigFile(user, path.c_str()) != 0; };
    calls.importConfigFile = [](int user, const std::string& path)
    { return DEZ_SetConfigFile(user, path.c_str()) != 0; };
    calls.mayTransferConfig = []
    {
        return Dizid::CSingleton<Dizid::CUserMgr>::Instance()->VerifyCurUserPermis(
            Dizid::Right::ConfigFileTransfer, Dizid::CUser::s_uNoneParam);
    };
    calls.configFileFolder = []
    {
        const auto* settings = Dizid::CSingleton<Dizid::CSystemCfgMgr>::Instance()->GetSystemCfg();
        return settings ? qDizid::ConvertToUnicode(settings->GetData().DeviceConfigFile, false) : QString();
    };
    calls.chooseFile =
        [](QWidget* parent, bool save, const QString& title, const QString& folder, const QString& filter)
    {
        return save ? QFileDialog::getSaveFileName(parent, title, folder, filter)
                    : QFileDialog::getOpenFileName(parent, title, folder, filter);
    };
    return calls;
}

void EndInBackground(const std::function<void(int handle)>& end, int handle)
{
    if (end && handle >= 0)
        CHandOver::Start(*QThreadPool::globalInstance(), [end, handle] { end(handle); });
}
