#pragma once

#include "engine/scene/Behaviour.h"

namespace saltmarrow {

class Label;
class Slider;

// The loading screen's bar and its line of text; they follow AsyncProgress.
class AsyncProgressBar final : public Behaviour {
public:
    void Init();
    void SetActive(bool active);
    void ForceUpdate() { Update(); }

    Handle<Label> loadingText;
    Handle<Slider> progressBar;

    FIELDS(loadingText, progressBar)

protected:
    void Update() override;
};

} // namespace saltmarrow
