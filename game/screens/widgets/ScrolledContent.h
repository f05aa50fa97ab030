#pragma once

#include "engine/base/Math.h"
#include "engine/scene/SceneFwd.h"
#include "engine/tweens/Tween.h"

#include <string>

namespace saltmarrow {

// The content of a panel's scroll view, filled with pooled rows and scrolled by code.
class ScrolledContent {
public:
    ScrolledContent() = default;
    // Where the object stands now is the start of the list.
    explicit ScrolledContent(ObjectRef content);

    ObjectRef Object() const { return content; }
    ObjectRef AddRow(const std::string& templateKey) const;
    // Returns the rows to their pool, and goes back to the start.
    void Clear() const;
    // `offset` is from the start. Runs on the real clock.
    TweenHandle GlideTo(Vec2 offset, float seconds) const;

private:
    ObjectRef content;
    Vec2 start{0};
};

} // namespace saltmarrow
