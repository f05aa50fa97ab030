/*
 * Opens the transfer library at run time and fills a table of pointers through which callers reach
 * curl. Load resolves every entry or returns an error, and Shared keeps one started table for the
 * whole process. IsLoaded must be checked before a pointer is called, since a failed load leaves
 * them null.
 */
#include "engine/net/CurlLibrary.h"

#include <dlfcn.h>
#include <fmt/core.h>

#include <type_traits>

namespace saltmarrow {
namespace {

std::string LastLoadError(const char* file)
{
    const char* error = dlerror();
    return error ? error : fmt::format("{} could not be loaded", file);
}

} // namespace

CurlLibrary CurlLibrary::Load(const char* file)
{
    void* handle = dlopen(file, RTLD_NOW | RTLD_LOCAL);
    if (!handle)
        return {.error = LastLoadError(file)};
    CurlLibrary library;
    // Once a name is missing the error is set and later lookups return at once, so the message
    // tells of the first failure.
    const auto find = [&](auto& function, const char* name) {
        if (!library.IsLoaded())
            return;
        if (void* address = dlsym(handle, name))
            function = reinterpret_cast<std::remove_reference_t<decltype(function)>>(address);
        else
            library.error = LastLoadError(file);
    };
    find(library.globalInit, "curl_global_init");
    find(library.easyInit, "curl_easy_init");
    find(library.easyCleanup, "curl_easy_cleanup");
    find(library.easySetopt, "curl_easy_setopt");
    find(library.easyGetinfo, "curl_easy_getinfo");
    find(library.easyPerform, "curl_easy_perform");
    find(library.easyStrerror, "curl_easy_strerror");
    find(library.slistAppend, "curl_slist_append");
    find(library.slistFreeAll, "curl_slist_free_all");
    find(library.multiInit, "curl_multi_init");
    find(library.multiAddHandle, "curl_multi_add_handle");
    find(library.multiRemoveHandle, "curl_multi_remove_handle");
    find(library.multiPerform, "curl_multi_perform");
    find(library.multiInfoRead, "curl_multi_info_read");
    if (!library.IsLoaded()) {
        // The message is already copied into library.error. The result is a fresh table, as the
        // pointers found so far lead into the library closed here.
        dlclose(handle);
        return {.error = std::move(library.error)};
    }
    return library;
}

const CurlLibrary& CurlLibrary::Shared()
{
    static const CurlLibrary library = [] {
        CurlLibrary loaded = Load("libcurl.so.4");
        // IsLoaded comes first because globalInit is null after a failed load.
        if (loaded.IsLoaded() && loaded.globalInit(CURL_GLOBAL_DEFAULT) != CURLE_OK)
            return CurlLibrary{.error = "The transfer library could not be started"};
        return loaded;
    }();
    return library;
}

} // namespace saltmarrow
