#include "EncoderFieldsFuzzInput.h"

#include "EncoderFixture.h"
#include "support/FieldFuzz.h"
#include "support/FuzzApplication.h"
#include "support/TestDatabase.h"

#include <QListWidget>

#include <memory>

namespace DizidTest
{
namespace
{
// The dialog on a hybrid recorder with every page it offers built, made at the first input and
// kept: making it is what took the time of each input before.  Records it was not given read as
// zeros, so every page has records to edit.
struct tagEncoderFields
{
    CModalCloser closer;     // nothing may wait for an answer
    CTestDatabase templates; // the schedule editor's template store
    EncoderTest::tagDeviceStandIns device;
    std::unique_ptr<CDeviceConfig> dialog;
    std::unique_ptr<CFieldFuzz> fuzz;

    tagEncoderFields()
    {
        device.records.AnswerUnseeded({0});
        device.records.Seed(DEZ_GET_DEVICECFG_V40, 0, EncoderTest::DeviceRecord(194));
        dialog = std::make_unique<CDeviceConfig>(5, nullptr, device.Bind());
        if (!dialog->ShowDeviceInfo())
            return;
        auto* list = dialog->findChild<QListWidget*>(QStringLiteral("m_pListWidget"));
        for (int row = 0; list != nullptr && row < list->count(); ++row)
        {
            if (list->item(row)->isHidden())
                continue;
            list->setCurrentRow(row);
            QCoreApplication::processEvents();
        }
        fuzz = std::make_unique<CFieldFuzz>(dialog.get());
    }
};

} // namespace

std::string RunEncoderFieldsFuzzInput(const std::uint8_t* data, std::size_t size)
{
    PrepareFuzzApplication("dizid_encoderfields_fuzz");
    tagEncoderFields& fields = MadeFuzzState<tagEncoderFields>();
    return fields.fuzz != nullptr ? fields.fuzz->Run(data, size) : "the dialog did not open";
}

void DropEncoderFieldsFuzz()
{
    HeldFuzzState<tagEncoderFields>().reset();
}

std::vector<std::string> EncoderFieldsFuzzSeeds()
{
    return FieldFuzzSeeds();
}
} // namespace DizidTest
