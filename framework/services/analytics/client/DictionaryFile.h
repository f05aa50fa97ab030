// A small map of texts in the data folder, with a signature file. A store whose signature fails starts empty.
#pragma once

#include "engine/base/OrderedMap.h"
#include "framework/app/logging/LogWriter.h"

#include <mutex>
#include <optional>
#include <string>

namespace saltmarrow::tolvane::analytics {

class DictionaryFile {
public:
    static constexpr TypeInfo kType{"Tolvane.Framework.TvAnalytics.SDK.DictionaryFile"};

    // Loads the file. The signature's name and the salt follow from the file's name unless they are given.
    explicit DictionaryFile(const std::string& fileName, const std::string& signatureFileName = {},
                            const std::string& salt = {});

    bool HasKey(const std::string& key) const { return Find(key).has_value(); }
    void PutData(const std::string& key, const std::string& value, bool flush);
    void Remove(const std::string& key);

    // A stored text that is not of the type throws.
    std::string GetString(const std::string& key, const std::string& fallback) const
    {
        return Find(key).value_or(fallback);
    }
    int GetInt(const std::string& key, int fallback) const;
    std::int64_t GetLong(const std::string& key, std::int64_t fallback) const;
    float GetFloat(const std::string& key, float fallback) const;
    bool GetBool(const std::string& key, bool fallback) const;

    void SetString(const std::string& key, const std::string& value, bool flush) { PutData(key, value, flush); }
    void SetInt(const std::string& key, int value, bool flush) { SetLong(key, value, flush); }
    void SetLong(const std::string& key, std::int64_t value, bool flush) { PutData(key, std::to_string(value), flush); }
    void SetFloat(const std::string& key, float value, bool flush);
    void SetBool(const std::string& key, bool value, bool flush);

    // Both log their failures and do not throw.
    void Load();
    void Write();

private:
    std::optional<std::string> Find(const std::string& key) const;
    bool ReadSignedData();
    std::string SignatureOf(const std::string& json) const;

    LogWriter logger;
    std::string path;
    std::string signaturePath;
    std::string salt;
    mutable std::mutex mutex;
    OrderedMap<std::string, std::string> data;
};

} // namespace saltmarrow::tolvane::analytics
