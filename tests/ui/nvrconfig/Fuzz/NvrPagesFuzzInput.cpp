#include "NvrPagesFuzzInput.h"

#include "NvrFixture.h"
#include "support/TestDatabase.h"
#include "ui/configkit/KitFixture.h"
#include "ui/models/ModelManager.h"

#include "module/Public/Singleton.h"

#include "ui_NVRWndConfig.h"

#include <QApplication>
#include <QDialog>
#include <QListWidget>
#include <QTimer>

#include <cstdlib>

namespace DizidTest
{
namespace
{
// The application: the fuzz target's own (a test program has one already).
void Prepare()
{
    if (QCoreApplication::instance() != nullptr)
        return;
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static int argc = 1;
    static char name[] = "dizid_nvrpages_fuzz";
    static char* argv[] = {name, nullptr};
    new QApplication(argc, argv);
}
} // namespace

void RunNvrPagesFuzzInput(const std::uint8_t* data, std::size_t size)
{
    Prepare();
    if (size == 0)
        return;
    // Any modal box a page raises is closed at once: nothing may wait for an answer.
    QTimer watch;
    QObject::connect(&watch, &QTimer::timeout,
                     []
                     {
                         if (auto* modal = qobject_cast<QDialog*>(QApplication::activeModalWidget()))
                             modal->reject();
                     });
    watch.start(0);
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
    dialog.show();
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
