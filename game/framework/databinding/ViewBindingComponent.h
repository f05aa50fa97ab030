#pragma once

#include "engine/base/Error.h"
#include "engine/di/Inject.h"
#include "engine/scene/Behaviour.h"
#include "game/framework/databinding/DataBindingService.h"

namespace saltmarrow {

// Base of the behaviours that show the value at `path`, of type U, through the component T on their own object.
// It binds when it starts, or is enabled again, provided the branch holds a U by then, and stays bound for good.
template <class T, class U>
class ViewBindingComponent : public Behaviour, public BindingComponent<U> {
public:
    std::string path;

    FIELDS(path)

    virtual void Bind()
    {
        databinding->Bind<U>(path, this);
        binded = true;
    }

protected:
    void Awake() override
    {
        component = GetComponent<T>();
        if (!component)
            Fail("The binding to \"{}\" needs a {} on its object", path, TypeName<T>());
    }

    void Start() override
    {
        started = true;
        BindIfDeclared();
    }

    void OnEnable() override
    {
        if (started)
            BindIfDeclared();
    }

    Handle<T> component;
    Inject<DataBindingService> databinding;
    bool binded = false;

private:
    void BindIfDeclared()
    {
        if (!binded && databinding->GetData<U>(path))
            Bind();
    }

    bool started = false;
};

} // namespace saltmarrow
