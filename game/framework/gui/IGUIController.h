#pragma once

namespace saltmarrow {

// Is told what happens to a panel. A panel kept across a state change gets OnRefresh and then a second OnAppear.
class IGUIController {
public:
    virtual ~IGUIController() = default;
    virtual void OnRefresh() = 0;
    virtual void OnAppear() = 0;
    virtual void OnDisappear() = 0;
};

} // namespace saltmarrow
