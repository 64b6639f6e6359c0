#pragma once
// Reads that a test makes of what the code under test produced, which may be empty when the code is wrong:
// the last element of an empty container or the first fragment of an empty text block is undefined, and
// crashes one build while another happens to survive. These fail the test instead.
#include <QTextBlock>
#include <QTextCharFormat>
#include <gtest/gtest.h>

namespace velmora::test {

// The last element; a test failure and a default value when there is none.
template <typename Container> typename Container::value_type lastOf(const Container& items)
{
    if (items.empty()) {
        ADD_FAILURE() << "expected at least one element, found none";
        return {};
    }
    return items.back();
}

// The character format of the block's first fragment; of the block itself when it holds no text.
inline QTextCharFormat firstCharFormat(const QTextBlock& block)
{
    const QTextBlock::iterator first = block.begin();
    return first.atEnd() ? block.charFormat() : first.fragment().charFormat();
}

} // namespace velmora::test
