/*
 * Keeps a list of the requested addresses and sends each one either to the desktop opener or to
 * the log.
 */
#include "platform/AppSystemServices.h"

#include "core/Log.h"

AppSystemServices::AppSystemServices(std::string appIdentifier, bool reachable, Addresses addresses,
                                     Log& log)
    : appIdentifier_(std::move(appIdentifier)), reachable_(reachable), log_(log) {
    // Left empty for Addresses::Logged; openAddress() chooses its route by this alone.
    if (addresses == Addresses::Desktop) desktop_.emplace(log);
}

void AppSystemServices::openAddress(const std::string& address) {
    opened_.push_back(address);
    if (desktop_) {
        (void)desktop_->open(address);
    } else {
        log_.info("open-address: " + address);
    }
}
