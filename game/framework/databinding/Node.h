#pragma once

#include "engine/base/Handle.h"

#include <fmt/core.h>
#include <memory>
#include <string>
#include <vector>

namespace saltmarrow {

// Is told a bound value when it binds, and again at every write.
template <class T>
class BindingComponent {
public:
    virtual ~BindingComponent() = default;
    virtual void OnValueChanged(const std::string& branch, const T& value) = 0;
};

// A position in the data-binding tree; on its own it holds no value.
class Node {
public:
    explicit Node(std::string path);
    virtual ~Node() = default;

    // Does nothing when a sub node has that branch already.
    void AddSubNode(std::shared_ptr<Node> node);
    void RemoveSubNode(const Node& node);
    // Whether this node or one below it has the same branch.
    bool Contains(const Node& node) const;

    std::string branch; // the full dotted path
    std::string Id;     // its last segment
    int treeDepth;
    Node* parent = nullptr;
    std::vector<std::shared_ptr<Node>> subNodes;
};

// A node with a value.
template <class T>
class Data final : public Node {
public:
    Data(std::string path, T value) : Node(std::move(path)), _value(std::move(value)) {}

    const T& value() const { return _value; }

    // Notifies even when the value is the same.
    void SetValue(T value)
    {
        _value = std::move(value);
        NotifyComponents();
    }

    void NotifyComponents()
    {
        for (std::size_t i = 0; i < bindedComponents.size(); ++i) {
            if (const Bound bound = bindedComponents[i]; bound.owner.IsAlive())
                bound.component->OnValueChanged(branch, T(_value));
        }
    }

    // A component that is bound already is left alone. A behaviour is told no more once it is destroyed.
    void Bind(BindingComponent<T>* component)
    {
        for (const Bound& bound : bindedComponents) {
            if (bound.component == component && bound.owner.IsAlive())
                return;
        }
        const auto* behaviour = dynamic_cast<const Tracked*>(component);
        bindedComponents.push_back({component, behaviour ? Owner(behaviour) : Owner::Process()});
        component->OnValueChanged(branch, T(_value));
    }

    std::string ToString() const
    {
        return fmt::format("Data<{}> branch: {}, value: {}", TypeName<T>(), branch, _value);
    }

private:
    struct Bound {
        BindingComponent<T>* component;
        Owner owner;
    };

    T _value;
    std::vector<Bound> bindedComponents;
};

} // namespace saltmarrow
