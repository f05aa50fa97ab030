// A GET whose reply is a record, as a future.
#pragma once

#include "engine/base/Error.h"
#include "engine/json/Serialize.h"
#include "framework/app/errors/TvCoreErrors.h"
#include "framework/app/errors/TvException.h"
#include "framework/app/http/HttpAdapterAsyncImpl.h"
#include "framework/app/util/ThreadUtils.h"

namespace saltmarrow::tolvane {

// The future holds a TvException unless the status is a success and the body reads as the record.
template <class Record>
std::future<Record> GetRecord(IHttpAdapterAsync& http, const std::string& url)
{
    return ThreadUtils::RunDetached([task = http.Get(url)]() mutable {
        try {
            const HttpResponse response = task.get();
            if (response.status / 100 != 2)
                Fail("The server answered with status {}", response.status);
            return FromJsonText<Record>(response.body, "reply");
        } catch (const TvException&) {
            throw;
        } catch (const std::exception&) {
            throw TvExceptionHelper::CreateException(TvCoreErrors::SERVICE_SDK_COMM_ADAPTER_ERROR,
                                                     std::current_exception());
        }
    });
}

} // namespace saltmarrow::tolvane
