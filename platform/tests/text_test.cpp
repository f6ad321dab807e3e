#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "plat/text.h"

namespace {

using plat::text::FormatA;
using plat::text::FormatW;
using plat::text::FromUtf8;
using plat::text::Narrow1252;
using plat::text::ParseIntEx;
using plat::text::ReplacePlaceholder;
using plat::text::ToUpper;
using plat::text::ToUpper1252;
using plat::text::ToUtf8;
using plat::text::Trim;
using plat::text::Widen1252;

// ---- ParseIntEx -------------------------------------------------------------------------------

struct ParseCase {
    const char* text;
    bool ok;
    int32_t value;
};

const ParseCase kParseCases[] = {
    {"12", true, 12},
    {"010", true, 10},  // no octal
    {"  -7", true, -7},
    {"\t 42", true, 42},
    {"12AB", true, 12},
    {"12 34", true, 12},
    {"+5", true, 5},
    {"0", true, 0},
    {"0x1F", true, 31},
    {"0X1f", true, 31},
    {"0x1G", true, 1},
    {"-0x10", true, -16},
    {"+0x10", true, 16},
    {"0xFFFFFFFF", true, -1},
    {"4294967297", true, 1},
    {"2147483648", true, INT32_MIN},
    {"-2147483648", true, INT32_MIN},
    {"0x", false, 0},
    {"0xg", false, 0},
    {"", false, 0},
    {"   ", false, 0},
    {"-", false, 0},
    {"+", false, 0},
    {"- 5", false, 0},
    {"abc", false, 0},
    {"x1F", false, 0},
    {"\n5", false, 0},  // only space and tab are blanks
};

TEST(TextParseIntEx, NarrowTable) {
    for (const ParseCase& c : kParseCases) {
        SCOPED_TRACE(c.text);
        int32_t value = 12345;
        EXPECT_EQ(ParseIntEx(std::string(c.text), value), c.ok);
        if (c.ok) {
            EXPECT_EQ(value, c.value);
        }
    }
}

TEST(TextParseIntEx, WideTable) {
    for (const ParseCase& c : kParseCases) {
        SCOPED_TRACE(c.text);
        int32_t value = 12345;
        EXPECT_EQ(ParseIntEx(Widen1252(c.text), value), c.ok);
        if (c.ok) {
            EXPECT_EQ(value, c.value);
        }
    }
}

// The range flag: the same value as the plain conversion, and whether the text's own value lies
// within the int32 range (beyond it the plain conversion wraps).
struct RangeCase {
    const char* text;
    bool ok;
    bool inRange;
    int32_t value;
};

TEST(TextParseIntEx, TellsWhetherTheValueLiesWithinTheInt32Range) {
    const RangeCase cases[] = {
        {"2147483647", true, true, INT32_MAX},
        {"-2147483648", true, true, INT32_MIN},
        {"-0x80000000", true, true, INT32_MIN},
        {"0x7FFFFFFF", true, true, INT32_MAX},
        {"  65535 rpm", true, true, 65535},
        {"2147483648", true, false, INT32_MIN},
        {"-2147483649", true, false, INT32_MAX},
        {"0xFFFFFFFF", true, false, -1},
        {"4294967296", true, false, 0},
        {"0x100000010", true, false, 16},
        // Far more digits than any 64-bit value holds.
        {"99999999999999999999999999999999", true, false, -1},
        {"", false, false, 0},
        {"0x", false, false, 0},
    };
    for (const RangeCase& c : cases) {
        SCOPED_TRACE(c.text);
        int32_t narrow = 12345;
        bool narrowInRange = true;
        EXPECT_EQ(ParseIntEx(std::string(c.text), narrow, narrowInRange), c.ok);
        EXPECT_EQ(narrowInRange, c.inRange);
        int32_t wide = 12345;
        bool wideInRange = true;
        EXPECT_EQ(ParseIntEx(Widen1252(c.text), wide, wideInRange), c.ok);
        EXPECT_EQ(wideInRange, c.inRange);
        int32_t plain = 12345;
        ParseIntEx(std::string(c.text), plain);
        if (c.ok) {
            EXPECT_EQ(narrow, plain);
            EXPECT_EQ(wide, plain);
        }
    }
}

TEST(TextParseIntEx, WideCharactersBeyondAsciiAreNotDigits) {
    int32_t value = 0;
    EXPECT_FALSE(ParseIntEx(std::u16string(u"\uFF11\uFF12"), value));  // full-width digits
    ASSERT_TRUE(ParseIntEx(std::u16string(u"7\u00B2"), value));        // superscript two stops it
    EXPECT_EQ(value, 7);
    // A char16_t whose low byte is an ASCII digit must not be taken for one.
    EXPECT_FALSE(ParseIntEx(std::u16string(u"\u0131"), value));
}

// ---- Windows-1252 -----------------------------------------------------------------------------

TEST(TextCodePage, EveryByteRoundTrips) {
    std::string all;
    for (int32_t b = 0; b <= 0xFF; ++b) {
        const std::string one(1, static_cast<char>(b));
        const std::u16string wide = Widen1252(one);
        ASSERT_EQ(wide.size(), 1u) << "byte " << b;
        EXPECT_EQ(Narrow1252(wide), one) << "byte " << b;
        all += one;
    }
    EXPECT_EQ(Narrow1252(Widen1252(all)), all);
}

struct CodePageCase {
    uint8_t byte;
    char16_t unit;
};

TEST(TextCodePage, BytesMapAsWindowsDoes) {
    const CodePageCase cases[] = {
        {0x41, u'A'},    {0x7F, 0x007F}, {0x80, 0x20AC}, {0x81, 0x0081}, {0x82, 0x201A},
        {0x8A, 0x0160},  {0x8C, 0x0152}, {0x8D, 0x008D}, {0x8E, 0x017D}, {0x8F, 0x008F},
        {0x90, 0x0090},  {0x96, 0x2013}, {0x99, 0x2122}, {0x9A, 0x0161}, {0x9D, 0x009D},
        {0x9F, 0x0178},  {0xA0, 0x00A0}, {0xB0, 0x00B0}, {0xE9, 0x00E9}, {0xFF, 0x00FF},
    };
    for (const CodePageCase& c : cases) {
        SCOPED_TRACE(static_cast<int32_t>(c.byte));
        const std::string byte(1, static_cast<char>(c.byte));
        EXPECT_EQ(Widen1252(byte), std::u16string(1, c.unit));
        EXPECT_EQ(Narrow1252(std::u16string(1, c.unit)), byte);
    }
}

TEST(TextCodePage, UnmappableCharactersNarrowToQuestionMark) {
    const struct {
        std::u16string wide;
        std::string narrow;
    } cases[] = {
        {u"\u0100", "?"},
        {u"a\u4E2Db", "a?b"},
        {u"\u0080", "?"},  // a C1 control the code page replaced by the euro sign
        {u"\u009F", "?"},
        {u"\U0001F600", "?"},  // one character, one '?'
        {u"x\xD800y", "x?y"},  // lone surrogate
        {u"\u20AC5", "\x80" "5"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(ToUtf8(c.wide));
        EXPECT_EQ(Narrow1252(c.wide), c.narrow);
    }
}

// ---- UTF-8 ------------------------------------------------------------------------------------

struct Utf8Case {
    std::string bytes;
    std::u16string wide;
};

TEST(TextUtf8, DecodesValidAndReplacesInvalid) {
    const Utf8Case cases[] = {
        {"", u""},
        {"plain", u"plain"},
        {"\xC3\xA9lan", u"\u00E9lan"},
        {"\xE2\x82\xAC", u"\u20AC"},
        {"\xEF\xBF\xBF", u"\uFFFF"},
        {"\xF0\x9F\x98\x80", u"\U0001F600"},
        {"\xF4\x8F\xBF\xBF", u"\U0010FFFF"},
        {"\x80", u"\uFFFD"},                     // stray continuation byte
        {"a\xFF" "b", u"a\uFFFDb"},
        {"\xC0\xAF", u"\uFFFD\uFFFD"},           // overlong '/'
        {"\xE0\x80\xAF", u"\uFFFD\uFFFD\uFFFD"}, // overlong, three bytes
        {"\xED\xA0\x80", u"\uFFFD\uFFFD\uFFFD"}, // an encoded surrogate
        {"\xF4\x90\x80\x80", u"\uFFFD\uFFFD\uFFFD\uFFFD"},  // beyond U+10FFFF
        {"\xF5\x80", u"\uFFFD\uFFFD"},
        {"\xE2\x82" "A", u"\uFFFDA"},            // truncated sequence, next character kept
        {"\xE2\x82", u"\uFFFD"},                 // truncated at the end
        {"\xF0\x9F\x98", u"\uFFFD"},
    };
    for (const Utf8Case& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.bytes));
        EXPECT_EQ(FromUtf8(c.bytes), c.wide);
    }
}

