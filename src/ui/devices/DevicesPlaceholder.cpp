// Replaced by the first device-management source.
