#include "ui/encoderconfig/network/CertUploadCalls.h"

#include "platform/Dudizavu/DudizavuUpload.h"

tagCertUploadCalls tagCertUploadCalls::Device()
{
    tagCertUploadCalls calls;
    calls.start = [](int login, int certKind, const std::string& path)
    {
        tagDEZ_CERT_UPLOAD_PARAM param{};
        param.certUploadSize = sizeof param;
        param.certKind = static_cast<uint16_t>(certKind);
        return DEZ_UploadFile(login, DEZ_UPLOAD_CERTIFICATE, &param, sizeof param, path.c_str());
    };
    calls.state = [](int handle, unsigned int* progress) { return DEZ_GetUploadState(handle, progress); };
    calls.close = [](int handle) { return DEZ_UploadClose(handle) != DEZ_FALSE; };
    return calls;
}
