// Small typed settings that survive restarts. A value written with `flush` is on disk when the call returns; reading
// a key as another type than it was written gives the default. Main thread only.
#pragma once

#include "framework/app/registry/IService.h"
#include "framework/persistence/IDataStoreAdapter.h"

namespace saltmarrow::tolvane {

class IPersistencyService : public virtual IService,
                            public IWDataStore,
                            public IRDataStore,
                            public IListenable<std::string> {
public:
    static constexpr TypeInfo kType{"Tolvane.Framework.Services.Database.IPersistencyService"};
};

} // namespace saltmarrow::tolvane
