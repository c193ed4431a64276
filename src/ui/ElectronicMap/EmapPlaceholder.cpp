// Replaced by the first e-map source.
