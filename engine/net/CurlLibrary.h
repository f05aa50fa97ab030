// The transfer library, loaded when the first request is made rather than at launch: most games make none, and
// the library and all it needs would otherwise stay in memory for nothing.
#pragma once

#include <curl/curl.h>

#include <string>

namespace saltmarrow {

struct CurlLibrary {
    std::string error; // why it could not be loaded; empty when it was

    decltype(&curl_global_init) globalInit = nullptr;
    decltype(&curl_easy_init) easyInit = nullptr;
    decltype(&curl_easy_cleanup) easyCleanup = nullptr;
    decltype(&curl_easy_setopt) easySetopt = nullptr;
    decltype(&curl_easy_getinfo) easyGetinfo = nullptr;
    decltype(&curl_easy_perform) easyPerform = nullptr;
    decltype(&curl_easy_strerror) easyStrerror = nullptr;
    decltype(&curl_slist_append) slistAppend = nullptr;
    decltype(&curl_slist_free_all) slistFreeAll = nullptr;
    decltype(&curl_multi_init) multiInit = nullptr;
    decltype(&curl_multi_add_handle) multiAddHandle = nullptr;
    decltype(&curl_multi_remove_handle) multiRemoveHandle = nullptr;
    decltype(&curl_multi_perform) multiPerform = nullptr;
    decltype(&curl_multi_info_read) multiInfoRead = nullptr;

    bool IsLoaded() const { return error.empty(); }

    // Every function, or none and an error. A library loaded is never unloaded.
    static CurlLibrary Load(const char* file);
    // The system's, loaded and started by the first call from any thread.
    static const CurlLibrary& Shared();
};

} // namespace saltmarrow