TEST(TextUtf8, EncodesAndReplacesLoneSurrogates) {
    const Utf8Case cases[] = {
        {"plain", u"plain"},
        {"\xC2\xB0" "C", u"\u00B0C"},
        {"\xDF\xBF", u"\u07FF"},
        {"\xE0\xA0\x80", u"\u0800"},
        {"\xE2\x82\xAC", u"\u20AC"},
        {"\xF0\x9F\x98\x80", u"\U0001F600"},
        {"\xF4\x8F\xBF\xBF", u"\U0010FFFF"},
        {"a\xEF\xBF\xBD" "b", u"a\xD800" "b"},
        {"\xEF\xBF\xBD", u"\xDC00"},
        {"\xEF\xBF\xBD", u"\xD83D"},  // high half at the end
        {"\xEF\xBF\xBD\xEF\xBF\xBD", u"\xDE00\xD83D"},  // halves in the wrong order
    };
    for (const Utf8Case& c : cases) {
        SCOPED_TRACE(c.bytes);
        EXPECT_EQ(ToUtf8(c.wide), c.bytes);
    }
}

TEST(TextUtf8, ValidTextRoundTrips) {
    const std::u16string texts[] = {u"", u"ASCII only", u"Zündwinkel °KW", u"\u20AC \u4E2D \U0001F600 \U0010FFFF"};
    for (const std::u16string& t : texts) EXPECT_EQ(FromUtf8(ToUtf8(t)), t);
}

