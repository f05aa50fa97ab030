#pragma once

#include "game/framework/databinding/Node.h"

#include <string_view>

namespace saltmarrow {

// The values that the interface shows, in a tree of dotted branches such as "game.ui.economy.sc". Systems write them,
// and components bind to them. A branch keeps one type: a write of another type is dropped unless it overrides.
class DataBindingService {
public:
    static constexpr char DATA_BRANCH_SEPARATOR = '.';

    // A node that is overridden hands on its sub nodes, but not its components.
    template <class T>
    DataBindingService& AddData(std::string_view branch, T value, bool overrideData = false)
    {
        static_assert(!std::is_same_v<T, double> && !std::is_same_v<T, std::string_view>, "Bind a float or a string");
        if (Data<T>* data = GetData<T>(branch))
            data->SetValue(std::move(value));
        else
            Insert(std::make_shared<Data<T>>(std::string(branch), std::move(value)), overrideData);
        return *this;
    }

    DataBindingService& AddData(std::string_view branch, const char* text, bool overrideData = false)
    {
        return AddData(branch, std::string(text), overrideData);
    }

    // Null unless the branch holds a T.
    template <class T>
    Data<T>* GetData(std::string_view branch) const
    {
        return dynamic_cast<Data<T>*>(FindNode(branch));
    }

    // Tells the component the value at once; a missing branch is made with T's default.
    template <class T>
    DataBindingService& Bind(std::string_view branch, BindingComponent<T>* component)
    {
        if (branch.empty())
            return *this;
        if (!GetData<T>(branch))
            AddData<T>(branch, T{}, true);
        GetData<T>(branch)->Bind(component);
        return *this;
    }

    bool ContainsNode(std::string_view branch) const { return FindNode(branch) != nullptr; }

private:
    Node* FindNode(std::string_view branch) const;
    void Insert(std::shared_ptr<Node> node, bool overrideData);
    Node* EnsureParent(const std::string& branch);
    void Attach(std::shared_ptr<Node> node, Node* parent);

    std::vector<std::shared_ptr<Node>> dataRoots;
};

} // namespace saltmarrow
