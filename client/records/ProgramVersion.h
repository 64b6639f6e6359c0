#pragma once
// The program's version, as the welcome line, the window captions and the version check give it.
#include <string>

namespace velmora {

inline constexpr int ProgramVersionMajor = 0;
inline constexpr int ProgramVersionMinor = 9;
inline constexpr int ProgramVersionRevision = 8;
inline constexpr int ClientBuildNumber = 36;

// "0.9.8-36": major, minor, revision and build number as plain decimal text.
inline std::string ProgramVersionText()
{
    return std::to_string(ProgramVersionMajor) + "." + std::to_string(ProgramVersionMinor) + "." +
           std::to_string(ProgramVersionRevision) + "-" + std::to_string(ClientBuildNumber);
}

} // namespace velmora
