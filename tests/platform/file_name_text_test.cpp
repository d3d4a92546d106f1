#include "platform/file_name_text.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Names of every kind come back as the bytes they were; a valid UTF-8 name
// is the text Qt makes of it.
TEST(FileNameText, EveryNameComesBackAsItsBytes)
{
    struct Case {
        const char* what;
        std::string bytes;
        bool utf8;
    };
    for (const Case& c : {
             Case {"ASCII", "/home/user/kelvane", true},
             Case {"UTF-8 caf\u00e9", "/tmp/caf\xc3\xa9", true},
             Case {"beyond the first plane", "/tmp/\xf0\x9f\x94\xad", true},
             Case {"Latin-1 caf\\xe9", "/tmp/caf\xe9", false},
             Case {"Latin-1 before UTF-8", "/tmp/\xe9t\xc3\xa9", false},
             Case {"an overlong slash", "/tmp/\xc0\xaf", false},
             Case {"a surrogate in UTF-8's form", "/tmp/\xed\xa0\x80", false},
             Case {"a sequence cut short", "/tmp/\xe2\x82", false},
             Case {"past U+10FFFF", "/tmp/\xf4\x90\x80\x80", false},
             Case {"0xFF", "/tmp/\xff", false},
         }) {
        const QString text = FileNameText(c.bytes);
        EXPECT_EQ(FileNameBytes(text), c.bytes) << c.what;
        if (c.utf8) {
            EXPECT_EQ(text, QString::fromStdString(c.bytes)) << c.what;
        }
    }
    // Each byte that is not UTF-8 is a character of its own.
    EXPECT_EQ(FileNameText("caf\xe9").size(), 4);
}

// Text that no name gave (a half of a pair that holds no byte) is written
// as Qt writes it.
TEST(FileNameText, AHalfThatHoldsNoByteIsTheReplacementCharacter)
{
    const QString text = QStringLiteral("a") + QChar(0xD800) + QStringLiteral("b");
    EXPECT_EQ(FileNameBytes(text),
              "a\xef\xbf\xbd"
              "b");
}

} // namespace
