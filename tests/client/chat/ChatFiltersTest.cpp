// The chat line's text rules as tables: masking, forbidden words in names, the shouting test, collapsing.
#include "client/core/modChatFilters.h"
#include "platform/sys/Cp1252.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace velmora {
namespace {

TEST(ChatFiltersTest, WordListsAreLowerCaseAndShapedAsTheirUsesNeed)
{
    for (std::string_view word : MaskWordList)
        EXPECT_EQ(word, platform::asciiLower(word));
    for (std::string_view entry : ForbiddenWordList)
        EXPECT_EQ(entry, platform::asciiLower(entry));
    // Masking finds all of a word's spellings in one pass, which holds only while no word overlaps itself
    // (a word starting again inside its own end, as "abab" would) and none holds the "*" masking writes.
    for (std::string_view word : MaskWordList) {
        EXPECT_EQ(word.find('*'), std::string_view::npos) << word;
        for (std::size_t k = 1; k < word.size(); ++k)
            EXPECT_NE(word.substr(0, k), word.substr(word.size() - k)) << word;
    }
    // A longer word is masked before a shorter word inside it, or it would be masked only in part.
    for (std::size_t i = 0; i < MaskWordList.size(); ++i) {
        for (std::size_t j = i + 1; j < MaskWordList.size(); ++j)
            EXPECT_EQ(MaskWordList[j].find(MaskWordList[i]), std::string_view::npos)
                << MaskWordList[j] << " comes after " << MaskWordList[i];
    }
}

TEST(ChatFiltersTest, MaskChatWords)
{
    struct Case {
        const char* text;
        const char* masked;
    };
    const Case cases[] = {
        {"hello there", "hello there"},
        {"", ""},
        {"SHIT and shit", "**** and ****"},       // both spellings, each as long as the word
        {"ShIt, sHiT, ShIt", "****, ****, ****"}, // every copy of each spelling
        {"a jackass", "a *******"},               // the longer word first, whole
        {"classic bass", "cl***ic b***"},         // inside longer words too
        {"sh!t and sh1t", "**** and ****"},       // forms with signs and digits
        {"motherfuckers", "************s"},       // the text keeps its length
        {"fuck\xE9", "****\xE9"},                 // other bytes stay as they are
        {"sHiTShItshit", "************"},         // a run of spellings, each a new one
        {"assass bASSo", "****** b***o"},
        {"fuckingfuck", "***********"}, // "fucking" first, then "fuck" in what is left
        {"dumbassass", "**********"},
    };
    for (const Case& c : cases) {
        const std::string masked = MaskChatWords(c.text);
        EXPECT_EQ(masked, c.masked) << c.text;
        EXPECT_EQ(masked.size(), std::string_view(c.text).size());
    }
}

// The masking rule as the system states it, step by step (quadratic, for short texts only): for each word in
// turn, find it without regard to case, mask every exact copy of the spelling found, and look again.
std::string maskedByTheStatedRule(std::string_view text)
{
    std::string masked(text);
    for (std::string_view word : MaskWordList) {
        for (std::size_t at; (at = platform::asciiLower(masked).find(word)) != std::string::npos;) {
            const std::string spelling = masked.substr(at, word.size());
            for (std::size_t pos = masked.find(spelling); pos != std::string::npos;
                 pos = masked.find(spelling, pos + word.size()))
                masked.replace(pos, word.size(), word.size(), '*');
        }
    }
    return masked;
}

TEST(ChatFiltersTest, MaskingInOnePassPerWordKeepsTheStatedRule)
{
    // Short texts of listed words (whole or cut short, in mixed case) and single letters, signs and "*".
    const std::string letters = "asShitkbB!1*5dpmoOercnlj ";
    unsigned seed = 12345;
    const auto next = [&seed](unsigned below) { return ((seed = seed * 1103515245u + 12345u) >> 16) % below; };
    for (int n = 0; n < 20000; ++n) {
        std::string text;
        for (unsigned piece = next(6); piece > 0; --piece) {
            if (next(3) == 0) {
                text += letters[next(unsigned(letters.size()))];
                continue;
            }
            std::string word(MaskWordList[next(unsigned(MaskWordList.size()))]);
            word.resize(word.size() - next(2) * next(unsigned(word.size())));
            for (char& c : word)
                c = next(2) ? platform::asciiUpper(c) : c;
            text += word;
        }
        ASSERT_EQ(MaskChatWords(text), maskedByTheStatedRule(text)) << text;
    }
}

TEST(ChatFiltersTest, HasForbiddenWord)
{
    struct Case {
        const char* name;
        bool forbidden;
    };
    const Case cases[] = {
        {"Knights of Dawn", false},
        {"SHIT happens", true}, // letter case does not matter
        {"$hitlords", true},    // "$" in place of a letter
        {"b!tch", true},
        {"The Blow Job Crew", true}, // two words with the blank between them
        {"Blowjob", false},
        {"Assassins", false}, // a blank before and after must match
        {"My ass here", true},
        {"Kiss my ass.", true}, // a blank before and the full stop after
        {"Kiss my ass", false},
        {"Grape Rapers", true}, // " rape": a blank before only
        {"Graperapers", false},
        {"piss off", true}, // "piss ": a blank after only
        {"pissed", false},
        {"", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(HasForbiddenWord(c.name), c.forbidden) << c.name;
}

TEST(ChatFiltersTest, IsShoutingText)
{
    struct Case {
        const char* text;
        bool shouting;
    };
    const Case cases[] = {
        {"HELLO EVERYONE", true},   // 14 of 14 count, the blank included
        {"HELLO", false},           // under ten characters
        {"HELLOWORLD", true},       // exactly ten
        {"HELLOworld", false},      // exactly half is not more than half
        {"HELLOWorld", true},       // six of ten
        {"1234567890", false},      // digits do not count
        {"hi . . . . . . !", true}, // blanks and signs count
        {"hello everyone", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(IsShoutingText(c.text), c.shouting) << c.text;
}

TEST(ChatFiltersTest, CollapseSpaces)
{
    struct Case {
        const char* text;
        const char* collapsed;
    };
    const Case cases[] = {
        {"  two   words  ", "two words"}, {"     ", ""}, {"", ""}, {"one", "one"}, {"a b  c   d", "a b c d"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CollapseSpaces(c.text), c.collapsed) << '"' << c.text << '"';
}

} // namespace
} // namespace velmora
