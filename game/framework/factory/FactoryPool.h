#pragma once

#include "engine/scene/SceneObject.h"
#include "engine/scene/Template.h"

namespace saltmarrow {

// The instances of one template, kept for reuse. An instance is free while its own active flag is off, so switching it
// off returns it; it comes back with whatever parent, placement and state it had.
class FactoryPool {
public:
    // By resource path or by a template field; the two ways have separate pools.
    static ObjectRef GetPooled(const std::string& templatePath) { return GetPool(templatePath).GetObject(true); }
    static ObjectRef GetPooled(const Template& source) { return GetPool(source).GetObject(true); }

    // The same as the last child of `parent`, with its local values kept: a row for a list.
    template <class Source>
    static ObjectRef GetPooled(const Source& source, ObjectRef parent)
    {
        const ObjectRef instance = GetPooled(source);
        instance->SetParent(parent, false);
        instance->SetAsLastSibling();
        return instance;
    }

    static FactoryPool& GetPool(const std::string& templatePath);
    static FactoryPool& GetPool(const Template& source);

    explicit FactoryPool(Template source) : source(std::move(source)) {}

    // Without `pooled` the instance is always a new one. A missing template throws.
    ObjectRef GetObject(bool pooled);

private:
    ObjectRef Holder();

    Template source;
    ObjectRef poolObject;
    std::vector<ObjectRef> objects;
    std::size_t takenUpTo = 0;
    std::uint64_t switchOffsSeen = 0;
};

} // namespace saltmarrow
