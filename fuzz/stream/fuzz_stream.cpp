// Feeds hostile bytes to the incoming stream reader and the dispatchers.
//
// The first byte chooses the chunk size and whether the reader runs with the game's message maximum or
// a tiny one (so overflows happen); the rest arrives in chunks. Every other chunk is delivered from
// inside the pump after a message, as data arriving while a handler pumps would be, so nested reads
// are exercised too. Every plain message is dispatched and its fields are read with every conversion (each
// distinct text once a run). Every input continues one session, logged in once at the start.
#include "client/codec/IncomingFields.h"
#include "client/incoming/RouteTable.h"
#include "client/net/modClientDataHandling.h"
#include "client/net/MessageFraming.h"
#include "client/net/modClientTCP.h"
#include "client/net/modStockPhrases.h"
#include "client/records/ContentRecords.h"
#include "client/ui/menu/frmMainMenu.h"
#include "fuzz/support/FuzzSupport.h"
#include "platform/ui/MsgBox.h"
#include "platform/ui/RichTextBox.h"

#include <QApplication>
#include <QMetaObject>
#include <QtGlobal>
#include <QWidget>
#include <QEvent>
#include <QTextDocument>
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <initializer_list>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

using namespace velmora;

namespace {

// The field texts already read every way. A read is a function of the text alone, so a text read once in the
// run (by this input or an earlier one) would only repeat the same reads, each failed one a thrown error: the
// set lives from one input to the next and starts again when it holds this many texts.
std::unordered_set<std::string> textsRead;
constexpr std::size_t kTextsRemembered = 1 << 16;

void readEveryWay(const std::string& message)
{
    const std::vector<std::string> fields = SplitFields(message);
    const IncomingFields f(fields);
    if (textsRead.size() > kTextsRemembered)
        textsRead.clear();
    // Past the last field every read fails alike, with the message's identifier in the error: once for each
    // identifier is enough.
    if (!textsRead.contains(fields.front())) {
        try {
            (void)f.text(fields.size());
        } catch (const MessageFieldError&) {
        }
    }
    // A read depends on the field's text, not on its place: a few fields a message exercise every path,
    // and the handlers read the others.
    const std::size_t fieldsRead = std::min<std::size_t>(fields.size(), 8);
    for (std::size_t i = 0; i < fieldsRead; ++i) {
        if (!textsRead.insert(fields[i]).second)
            continue;
        auto attempt = [](auto read) {
            try {
                read();
            } catch (const MessageFieldError&) {
            }
        };
        attempt([&] { (void)f.trimmed(i); });
        attempt([&] { (void)f.int32(i); });
        attempt([&] { (void)f.int16(i); });
        attempt([&] { (void)f.byte(i); });
        attempt([&] { (void)f.number(i); });
        attempt([&] { (void)f.index(i, 1, 100); });
        // The other strict reads share this one's parsing and the ranges tried above; each failed read
        // throws, which is most of what a field costs here.
        attempt([&] { (void)f.strictInt32(i); });
    }
}

// Nobody looks at the windows the handlers show: they are laid out but never painted, which would cost
// more than the rest of an input. A window shown modally waits for a person, so it is closed as soon as it
// shows, as a person closing it at once would.
class NoPainting : public QObject {
public:
    bool eventFilter(QObject* object, QEvent* event) override
    {
        const QEvent::Type type = event->type();
        if (type == QEvent::Polish || type == QEvent::Show) {
            auto* widget = qobject_cast<QWidget*>(object);
            if (widget && widget->isWindow()) {
                // A window is polished as it is first shown: from then on it is shown, but not on a screen, so its
                // system window never shows (and a modal one never blocks the others, a message to every window).
                if (type == QEvent::Polish)
                    widget->setAttribute(Qt::WA_DontShowOnScreen);
                // Queued: the close comes as the window's modal loop takes its first event.
                else if (widget->windowModality() != Qt::NonModal)
                    QMetaObject::invokeMethod(widget, &QWidget::close, Qt::QueuedConnection);
            }
        }
        // A modal window showing or closing tells every window, hidden ones too, that it is blocked or free again,
        // and each window passes it on to each of its widgets. Nothing in the client listens, and what blocks the
        // input to a window is Qt's own state, set before: the system windows get it, the widgets need not.
        if (type == QEvent::WindowBlocked || type == QEvent::WindowUnblocked)
            return object->isWidgetType();
        // Without the update requests the windows' backing stores are never composed and flushed either; without
        // the exposures of their system windows, never made (a picture the size of each window shown).
        return type == QEvent::Paint || type == QEvent::UpdateRequest || type == QEvent::UpdateLater ||
               type == QEvent::Expose;
    }
};

// Handlers may ask the person something; nobody is there, so every box is declined at once.
class DeclineEveryBox : public platform::DialogHandler {
public:
    platform::DialogAnswer answer(const platform::DialogRequest&) override { return {platform::MsgResult::Cancel, {}}; }
};

// A message as the server sends it, framed as the client frames its own, without the end mark the stream
// reader takes off.
std::string serverMessage(std::string_view identifier, std::initializer_list<MessageField> fields)
{
    std::string message = PlainMessage(identifier, fields).value();
    message.pop_back();
    return message;
}

// Every text box keeps the lines an input added (status lines, chat lines): they are emptied again, also
// the lines still waiting to be written into a box's document, which are dropped unwritten.
void dropAddedLines()
{
    for (platform::RichTextBox* box : platform::RichTextBox::all()) {
        // Clearing a document costs a new one even when it is empty: most boxes gained nothing.
        if (!box->isEmpty())
            box->clearText();
    }
}

// The client logs a line for every message it drops, most of what a hostile stream brings: the lines are
// made as the client makes them, but only Qt's own messages are written out (a write to the log per line).
QtMessageHandler qtOutput = nullptr;

void keepOnlyQtMessages(QtMsgType type, const QMessageLogContext& context, const QString& text)
{
    if (type != QtFatalMsg && context.category && std::string_view(context.category).starts_with("velmora."))
        return;
    qtOutput(type, context, text);
}

} // namespace

