// A document of the RPM sensors plug-in: its descriptor and, per sensor, a configuration datum
// and a code datum, each set as a test needs it.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "devhost/host.h"

namespace srntest {

inline constexpr const char* kRunKey = "DSC_SRN";
inline constexpr int32_t kRunKeyId = 0x00011201;
inline constexpr const char* kSpeedConfig = "TAB_CNFSRNREG";
inline constexpr const char* kPhaseConfig = "TAB_CNFSRNPHA";
inline constexpr const char* kSpeedCode = "VAR_SRNREG_CODE";
inline constexpr const char* kPhaseCode = "VAR_SRNPHA_CODE";

struct SensorDraft {
  std::string configName;
  std::string codeName;
  int32_t configId = 0;
  int32_t codeId = 0;
  int32_t allowed = 3;  // the descriptor's word, high half included
  devhost::Words config{4, 1};  // exactly as the host answers it
  int32_t flags = devhost::kFlagsMarked;
  std::string label;
  std::string codeLabel;
};

struct SrnDocument {
  // The engine speed sensor, then the phase sensor: both inductive, both kinds allowed.
  SrnDocument();

  // The descriptor of the sensors, unless a test gives its own.
  devhost::Ints Descriptor() const;
  devhost::Document& WriteTo(devhost::Host& host, int32_t handle) const;

  std::vector<SensorDraft> sensors;
  std::optional<devhost::Ints> descriptor;
};

// The labels of the sensors' data in the document.
inline constexpr const char* kSpeedLabel = "Engine speed sensor configuration";
inline constexpr const char* kPhaseLabel = "Phase sensor configuration";
inline constexpr const char* kSpeedCodeLabel = "Engine speed sensor";
inline constexpr const char* kPhaseCodeLabel = "Phase sensor";

}  // namespace srntest
