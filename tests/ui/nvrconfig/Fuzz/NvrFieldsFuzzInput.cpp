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
    return MadeFuzzState<tagNvrFields>();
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
    HeldFuzzState<tagNvrFields>().reset();
}

std::vector<std::string> NvrFieldsFuzzSeeds()
{
    std::vector<std::string> seeds = FieldFuzzSeeds();
    // Inputs that broke a rule once: the device name typed with a control character before a
    // blank (stored with the blank), and read with a blank after it (stored untouched without);
    // a gateway and an address pasted longer than the field's length (cut to a valid address).
    seeds.push_back(std::string("\x31\x07\x05\x04 2 ", 8));
    seeds.push_back(std::string("\x00\x00\x00\x20\x00\x09\x00\x20", 8));
    seeds.push_back(FieldFuzzBytes(0x0a, 0x03, " 192.168.192.168.1.11*1"));
    seeds.push_back(FieldFuzzBytes(0x0a, 0x10, "101.255.255.101.255"));
    // The network record read with an automatic-addressing code the box shows as off (55),
    // rewritten as 0 while the box was left alone.
    seeds.push_back(std::string("\x03\x31\x04\x20\x21\x32\x44\x46\xcb\x00\x00\x00\x00\x00\x00\x00\x00\x00"
                                "\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00"
                                "\x00\xff\xff\xff\xff\xff\xff\xff\xff\xff\xff\xff\xff\xff\xff\xff\xff\xff"
                                "\xff\xff\xff\xff\xff\xff\xff\xff\xff\xff\xff\xff\xff\x00\x00\x00\x00\x00"
                                "\xcb\xcb\xcb\x44\x46\x4b\x61\x69\x2d\x53\x42\x27\x37\x30\x30\x30\x30\xff"
                                "\xff\xff\xff\xcb\x44\x46\x4b\x61\x69\x2d\x53\x42\x27\xff\xff\xff\xff\xff"
                                "\xff\xff\x61\x39\x31\x20",
                                114));
    return seeds;
}
} // namespace DizidTest
