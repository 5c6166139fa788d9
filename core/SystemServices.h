#pragma once

// What the game asks of the device itself.

#include <string>

class SystemServices {
public:
    virtual ~SystemServices() = default;

    // Whether any network (carrier data or local) is reachable.
    [[nodiscard]] virtual bool networkReachable() const = 0;
    // Hands an address to the system (browser or store app).
    virtual void openAddress(const std::string& address) = 0;
    // Ends the app after the current frame (the app-quit step runs first).
    virtual void quit() = 0;
    [[nodiscard]] virtual std::string productName() const = 0;
    // The app's identifier (package name), as the store knows it.
    [[nodiscard]] virtual std::string appIdentifier() const = 0;
    // Keeps the screen on while the game runs.
    virtual void keepScreenAwake() = 0;
};
