#include "engine/net/CurlLibrary.h"

#include <gtest/gtest.h>

namespace saltmarrow {
namespace {

TEST(CurlLibraryTest, LoadsEveryFunctionOrNone)
{
    const CurlLibrary whole = CurlLibrary::Load("libcurl.so.4");
    EXPECT_EQ(whole.error, "");
    EXPECT_TRUE(whole.easySetopt && whole.multiInfoRead);

    // One that is not there, and one that is there but is some other library.
    for (const char* file : {"libsaltmarrow-nowhere.so.1", "libz.so.1"}) {
        const CurlLibrary none = CurlLibrary::Load(file);
        EXPECT_NE(none.error.find(file), std::string::npos) << none.error;
        EXPECT_FALSE(none.IsLoaded() || none.globalInit || none.easySetopt || none.multiInfoRead) << file;
    }
}

} // namespace
} // namespace saltmarrow
