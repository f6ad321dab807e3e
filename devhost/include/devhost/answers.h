// The host's answer to each code, one handler per code. A handler reads what was sent from
// `sent`, and for reads and queries leaves its new block in `answer`; the dispatcher applies the
// ownership rules of the code's class around it.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>

#include "devhost/record.h"
#include "fw/host_api.h"

namespace devhost {

class Host;
enum class CallClass;

struct CallContext {
  Host& host;
  int32_t handle;
  int32_t code;
  const std::string& name;
  const RecordCopy& sent;
  ValueRec answer{0, nullptr};

  void AnswerInt(int32_t v);
  void AnswerText(const std::string& s);
  void AnswerWords(const std::vector<uint16_t>& words);
  void AnswerInts(const std::vector<int32_t>& words);
  void AnswerNames(const std::vector<std::string>& names);
};

using CodeHandler = std::function<int32_t(CallContext&)>;
using CodeHandlers = std::map<int32_t, CodeHandler>;

// Handlers grouped by what they serve; each group adds its own.
void AddSessionAnswers(CodeHandlers& handlers);

const CodeHandler* FindCodeHandler(int32_t code);

}  // namespace devhost