// ---- FormatA / FormatW ------------------------------------------------------------------------

// The format is held in a variable: several forms the plug-ins use (the '0' flag with a precision,
// the space flag on %u) draw a compiler warning as literals although their meaning is defined.
struct FormatCase {
    const char* form;
    int32_t first;
    int32_t second;
    const char* want;
};

TEST(TextFormat, FormsInUse) {
    const FormatCase cases[] = {
        {"%u", 42, 0, "42"},
        {"%d", -7, 0, "-7"},
        {"%i", 19, 0, "19"},
        {"%X", 0xBEEF, 0, "BEEF"},
        {"%x", 0xBEEF, 0, "beef"},
        {"0x%X", 255, 0, "0xFF"},
        {"%u (0x%X)", 300, 300, "300 (0x12C)"},
        {"%.2u", 1, 0, "01"},
        {"%.2u", 123, 0, "123"},
        {"%.1u", 0, 0, "0"},
        {"%.4u", 7, 0, "0007"},
        {"%0.2u", 3, 0, "03"},
        {"%.3X", 0x1A, 0, "01A"},
        {"%.8X", 0x1F, 0, "0000001F"},
        {"  0x%.4X", 0x1F, 0, "  0x001F"},
        {"%8u", 1234, 0, "    1234"},
        {"%+8d", 56, 0, "     +56"},
        {"%+8d", -56, 0, "     -56"},
        {"%4u", 7, 0, "   7"},
        {"%+7.2d", 5, 0, "    +05"},
        {"%+7.3d", -42, 0, "   -042"},
        {"%+7.4d", 123, 0, "  +0123"},
        {"%+7.2d", 0, 0, "    +00"},
        {"%1u.%0.6u", 12, 345, "12.000345"},
        {"%u.%0.1u", 3, 4, "3.4"},
        {"-%u.%0.3u", 1, 50, "-1.050"},
        {"+%u.%0.2u", 0, 5, "+0.05"},
        {"% 4u.%0.3u", 12, 5, "  12.005"},
        {"% 5u.%0.2u", 100, 25, "  100.25"},
        {"+% 3u.%0.2u0", 7, 5, "+  7.050"},
        {"(XC%u) ", 3, 0, "(XC3) "},
        {"(AN%u) ", 12, 0, "(AN12) "},
        {"%-4u|", 7, 0, "7   |"},
        {"%04u", 7, 0, "0007"},
        {"%c%c", 'O', 'K', "OK"},
        {"%u%%", 50, 0, "50%"},
        {"no conversion", 0, 0, "no conversion"},
        {"", 0, 0, ""},
    };
    for (const FormatCase& c : cases) {
        SCOPED_TRACE(c.form);
        EXPECT_EQ(FormatA(c.form, c.first, c.second), c.want);
    }
}

TEST(TextFormat, FullRangeOf32BitArguments) {
    EXPECT_EQ(FormatA("%d", INT32_MIN), "-2147483648");
    EXPECT_EQ(FormatA("%u", UINT32_MAX), "4294967295");
    EXPECT_EQ(FormatA("%.8X", UINT32_MAX), "FFFFFFFF");
}

TEST(TextFormat, TextsOfAnyLength) {
    const std::string name = "Z\xFCndung";  // 1252 bytes pass through unchanged
    EXPECT_EQ(FormatA("[%s]", name.c_str()), "[" + name + "]");
    const std::string longText(5000, 'k');
    EXPECT_EQ(FormatA("%s%u", longText.c_str(), 9u), longText + "9");
}

