#pragma once
// The guild creation dialog the server's creation offer opens: a name (at most 30 characters) and an acronym
// (at most 4), both of printable ASCII and free of forbidden words, sent enciphered by `SendCreateGuild` with
// the offer's number. Modeless, owned by the game window.
#include "platform/ui/ClickArea.h"
#include "platform/ui/Form.h"
#include "platform/ui/TextBox.h"

namespace velmora {

class frmCreateGuild : public platform::Form {
    Q_OBJECT
public:
    frmCreateGuild();
    void cmdOk_Click();
    void cmdCancel_Click();

    platform::TextBox* txtName = nullptr;
    platform::TextBox* txtHyph = nullptr;
    platform::ClickLabel* cmdOk = nullptr;
    platform::ClickLabel* cmdCancel = nullptr;
};

// The first refusal of a proposed name and acronym, "" when they may be sent.
QString CreateGuildRefusal(const std::string& name, const std::string& acronym);

} // namespace velmora
