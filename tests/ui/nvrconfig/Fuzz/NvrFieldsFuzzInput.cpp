#include "NvrFieldsFuzzInput.h"

#include "NvrFixture.h"
#include "support/FieldFuzz.h"
#include "support/FuzzApplication.h"
#include "support/TestDatabase.h"
#include "ui/configkit/KitFixture.h"
#include "ui/models/ModelManager.h"

#include "module/Public/Singleton.h"

#include "ui/nvrconfig/NvrConfigForms.h"

#include <QListWidget>

#include <cstdlib>
#include <memory>

namespace DizidTest
{
namespace
{
// The dialog on an NVR with every page built, made at the first input and kept: making it is
// what took the time of each input before.
struct tagNvrFields
{
    CModalCloser closer;     // nothing may wait for an answer
    CTestDatabase templates; // the schedule editor's template store
    CFakeConfigSdk fake;
    NvrTest::tagRebootLog device;
    std::unique_ptr<CNVRConfig> dialog;
    std::unique_ptr<CFieldFuzz> fuzz;

    tagNvrFields()
    {
        NvrTest::SeedNvr(fake, 202);
        dialog = std::make_unique<CNVRConfig>(nullptr, KitTest::Bind(fake), device.Actions(),
                                              NvrTest::FileCalls(device));
        dialog->m_iUserID = NvrTest::s_nUser;
        dialog->SetIdentity({"nvr202", "admin"});
        if (!dialog->ShowDeviceInfo())
            return;
        for (int page = CNVRConfig::Status; page < CNVRConfig::PageCount; ++page)
        {
            dialog->Form()->m_pListWidget->setCurrentRow(page);
            QCoreApplication::processEvents();
        }
        fuzz = std::make_unique<CFieldFuzz>(dialog.get());
    }
};

// Kept from input to input until dropped; never destroyed at exit, where the kit's list of
// tables may already be gone.
std::unique_ptr<tagNvrFields>& Held()
{
    static auto* s_pFields = new std::unique_ptr<tagNvrFields>();
    return *s_pFields;
}

tagNvrFields& Fields()
{
    // The dialog reaches the model registry; its models go before the managers they observe, as
    // at the application's shut-down (registered once they exist, so it runs before they go).
    static const bool s_bClearAtExit = []
    {
        Dizid::CSingleton<CModelManager>::Instance();
        return std::atexit([] { Dizid::CSingleton<CModelManager>::Instance()->Clear(); }) == 0;
    }();
    (void)s_bClearAtExit;
    if (!Held())
        Held() = std::make_unique<tagNvrFields>();
    return *Held();
}
} // namespace

std::string RunNvrFieldsFuzzInput(const std::uint8_t* data, std::size_t size)
{
    PrepareFuzzApplication("dizid_nvrfields_fuzz");
    tagNvrFields& fields = Fields();
    return fields.fuzz != nullptr ? fields.fuzz->Run(data, size) : "the dialog did not open";
}

void DropNvrFieldsFuzz()
{
    Held().reset();
}

std::vector<std::string> NvrFieldsFuzzSeeds()
{
    return FieldFuzzSeeds();
}
} // namespace DizidTest