TEST(TextFormat, WideResultIsTheCodePageText) {
    EXPECT_EQ(FormatW("%u\xB0" "C", 20u), u"20\u00B0C");
    EXPECT_EQ(FormatW("\x80%+8d", 5), u"\u20AC      +5");
}

#ifndef NDEBUG
TEST(TextFormatDeathTest, RefusesConversionsOutsideTheForms) {
    int32_t written = 0;
    EXPECT_DEATH(FormatA("%f", 1.5), "outside the supported forms");
    EXPECT_DEATH(FormatA("%e", 1.5), "outside the supported forms");
    EXPECT_DEATH(FormatA("%p", static_cast<void*>(&written)), "outside the supported forms");
    EXPECT_DEATH(FormatA("%n", &written), "outside the supported forms");
    EXPECT_DEATH(FormatA("%ld", 1L), "outside the supported forms");
    EXPECT_DEATH(FormatA("%lld", 1LL), "outside the supported forms");
    EXPECT_DEATH(FormatA("%*d", 4, 1), "outside the supported forms");
    EXPECT_DEATH(FormatA("%#x", 1u), "outside the supported forms");
    EXPECT_DEATH(FormatA("ok %u then %lu", 1u, 2UL), "outside the supported forms");
    const char* trailingPercent = "100%";
    EXPECT_DEATH(FormatA(trailingPercent, 0), "outside the supported forms");
    EXPECT_DEATH(FormatW("%f", 1.5), "outside the supported forms");
    EXPECT_EQ(written, 0);
}
#endif

// ---- Placeholders -----------------------------------------------------------------------------

TEST(TextPlaceholder, ReplacesEveryOccurrenceAndNothingElse) {
    const struct {
        std::u16string pattern;
        std::u16string marker;
        std::u16string argument;
        std::u16string want;
    } cases[] = {
        {u"Channel %1 of %1", u"%1", u"3", u"Channel 3 of 3"},
        {u"100% of %1", u"%1", u"-12", u"100% of -12"},
        {u"%2 and %1", u"%2", u"two", u"two and %1"},
        {u"%1%1", u"%1", u"x", u"xx"},
        {u"%10", u"%1", u"7", u"70"},
        {u"loop %1", u"%1", u"%1", u"loop %1"},  // the argument is not scanned again
        {u"none here", u"%1", u"x", u"none here"},
        {u"", u"%1", u"x", u""},
        {u"%d %s %%", u"%1", u"x", u"%d %s %%"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(ToUtf8(c.pattern));
        EXPECT_EQ(ReplacePlaceholder(c.pattern, c.marker, c.argument), c.want);
    }
}

// ---- Trim and upper case ----------------------------------------------------------------------

TEST(TextTrim, RemovesSpacesAndTabsAtBothEnds) {
    const struct {
        const char* text;
        const char* want;
    } cases[] = {
        {"  \tab c\t ", "ab c"}, {"abc", "abc"}, {"", ""}, {" \t ", ""},
        {"\nx\n", "\nx\n"},      {" x", "x"},    {"x ", "x"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(Trim(std::string(c.text)), c.want);
        EXPECT_EQ(Trim(Widen1252(c.text)), Widen1252(c.want));
    }
}

TEST(TextUpper, AsciiAndAccentedLetters) {
    const struct {
        std::u16string text;
        std::u16string want;
    } cases[] = {
        {u"élan vital", u"ÉLAN VITAL"},
        {u"abz AZ 09 @[`{", u"ABZ AZ 09 @[`{"},
        {u"àçèñöøþ", u"ÀÇÈÑÖØÞ"},
        {u"÷ß\u00B5", u"÷ß\u00B5"},  // no capital in the code page
        {u"ÿšœž", u"ŸŠŒŽ"},
        {u"\u0101\u03B1", u"\u0101\u03B1"},  // outside the code page: untouched
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(ToUtf8(c.text));
        EXPECT_EQ(ToUpper(c.text), c.want);
    }
}

TEST(TextUpper, CodePageBytes) {
    const struct {
        std::string text;
        std::string want;
    } cases[] = {
        {"\xE9lan vital", "\xC9LAN VITAL"},
        {"\xFF\x9A\x9C\x9E", "\x9F\x8A\x8C\x8E"},
        {"\xF7\xDF\xB5", "\xF7\xDF\xB5"},
        {"\x80\x81\x9D", "\x80\x81\x9D"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.text));
        EXPECT_EQ(ToUpper1252(c.text), c.want);
    }
}

TEST(TextUpper, CapitalsNeverLeaveTheCodePage) {
    for (int32_t b = 0; b <= 0xFF; ++b) {
        if (b == '?') continue;
        EXPECT_NE(ToUpper1252(std::string(1, static_cast<char>(b))), "?") << "byte " << b;
    }
}

}  // namespace
