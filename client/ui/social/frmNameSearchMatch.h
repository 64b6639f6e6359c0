#pragma once
// The modal choice among up to six players whose names matched a partial name: Ok sends the choice
// (`SendChooseMatchingName`), Cancel sends nothing.
#include "platform/ui/Buttons.h"
#include "platform/ui/Form.h"

#include <array>
#include <string>
#include <vector>

class QLabel;

namespace velmora {

class frmNameSearchMatch : public platform::Form {
    Q_OBJECT
public:
    static constexpr int kChoices = 6;

    frmNameSearchMatch();

    // The names offered (the first six of them), the others "n/a" and disabled; the first choice selected.
    void setNames(const std::vector<std::string>& names);
    void cmdOk_Click();
    void cmdCancel_Click();

    QLabel* lblPrompt = nullptr;
    std::array<platform::OptionButton*, kChoices> optNames{};
    platform::CommandButton* cmdOk = nullptr;
    platform::CommandButton* cmdCancel = nullptr;
};

} // namespace velmora
