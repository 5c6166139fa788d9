// The native dialogs (consent, rate, exit) and the outside links.

#include <string>

#include "core/Engine.h"
#include "core/Log.h"
#include "core/NativeDialogs.h"
#include "core/PreferenceStore.h"
#include "core/SystemServices.h"
#include "monetisation/AdsManagerHandler.h"
#include "monetisation/Guarded.h"
#include "saved_state/PreferenceKeys.h"

// The dialogs' actions run later and reach only the platform services, which outlive every
// scene object.

void AdsManagerHandler::showConsetDialoug() {
    // Pressing "Ok" is the only action here that stores consent. Reading the terms leaves
    // `ConsetGDPR` as it was, so `start()` asks again on a later run for as long as the value is
    // 0.
    PreferenceStore& store = prefs();
    SystemServices& system = services().system;
    // The link is copied into the action, because the button may be pressed after this manager and
    // its `privacyPolicyLink` are gone.
    const std::optional<std::string> link = privacyPolicyLink;
    Dialog dialog{
        "Terms and Conditions",
        productName +
            " is a free to play game. This product is subject to our terms of services and "
            "privacy policy. Press ok to accept the terms and conditions and priavcy policy",
        {{"Ok", [&store] { store.setInt(PreferenceKeys::ConsetGDPR, 1); }},
         {"Terms and Conditions",
          [&system, link] {
              // Without a privacy link for the publishing account, the button opens nothing.
              if (link) system.openAddress(*link);
          }}},
        {}};
    (void)guarded([&] { services().dialogs.show(std::move(dialog)); });
}

// The address is put together before the dialog is shown, so the "Sure" action carries a finished
// string and needs nothing from the manager. The last argument is the dismiss action, which only
// logs.
void AdsManagerHandler::showRateMenu() {
    SystemServices& system = services().system;
    Log& debugLog = log();
    const std::string detailsPage = storeDetailsPage + "id=" + system.appIdentifier();
    Dialog dialog{"Rate Us",
                  "Did you like our game? Then rate our game.",
                  {{"Sure", [&system, detailsPage] { system.openAddress(detailsPage); }},
                   {"Not interested", [] {}}},
                  [&debugLog] { debugLog.info("dismiss listener"); }};
    (void)guarded([&] { services().dialogs.show(std::move(dialog)); });
}

// The outer guard is not redundant: `showRateMenu()` guards only the show itself, while its
// look-up of the app identifier and the building of the dialog run outside that guard.
void AdsManagerHandler::showRateUsDialoug() {
    (void)guarded([this] { showRateMenu(); });
}

void AdsManagerHandler::openRateUs() {
    (void)guarded([this] { showRateMenu(); });
}

void AdsManagerHandler::showExitMenu() {
    SystemServices& system = services().system;
    Dialog dialog{"Exit Game",
                  "Do you really want to exit this game?",
                  {{"Yes", [&system] { system.quit(); }}, {"No", [] {}}},
                  {}};
    (void)guarded([&] { services().dialogs.show(std::move(dialog)); });
}

void AdsManagerHandler::openMoreApps() { openAddress(moreAppsLink); }

std::optional<std::string> AdsManagerHandler::privacyPolicy() const { return privacyPolicyLink; }

// An empty optional means `chooseLinks()` found no link for this build, and the call then does
// nothing.
void AdsManagerHandler::openAddress(const std::optional<std::string>& address) {
    if (address) services().system.openAddress(*address);
}
