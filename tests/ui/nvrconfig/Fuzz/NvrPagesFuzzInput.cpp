#include "NvrPagesFuzzInput.h"

#include "NvrFixture.h"
#include "support/FuzzApplication.h"
#include "support/TestDatabase.h"
#include "ui/configkit/KitFixture.h"
#include "ui/models/ModelManager.h"

#include "module/Public/Singleton.h"

#include "ui/nvrconfig/NvrConfigForms.h"

#include <QListWidget>

#include <cstdlib>

namespace DizidTest
{
void RunNvrPagesFuzzInput(const std::uint8_t* data, std::size_t size)
{
    PrepareFuzzApplication("dizid_nvrpages_fuzz");
    if (size == 0)
        return;
    const CModalCloser closer;     // nothing may wait for an answer
    const CTestDatabase templates; // the schedule editor's template store
    CFakeConfigSdk fake;
    fake.AnswerUnseeded(std::vector<std::uint8_t>(data, data + size));
    NvrTest::tagRebootLog device;
    CNVRConfig dialog(nullptr, KitTest::Bind(fake), device.Actions(), NvrTest::FileCalls(device));
    // The dialog reaches the model registry; its models go before the managers they observe, as at
    // the application's shut-down (registered once they exist, so it runs before they go).
    static const bool s_bClearAtExit = []
    {
        Dizid::CSingleton<CModelManager>::Instance(); // made now, so the clearing below runs first
        return std::atexit([] { Dizid::CSingleton<CModelManager>::Instance()->Clear(); }) == 0;
    }();
    (void)s_bClearAtExit;
    dialog.m_iUserID = NvrTest::s_nUser;
    dialog.SetIdentity({"nvr", "admin"});
    if (!dialog.ShowDeviceInfo())
        return;
    // Never shown: laying out and painting the pages' widgets took most of each input's time,
    // and that is Qt's work on the texts, not the pages' on the records.
    for (int page = CNVRConfig::Status; page < CNVRConfig::PageCount; ++page)
    {
        dialog.Form()->m_pListWidget->setCurrentRow(page);
        QCoreApplication::processEvents();
    }
    dialog.reject();
}

std::vector<std::string> NvrPagesFuzzSeeds()
{
    return {
        std::string(4, '\0'),
        std::string(4, '\x01'),
        std::string("\xff\xff\xff\xff\x40\x00\x00\x00", 8),
        std::string("<b>\x01\x1b</b>\xff\x7f", 10),
    };
}
} // namespace DizidTest
