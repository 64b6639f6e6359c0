/*
 * Keeps each started transfer in a map under its key and forwards that transfer's reports to the
 * control's two events with the key added. Download creates and starts a net::Download. Its one
 * completion report calls complete, which drops the entry and raises Completed. Cancel only asks
 * the transfer to stop, and the entry stays until that report arrives.
 */
#include "platform/net/DownloadControl.h"

#include "platform/sys/Paths.h"
#include "platform/ui/RaiseEvent.h"
#include "platform/ui/Twips.h"

namespace velmora::platform::net {

DownloadControl::DownloadControl(QWidget* parent) : QWidget(parent)
{
    setFixedSize(tw(kSizeTwips), tw(kSizeTwips));
}

DownloadControl::~DownloadControl() = default;

bool DownloadControl::Download(const std::string& url, const std::filesystem::path& destination, const std::string& key,
                               FileAccess access)
{
    if (isPending(key))
        return false;
    // The policy is fixed here, so a later setPolicy does not affect this transfer.
    auto transfer = std::make_unique<net::Download>(url, resolvePath(destination.native()),
                                                    policy_ ? *policy_ : DownloadPolicy::fromSettings());
    transfer->setFileAccess(access);
    transfer->onProgress = [this, key](std::int64_t read, std::int64_t total) {
        raiseEvent(onProgress, read, total, key);
    };
    transfer->onCompleted = [this, key](std::int64_t read, std::int64_t total) { complete(key, read, total); };
    // The transfer is stored under its key before start(), so the key counts as pending at once.
    net::Download& started = *transfer;
    pending_.emplace(key, std::move(transfer));
    started.start();
    return true;
}

bool DownloadControl::Cancel(const std::string& key)
{
    const auto found = pending_.find(key);
    if (found == pending_.end())
        return false;
    found->second->cancel();
    return true;
}

void DownloadControl::complete(const std::string& key, std::int64_t read, std::int64_t total)
{
    // The transfer is inside its own report: it goes once that has returned. The key is free before the
    // event runs, so the handler may start the next transfer under it.
    const auto found = pending_.find(key);
    if (found != pending_.end()) {
        // The transfer is released rather than destroyed, because it is still running the report
        // that called this.
        found->second.release()->deleteLater();
        pending_.erase(found);
    }
    raiseEvent(onCompleted, read, total, key);
}

} // namespace velmora::platform::net
