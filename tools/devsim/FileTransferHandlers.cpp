// Files a device takes or hands out whole: firmware for an upgrade, judged as it arrives (a
// damaged file fails the upgrade half way, one of another language ends it in the language
// state, a sound one runs as the control port set and takes effect at the next restart), and
// the configuration file (ConfigFile.h).
#include "DeviceConnection.h"

#include "ConfigFile.h"

#include "platform/DevWire/DeviceFiles.h"
#include "platform/Dudizavu/Dudizavu.h"
#include "platform/Dudizavu/DudizavuConfigFile.h"
#include "platform/Dudizavu/DudizavuUpgrade.h"

namespace DevSim
{
namespace
{
// Every simulated device runs English firmware.
constexpr uint32_t kDeviceLanguage = DevWire::kFirmwareLanguageEnglish;
} // namespace

int CDeviceConnection::OnFirmwareUpgrade(DevWire::CReader& request, DevWire::CWriter& answer)
{
    uint32_t target = 0;
    const uint8_t* file = nullptr;
    size_t size = 0;
    if (!request.U32(target) || !request.Blob(file, size, DEZ_UPGRADE_MAX_FILE) || !request.AtEnd())
    {
        return DEZ_ERR_BAD_DATA;
    }
    if (target != DevWire::kUpgradeDevice)
    {
        return DEZ_ERR_PARAMETER;
    }
    if (const int refused = m_device.Gate().Refusal(CLongOperations::KindName(LongOperation::Upgrade)))
    {
        return refused;
    }
    if (!m_account.Holds(kRemoteAdvancedManagement))
    {
        return DEZ_ERR_NO_PRIVILEGE;
    }
    CLongOperations& operations = m_device.Operations();
    DevWire::tagFirmwareFile firmware;
    int32_t operation = 0;
    if (!DevWire::ReadFirmwareFile(file, size, firmware))
    {
        operation = operations.StartEnding(LongOperation::Upgrade, target, OperationEnd::Failed);
    }
    else if (firmware.language != kDeviceLanguage)
    {
        // The device's state 3, which clients read as a language mismatch.
        operation = operations.StartEnding(LongOperation::Upgrade, target, OperationEnd::Odd);
    }
    else
    {
        operation = operations.Start(LongOperation::Upgrade, target);
        if (const auto doneAt = operations.DoneAt(operation))
        {
            m_device.SetPendingFirmware(firmware.version, *doneAt);
        }
    }
    NoteInLog(kLogRemoteUpgrade, 0, "Firmware upgrade started");
    answer.I32(operation);
    return DEZ_ERR_NONE;
}

int CDeviceConnection::OnConfigFileGet(DevWire::CReader& request, DevWire::CWriter& answer)
{
    if (!request.AtEnd())
    {
        return DEZ_ERR_BAD_DATA;
    }
    if (const int refused = m_device.Gate().Refusal("cfgexport"))
    {
        return refused;
    }
    const std::vector<uint8_t> file = ExportConfigFile(m_device);
    answer.Blob(file.data(), file.size());
    return DEZ_ERR_NONE;
}

int CDeviceConnection::OnConfigFileSet(DevWire::CReader& request, DevWire::CWriter&)
{
    const uint8_t* file = nullptr;
    size_t size = 0;
    if (!request.Blob(file, size, DEZ_CONFIG_FILE_MAX) || !request.AtEnd())
    {
        return DEZ_ERR_BAD_DATA;
    }
    if (const int refused = m_device.Gate().Refusal("cfgimport"))
    {
        return refused;
    }
    if (!m_account.Holds(kRemoteParameterSettings))
    {
        return DEZ_ERR_NO_PRIVILEGE;
    }
    if (const int failed = ImportConfigFile(m_device, file, size))
    {
        return failed;
    }
    NoteInLog(kLogSetParameters, 0, "Configuration file imported");
    m_restartAfterAnswer = RestartsAfterImport(m_device.Profile().typeCode);
    return DEZ_ERR_NONE;
}
} // namespace DevSim
