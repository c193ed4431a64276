// The byte-limited validator of texts sent to a device: a CRegExpValidator with nothing added;
// its users give it the device codec.
#pragma once

#include "ui/widgets/views/input/RegExpValidator.h"

class CDeviceRegExpValidator : public CRegExpValidator
{
    Q_OBJECT
public:
    CDeviceRegExpValidator(int maxBytes, QObject* parent) : CRegExpValidator(maxBytes, parent) {}

    // A validator of maxBytes that counts in the device codec.
    static CDeviceRegExpValidator* ForDevice(int maxBytes, QObject* parent);
};
