/*
 * Shows a server's question in a fixed-size modal box and sends back the trimmed answer, or an
 * empty refusal, under the question's identifier. ShowServerPrompt screens the identifier and
 * stores it, the question and the current connection number in this file's shared state. It then
 * either puts the new question into a box that is already open or centres and opens one. reply
 * sends only while the connection is still the one the question came on, and closes the box either
 * way.
 */
#include "client/ui/game/frmInput.h"

#include "client/net/modActionRequests.h"
#include "client/net/modClientTCP.h"
#include "platform/sys/Cp1252.h"
#include "platform/sys/StateReset.h"
#include "platform/ui/Buttons.h"
#include "platform/ui/ControlBuilders.h"
#include "platform/ui/UiFonts.h"

#include <QApplication>
#include <QPlainTextEdit>

namespace velmora {

std::string InputBoxReplyId;
std::string PromptText;

namespace {

constexpr int kClientWidthTw = 4695;
constexpr int kClientHeightTw = 2400;

// The connection the question came on: the answer goes to that server only.
std::uint64_t promptConnection = 0;
VELMORA_STATE_RESET(frmInput, InputBoxReplyId, PromptText, promptConnection);

} // namespace

frmInput::frmInput()
{
    setObjectName(QStringLiteral("frmInput"));
    setCaption(QStringLiteral("Velmora"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setClientSizeTw(kClientWidthTw, kClientHeightTw);
    // The size is fixed after setClientSizeTw, because size() must already reflect the design
    // client size.
    setFixedSize(size());
    setFont(platform::designFont("Arial", 12));

    // The controls' places are designed in pixels.
    using platform::RectTw;
    namespace build = platform::build;
    txtMessage = new QPlainTextEdit(this);
    build::place(txtMessage, "txtMessage", RectTw::fromPixels(8, 8, 297, 76));
    txtMessage->setReadOnly(true); // the server's question, shown as plain text
    txtMessage->setFocusPolicy(Qt::NoFocus);
    txtMessage->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff); // long questions wrap
    txtData = build::textBox(this, "txtData", RectTw::fromPixels(8, 92, 297, 24));
    cmdOk = build::button(this, "cmdOk", QStringLiteral("Ok"), RectTw::fromPixels(70, 126, 84, 26));
    cmdCancel = build::button(this, "cmdCancel", QStringLiteral("Cancel"), RectTw::fromPixels(160, 126, 84, 26));
    cmdOk->setDefault(true);
    cmdOk->onClick = [this] { cmdOk_Click(); };
    cmdCancel->onClick = [this] { cmdCancel_Click(); };
}

void frmInput::reply(const std::string& answer, bool confirmed)
{
    // An answer made after the client has moved to another connection is dropped, but the box
    // still closes.
    if (CurrentConnectionNumber() == promptConnection)
        SendPromptAnswer(InputBoxReplyId, answer, confirmed);
    platform::unloadForm(this);
}

void frmInput::cmdOk_Click()
{
    // The answer goes back as bytes, with surrounding blanks trimmed, and marked as confirmed;
    // Cancel sends an empty answer marked unconfirmed.
    reply(std::string(platform::trimBlanks(platform::fromUnicode(txtData->Text()))), true);
}

void frmInput::cmdCancel_Click()
{
    reply({}, false);
}

bool IsAnswerablePromptId(std::string_view identifier)
{
    // Example: "*abc" is refused by its first character and "a\tb" by the tab (0x09), while an
    // empty identifier passes both checks and is accepted.
    if (!identifier.empty() && identifier.front() == '*')
        return false;
    for (const char c : identifier) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x20 || byte == 0x7F)
            return false;
    }
    return true;
}

bool ShowServerPrompt(const std::string& identifier, const std::string& question)
{
    if (!IsAnswerablePromptId(identifier))
        return false;
    InputBoxReplyId = identifier;
    PromptText = question;
    promptConnection = CurrentConnectionNumber();
    // isLoaded is tested first, so forms::get is reached only when a box already exists, and none
    // is created just to ask whether it is showing.
    const bool open = platform::forms::isLoaded<frmInput>() && platform::forms::get<frmInput>().isModalShowing();
    auto& prompt = platform::forms::get<frmInput>();
    // The text is replaced in both cases, so an open box shows only the newest question, whose
    // identifier and connection were already stored above.
    prompt.txtMessage->setPlainText(platform::toUnicode(PromptText));
    if (open)
        return true; // the prompt already open now asks the newer question
    // Centred over the active window, if there is one.
    if (const QWidget* active = QApplication::activeWindow())
        prompt.centreOver(*active);
    prompt.showModal();
    return true;
}

} // namespace velmora
