// The two sides of a typed key/value store, and the back ends of the persistence service that have both.
#pragma once

#include "engine/base/OrderedMap.h"
#include "framework/app/TypeInfo.h"
#include "framework/persistence/EventBroadcaster.h"
#include "framework/persistence/StoredValue.h"

#include <string>
#include <vector>

namespace saltmarrow::tolvane {

// Keys must contain neither "||" nor "#T#".
class IWDataStore {
public:
    virtual ~IWDataStore() = default;

    // Writes a value of any type, without flush.
    virtual void Set(const std::string& key, const StoredValue& value) = 0;
    virtual void SetFloat(const std::string& key, float value, bool flush) = 0;
    virtual void SetLong(const std::string& key, std::int64_t value, bool flush) = 0;
    virtual void SetInt(const std::string& key, int value, bool flush) = 0;
    virtual void SetString(const std::string& key, const std::string& value, bool flush) = 0;
    virtual void SetBool(const std::string& key, bool value, bool flush) = 0;
    virtual void Remove(const std::string& key) = 0;
    virtual void DeleteAll() = 0;
    virtual std::vector<std::string> GetKeys() = 0;
    // Makes all earlier writes durable.
    virtual void PersistData() = 0;
};

class IRDataStore {
public:
    virtual ~IRDataStore() = default;

    // Reads a value as the type it has.
    virtual StoredValue Get(const std::string& key, const StoredValue& def) = 0;
    virtual bool HasKey(const std::string& key) = 0;
    virtual float GetFloat(const std::string& key, float def) = 0;
    virtual std::int64_t GetLong(const std::string& key, std::int64_t def) = 0;
    virtual int GetInt(const std::string& key, int def) = 0;
    virtual std::string GetString(const std::string& key, const std::string& def) = 0;
    virtual bool GetBool(const std::string& key, bool def) = 0;
};

class IDataStoreAdapter : public IWDataStore, public IRDataStore, public IListenable<std::string>, public ITyped {};

using ReportPayload = OrderedMap<std::string, std::string>;

// A back end on trial: it gets every write and is compared on every read, but nothing is loaded from it.
class IDataStoreAdapterFuture : public virtual IDataStoreAdapter {
public:
    virtual std::string Name() const = 0;
    virtual void FillPayloadForKey(const std::string& forKey, ReportPayload& payload) const = 0;
};

class IDataStoreAdapterMigration {
public:
    virtual ~IDataStoreAdapterMigration() = default;
    virtual void MigrateFrom(IDataStoreAdapter& source, bool force) = 0;
};

// Calls the store's setter for the value's type. False, with nothing written, for null and for custom values.
bool SetTyped(IWDataStore& store, const std::string& key, const StoredValue& value, bool flush);
// Calls the store's getter for the type of `def`.
StoredValue GetTyped(IRDataStore& store, const std::string& key, const StoredValue& def);

} // namespace saltmarrow::tolvane
