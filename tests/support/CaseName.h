#pragma once
// Names a case of a table test after its `name` text: every character other than a letter or digit becomes "_",
// so the test's name says which case failed.
//
//   INSTANTIATE_TEST_SUITE_P(Rules, SomeTest, ::testing::ValuesIn(cases), velmora::test::caseName);
#include <cctype>
#include <string>

namespace velmora::test {

struct CaseNameFromText {
    template <class Info> std::string operator()(const Info& info) const
    {
        std::string name = info.param.name;
        for (char& ch : name)
            if (!std::isalnum(static_cast<unsigned char>(ch)))
                ch = '_';
        return name;
    }
};
inline constexpr CaseNameFromText caseName{};

} // namespace velmora::test
