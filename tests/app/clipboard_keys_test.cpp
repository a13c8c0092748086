/*
 * Checks that ClipboardKeys keeps only the leading number of a text: a sign is dropped, and a
 * second point or a comma ends the number. Text without digits gives nothing.
 */
#include "app/clipboard_keys.h"

#include <gtest/gtest.h>

namespace {

TEST(ClipboardKeys, LeadingNumberAsKeys)
{
    const std::pair<const char*, const char*> cases[] = {
        {"12.5", "12.5"}, {" -7.25 kg", "7.25 "}, {"+3", "3"}, {"1.2.3", "1.2"}, {"12,5", "12"},
        {"abc", ""},      {"-", ""},              {".", ""},   {".5", ".5"},     {"", ""},
    };
    for (const auto& [text, keys] : cases) {
        SCOPED_TRACE(text);
        EXPECT_EQ(ClipboardKeys(text), keys);
    }
}

} // namespace
