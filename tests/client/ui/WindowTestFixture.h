#pragma once
// Each window test starts from a fresh program folder and no loaded windows, and leaves none behind.
#include "client/core/LayerHooks.h"
#include "platform/ui/Form.h"
#include "tests/support/TempProgramFolder.h"

#include <QWidget>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace velmora::test {

class WindowTest : public ::testing::Test {
protected:
    WindowTest() { InstallLayerHooks(); }
    void TearDown() override { platform::forms::destroyAll(); }

    TempProgramFolder folder_;
};

// The names of the listed controls whose own visibility flag is set.
inline std::vector<std::string> shownOf(const std::vector<QWidget*>& controls)
{
    std::vector<std::string> shown;
    for (QWidget* control : controls) {
        if (!control->isHidden())
            shown.push_back(control->objectName().toStdString());
    }
    return shown;
}

} // namespace velmora::test
