// Cases of the session-state check. Every line marked "reported:" must be reported for the names after the
// mark, and nothing else may be.
#include "platform/sys/StateReset.h"

#include <array>
#include <functional>
#include <map>
#include <string>

#define SAMPLE_GLOBAL(name)                                                                                  \
    int name = 0;                                                                                            \
    int name##Copy = 0;

namespace sample {

// Registered with the reset in this file.
int Registered = 0;
std::string RegisteredText = "start";
std::array<int, 300> RegisteredTable;
std::function<void()> registeredHook;
VELMORA_STATE_RESET(sample, Registered, RegisteredText);
VELMORA_STATE_RESET_EMPTY(sample, RegisteredTable);
const platform::StateReset hookReset{platform::ResetStage::Values, [] { registeredHook = {}; }};

// Not registered.
int Unregistered = 0;                     // reported: Unregistered
std::map<int, std::string> Names, Titles; // reported: Names Titles
int ElsewhereRegistered = 0;              // reported: ElsewhereRegistered
std::string KeptText;                     // listed in the kept file
int grid[4][4];                           // reported: grid
thread_local std::string scratch;         // reported: scratch
constinit int initialisedAtCompileTime = 1; // reported: initialisedAtCompileTime
const char* reassignable = "pointer to const"; // reported: reassignable
static bool fileLocal = false;            // reported: fileLocal
std::map<std::string,
         std::function<void(int, int)>>
    multiLine; // reported: multiLine
struct {
    int count;
} anonymousState; // reported: anonymousState
int withParentheses(3); // reported: withParentheses
template <typename T> T variableTemplate{}; // reported: variableTemplate
void (*onChange)(int) = nullptr;            // reported: onChange
bool (*filters[2])(const std::string&);     // reported: filters

// Values that do not change.
const int Limit = 4;
constexpr int Big = 1'000'000;
int afterNumber = 0; // reported: afterNumber
constexpr const char* Greeting = "int InString = 0;";
const char* const Fixed = "constant pointer";
constinit const int FixedAtCompileTime = 2;
const std::array<int, 2> Limits = {1, 2};
static constexpr char Raw[] = R"(int InRaw = 0; ")";
int& alias = Unregistered;
void (*const fixedHandler)(int) = nullptr;
template <typename T> concept Countable = requires(T t) { t.count(); };

// Declarations that define no variable.
extern int DefinedElsewhere;
int function(int value);
void noParameters();
void defaults(const std::string& text = {}, int count = 0);
void (*handlerFor(int signal))(int);
std::function<int(int)> returnsHook(std::function<void()> hook);
using Counter = int;
typedef std::map<int, int> Table;
enum class Colour { Red, Green };
class Declared;
// int InComment = 0;
/* int InBlock = 0;
   int InBlockToo = 0; */
SAMPLE_GLOBAL(FromMacro) // state a macro defines is not seen

class Widget {
public:
    Widget() : size_{1}, name_("w") {}
    int size() const { return size_; }
    static int count;                        // defined below
    static inline int instances = 0;         // reported: Widget::instances
    static inline const int maximum = 9;
    static constexpr int minimum = 1;

    struct Part {
        static inline std::string lastName;  // reported: Widget::Part::lastName
    };

private:
    int size_;
    std::string name_;
};
int Widget::count = 0; // reported: Widget::count

namespace {
int hidden; // reported: hidden
std::function<void()>& registeredInFunction()
{
    static std::function<void()> hook; // the function is named in a registration
    return hook;
}
VELMORA_STATE_RESET(sampleHook, platform::ResetStage::Values, [] { registeredInFunction() = {}; });
} // namespace

extern "C" {
int cState; // reported: cState
}

int counter()
{
    static int calls = 0; // reported: counter()::calls
    static void (*lastHandler)(int) = nullptr; // reported: counter()::lastHandler
    void (*handler)(int) = nullptr;
    int local = 0;
    (*handler)(local); // a call, no declaration
    for (int i = 0; i < 3; ++i) {
        if (i == 1) {
            static const int kept = 3;
            local += kept;
        } else {
            static thread_local int perThread; // reported: counter()::perThread
            local += perThread;
        }
    }
    const auto later = [&local] {
        static int inLambda = 0; // reported: counter()::inLambda
        return local + inLambda;
    };
    struct Local {
        int value = 0;
    };
    Local l;
    return ++calls + later() + l.value;
}

template <typename T> T twice(T value)
{
    static T last{}; // reported: twice()::last
    last = value;
    return value + value;
}

} // namespace sample
