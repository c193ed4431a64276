// File uploads: the certificate arrives whole with its request and is kept in the device's state
// folder by kind; taking it in is a certificate operation, which ends as the control port set.
#include "DeviceConnection.h"

#include "DeviceRequests.h"

#include "platform/Dudizavu/Dudizavu.h"
#include "platform/Dudizavu/DudizavuUpload.h"

#include <cstring>

namespace DevSim
{
namespace
{
constexpr size_t kMaxUploadInput = 4096;
} // namespace

int CDeviceConnection::OnUploadFile(DevWire::CReader& request, DevWire::CWriter& answer)
{
    uint32_t kind = 0;
    const uint8_t* input = nullptr;
    size_t inputSize = 0;
    const uint8_t* file = nullptr;
    size_t fileSize = 0;
    if (!request.U32(kind) || !request.Blob(input, inputSize, kMaxUploadInput) ||
        !request.Blob(file, fileSize, DEZ_UPLOAD_MAX_FILE) || !request.AtEnd())
    {
        return DEZ_ERR_BAD_DATA;
    }
    if (kind != DEZ_UPLOAD_CERTIFICATE)
    {
        return DEZ_ERR_UNSUPPORTED;
    }
    tagDEZ_CERT_UPLOAD_PARAM param{};
    if (inputSize != sizeof param || fileSize == 0)
    {
        return DEZ_ERR_PARAMETER;
    }
    std::memcpy(&param, input, sizeof param);
    if (param.certUploadSize != sizeof param || param.certKind > DEZ_CERT_PRIVATE_KEY)
    {
        return DEZ_ERR_PARAMETER;
    }
    if (const int refused = m_device.Gate().Refusal(CLongOperations::KindName(LongOperation::Certificate)))
    {
        return refused;
    }
    if (!m_account.Holds(kRemoteParameterSettings))
    {
        return DEZ_ERR_NO_PRIVILEGE;
    }
    if (!m_device.Store().Put(kUploadedCertificates, param.certKind,
                              std::vector<uint8_t>(file, file + fileSize)))
    {
        return DEZ_ERR_OPERATION;
    }
    answer.I32(m_device.Operations().Start(LongOperation::Certificate, param.certKind));
    return DEZ_ERR_NONE;
}
} // namespace DevSim
