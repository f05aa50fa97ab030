/*
 * Keeps settings in a cache grouped by type name and copies writes to a list of back ends. Reads
 * are answered from the cache; the trial back ends gathered at construction are asked as well, and
 * a differing answer is reported. A write changes the cache first, then the back ends, and calls
 * the listeners last. Adding or removing a back end starts a sync, which copies the cache out and
 * then loads from the back ends that are not on trial.
 */
#include "framework/persistence/PersistencyService.h"

#include "engine/base/Lists.h"
#include "framework/services/analytics/IAnalyticsService.h"

#include <cmath>
#include <limits>

namespace saltmarrow::tolvane {
namespace {

bool Agree(const StoredValue& first, const StoredValue& second)
{
    const auto* a = std::get_if<float>(&first);
    const auto* b = std::get_if<float>(&second);
    // Unless both are floats, type and value must match exactly.
    if (!a || !b)
        return first == second;
    // The tolerance is a millionth of the larger amount: for values near 100 it is about 0.0001,
    // so 100 and 100.00005 agree.
    const float relative = 0.000001f * std::max(std::abs(*a), std::abs(*b));
    // The small floor is needed for two zeros: their relative tolerance is 0, and a difference of
    // 0 is not less than that.
    return std::abs(*a - *b) < std::max(relative, 8 * std::numeric_limits<float>::denorm_min());
}

// Zero, false or the empty text.
StoredValue BlankLike(const StoredValue& value)
{
    return std::visit([]<class Held>(const Held&) { return StoredValue(Held()); }, value);
}

} // namespace

PersistencyService::PersistencyService(std::vector<Adapter> backEndDBs) : adapters(std::move(backEndDBs))
{
    // Prepares the cache but loads nothing from the back ends; their values come in through
    // LoadFrom.
    ResetCache();
    for (const Adapter& adapter : adapters) {
        if (auto future = std::dynamic_pointer_cast<IDataStoreAdapterFuture>(adapter))
            futureAdapters.push_back(std::move(future));
    }
}

void PersistencyService::AddDatabase(const Adapter& toAdd)
{
    if (Contains(adapters, toAdd))
        return;
    adapters.push_back(toAdd);
    SyncDatabases();
}

void PersistencyService::RemoveDatabase(const Adapter& toRemove)
{
    // Removing an unknown back end starts no sync.
    if (RemoveFirst(adapters, toRemove))
        SyncDatabases();
}

void PersistencyService::Set(const std::string& key, const StoredValue& value)
{
    // Refused before the cache, the back ends or the listeners are touched.
    if (IsNull(value))
        throw std::invalid_argument("No value was given for the key " + key + ".");
    localCache[TypeNameOf(value)][key] = value;
    // Loops over a copy, so the list of back ends may change during the calls without breaking the
    // loop. ExecDbMethod and SyncDatabases do the same.
    for (const Adapter& adapter : std::vector(adapters))
        adapter->Set(key, value);
    FireListeners(key, value);
}

void PersistencyService::Remove(const std::string& key)
{
    // A key written with different types can stand in several groups, so it is erased from all of
    // them.
    for (auto& [type, values] : localCache)
        values.erase(key);
    ExecDbMethod([&](IDataStoreAdapter& adapter) { adapter.Remove(key); });
}

void PersistencyService::DeleteAll()
{
    ResetCache();
    ExecDbMethod(&IDataStoreAdapter::DeleteAll);
}

std::vector<std::string> PersistencyService::GetKeys()
{
    std::vector<std::string> keys;
    for (const auto& [type, values] : localCache) {
        for (const auto& [key, value] : values)
            keys.push_back(key);
    }
    return keys;
}

void PersistencyService::PersistData()
{
    ExecDbMethod(&IDataStoreAdapter::PersistData);
}

StoredValue PersistencyService::Get(const std::string& key, const StoredValue& def)
{
    const StoredValue* cached = Find(key);
    return cached ? *cached : def;
}

void PersistencyService::ResetCache()
{
    localCache.clear();
    // Puts back the five basic groups, empty. A custom type's group comes into being with its
    // first Set.
    for (const char* type :
         {StoredType::Int, StoredType::Long, StoredType::Float, StoredType::String, StoredType::Bool})
        localCache.try_emplace(type);
}

const StoredValue* PersistencyService::Find(const std::string& key) const
{
    // The first group that holds the key wins. The pointer leads into the cache, so use it before
    // the cache changes again.
    for (const auto& [type, values] : localCache) {
        if (values.contains(key))
            return &values.at(key);
    }
    return nullptr;
}

void PersistencyService::Write(const std::string& key, const StoredValue& value, bool flush)
{
    localCache[TypeNameOf(value)][key] = value;
    // ExecDbMethod logs a back end that throws, and the others still get the value.
    ExecDbMethod([&](IDataStoreAdapter& adapter) { SetTyped(adapter, key, value, flush); });
    FireListeners(key, value);
}

StoredValue PersistencyService::Read(const std::string& key, const StoredValue& def)
{
    StoredValue result = def;
    if (const StoredValue* cached = Find(key)) {
        const std::string wanted = TypeNameOf(def);
        // A key cached as int 5 and read with a text default gives that default. The return comes
        // before the comparison, so a wrong type is not reported as a back end's inconsistency.
        if (TypeNameOf(*cached) != wanted) {
            logger.Debug(fmt::format("Key Type verification failed for {}. Actual Type: {} Wanted Type: {}", key,
                                     TypeNameOf(*cached), wanted));
            return def;
        }
        // By way of its text, which rounds a float to seven digits.
        if (std::optional<StoredValue> parsed = ParseStoredValue(wanted, TextOf(*cached)))
            result = std::move(*parsed);
        else
            logger.Warning(fmt::format(
                "Data casting failed with following error: '{}' is no {}. Trace: ", TextOf(*cached), wanted));
    }
    // Also runs for a key that is not cached, with the default as the expected value. A trial back
    // end that still holds something else is then reported.
    CheckDataInconsistenciesForFutureAdapters(key, def, result);
    return result;
}

void PersistencyService::ExecDbMethod(const std::function<void(IDataStoreAdapter&)>& method)
{
    for (const Adapter& adapter : std::vector(adapters)) {
        // The try stands inside the loop so that one failing back end does not keep the rest from
        // their turn.
        try {
            method(*adapter);
        } catch (const std::exception&) {
            WarnOfAdapter("writing", *adapter);
        }
    }
}

// Call this from within a catch block, as it describes the exception being handled.
void PersistencyService::WarnOfAdapter(std::string_view activity, const IDataStoreAdapter& adapter) const
{
    logger.Warning(fmt::format(
        "Future adapter got exception while {}: '{}' when execution a command. Adapter: {} Trace: ", activity,
        DescribeCurrentException(), adapter.Type().FullName()));
}

void PersistencyService::CheckDataInconsistenciesForFutureAdapters(const std::string& key, const StoredValue& def,
                                                                   const StoredValue& value)
{
    for (const auto& adapter : futureAdapters) {
        try {
            // Asks with the caller's default, so the back end reads the same type as the cache
            // did.
            if (!Agree(GetTyped(*adapter, key, def), value))
                SendAdapterFailureEvent(key, value, *adapter);
        } catch (const std::exception&) {
            WarnOfAdapter("reading", *adapter);
        }
    }
}

void PersistencyService::SendAdapterFailureEvent(const std::string& key, const StoredValue& value,
                                                 const IDataStoreAdapterFuture& adapter)
{
    // A key is reported once, whichever back end differs. It is entered before the event is sent,
    // so that tracking which itself reads this setting cannot start a second report.
    if (!dataInconsistencyLock.insert(key).second)
        return;
    ReportPayload payload = {{"adapter", adapter.Name()},
                             {"storage_key", key},
                             {"actual_data", TextOf(value)},
                             {"actual_data_type", TypeNameOf(value)}};
    // The service's own view is already in the payload; here the back end adds its side.
    adapter.FillPayloadForKey(key, payload);
    ServiceLocator::Instance().GetService<IAnalyticsService>().TrackEvent("data_adapter_inconsistency", payload);
}

void PersistencyService::SyncDatabases()
{
    logger.Info("Syncing databases!");
    // Copying out comes first, so that cached values replace older ones in the back ends before
    // anything is loaded. In the reverse order the old values would overwrite the cache.
    for (const Adapter& adapter : std::vector(adapters))
        CopyCacheTo(*adapter);
    for (const Adapter& adapter : std::vector(adapters)) {
        // LoadFrom uses Set, which writes to all back ends. If the first holds x=1, the second x=2
        // and the cache no x, loading the first writes 1 to the second as well, so the earlier
        // back end wins.
        if (!dynamic_cast<IDataStoreAdapterFuture*>(adapter.get()))
            LoadFrom(*adapter);
    }
}

void PersistencyService::CopyCacheTo(IDataStoreAdapter& adapter)
{
    // Walks a copy, since the calls below may lead to changes in the cache; Find then looks at the
    // live one.
    for (const auto& [type, values] : decltype(localCache)(localCache)) {
        for (const auto& [key, value] : values) {
            // A later type's entry would read as blank, and overwrite the value that the key does have.
            if (const StoredValue* current = Find(key); !current || TypeNameOf(*current) != type)
                continue;
            // SetTyped writes nothing for custom values, so they go through the untyped setter.
            if (std::holds_alternative<CustomValue>(value))
                adapter.Set(key, value);
            else
                SetTyped(adapter, key, Read(key, BlankLike(value)), false);
        }
    }
    // The writes above ask for no flush; this one call makes them durable together.
    adapter.PersistData();
}

void PersistencyService::LoadFrom(IDataStoreAdapter& adapter)
{
    for (const std::string& key : adapter.GetKeys()) {
        // The null default marks a key without a readable value. It must be skipped, because Set
        // throws on null.
        if (const StoredValue value = adapter.Get(key, {}); !IsNull(value))
            Set(key, value);
    }
}

} // namespace saltmarrow::tolvane
