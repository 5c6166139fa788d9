#pragma once

// The device services as this game runs them on a computer: reachability is a switch (off with
// --offline, toggled by scripts), quitting is a request the app loop honours after the frame, and
// opening an address either starts the desktop's opener or, headless, is written to the log as
// "open-address: <address>".

#include <optional>
#include <string>
#include <vector>

#include "core/SystemServices.h"
#include "platform/XdgOpener.h"

class Log;

class AppSystemServices final : public SystemServices {
public:
    static constexpr const char* kProductName = "Bullet Guard";

    enum class Addresses { Logged, Desktop };

    AppSystemServices(std::string appIdentifier, bool reachable, Addresses addresses, Log& log);
    AppSystemServices(const AppSystemServices&) = delete;
    AppSystemServices& operator=(const AppSystemServices&) = delete;

    [[nodiscard]] bool networkReachable() const override { return reachable_; }
    void openAddress(const std::string& address) override;
    void quit() override { quitRequested_ = true; }
    [[nodiscard]] std::string productName() const override { return kProductName; }
    [[nodiscard]] std::string appIdentifier() const override { return appIdentifier_; }
    void keepScreenAwake() override { screenKeptAwake_ = true; }

    void setNetworkReachable(bool reachable) { reachable_ = reachable; }
    [[nodiscard]] bool quitRequested() const { return quitRequested_; }
    // Read by the window, which keeps the screen saver off while it is set.
    [[nodiscard]] bool screenKeptAwake() const { return screenKeptAwake_; }
    // Every address opened so far, in order.
    [[nodiscard]] const std::vector<std::string>& openedAddresses() const { return opened_; }

private:
    std::string appIdentifier_;
    bool reachable_;
    Log& log_;
    std::optional<XdgOpener> desktop_;
    bool quitRequested_ = false;
    bool screenKeptAwake_ = false;
    std::vector<std::string> opened_;
};
