// UTF-8 <-> UTF-16 for resource scripts, JSON files and test output. Malformed input never throws:
// each maximal ill-formed subsequence becomes one U+FFFD, the usual practice of Unicode decoders.
#include <cstdint>

#include "plat/text.h"

namespace plat::text {
namespace {

constexpr char16_t kReplacement = 0xFFFD;

bool IsContinuation(uint32_t byte) { return (byte & 0xC0) == 0x80; }

// Sequence length announced by a lead byte and the range allowed for the byte after it; the narrow
// ranges after E0, ED, F0 and F4 shut out overlong forms, encoded surrogates and code points past
// U+10FFFF. Length 0: the byte cannot start a sequence.
struct LeadInfo {
    uint32_t length;
    uint32_t secondLow;
    uint32_t secondHigh;
};

LeadInfo ClassifyLead(uint32_t lead) {
    if (lead < 0x80) return {1, 0, 0};
    if (lead >= 0xC2 && lead <= 0xDF) return {2, 0x80, 0xBF};
    if (lead == 0xE0) return {3, 0xA0, 0xBF};
    if (lead == 0xED) return {3, 0x80, 0x9F};
    if (lead >= 0xE1 && lead <= 0xEF) return {3, 0x80, 0xBF};
    if (lead == 0xF0) return {4, 0x90, 0xBF};
    if (lead >= 0xF1 && lead <= 0xF3) return {4, 0x80, 0xBF};
    if (lead == 0xF4) return {4, 0x80, 0x8F};
    return {0, 0, 0};
}

void AppendCodePoint(std::u16string& out, uint32_t cp) {
    if (cp < 0x10000) {
        out.push_back(static_cast<char16_t>(cp));
        return;
    }
    cp -= 0x10000;
    out.push_back(static_cast<char16_t>(0xD800 + (cp >> 10)));
    out.push_back(static_cast<char16_t>(0xDC00 + (cp & 0x3FF)));
}

void AppendUtf8(std::string& out, uint32_t cp) {
    if (cp < 0x80) {
        out.push_back(static_cast<char>(cp));
    } else if (cp < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else if (cp < 0x10000) {
        out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | (cp >> 18)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    }
}

}  // namespace

std::u16string FromUtf8(const std::string& s) {
    std::u16string out;
    out.reserve(s.size());
    size_t i = 0;
    while (i < s.size()) {
        const uint32_t lead = static_cast<unsigned char>(s[i]);
        const LeadInfo info = ClassifyLead(lead);
        if (info.length == 0) {
            out.push_back(kReplacement);
            ++i;
            continue;
        }
        if (info.length == 1) {
            out.push_back(static_cast<char16_t>(lead));
            ++i;
            continue;
        }
        uint32_t cp = lead & (0xFF >> (info.length + 1));
        size_t taken = 1;
        bool complete = true;
        for (; taken < info.length; ++taken) {
            if (i + taken >= s.size()) {
                complete = false;
                break;
            }
            const uint32_t next = static_cast<unsigned char>(s[i + taken]);
            const bool fits = taken == 1 ? (next >= info.secondLow && next <= info.secondHigh)
                                         : IsContinuation(next);
            if (!fits) {
                complete = false;
                break;
            }
            cp = (cp << 6) | (next & 0x3F);
        }
        if (complete) {
            AppendCodePoint(out, cp);
        } else {
            out.push_back(kReplacement);
        }
        i += taken;
    }
    return out;
}

std::string ToUtf8(const std::u16string& s) {
    std::string out;
    out.reserve(s.size());
    for (size_t i = 0; i < s.size(); ++i) {
        const uint32_t unit = s[i];
        if (unit >= 0xD800 && unit <= 0xDBFF && i + 1 < s.size() && s[i + 1] >= 0xDC00 &&
            s[i + 1] <= 0xDFFF) {
            AppendUtf8(out, 0x10000 + ((unit - 0xD800) << 10) + (s[i + 1] - 0xDC00));
            ++i;
        } else if (unit >= 0xD800 && unit <= 0xDFFF) {
            AppendUtf8(out, kReplacement);
        } else {
            AppendUtf8(out, unit);
        }
    }
    return out;
}

}  // namespace plat::text
