#pragma once

// A picture drawn only in part, from its start up to the fill amount (spinners, progress bars).

#include <algorithm>
#include <string>

#include "core/ui/Widget.h"

class FillImage : public Widget {
public:
    std::string picture;

    [[nodiscard]] float fillAmount() const { return fillAmount_; }
    void setFillAmount(float amount) { fillAmount_ = std::clamp(amount, 0.0f, 1.0f); }

private:
    float fillAmount_ = 1.0f;
};
