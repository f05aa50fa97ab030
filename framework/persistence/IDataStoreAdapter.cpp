/*
 * Joins StoredValue, whose type is known at run time, to the typed methods of a store. Writing
 * chooses the method by the type of the value, reading by the type of the default, so the default
 * matters even when the key exists.
 */
#include "framework/persistence/IDataStoreAdapter.h"

namespace saltmarrow::tolvane {

bool SetTyped(IWDataStore& store, const std::string& key, const StoredValue& value, bool flush)
{
    // get_if matches the exact type: an int is not widened to SetLong, nor a bool taken for a
    // number.
    if (const auto* number = std::get_if<int>(&value))
        store.SetInt(key, *number, flush);
    else if (const auto* wide = std::get_if<std::int64_t>(&value))
        store.SetLong(key, *wide, flush);
    else if (const auto* real = std::get_if<float>(&value))
        store.SetFloat(key, *real, flush);
    else if (const auto* text = std::get_if<std::string>(&value))
        store.SetString(key, *text, flush);
    else if (const auto* flag = std::get_if<bool>(&value))
        store.SetBool(key, *flag, flush);
    else
        return false;
    return true;
}

StoredValue GetTyped(IRDataStore& store, const std::string& key, const StoredValue& def)
{
    if (const auto* number = std::get_if<int>(&def))
        return store.GetInt(key, *number);
    if (const auto* wide = std::get_if<std::int64_t>(&def))
        return store.GetLong(key, *wide);
    if (const auto* real = std::get_if<float>(&def))
        return store.GetFloat(key, *real);
    if (const auto* text = std::get_if<std::string>(&def))
        return store.GetString(key, *text);
    if (const auto* flag = std::get_if<bool>(&def))
        return store.GetBool(key, *flag);
    // A null or custom default names none of the five basic types, so the store reads the value as
    // the type it has.
    return store.Get(key, def);
}

} // namespace saltmarrow::tolvane
