#include "CameraFieldsFuzzInput.h"

#include "CameraFuzzDevice.h"

#include "support/FakeConfigSdk.h"
#include "support/FieldFuzz.h"
#include "support/FuzzApplication.h"
#include "support/TestDatabase.h"
#include "ui/cameraconfig/StreamConfig.h"
#include "ui/cameraconfig/StreamConfigForm.h"
#include "ui/configkit/KitFixture.h"
#include "ui/models/ModelManager.h"

#include "module/Public/Singleton.h"

#include <QToolButton>

#include <cstdlib>
#include <memory>

namespace DizidTest
{
namespace
{
// An analog camera of a hybrid recorder; records and abilities it was not given read as these
// bytes.
const std::vector<std::uint8_t> s_camera = {0x01, 0xc2, 0x00, 0x00};

// The page on the camera with every page it offers built, made at the first input and kept:
// making it (and the schedule editor with it) is what took the time of each input before.
struct tagCameraFields
{
    CModalCloser closer;     // nothing may wait for an answer
    CTestDatabase templates; // the schedule editor's template store
    CFakeConfigSdk fake;
    std::unique_ptr<CStreamConfig> page;
    std::unique_ptr<CFieldFuzz> fuzz;

    tagCameraFields()
    {
        fake.AnswerUnseeded(s_camera);
        page = std::make_unique<CStreamConfig>(nullptr, CameraFuzzEnv(s_camera), KitTest::Bind(fake), 0);
        page->SetPictureDevice(CameraFuzzPicture(s_camera));
        page->ShowInTab();
        page->SelectCamera(s_nFuzzCamera);
        QCoreApplication::processEvents();
        if (page->CurrentCamera() != s_nFuzzCamera)
            return;
        auto& form = page->Form();
        for (QToolButton* button :
             {form.btnPicture, form.btnQuality, form.btnShedule, form.btnOSD, form.btnMotion, form.btnCover,
              form.btnVideoLoss, form.btnPTZ, form.btnConnection, form.btnPrivacy, form.btnHostDevice})
        {
            if (button == nullptr || !button->isVisibleTo(page.get()) || !button->isEnabled())
                continue;
            button->click();
            QCoreApplication::processEvents();
        }
        fuzz = std::make_unique<CFieldFuzz>(page.get());
    }
};

tagCameraFields& Fields()
{
    // The page reaches the model registry; its models go before the managers they observe, as at
    // the application's shut-down (registered once they exist, so it runs before they go).
    static const bool s_bClearAtExit = []
    {
        Dizid::CSingleton<CModelManager>::Instance();
        return std::atexit([] { Dizid::CSingleton<CModelManager>::Instance()->Clear(); }) == 0;
    }();
    (void)s_bClearAtExit;
    return MadeFuzzState<tagCameraFields>();
}
} // namespace

std::string RunCameraFieldsFuzzInput(const std::uint8_t* data, std::size_t size)
{
    PrepareFuzzApplication("dizid_camerafields_fuzz");
    tagCameraFields& fields = Fields();
    return fields.fuzz != nullptr ? fields.fuzz->Run(data, size) : "the camera did not load";
}

void DropCameraFieldsFuzz()
{
    HeldFuzzState<tagCameraFields>().reset();
}

std::vector<std::string> CameraFieldsFuzzSeeds()
{
    return FieldFuzzSeeds();
}
} // namespace DizidTest
