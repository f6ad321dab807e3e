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

// The string id of each common message role. The roles are the same in every plug-in, the ids
// are not: each plug-in states its own where they differ from these.
struct MessageIds {
  int32_t hostErrorBase = IDS_HOST_UNKNOWN_ERROR;  // first of the seven host error texts
  int32_t anotherAction = 17010;                   // an action verb while another action runs
  int32_t transmissionErrorFirst = 17012;          // "Final transmission error"
  int32_t transmissionErrorLast = 17013;           // "Action aborted"
  int32_t majorError = 17014;                      // a failed RUN
  int32_t formatUnknown = 17015;                   // the module table's format is unknown
  int32_t notReceived = 17016;                     // the data has not been received yet
  int32_t resetFailed = 18100;
  int32_t resetQuestion = 18101;
  int32_t switchOff = 18102;
};

// The message id that words a failed host call's result, for texts starting at `baseId`.
int32_t HostErrorMessageId(int32_t result, int32_t baseId = IDS_HOST_UNKNOWN_ERROR);

// A string of the current resource module ("" when it does not exist).
std::u16string LoadResString(int32_t id);
// The same text in the 8-bit code page.
std::string LoadResStringA(int32_t id);
// The string with every "%1" replaced by `argument`.
std::u16string FormatResString(int32_t id, const std::u16string& argument);

}  // namespace fw
