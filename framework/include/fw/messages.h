// String resources and the common message ids.
#pragma once

#include <cstdint>
#include <string>

namespace fw {

// Texts of failed host calls, by result.
inline constexpr int32_t IDS_HOST_UNKNOWN_ERROR = 17000;
inline constexpr int32_t IDS_HOST_INTERNAL_ERROR = 17001;
inline constexpr int32_t IDS_HOST_DATA_ERROR = 17002;
inline constexpr int32_t IDS_HOST_TARGET_ERROR = 17003;
inline constexpr int32_t IDS_HOST_ACTION_ERROR = 17004;
inline constexpr int32_t IDS_HOST_RIGHTS_ERROR = 17005;
inline constexpr int32_t IDS_HOST_TRANSFER_ERROR = 17006;

// The message id that words a failed host call's result, for texts starting at `baseId`.
int32_t HostErrorMessageId(int32_t result, int32_t baseId = IDS_HOST_UNKNOWN_ERROR);

// A string of the current resource module ("" when it does not exist).
std::u16string LoadResString(int32_t id);
// The same text in the 8-bit code page.
std::string LoadResStringA(int32_t id);

}  // namespace fw
