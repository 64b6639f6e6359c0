/*
 * Compares test output with golden files on disk: text byte for byte, images pixel for pixel. Both
 * comparisons first ask updating(); if it is set, they rewrite the expected file instead of
 * comparing. Otherwise they read the expected file and find the actual path with actualPathFor. A
 * match deletes any stale actual file. A mismatch creates the actual file's folder, writes the
 * output there, and lets differs build a message naming both paths.
 */
#include "tests/support/Golden.h"

#include "platform/sys/Paths.h"

#include <QFile>
#include <cstdlib>
#include <sstream>

namespace fs = std::filesystem;

namespace velmora::test {
namespace {

// True only when the variable is exactly "1"; unset, empty or any other value such as "true"
// leaves comparison on.
bool updating()
{
    const char* value = std::getenv("VELMORA_UPDATE_GOLDEN");
    return value && std::string_view(value) == "1";
}

::testing::AssertionResult differs(const fs::path& expected, const fs::path& actual, bool written,
                                   const std::string& what)
{
    // The message always names the expected file; the actual path is added only if its write
    // succeeded, so nobody is sent to a file that does not exist.
    auto failure = ::testing::AssertionFailure() << what << "\n  expected: " << expected.native();
    if (written)
        failure << "\n  actual:   " << actual.native();
    else
        failure << "\n  (the actual output could not be written to " << actual.native() << ")";
    return failure;
}

} // namespace

fs::path sourcePath(std::string_view relative)
{
    const char* root = std::getenv("VELMORA_SOURCE_DIR");
    // An unset or empty variable falls back to ".", so relative is then resolved from the current
    // working folder of the test.
    return fs::path(root && *root ? root : ".") / fs::path(relative);
}

fs::path actualPathFor(const fs::path& expected)
{
    fs::path actual = expected;
    // For "golden/menu.png" the stem "menu" and extension ".png" give "golden/menu.actual.png"; a
    // name without extension becomes "name.actual".
    actual.replace_filename(expected.stem().native() + ".actual" + expected.extension().native());
    // Never into the source tree: a golden file kept there gets its actual output in the build folder, at the
    // same place below "golden-actual".
    std::error_code ec;
    // Both sides are made weakly canonical so that symlinks and ".." parts cannot hide that the
    // file lies in the source tree.
    const fs::path source = fs::weakly_canonical(sourcePath(""), ec);
    const fs::path relative = fs::weakly_canonical(actual, ec).lexically_relative(source);
    // An empty relative path, or one starting with "..", means the file lies outside the source
    // tree or the relation could not be worked out, so it stays beside the expected file.
    if (ec || relative.empty() || *relative.begin() == "..")
        return actual;
    const char* build = std::getenv("VELMORA_BINARY_DIR");
    const fs::path buildFolder =
        build && *build ? fs::path(build) : fs::read_symlink("/proc/self/exe", ec).parent_path().parent_path();
    // With source "/src" and expected "/src/tests/golden/a.txt", relative is
    // "tests/golden/a.actual.txt" and the result is
    // "<build>/golden-actual/tests/golden/a.actual.txt".
    return buildFolder / "golden-actual" / relative;
}

::testing::AssertionResult matchesGoldenFile(const fs::path& expected, std::string_view actual)
{
    // In update mode the expected file is rewritten with the actual bytes and nothing is compared;
    // only a failed write fails.
    if (updating()) {
        if (!platform::writeFileAtomic(expected, actual))
            return ::testing::AssertionFailure() << "cannot update " << expected.native();
        return ::testing::AssertionSuccess();
    }
    const auto wanted = platform::readFile(expected);
    const fs::path actualPath = actualPathFor(expected);
    // A missing golden file (empty optional) always fails, even when the actual output is empty.
    if (wanted && *wanted == actual) {
        std::error_code ec;
        fs::remove(actualPath, ec); // a leftover from an earlier failure
        return ::testing::AssertionSuccess();
    }
    std::ostringstream what;
    if (!wanted) {
        what << "golden file missing";
    } else {
        std::size_t at = 0;
        // Finds the index of the first differing byte; when one string is a prefix of the other it
        // stops at the shorter length, e.g. "abc" against "abcd" gives 3.
        while (at < wanted->size() && at < actual.size() && (*wanted)[at] == actual[at])
            ++at;
        what << "golden file differs at byte " << at << " (expected " << wanted->size() << " bytes, actual "
             << actual.size() << ")";
    }
    std::error_code ec;
    // Errors are ignored here; a folder that could not be made shows up as a failed write, which
    // differs reports.
    fs::create_directories(actualPath.parent_path(), ec);
    const bool written = platform::writeFileAtomic(actualPath, actual);
    return differs(expected, actualPath, written, what.str());
}

::testing::AssertionResult matchesGoldenImage(const fs::path& expected, const QImage& actual)
{
    // Converting to ARGB32 makes pixel() return comparable 32-bit values whatever format the test
    // rendered in.
    const QImage got = actual.convertToFormat(QImage::Format_ARGB32);
    if (updating()) {
        // Update mode saves PNG data whatever extension the expected path has.
        if (!got.save(QFile::decodeName(expected.c_str()), "PNG"))
            return ::testing::AssertionFailure() << "cannot update " << expected.native();
        return ::testing::AssertionSuccess();
    }
    const fs::path actualPath = actualPathFor(expected);
    std::ostringstream what;
    QImage wanted;
    // The regular-file check comes first so a folder or absent path is reported as missing without
    // relying on how load treats it.
    if (!platform::isRegularFile(expected) || !wanted.load(QFile::decodeName(expected.c_str()))) {
        what << "golden image missing or unreadable";
    } else {
        wanted = wanted.convertToFormat(QImage::Format_ARGB32);
        if (wanted.size() != got.size()) {
            what << "golden image size " << wanted.width() << "x" << wanted.height() << ", actual " << got.width()
                 << "x" << got.height();
        } else {
            // break leaves only the inner loop; the outer condition on an empty message is what
            // ends the scan after the first differing pixel in row order.
            for (int y = 0; y < got.height() && what.str().empty(); ++y)
                for (int x = 0; x < got.width(); ++x)
                    if (wanted.pixel(x, y) != got.pixel(x, y)) {
                        // Pixel values are written in hexadecimal without zero padding.
                        what << "golden image differs first at pixel (" << x << ", " << y << "): expected #" << std::hex
                             << wanted.pixel(x, y) << ", actual #" << got.pixel(x, y);
                        break;
                    }
            if (what.str().empty()) {
                std::error_code ec;
                fs::remove(actualPath, ec);
                return ::testing::AssertionSuccess();
            }
        }
    }
    std::error_code ec;
    fs::create_directories(actualPath.parent_path(), ec);
    // The ARGB32 copy is what gets saved, so the actual file never keeps the caller's original
    // pixel format.
    const bool written = got.save(QFile::decodeName(actualPath.c_str()), "PNG");
    return differs(expected, actualPath, written, what.str());
}

} // namespace velmora::test
