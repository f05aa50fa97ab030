// The steps that a system can take part in, and the ordered groups that run them.
#pragma once

#include <memory>
#include <string>
#include <vector>

namespace saltmarrow {

class ISystem {
public:
    virtual ~ISystem() = default;
};

class IInitializeSystem : public virtual ISystem {
public:
    virtual void Initialize() = 0;
};

class IExecuteSystem : public virtual ISystem {
public:
    virtual void Execute() = 0;
};

class ITearDownSystem : public virtual ISystem {
public:
    virtual void TearDown() = 0;
};

// Runs its members in the order added. A member's exception is logged with its name, and the others still run.
class SystemGroup {
public:
    // The system may be in other groups too, and must outlive them.
    SystemGroup& Add(ISystem& system);
    // The group keeps this one alive.
    SystemGroup& Add(std::shared_ptr<ISystem> system);

    void Initialize();
    // For start-up, which must not go on after a failure: the first exception goes to the caller.
    void InitializeOrThrow();
    // Ends early when a member tears the group down or initialises it again.
    void Execute();
    void TearDown();

    // The class names, in order.
    std::vector<std::string> MemberNames() const;

private:
    struct Member {
        std::string name;
        IInitializeSystem* initialize;
        IExecuteSystem* execute;
        ITearDownSystem* tearDown;
    };

    std::vector<Member> members;
    std::vector<std::shared_ptr<ISystem>> owned;
    int activation = 0;
};

} // namespace saltmarrow
