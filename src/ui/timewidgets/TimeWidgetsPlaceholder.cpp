// Replaced by the first time-widget source.
