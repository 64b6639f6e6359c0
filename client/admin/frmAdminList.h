#pragma once
// The admin data list: lines of text the server sends for staff, one line per "5d" message, in arrival order.
#include "platform/ui/Form.h"
#include "platform/ui/ItemList.h"

#include <string_view>

namespace velmora {

class frmAdminList : public platform::Form {
    Q_OBJECT
public:
    frmAdminList();

    platform::ListBox* lstData = nullptr;
};

// The list shown over the game window (created on first use).
void ShowAdminList();
// "5d": the window shown when it is not, and the line added at the end.
void AddAdminListLine(std::string_view line);

} // namespace velmora
