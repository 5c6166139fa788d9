#pragma once

// Something the engine owns and may destroy while game code still holds handles to it.
// Its token expires with it, which is how a Ref<T> knows its target is gone.

#include <memory>

class Lifetime {
public:
    Lifetime() = default;
    Lifetime(const Lifetime&) = delete;
    Lifetime& operator=(const Lifetime&) = delete;
    virtual ~Lifetime() = default;

    [[nodiscard]] std::weak_ptr<const char> token() const { return token_; }

private:
    std::shared_ptr<const char> token_ = std::make_shared<const char>();
};
