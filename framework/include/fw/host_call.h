// One place for the record rules of every host call: what is sent, how an answer is checked
// before a word of it is read, and who frees which block. The session's typed methods sit on it.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "fw/host_api.h"

namespace fw {

// The forms an answer can be required to have.
enum class AnswerForm {
  Int,        // kind -1, data not null
  Text,       // kind > 0, last byte 0
  WordTable,  // kind >= 1, even, equal to word 0
  WordTableByCount,  // kind >= 1, even, word 0 / 2 (rounded down) equal to the word count
  IntTable,   // kind >= 1, multiple of 4, equal to word 0
  NameList,   // kind >= 1, last byte 0; split at every NUL, empty entries kept
  Pair,       // kind 8: two int32
  Any,        // any block with data (raw reads)
};

// What word 0 of a word table read must hold: its byte size exactly, or a byte size whose half,
// rounded down, is the word count (tables whose checks compare word 0 / 2 with their size
// themselves).
enum class TableSizeRule { Exact, ByWordCount };

struct HostAnswer {
  int32_t kind = 0;
  int32_t value = 0;                 // Int
  std::string text;                  // Text, without its NUL
  std::vector<uint16_t> words;       // WordTable
  std::vector<int32_t> ints;         // IntTable, Pair
  std::vector<std::string> names;    // NameList
  std::vector<uint8_t> bytes;        // Any
};

// True when `rec` holds a block of `form`; the answer is then copied into `out`. Nothing is read
// beyond what the kind announces.
bool DecodeAnswer(const ValueRec& rec, AnswerForm form, HostAnswer& out);

// Frees the block of a record with the form its kind gives (scalar for kind -1) and empties it.
void FreeRecord(ValueRec& rec);

// Records the plug-in sends; each block comes from the shared allocator.
ValueRec MakeIntRec(int32_t value);
ValueRec MakeTextRec(const std::string& text);
ValueRec MakeWordTableRec(const std::vector<uint16_t>& words, uint32_t byteSize);
ValueRec MakeIntTableRec(const std::vector<int32_t>& words);
ValueRec MakeNameListRec(const std::vector<std::string>& names);
ValueRec MakeIntsRec(const std::vector<int32_t>& words);  // a plain record of int32 words

// A call target: the host entry and the handle passed back as its first argument.
class HostLink {
 public:
  HostLink(ActionDllFn entry, int32_t handle) : entry_(entry), handle_(handle) {}

  // The raw call; -1 when the host has no entry.
  int32_t Call(int32_t code, const char* name, ValueRec* rec) const;

  // R: sends {0, null}; on success the answer must have `form`, else result -1. The answer block
  // is always freed.
  int32_t Read(int32_t code, const std::string& name, AnswerForm form, HostAnswer& out) const;
  // W: sends `value` (allocated by the caller); the host keeps it on success, it is freed here on
  // failure.
  int32_t Write(int32_t code, const std::string& name, ValueRec value) const;
  // Q: sends `input`; on success the answer is checked as in Read; whatever block `data` holds
  // afterwards is freed.
  int32_t Query(int32_t code, const std::string& name, ValueRec input, AnswerForm form,
                HostAnswer& out) const;
  // N: sends {0, null}; frees any block found afterwards. Returns the result.
  int32_t Notice(int32_t code, const std::string& name) const;

  int32_t Handle() const { return handle_; }

 private:
  ActionDllFn entry_;
  int32_t handle_;
};

}  // namespace fw
