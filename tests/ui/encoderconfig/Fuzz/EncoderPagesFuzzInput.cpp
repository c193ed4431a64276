#include "EncoderPagesFuzzInput.h"

#include "EncoderFixture.h"
#include "support/FuzzApplication.h"
#include "support/TestDatabase.h"

#include <QListWidget>

namespace DizidTest
{
int RunEncoderPagesFuzzInput(const std::uint8_t* data, std::size_t size)
{
    PrepareFuzzApplication("dizid_encoderpages_fuzz");
    if (size == 0)
        return 0;
    const CModalCloser closer;     // nothing may wait for an answer
    const CTestDatabase templates; // the schedule editor's template store
    EncoderTest::tagDeviceStandIns device;
    device.records.AnswerUnseeded(std::vector<std::uint8_t>(data, data + size));
    CDeviceConfig dialog(5, nullptr, device.Bind());
    if (!dialog.ShowDeviceInfo())
        return 0;
    // Never shown: laying out and painting the pages' widgets took most of each input's time,
    // and that is Qt's work on the texts, not the pages' on the records.
    int shown = 0;
    auto* list = dialog.findChild<QListWidget*>(QStringLiteral("m_pListWidget"));
    for (int row = 0; list != nullptr && row < list->count(); ++row)
    {
        if (list->item(row)->isHidden())
            continue;
        list->setCurrentRow(row);
        QCoreApplication::processEvents();
        ++shown;
    }
    dialog.reject();
    return shown;
}

std::vector<std::string> EncoderPagesFuzzSeeds()
{
    return {
        std::string(4, '\0'),
        std::string(4, '\x01'),
        std::string("\xff\xff\xff\xff\x40\x00\x00\x00", 8),
        // Type 194 (a hybrid recorder) where the device record keeps its type, at offset 138.
        std::string("\xc2\x00", 2),
        std::string("\x00\x00\xc2\x00\x10\x00\x04\x00", 8),
        std::string("<b>\x01\x1b</b>\xff\x7f", 10),
    };
}
} // namespace DizidTest
