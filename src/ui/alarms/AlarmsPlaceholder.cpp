// Replaced by the first alarm-page source.
