// Replaced by the first user-page source.
