#pragma once
// Local caches of the NPC, item and shop definitions: data/miscdata1.ini (NPCs), miscdata2.ini (items) and
// miscdata3.ini (shops). Each holds one section "DATA" with an entry "N<k>" per record: the scrambled line of
// the fields the lists need before a full record arrives, each field followed by the field separator, record
// number first. They give the revisions the client reports at log-in. A cache is written only when missing,
// from the freshly cleared table.
//
// A damaged or foreign entry (missing, does not unscramble, too few fields, a number that does not fit its
// field, a record number outside the table or other than its key) is skipped: its record stays cleared with
// revision 0, so the server sends it again.
#include <cstdint>
#include <functional>
#include <string>

namespace velmora::platform {
class ProgressBar;
}

namespace velmora {

void EnsureMiscData1();
void EnsureMiscData2();
void EnsureMiscData3();

void SaveMiscData1();
void SaveMiscData2();
void SaveMiscData3();

void SaveMiscData1Record(std::int32_t k);
void SaveMiscData2Record(std::int32_t k);
void SaveMiscData3Record(std::int32_t k);

void LoadMiscData1();
void LoadMiscData2();
void LoadMiscData3();

// The plain (unscrambled) cache line of a record; exposed for tests of the format.
std::string MiscData1Line(std::int32_t k);
std::string MiscData2Line(std::int32_t k);
std::string MiscData3Line(std::int32_t k);

// Where the caches show their progress while they load or write: the start window installs its loading
// bar (nothing while it is not there). Without a source nothing is shown.
void SetCacheLoadingBarSource(std::function<platform::ProgressBar*()> source);

} // namespace velmora
