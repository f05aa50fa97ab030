// The base of every piece of a query. A piece owns those it makes, so the references that the fluent calls return
// stay valid for as long as the builder lives.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace saltmarrow::tolvane::query {

// Takes a piece's finished text. Its maker supplies it, and so decides where the text goes and how it is connected.
using Delivery = std::function<void(const std::string& token)>;

class Clause {
public:
    Clause() = default;
    Clause(const Clause&) = delete;
    Clause& operator=(const Clause&) = delete;
    virtual ~Clause() = default;

protected:
    template <class Child, class... Args>
    Child& Make(Args&&... args)
    {
        children.push_back(std::make_unique<Child>(std::forward<Args>(args)...));
        return static_cast<Child&>(*children.back());
    }

private:
    std::vector<std::unique_ptr<Clause>> children;
};

// A piece that delivers to its parent, on which the chain of calls then goes on.
template <class Parent>
class NestedClause : public Clause {
public:
    NestedClause(Parent& parent, Delivery deliver) : parent(parent), deliver(std::move(deliver)) {}

protected:
    Parent& Deliver(const std::string& token)
    {
        deliver(token);
        return parent;
    }

    Parent& parent;

private:
    Delivery deliver;
};

} // namespace saltmarrow::tolvane::query
