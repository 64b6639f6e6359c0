// The mixer's start-up result is read: a mixer that cannot decode MP3 says so in one log line per run.
#include "platform/audio/AudioBackend.h"

#include <QString>
#include <QtGlobal>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

// SDL_mixer's MIX_INIT_MP3 and MIX_INIT_OGG.
constexpr int kMp3 = 0x08, kOgg = 0x10;

std::vector<std::string> logged;

void keepLine(QtMsgType, const QMessageLogContext&, const QString& text)
{
    logged.push_back(text.toStdString());
}

TEST(MixerFormats, AMixerWithoutMp3LogsOneLineAndOneWithItNone)
{
    using namespace velmora::platform::audio;
    logged.clear();
    forgetMixerFormatsReport();
    const QtMessageHandler previous = qInstallMessageHandler(keepLine);
    const bool withMp3 = reportMixerFormats(kMp3 | kOgg);
    const bool withoutFirst = reportMixerFormats(kOgg);
    const bool withoutAgain = reportMixerFormats(0);
    qInstallMessageHandler(previous);
    forgetMixerFormatsReport();

    EXPECT_TRUE(withMp3);
    EXPECT_FALSE(withoutFirst);
    EXPECT_FALSE(withoutAgain);
    ASSERT_EQ(logged.size(), 1u);
    EXPECT_NE(logged[0].find("cannot decode MP3"), std::string::npos) << logged[0];
}

} // namespace
