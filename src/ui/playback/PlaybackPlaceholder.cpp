// Replaced by the first playback source.
