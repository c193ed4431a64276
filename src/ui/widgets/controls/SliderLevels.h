// Evenly spaced levels over a slider's range, shared by the sliders that snap.
//
// With count levels on [minimum, maximum] the value of level i is
// minimum + i * (maximum - minimum) / (count - 1), integer division.
#pragma once

namespace qDizid
{

// The value of level index; minimum below 0 (or without two levels), maximum past the last.
int SliderLevelValue(int minimum, int maximum, int count, int index);

// The index of the level nearest to value; on a tie the higher one; -1 without two levels.
int NearestSliderLevel(int minimum, int maximum, int count, int value);

} // namespace qDizid
