#pragma once
// The staff's NPC viewer: on "Show", one line per NPC with a name: number, name, strength, defence, start HP and
// experience, the numbers in tab columns.
#include "platform/ui/Buttons.h"
#include "platform/ui/Form.h"
#include "platform/ui/ItemList.h"

#include <QString>
#include <cstdint>

namespace velmora {

// The viewer's line of NPC n: n, ": [", the trimmed name, "]", then strength, defence, start HP and experience,
// each after two tab characters.
QString NpcViewerLine(std::int32_t n);

class frmNPCViewer : public platform::Form {
    Q_OBJECT
public:
    frmNPCViewer();
    void cmdShow_Click();

    platform::ListBox* lstNPC = nullptr;
    platform::CommandButton* cmdShow = nullptr;
};

} // namespace velmora
