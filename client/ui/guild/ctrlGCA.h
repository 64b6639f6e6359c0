#pragma once
// One row of the capture area list: an area's name, owner, the share another guild has taken (a bar in a
// grey frame), a status line, how long the owner has held it and the hold record. Its one-second timer counts
// the held time and a rising record up and writes them back to CaptureAreas, so a list opened again goes on
// from the counted values.
#include "platform/ui/ClickArea.h"
#include "platform/ui/PictureBox.h"
#include "platform/ui/Timer.h"

#include <cstdint>
#include <string>

namespace velmora {

class ctrlGCA : public platform::PictureBox {
public:
    explicit ctrlGCA(QWidget* parent = nullptr);

    void SetAreaName(const std::string& name);
    void SetAreaIndex(std::int32_t area_index);
    void SetOwnerName(const std::string& name, std::int32_t time);
    void SetRecordInfo(const std::string& name, std::int32_t time, std::uint8_t Increase_Time);
    void SetStatus(const std::string& newstatus);
    void SetTakenPercent(std::uint8_t percent);
    void SetTakenColor(int color);

    // One tick of tmrRecord.
    void tmrRecord_Timer();

    std::int32_t AreaIndex = 0;
    std::string AreaName;
    std::string OwnerName = "*unclaimed*";
    std::int32_t HeldSeconds = 0;
    std::string Status;
    std::uint8_t TakenPercent = 0;
    int TakenColor = 10;
    std::string RecordName;
    std::int32_t RecordSeconds = 0;
    bool RecordRising = false;

    platform::ClickLabel* lblAreaName = nullptr;
    platform::ClickLabel* lblOwnerName = nullptr;
    platform::PictureBox* picTakenBorder = nullptr;
    platform::PictureBox* picTakenBar = nullptr;
    platform::ClickLabel* lblTakenPercent = nullptr;
    platform::ClickLabel* lblStatus = nullptr;
    platform::ClickLabel* lblCurrentTime = nullptr;
    platform::ClickLabel* lblRecord = nullptr;
    platform::Timer* tmrRecord = nullptr;

private:
    std::string FormatRecordTime() const;
    std::string FormatHeldTime() const;
    bool ownerHeld() const { return !OwnerName.empty() && OwnerName != "*unclaimed*"; }
};

} // namespace velmora
