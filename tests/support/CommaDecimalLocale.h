#pragma once
// Switches the C library's locale to one that writes numbers with a decimal comma (de_DE.UTF-8, which
// scripts/bootstrap makes available) while the object lives, and restores the previous locale after. A test
// asserts active() first: a failed switch would leave it running under "C", where a comma can never show up.
#include <clocale>
#include <cstring>
#include <string>

namespace velmora::test {

class CommaDecimalLocale {
public:
    static constexpr const char* kName = "de_DE.UTF-8";
    static constexpr const char* kMissing = "the de_DE.UTF-8 locale is missing: run scripts/bootstrap";

    CommaDecimalLocale() : previous_(std::setlocale(LC_ALL, nullptr))
    {
        active_ = std::setlocale(LC_ALL, kName) != nullptr && std::strcmp(std::localeconv()->decimal_point, ",") == 0;
    }
    ~CommaDecimalLocale() { std::setlocale(LC_ALL, previous_.c_str()); }
    CommaDecimalLocale(const CommaDecimalLocale&) = delete;
    CommaDecimalLocale& operator=(const CommaDecimalLocale&) = delete;

    bool active() const { return active_; }

private:
    std::string previous_;
    bool active_ = false;
};

} // namespace velmora::test
