/*
 * Runs a list of systems one step at a time, in the order added. Add looks up the optional
 * interfaces of each system once, so a step only has to test a pointer. Initialize and TearDown
 * advance a counter that Execute watches to notice a restart in mid-pass.
 */
#include "engine/ecs/Systems.h"

#include "engine/base/Error.h"
#include "engine/base/TypeId.h"

namespace saltmarrow {

SystemGroup& SystemGroup::Add(ISystem& system)
{
    members.push_back({ClassName(typeid(system)), dynamic_cast<IInitializeSystem*>(&system),
                       dynamic_cast<IExecuteSystem*>(&system), dynamic_cast<ITearDownSystem*>(&system)});
    return *this;
}

SystemGroup& SystemGroup::Add(std::shared_ptr<ISystem> system)
{
    return Add(*owned.emplace_back(std::move(system)));
}

void SystemGroup::Initialize()
{
    ++activation;
    for (const Member& member : members) {
        if (member.initialize)
            Guard(member.name, [&] { member.initialize->Initialize(); });
    }
}

void SystemGroup::InitializeOrThrow()
{
    for (const Member& member : members) {
        try {
            if (member.initialize)
                member.initialize->Initialize();
        } catch (...) {
            // Puts the member's name before the message; the members after it are not initialised.
            Fail("{}: {}", member.name, DescribeCurrentException());
        }
    }
}

void SystemGroup::Execute()
{
    const int current = activation;
    for (const Member& member : members) {
        // If a member calls TearDown, activation goes from, say, 1 to 2 and the remaining members
        // are skipped.
        if (member.execute && activation == current)
            Guard(member.name, [&] { member.execute->Execute(); });
    }
}

void SystemGroup::TearDown()
{
    ++activation;
    for (const Member& member : members) {
        if (member.tearDown)
            Guard(member.name, [&] { member.tearDown->TearDown(); });
    }
}

std::vector<std::string> SystemGroup::MemberNames() const
{
    std::vector<std::string> names;
    for (const Member& member : members)
        names.push_back(member.name);
    return names;
}

} // namespace saltmarrow
