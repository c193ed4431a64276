#include "ui/encoderconfig/logic/DeviceConfigCheck.h"

#include "ui/configkit/DeviceText.h"
#include "ui/encoderconfig/EncoderGates.h"
#include "ui/widgets/views/input/AddressCheck.h"

#include <QCoreApplication>

#include <algorithm>
#include <functional>
#include <vector>

using namespace qDizid::EncoderConfig;

namespace
{
const QString s_strNoAddress = QStringLiteral("0.0.0.0");
constexpr size_t s_nDeviceNameBytes = 32; // the device record's name field

QString CheckText(const char* text)
{
    return QCoreApplication::translate("CDeviceConfig", text);
}

// One field's check, in check order.
struct tagFieldCheck
{
    int row;
    int page;
    QString field;
    // Checked at all (the page is loaded and the field applies).
    std::function<bool(const qDizid::tagDeviceConfigFields&)> applies;
    // The refusal's message, empty when the text is accepted.
    std::function<QString(const qDizid::tagDeviceConfigFields&)> refusal;
};

class CFieldReader
{
public:
    explicit CFieldReader(const qDizid::tagDeviceConfigFields& fields) : m_fields(fields) {}
    QString Text(const QString& name) const { return m_fields.texts.value(name).trimmed(); }
    // Base 10; a text that is no number reads as 0.
    long long Number(const QString& name) const { return Text(name).toLongLong(); }
    bool InRange(const QString& name, long long low, long long high) const
    {
        const long long value = Number(name);
        return value >= low && value <= high;
    }

private:
    const qDizid::tagDeviceConfigFields& m_fields;
};

QString Refuse(bool accepted, const char* message)
{
    return accepted ? QString() : CheckText(message);
}

std::vector<tagFieldCheck> FieldChecks()
{
    using Fields = qDizid::tagDeviceConfigFields;
    const QString number = QStringLiteral("m_plineEdit_DeviceNumber");
    const QString name = QStringLiteral("m_plineEdit_DeviceName");
    const QString atmAddress = QStringLiteral("m_plineEdit_IP");
    std::vector<tagFieldCheck> checks = {
        {1, PageGeneral, number, [](const Fields& f) { return f.generalLoaded; },
         [number](const Fields& f)
         { return Refuse(CFieldReader(f).InRange(number, 1, 255), "Device No. range is 1-255."); }},
        // A device keeps no empty name: it would answer with its old one while the page shows none.
        {16, PageGeneral, name, [](const Fields& f) { return f.generalLoaded; },
         [name](const Fields& f)
         {
             const QString text = CFieldReader(f).Text(name);
             if (text.isEmpty())
                 return CheckText("Device name cannot be empty.");
             // Refused, never cut: the device would keep a shorter name than the page shows.
             return qDizid::DeviceText::Encode(text, s_nDeviceNameBytes).refusal;
         }}};
    checks.push_back(
        {14, PageATM, atmAddress, [](const Fields& f) { return f.atmLoaded && f.atmInputMode == 0; },
         [atmAddress](const Fields& f)
         {
             const QString text = CFieldReader(f).Text(atmAddress);
             return Refuse(qDizid::ParseIp4(text) || qDizid::ParseIpv6(text) || text == s_strNoAddress,
                           "IP address is not correct.");
         }});
    checks.push_back({15, PageOther, QString(), [](const Fields& f) { return f.otherLoaded && f.dstEnabled; },
                      [](const Fields& f)
                      {
                          return Refuse(
                              f.dstStartMonth != f.dstEndMonth,
                              "The month of DST start time and end time are the same. Operation failed.");
                      }});
    return checks;
}
} // namespace

namespace qDizid
{

namespace
{
tagDeviceConfigRefusal FirstRefusal(const tagDeviceConfigFields& fields,
                                    const std::function<bool(int)>& onPage)
{
    static const std::vector<tagFieldCheck> checks = FieldChecks();
    for (const tagFieldCheck& check : checks)
    {
        if (!onPage(check.page) || !check.applies(fields))
            continue;
        const QString message = check.refusal(fields);
        if (!message.isEmpty())
            return {check.row, check.field, message, check.page};
    }
    return {};
}
} // namespace

tagDeviceConfigRefusal CheckDeviceConfigFields(const tagDeviceConfigFields& fields)
{
    return FirstRefusal(fields, [](int) { return true; });
}

tagDeviceConfigRefusal CheckDeviceConfigFields(const tagDeviceConfigFields& fields, int page)
{
    return FirstRefusal(fields, [page](int on) { return on == page; });
}

const std::vector<int>& DeviceConfigCheckOrder()
{
    static const std::vector<int> order = []
    {
        std::vector<int> pages = {PageGeneral, PageNetwork, PageATM, PageOther};
        for (int page = 0; page < PageCount; ++page)
            if (std::find(pages.begin(), pages.end(), page) == pages.end())
                pages.push_back(page);
        return pages;
    }();
    return order;
}

} // namespace qDizid
