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
    std::vector<std::string> seeds = FieldFuzzSeeds();
    // Inputs that broke a rule once on the Network page: an address typed into the second card
    // of a record holding no two cards (shown, never stored); "::" as the multicast address
    // (stored as no IPv6 address, read back as the IPv4 text); a multicast address with a
    // character no byte stands for; the first card's address read with a blank after it and
    // stored untouched without.
    seeds.push_back(std::string("\x0a\x01\x04 ::1\xd1", 8));
    seeds.push_back(std::string("\x1a\x2f\xf2::", 5));
    seeds.push_back(std::string("\x3a\x2f\x2d\x31\x07::%4 6\x0f\x00\x00", 14) + std::string(22, '\x0f') +
                    "\x98");
    seeds.push_back(std::string("\x02\x06\x05\x37\x30\x02\x04\x05\xc4\x02\x09\xc4\x20\x31\x02\x32\x20\x20\x31"
                                "\x09\xc4\x32\x20\x34\x30\x94\x30\x30\x30\x30\x30\x20\x31\x4d",
                                34));
    return seeds;
}
} // namespace DizidTest
