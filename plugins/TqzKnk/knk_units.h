// The knock table's words as the calibration dialog shows and steps them, and the table the dialog
// edits: the threshold, the centre frequency, the start angle of the window, the cylinders' level
// coefficients, the piston diameter of the frequency calculator. Plain code without host calls.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "knk_tables.h"

namespace tqzknk {

inline constexpr uint16_t kMaxThreshold = 50;  // the dialog's range

// The table the dialog opens on when the document's cannot be used: no detection, window start
// 10.00 degrees, every coefficient 1.0, 1 kHz, every cylinder on sensor 1.
std::vector<uint16_t> DefaultKnockTable();
// A 13-word table brought within what the dialog can show: a lone fault reaction dropped, the
// frequency and the window start within their ranges, the sensors of absent cylinders cleared,
// the present cylinders' coefficients within their range and the others 1.0.
void SanitiseForDialog(std::vector<uint16_t>& table, int32_t count);
// Without detection the machine gets the default window, coefficients, frequency and sensors.
void ResetUnusedWords(std::vector<uint16_t>& table);

// Display texts: the centre frequency in kHz ("7.160"), the window start in degrees ("10.00"),
// a coefficient ("1.500000"), the calculator's diameter in millimetres ("80.0").
std::u16string FrequencyText(uint16_t word);
std::u16string AngleText(uint16_t word);
std::u16string CoefficientText(uint16_t word);
std::u16string DiameterText(uint32_t tenths);

// Hz of a frequency word, truncated then rounded to ten; and the word of a frequency, truncated.
uint32_t RawToFrequency(uint16_t word);
uint16_t FrequencyToRaw(uint32_t hz);

// What one press of an up-down makes of its word (the up arrow when `up`); nothing when the word
// is already at its end. Threshold: the whole word 1; below 1 the fault reaction goes with it.
std::optional<uint16_t> StepThreshold(uint16_t word1, bool up);
std::optional<uint16_t> StepFrequency(uint16_t word, uint32_t stepHz, bool up);
// Step in hundredths of a degree.
std::optional<uint16_t> StepAngle(uint16_t word, int32_t step, bool up);
std::optional<uint16_t> StepCoefficient(uint16_t word, uint16_t step, bool up);
// The calculator's diameter in tenths of a millimetre, 300 to 5700.
std::optional<uint32_t> StepDiameter(uint32_t tenths, uint32_t step, bool up);

// The centre frequency the calculator proposes for a piston diameter, in Hz (a multiple of 10),
// and the frequency word the page makes of it.
uint32_t CentreFrequencyOfDiameter(uint32_t tenths);
uint16_t CalculatedFrequencyWord(uint32_t hz);

}  // namespace tqzknk
