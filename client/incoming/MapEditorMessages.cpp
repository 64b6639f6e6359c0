#include "client/incoming/MapEditorMessages.h"

#include "client/core/modGameLogic.h"
#include "client/editors/map/MapEditorSession.h"
#include "client/editors/map/frmMapBackup.h"
#include "client/incoming/IncomingChecks.h"

#include <string>
#include <vector>

namespace velmora {

void HandleEnterMapEditor(const IncomingFields& /*f*/)
{
    // The grant carries no fields; one arriving during a session starts it over from the map as it is now.
    EnterMapEditor();
}

void HandleMapBackupList(const IncomingFields& f)
{
    const std::int32_t count = f.int32(1);
    // The piece after the last separator is not a field: a list one text short is not read with it.
    if (count > 0 && f.size() < 3 + 3 * std::size_t(count))
        DropMessage(f, "fewer fields than its backups");
    // Every line is read before the list changes: a short message leaves the list as it was.
    std::vector<std::string> lines;
    for (std::int32_t i = 1; i <= count; ++i) {
        const std::size_t at = 2 + 3 * std::size_t(i - 1);
        lines.push_back(f.trimmed(at) + ", " + f.trimmed(at + 1) + ", " + f.trimmed(at + 2));
    }
    if (platform::forms::isLoaded<frmMapBackup>())
        platform::forms::get<frmMapBackup>().ShowBackupList(lines);
}

} // namespace velmora
