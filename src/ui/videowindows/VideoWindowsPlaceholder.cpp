// Replaced by the first video-window source.
