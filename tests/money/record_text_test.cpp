#include "money/record_text.h"

#include <gtest/gtest.h>

namespace rollwell {
namespace {

TEST(RecordText, Windows1252IsNotLatin1) {
    struct Case {
        const char* utf8;
        const char* windows1252;
    };
    const Case cases[] = {
        {"Ann", "Ann"},
        {"Zo\u00eb", "Zo\xEB"},  // ë
        {"\u20ac5",
         "\x80"
         "5"},                                             // € sits where Latin-1 has a control
        {"\u0160\u017e\u0152\u2122", "\x8A\x9E\x8C\x99"},  // Š ž Œ ™
        {"\u00ff", "\xFF"},
        {"", ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(toWindows1252(c.utf8), c.windows1252) << c.utf8;
        EXPECT_EQ(fromWindows1252(c.windows1252), c.utf8) << c.utf8;
    }
}

TEST(RecordText, WhatTheCodePageCannotHoldBecomesAMark) {
    EXPECT_EQ(toWindows1252("a\u65e5b"), "a?b");      // 日: one mark for the character
    EXPECT_EQ(toWindows1252("a\U0001F3B2b"), "a?b");  // 🎲
    EXPECT_EQ(toWindows1252("a\xFF"
                            "b\xC3"),
              "a?b?");  // not UTF-8, cut at the end
    EXPECT_EQ(fromWindows1252("a\x81"
                              "b\x9D"),
              "a\uFFFDb\uFFFD");  // undefined in the code page
}

}  // namespace
}  // namespace rollwell
