#pragma once

// What the fake platform services were asked to do, in order, as short lines such as
// "admob.create unit" or "chartboost.showInterstitial Default". A call whose first word is in
// `failing` throws after it is recorded, to stand for an SDK that fails.

#include <algorithm>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

struct CallJournal {
    std::vector<std::string> calls;
    std::set<std::string> failing;

    void record(const std::string& call) {
        calls.push_back(call);
        if (failing.contains(call.substr(0, call.find(' '))))
            throw std::runtime_error("failing " + call);
    }
    [[nodiscard]] long count(const std::string& call) const {
        return std::count(calls.begin(), calls.end(), call);
    }
};