// The application lives until the process ends, so the font cache that the start window's handlers make
// Qt load is never released; that is the system font library's memory, not a leak of the code under test.
extern "C" const char* __lsan_default_suppressions()
{
    return "leak:libfontconfig\n";
}

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    // The client's state (windows, tables, the session) lives on from one input to the next, as it does
    // between messages, so nearly every input ends with more allocations than frees. libFuzzer then runs the
    // input again and scans the whole heap for leaks, which costs more than a hundred inputs, and stops doing
    // so after a thousand such inputs anyway. The leak check at the end of the run (LeakSanitizer at exit,
    // which fails the run) and the seed replay under the sanitizers still find memory nothing points to.
    // An input costs from a few microseconds (messages that change tables) to tens of milliseconds (one that
    // builds an editor window, which the server's next message may unload again): the mutations are weighted
    // towards the inputs that run fast, so the run tries many more of them; slow ones still get their turn.
    // For each feature an input reaches that few inputs reach, libFuzzer looks through its list of the rarest
    // features, a hundred long by default: the stream's inputs reach thousands of features, and those looks were
    // an eighth of the run. The thirty rarest still steer the choice of inputs.
    fuzz::addDefaultOptions(argc, argv,
                            {"-detect_leaks=0", "-entropic_scale_per_exec_time=1", "-entropic_number_of_rarest_features=30"});
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    // Entering the game opens the sound device: the silent one opens at once and stays open, where a
    // missing device would be looked for again at every entry.
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    // The modal windows' loops run Qt's own event dispatcher, which takes less per turn than the GLib one.
    setenv("QT_NO_GLIB", "1", 0);
    // Handlers write caches and settings: keep them in a program folder of the run's own. It holds a
    // settings file, as an installed client does: looking for a missing one costs a search of the folders on
    // every enciphered message.
    fuzz::writeBytes(fuzz::programFolder() / "data" / "client.ini", "[SERVER]\r\nHost=127.0.0.1\r\n");
    // Never destroyed: the windows the handlers create outlive any static destruction order.
    if (!qtOutput)
        qtOutput = qInstallMessageHandler(keepOnlyQtMessages);
    static auto* app = new QApplication(*argc, *argv);
    app->installEventFilter(new NoPainting);
    static DeclineEveryBox decline;
    platform::setDialogHandler(&decline);
    SetupConnection();
    InitPhraseTable();
    // The status box takes a line for most replies; hidden, it keeps them without laying them out.
    platform::forms::get<frmMainMenu>().txtStatusMessage->hide();
    // The session every input continues: the character is accepted and its player known, as after a log-in.
    // The seeds begin after it (a few log in again); an input that logs in anew replaces it.
    DispatchServerMessage(serverMessage("3", {"1", "5", "", "", "0", "10", "5"}));
    DispatchServerMessage(serverMessage("g", {"1", "Mira", "3", "7", "4", "6", "0", "0", "0", "0", "0", "0", "", "0", "0",
                                              "0", "0", "0", "0", "0", "0"}));
    QCoreApplication::sendPostedEvents();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const bool initialised = [] {
        // The replay driver has no initialise hook.
        static int argc = 1;
        static char name[] = "fuzz_stream";
        static char* args[] = {name, nullptr};
        static char** argv = args;
        LLVMFuzzerInitialize(&argc, &argv);
        return true;
    }();
    (void)initialised;
    if (size == 0)
        return 0;

    const std::size_t chunkSize = (data[0] & 0x3F) + 1;
    const std::size_t maxMessage = (data[0] & 0x40) ? 48 : kMaxServerMessageLength;
    const std::string_view bytes(reinterpret_cast<const char*>(data + 1), size - 1);

    std::size_t offset = 0;
    auto nextChunk = [&]() -> std::string_view {
        const std::string_view chunk = bytes.substr(offset, chunkSize);
        offset += chunk.size();
        return chunk;
    };
    ServerStreamReader* self = nullptr;
    bool nestedTurn = false;
    ServerStreamReader reader(
        [](const std::string& message) {
            readEveryWay(message);
            DispatchServerMessage(message);
        },
        [&] {
            // Some pumps bring the next chunk, nested inside the running read.
            nestedTurn = !nestedTurn;
            if (nestedTurn && offset < bytes.size())
                self->Receive(nextChunk());
        },
        [] {}, maxMessage);
    self = &reader;
    while (offset < bytes.size())
        reader.Receive(nextChunk());

    // Settle what the input did to the windows and drop the lines it added to the status box and the chat
    // tabs, so that a long run's memory stays bounded and no input pays for the lines of those before it.
    dropAddedLines();
    // The conversation cache grows with what the server names; an input starts from the empty cache.
    ResetConvCache();
    QCoreApplication::sendPostedEvents();
    // Windows a handler unloaded are deleted later, which without an event loop would be never.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return 0;
}
