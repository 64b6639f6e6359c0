// Every client test starts from the state of a fresh program start, whatever ran before it in the process.
#include "client/records/GameSession.h"
#include "tests/support/BeforeEachTest.h"

namespace velmora::test {
namespace {

const BeforeEachTest resetSession{&ResetSessionState};

} // namespace
} // namespace velmora::test
