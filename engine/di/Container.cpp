/*
 * Resolves types through their bindings, constructing objects on demand and filling their injected
 * fields. While a constructor runs, each injected field registers itself in a thread-local list,
 * and the container fills the listed fields once the object exists. Containers form a chain with
 * the newest in front, and fields that resolve themselves ask that one.
 */
#include "engine/di/Container.h"

#include "engine/base/Error.h"
#include "engine/base/Lists.h"

namespace saltmarrow {
namespace {

Container* current = nullptr;
// The fields of the object that the container is constructing.
thread_local std::vector<InjectedField*>* newFields = nullptr;

class FieldCollector {
public:
    // Constructors can resolve further objects, so the outer list is put back afterwards, also
    // when a constructor throws.
    explicit FieldCollector(std::vector<InjectedField*>& fields) : outer(std::exchange(newFields, &fields)) {}
    ~FieldCollector() { newFields = outer; }

private:
    std::vector<InjectedField*>* outer;
};

} // namespace

InjectedField::InjectedField(TypeId type) : type(type)
{
    if (newFields)
        newFields->push_back(this);
}

InjectedField::~InjectedField()
{
    // A field that dies during construction, such as one in a temporary, must leave the list or it
    // would be filled after its end.
    if (newFields)
        RemoveFirst(*newFields, this);
}

void* InjectedField::Resolve() const
{
    return value = Container::Current().Resolve(type);
}

Container::Container() : previous(std::exchange(current, this)) {}

Container::~Container()
{
    // Each object leaves the list before its destructor runs, and the loop tests again each time,
    // so anything added meanwhile is destroyed too.
    while (!objects.empty()) {
        const std::shared_ptr<void> newest = std::move(objects.back());
        objects.pop_back();
    }
    // Searches the whole chain, since containers may be destroyed in another order than they were
    // made.
    for (Container** link = &current; *link; link = &(*link)->previous) {
        if (*link == this) {
            *link = previous;
            break;
        }
    }
}

Container& Container::Current()
{
    if (!current)
        Fail("There is no container yet");
    return *current;
}

void Container::Bind(TypeId type, Binding binding)
{
    if (!bindings.emplace(type, binding).second)
        Fail("{} is bound twice", type->name);
}

Container::Binding& Container::BindingOf(TypeId type)
{
    const auto found = bindings.find(type);
    if (found == bindings.end())
        Fail("{} is not bound in the container", type->name);
    return found->second;
}

void* Container::Resolve(TypeId type)
{
    Binding& binding = BindingOf(type);
    // The conversion matters with multiple inheritance, where the interface may lie at another
    // address than the object.
    if (binding.implementation)
        return binding.toInterface(Resolve(binding.implementation));
    return binding.instance ? binding.instance : Construct(type, binding, true).get();
}

std::shared_ptr<void> Container::Create(TypeId type)
{
    Binding& binding = BindingOf(type);
    if (binding.lifetime != Lifetime::PerResolution)
        Fail("{} is a single object, which the container keeps", type->name);
    return Construct(type, binding, false);
}

std::shared_ptr<void> Container::Construct(TypeId type, Binding& binding, bool keep)
{
    // If A's constructor resolves B and B's resolves A, the second visit to A finds the flag set
    // and fails instead of recursing endlessly.
    if (std::exchange(binding.isConstructing, true))
        Fail("The constructor of {} needs that very object", type->name);
    std::vector<InjectedField*> fields;
    std::shared_ptr<void> object;
    try {
        const FieldCollector collector(fields);
        const Made made = binding.make();
        object.reset(made.object, made.destroy);
    } catch (...) {
        binding.isConstructing = false;
        throw;
    }
    binding.isConstructing = false;

    // The object is known before its fields are filled, which is what lets collaborators refer back to it.
    if (binding.lifetime == Lifetime::Single)
        binding.instance = object.get();
    // Stored only after its constructor has finished, so objects first resolved inside that
    // constructor come earlier in the list and outlive this one.
    if (keep)
        objects.push_back(object);
    for (InjectedField* field : fields) {
        // Fields already resolved by the constructor are left alone. Unbound ones are skipped, so
        // the failure comes only if such a field is resolved later.
        if (!field->value && bindings.contains(field->type))
            field->value = Resolve(field->type);
    }
    return object;
}

} // namespace saltmarrow
