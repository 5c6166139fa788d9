/*
 * Turns each event a behaviour receives into a "name.event" entry, so that tests can compare whole
 * orders of calls. On start it also launches an endless sequence that adds one entry per
 * resumption.
 */
#pragma once

// A behaviour that records every event it receives, in order, into a shared journal.

#include <string>
#include <vector>

#include "core/Behaviour.h"

using Journal = std::vector<std::string>;

class Probe : public Behaviour {
public:
    explicit Probe(Journal& journal, std::string name = "probe")
        : journal_(journal), name_(std::move(name)) {}

    void awake() override { note("awake"); }
    void onEnable() override { note("enable"); }
    void start() override {
        // Noted before the launch because a sequence runs at once up to its first wait, which puts
        // "sequence" right after "start".
        note("start");
        startSequence(everyFrame());
    }
    void update() override { note("update"); }
    void lateUpdate() override { note("lateUpdate"); }
    void fixedUpdate() override { note("fixedUpdate"); }
    void onDisable() override { note("disable"); }
    void onDestroy() override { note("destroy"); }
    void onApplicationQuit() override { note("quit"); }

private:
    Sequence everyFrame() {
        for (;;) {
            note("sequence");
            co_await nextFrame();
        }
    }
    void note(const std::string& event) { journal_.push_back(name_ + "." + event); }

    // Held by reference, so probes given the same journal interleave their entries in one order.
    Journal& journal_;
    std::string name_;
};
