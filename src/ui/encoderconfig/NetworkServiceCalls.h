// The device calls the Network page's service dialogs make besides the page's records: the
// device's Wi-Fi and WPS capability, the WPS actions, the certificate uploads and the mail test.
// The device's own calls by default; tests bind stand-ins.
#pragma once

#include "ui/encoderconfig/network/CertUploadCalls.h"
#include "ui/encoderconfig/network/MailTestCalls.h"
#include "ui/encoderconfig/network/WpsCalls.h"

#include "module/InfoMgr/CapabilitySet/Documents/NetworkSetting.h"

#include <functional>

struct tagNetworkServiceCalls
{
    std::function<bool(Dizid::NetworkSetting& record, unsigned int& error, int user)> networkSetting;
    tagWpsCalls wps;
    tagCertUploadCalls uploads;
    tagMailTestCalls mailTest;

    static tagNetworkServiceCalls Device();
};
