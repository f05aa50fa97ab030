// The framework's key/value store: it answers reads from memory and writes every change through to its adapters.
#pragma once

#include "framework/app/registry/AbstractService.h"
#include "framework/persistence/IPersistencyService.h"

#include <memory>
#include <set>

namespace saltmarrow::tolvane {

class PersistencyService final : public AbstractService, public IPersistencyService {
public:
    static constexpr TypeInfo kType{"Tolvane.Framework.Services.Database.PersistencyService"};
    const TypeInfo& Type() const override { return kType; }

    using Adapter = std::shared_ptr<IDataStoreAdapter>;

    explicit PersistencyService(std::vector<Adapter> backEndDBs);

    void Awake() override { SyncDatabases(); }
    void Start() override { logger.Info("Databases set up and ready!"); }
    void Destroy() override { SyncDatabases(); }

    // An adapter added this way is never compared on reads, whatever it implements.
    void AddDatabase(const Adapter& toAdd);
    void RemoveDatabase(const Adapter& toRemove);

    // Unlike the typed setters, this lets an adapter's failure through.
    void Set(const std::string& key, const StoredValue& value) override;
    void SetFloat(const std::string& key, float value, bool flush) override { Write(key, value, flush); }
    void SetLong(const std::string& key, std::int64_t value, bool flush) override { Write(key, value, flush); }
    void SetInt(const std::string& key, int value, bool flush) override { Write(key, value, flush); }
    void SetString(const std::string& key, const std::string& value, bool flush) override { Write(key, value, flush); }
    void SetBool(const std::string& key, bool value, bool flush) override { Write(key, value, flush); }
    void Remove(const std::string& key) override;
    void DeleteAll() override;
    std::vector<std::string> GetKeys() override;
    void PersistData() override;

    StoredValue Get(const std::string& key, const StoredValue& def) override;
    bool HasKey(const std::string& key) override { return Find(key) != nullptr; }
    float GetFloat(const std::string& key, float def) override { return ReadAs(key, def); }
    std::int64_t GetLong(const std::string& key, std::int64_t def) override { return ReadAs(key, def); }
    int GetInt(const std::string& key, int def) override { return ReadAs(key, def); }
    std::string GetString(const std::string& key, const std::string& def) override { return ReadAs(key, def); }
    bool GetBool(const std::string& key, bool def) override { return ReadAs(key, def); }

    EventBroadcaster<std::string>& Broadcaster() override { return broadcaster; }

private:
    template <class T>
    T ReadAs(const std::string& key, const T& def)
    {
        return std::get<T>(Read(key, def));
    }

    void ResetCache();
    const StoredValue* Find(const std::string& key) const;
    void Write(const std::string& key, const StoredValue& value, bool flush);
    StoredValue Read(const std::string& key, const StoredValue& def);
    void ExecDbMethod(const std::function<void(IDataStoreAdapter&)>& method);
    void WarnOfAdapter(std::string_view activity, const IDataStoreAdapter& adapter) const;

    void CheckDataInconsistenciesForFutureAdapters(const std::string& key, const StoredValue& def,
                                                   const StoredValue& value);
    void SendAdapterFailureEvent(const std::string& key, const StoredValue& value,
                                 const IDataStoreAdapterFuture& adapter);

    void SyncDatabases();
    void CopyCacheTo(IDataStoreAdapter& adapter);
    void LoadFrom(IDataStoreAdapter& adapter);

    // By type name, then by key. A key written under several types is read as the first of them.
    OrderedMap<std::string, OrderedMap<std::string, StoredValue>> localCache;
    std::vector<Adapter> adapters;
    std::vector<std::shared_ptr<IDataStoreAdapterFuture>> futureAdapters;
    std::set<std::string> dataInconsistencyLock;
    EventBroadcaster<std::string> broadcaster;
};

} // namespace saltmarrow::tolvane
