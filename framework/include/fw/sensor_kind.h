// The kind bit of a measurement input's type code, as the sensor configuration table's readers
// classify inputs.
#pragma once

#include <cstdint>

namespace fw {

// By range of the code, compared as a signed number: below 0x200 (negative codes too) 0x4; then
// one range of 0x100 codes per kind up to 0xBFF (0x400..0x4FF gives 0x28 and 0x800..0x8FF 0xC0,
// two bits each); 0xFFFC to 0xFFFF 0x1000, 0x2000, 0x4000, 0x8000; any other code 0. A code held
// in a uint16 converts with its value; callers that hold it in an int16 must widen it unsigned.
uint32_t SensorKindBit(int32_t code);

}  // namespace fw
