// Flag bits of a setting session and the result of a module table's check.
#pragma once

#include <cstdint>

namespace fw {

inline constexpr uint32_t SES_RUN_FAILED = 0x01;
inline constexpr uint32_t SES_LOADED = 0x02;
inline constexpr uint32_t SES_BUSY = 0x04;
inline constexpr uint32_t SES_RECHECK_PENDING = 0x08;
inline constexpr uint32_t SES_ACTION = 0x10;
inline constexpr uint32_t SES_RESET_NEEDED = 0x20;
inline constexpr uint32_t SES_TABLE_WRITTEN = 0x40;

enum CheckState : int32_t {
  CHECK_NOT_RECEIVED = -2,
  CHECK_UNKNOWN_FORMAT = -1,
  CHECK_ERRORS = 0,
  CHECK_OK = 1,
};

}  // namespace fw
