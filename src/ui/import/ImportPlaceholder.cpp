// Replaced by the first import source.
