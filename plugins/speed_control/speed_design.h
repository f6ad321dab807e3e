// One speed control design, three plug-ins: the vehicle speed limiter, the cruise control and the
// traction control. Each reads a descriptor, a configuration table of scale inputs (and, in the
// first two, the vehicle speed source), the sensor configuration table and the wheel command
// word; what differs between them is this row of parameters.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "fw/check_state.h"

namespace speedctl {

// A map whose scale inputs the configuration table holds: the descriptor word that names it and
// the table word of its vertical input's low word (horizontal input two words on).
struct EditedMap {
  std::size_t descriptorWord;
  std::size_t verticalWord;
};

// How the fixed inputs make the design's inputs present.
enum class InputScan {
  FirstRecord,  // only the first record of the input counts
  EveryRecord,  // every record counts, the first fixed input whose id it bears
};

struct SpeedDesign {
  // The descriptor: its size in int words; words 1 to 4 are the script, the sensor configuration
  // table, the wheel command word and the configuration table; every other word names a datum
  // that must exist.
  std::size_t descriptorWords = 0;
  // The maps in the order of the table and of the map scale action's index.
  std::vector<EditedMap> maps;
  // The map scale action finds its map by the name in its key after the first character; false:
  // any key edits the one map.
  bool mapByKey = true;
  // The traction control's gear map, whose horizontal input follows the gear position (0: none).
  std::size_t gearMapWord = 0;

  // The configuration table: its size in words and its structure signature from word 1.
  std::size_t tableWords = 0;
  std::vector<uint16_t> signature;
  // The word of the vehicle speed source (0: the design has none). A design with a source checks
  // its table only with wheel control active and a usable sensor table, and checks and applies
  // its scale inputs only with its inputs present and a source chosen; a design without one checks
  // its table alone, and its inputs and the wheel word decide only what it switches.
  std::size_t speedSourceWord = 0;
  // The message of the first scale input that names no variable of a scale category; one more
  // for each next input.
  int32_t firstScaleMessage = 0;

  // The inputs read at RUN, each of which must exist, and how the sensor records make them present.
  std::vector<std::string> fixedInputs;
  InputScan scan = InputScan::EveryRecord;
  // The fixed inputs that must all be found for the design's inputs to be present, and those
  // (none for most) that make the gear switch present: its position input first.
  std::vector<std::size_t> requiredInputs;
  std::vector<std::size_t> gearInputs;
  // The host action the design switches ("" for none).
  std::string actionName;

  bool HasSpeedSource() const { return speedSourceWord != 0; }
};

// The two edit actions: the scale inputs of a map and the speed source. Both run on the one
// action bit; RST clears 0x38 and the written bit stays until the next RUN.
constexpr fw::ActionKind SpeedActionKind(int32_t id) {
  fw::ActionKind kind;
  kind.rstClears = fw::SES_RECHECK_PENDING | fw::SES_ACTION | fw::SES_RESET_NEEDED;
  kind.writtenKeptUntilRun = true;
  kind.id = id;
  return kind;
}
inline constexpr fw::ActionKind kMapScaleAction = SpeedActionKind(0);
inline constexpr fw::ActionKind kSpeedSourceAction = SpeedActionKind(1);

}  // namespace speedctl
