// Keeps values in the platform's preferences, with a registry of keys for each type, as that store cannot list them.
#pragma once

#include "framework/persistence/IDataStoreAdapter.h"

#include <map>

namespace saltmarrow::tolvane {

class PlatformPrefsAdapter final : public IDataStoreAdapter {
public:
    static constexpr TypeInfo kType{"Tolvane.Framework.Services.Database.PlatformPrefsAdapter"};
    const TypeInfo& Type() const override { return kType; }

    static constexpr const char* KEY_FLOAT_KEYS = "database_float_Keys";
    static constexpr const char* KEY_INT_KEYS = "database_int_Keys";
    static constexpr const char* KEY_STRING_KEYS = "database_string_Keys";
    static constexpr const char* KEY_BOOL_KEYS = "database_bool_Keys";
    static constexpr const char* KEY_LONG_KEYS = "database_long_Keys";
    static constexpr const char* DELIMETER = "||";
    static constexpr const char* TYPE_DELIMETER = "#T#";

    PlatformPrefsAdapter(bool onlyUseStrings, std::string prefix);

    void Awake() { ReadKeys(); }
    void Start() {}
    void Destroy() {}

    void Set(const std::string& key, const StoredValue& value) override;
    void SetFloat(const std::string& key, float value, bool flush) override;
    // Stored and registered as an encoded text.
    void SetLong(const std::string& key, std::int64_t value, bool flush) override;
    void SetInt(const std::string& key, int value, bool flush) override;
    void SetString(const std::string& key, const std::string& value, bool flush) override;
    void SetBool(const std::string& key, bool value, bool flush) override;
    void Remove(const std::string& key) override;
    // Empties the whole platform store, not only this adapter's entries.
    void DeleteAll() override;
    std::vector<std::string> GetKeys() override;
    void PersistData() override;

    StoredValue Get(const std::string& key, const StoredValue& def) override;
    bool HasKey(const std::string& key) override;
    float GetFloat(const std::string& key, float def) override;
    std::int64_t GetLong(const std::string& key, std::int64_t def) override;
    int GetInt(const std::string& key, int def) override;
    std::string GetString(const std::string& key, const std::string& def) override;
    bool GetBool(const std::string& key, bool def) override;

    EventBroadcaster<std::string>& Broadcaster() override { return broadcaster; }

private:
    void ResetKeys();
    void ReadKeys();
    void WriteKeys() const;
    void StoreInteger(const std::string& key, int value);
    void FinishWrite(const char* registry, const std::string& key, const StoredValue& value, bool flush);

    bool onlyUseStrings;
    std::string prefix;
    // A type goes by the name of its registry.
    OrderedMap<std::string, std::vector<std::string>> keys;
    std::map<std::string, std::string> typeLookupTable;
    EventBroadcaster<std::string> broadcaster;
};

} // namespace saltmarrow::tolvane
