// Replaced by the first live-view source.
