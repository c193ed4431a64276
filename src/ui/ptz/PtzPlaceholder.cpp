// Replaced by the first PTZ source.
