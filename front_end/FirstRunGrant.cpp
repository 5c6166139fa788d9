/*
 * On start, passes its coins to the coin bank, or logs an error and carries on without one.
 */
#include "front_end/FirstRunGrant.h"

#include "core/Log.h"
#include "saved_state/StoreScriptHandler.h"

void FirstRunGrant::start() {
    if (StoreScriptHandler* bank = StoreScriptHandler::storeScript(engine()).get()) {
        bank->firstTimeComing(coins);
    } else {
        log().error("the menu has no coin bank; the first-run coins skipped");
    }
}
