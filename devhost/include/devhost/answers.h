// The host's answer to each code, one handler per code. A handler reads what was sent from
// `sent`, and for reads and queries leaves its new block in `answer`; the dispatcher applies the
// ownership rules of the code's class around it.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <unordered_map>
#include <string>

#include "devhost/document.h"
#include "devhost/record.h"
#include "fw/host_api.h"

namespace devhost {

class Host;
enum class CallClass;

// The result of a call about a datum, action, function or user value the host does not know.
inline constexpr int32_t kUnknownTarget = 2;
// The result of a call whose sent record has the wrong form.
inline constexpr int32_t kBadRecord = 1;

struct CallContext {
  Host& host;
  int32_t handle;
  int32_t code;
  const std::string& name;
  const RecordCopy& sent;
  ValueRec answer{0, nullptr};

  Document& Doc();
  // The datum named by the call, or null.
  Datum* NamedDatum();

  void AnswerInt(int32_t v);
  void AnswerText(const std::string& s);
  void AnswerWords(const std::vector<uint16_t>& words);
  void AnswerInts(const std::vector<int32_t>& words);
  // Empty: no block at all (there is nothing to list).
  void AnswerNames(const std::vector<std::string>& names);
};

using CodeHandler = std::function<int32_t(CallContext&)>;
using CodeHandlers = std::unordered_map<int32_t, CodeHandler>;

// Handlers grouped by what they serve; each group adds its own.
void AddSessionAnswers(CodeHandlers& handlers);  // the host, the handle's document and machine
void AddActionAnswers(CodeHandlers& handlers);   // host actions and functions
void AddDataAnswers(CodeHandlers& handlers);     // datum identity and attributes
void AddValueAnswers(CodeHandlers& handlers);    // values, value and cell texts, redraws
void AddTextAnswers(CodeHandlers& handlers);     // labels, comments, title, help and text lists
void AddMapAnswers(CodeHandlers& handlers);      // map status, scale inputs, edit buffer
void AddMachineAnswers(CodeHandlers& handlers);  // transmissions and their errors

// A handler that answers one int attribute of the named datum.
CodeHandler DatumIntAnswer(int32_t Datum::*field);
// A handler that stores the sent int in one attribute of the named datum.
CodeHandler DatumIntStore(int32_t Datum::*field);
// A handler that answers one text of the named datum.
CodeHandler DatumTextAnswer(std::string Datum::*field);

const CodeHandler* FindCodeHandler(int32_t code);

}  // namespace devhost
