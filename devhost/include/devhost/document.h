// The development host's model of open documents and of what the host itself answers.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <unordered_map>
#include <variant>
#include <vector>

namespace devhost {

// A datum's value in the form the host answers it.
using Words = std::vector<uint16_t>;
using Ints = std::vector<int32_t>;
using Names = std::vector<std::string>;
using Value = std::variant<std::monostate, int32_t, Words, Ints, std::string, Names>;

// Flag words by access class (what `& 0xE8000000` of the word gives).
inline constexpr int32_t kFlagsMarked = int32_t(0x80000000u);       // error mark set and cleared
inline constexpr int32_t kFlagsPresent = 0x40000000;                // present, mark left alone
inline constexpr int32_t kFlagsMarkedStrict = int32_t(0x88000000u); // marked only when lenient
inline constexpr int32_t kFlagsPlain = 0x20000000;                  // not a datum to mark

struct Datum {
  std::string name{};
  int32_t id = 0;    // high 16 bits: the data class
  int32_t kind = 0;  // 0 plain variable, 1 table, 2 map
  Value value{};  // what ACT_READ_DATA answers; monostate: the read fails
  int32_t flags = kFlagsMarked;
  bool errorMark = false;
  int32_t enabled = 1;
  int32_t available = 1;
  int32_t listable = 1;
  int32_t category = 0;
  int32_t rangeMin = 0;
  int32_t rangeMax = 0;
  std::string label{};
  std::string comment{};
  Names titles{};
  Names helpTexts{};
  Names titlePrefixes{};
  Names textList{};
  bool textListCleared = false;
  int32_t changeCount = 1;
  bool countsChanges = true;  // false: the count stays as it is when the datum is written
  int32_t watchA = 0;
  int32_t watchB = 0;
  int32_t status = 0;
  int32_t verticalInput = -1;
  int32_t horizontalInput = -1;
  int32_t editState = 0;  // non-zero while the host edits the map
  Words editData{};  // the map under edit
  int32_t editVerticalInput = -1;
  int32_t editHorizontalInput = -1;
  // What ACT_MAP_RESHAPE makes of the map: the next of these values at each reshape, in turn;
  // once they are used up (or without any) the map stays as it is.
  std::vector<Value> reshapes{};
  int32_t cellPosition = 0;  // selected cell: row << 16 | column (0xFFFF = none)
  int32_t attr27 = 0;
  int32_t attr28 = 0;
  std::string itemText{};
  // ACT_VALUE_TEXT: the text at a position word, else the text of the value, else the value
  // formatted with valueFormat.
  std::map<int32_t, std::string> valueTexts{};
  std::map<int32_t, std::string> textsOfValues{};
  std::string valueFormat = "%d";
  // ACT_CELL_TEXT: the text of cell a * 0x10000 + b ("" for any other).
  std::map<int32_t, std::string> cellTexts{};
  // The last transmission error of the datum, 0 = none.
  int32_t errorCode = 0;
  std::string errorText{};
  // The exports the host calls after a write of the datum (its change notices), as the host's
  // configuration names them; empty: none. Not set: the VAL export of the object whose verb
  // made the write (what a datum added in code without a configuration gets).
  std::optional<Names> notices{};
  // The exports the host calls after the datum's label changes (its title notices), as the host's
  // configuration names them; not set or empty: none.
  std::optional<Names> titleNotices{};
  // The exports the host calls after a plug-in writes the datum's title texts, help texts or
  // status, as the host's configuration names them; not set or empty: none.
  std::optional<Names> titleTextNotices{};
  std::optional<Names> helpTextNotices{};
  std::optional<Names> statusNotices{};
};

// The machine name of a document that names none.
inline constexpr const char* kDefaultMachineName = "ECU-1";

// One open document: what the host answers for its handle. Look-ups by name and by id take
// constant time: an index follows `data`, also when data are added or removed through the vector
// itself or an id is changed in place; a name is never changed in place.
class Document {
 public:
  int32_t hostLevel = 3;
  std::string machineName = kDefaultMachineName;
  int32_t link = -1;  // answered for handles 8 and more; handles 0..7 never have a machine
  std::string dataFolder = "C:\\Mapfolio\\Data";
  std::string headerText{};
  std::optional<int32_t> accessLevel{};  // the handle's own; the host's when absent
  int32_t clockMs = 0;                    // ACT_MACHINE_TIME, advanced by the test
  int32_t machineResets = 0;              // "VSYS_RSTMAC" transmissions
  std::vector<int32_t> vetoes{};          // the values of every ACT_VETO_SAVE, in order
  std::vector<Datum> data{};              // in the order the host lists them

  // Adds the datum, or replaces the one of the same name in its place.
  Datum& Add(Datum d);
  Datum* Find(const std::string& name);
  Datum* FindById(int32_t id);
  Datum& At(const std::string& name);  // the datum, which must exist
  Names DataNames() const;

 private:
  void Reindex();
  bool IndexStale() const { return indexedCount_ != data.size(); }

  std::unordered_map<std::string, std::size_t> byName_;
  std::unordered_map<int32_t, std::size_t> byId_;  // the first datum of each id
  std::size_t indexedCount_ = 0;
};

struct HostAction {
  int32_t id = 1;          // non-zero: known
  int32_t enabled = 1;
  std::string target{};   // ACT_ACTION_TARGET: the datum the action edits
  int32_t editRight = 1;   // ACT_EDIT_RIGHT
};

struct HostFunction {
  int32_t id = 1;
  int32_t enabled = 1;
};

// When the host sends a verb that answers a plug-in's request (the RST after an end of action, a
// change notice after a write, the end of a transmission).
enum class Delivery {
  Never,   // only when the test says so
  Queued,  // after the export during which the request came has returned (a request made while
           // no export runs: at the host's next idle point)
  AtOnce,  // inside the ACTIONDLL call that made the request
  Held,    // kept until the test releases it (Host::ReleaseHeld)
};

// Where the answers to an action go when the plug-in's configuration names other exports than
// the host's own rule finds; an empty field keeps that rule.
struct Route {
  std::string rst{};  // the end of the action
  std::string fem{};  // the end of its transmissions
  std::string err{};  // their failure
};

// What the host answers whatever the handle.
struct HostSettings {
  int32_t version = 0x50000;
  int32_t language = 1033;
  int32_t accessLevel = 4;  // 4 or less: full access (a document may have its own)
  std::map<std::string, int32_t> userValues{};
  std::map<std::string, HostAction> actions{};
  std::map<std::string, HostFunction> functions{};
  // ACT_WRITE_DATA of a datum is followed by the datum's change notices; ACT_SET_TITLE_TEXTS,
  // ACT_SET_HELP_TEXTS and ACT_SET_DATA_STATUS by its title text, help text and status notices.
  Delivery changeNotices = Delivery::Never;
  // ACT_END_ACTION is answered by the RST of the action.
  Delivery endActions = Delivery::Queued;
  // By the export whose verb began the action ("USIPAKCNI").
  std::map<std::string, Route> routes{};
};

}  // namespace devhost
