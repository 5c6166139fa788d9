#pragma once

// The device services as a double: the network is reachable until a test says otherwise, and
// opened addresses, quits and keep-awake calls are counted rather than carried out.

#include <string>
#include <vector>

#include "core/SystemServices.h"

class FakeSystem final : public SystemServices {
public:
    [[nodiscard]] bool networkReachable() const override { return reachable; }
    void openAddress(const std::string& address) override { opened.push_back(address); }
    void quit() override { ++quits; }
    [[nodiscard]] std::string productName() const override { return "Bullet Guard"; }
    [[nodiscard]] std::string appIdentifier() const override { return "com.example.guard"; }
    void keepScreenAwake() override { ++keepAwakeCalls; }

    bool reachable = true;
    std::vector<std::string> opened;
    int quits = 0;
    int keepAwakeCalls = 0;
};
