/*
 * Turns a run-time type's encoded name into readable text, dropping the project's namespace
 * wherever it occurs, template arguments included.
 */
#include "engine/base/TypeId.h"

#include "engine/base/Strings.h"

#include <cstdlib>
#include <cxxabi.h>

namespace saltmarrow {

std::string ClassName(const std::type_info& type)
{
    char* readable = abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr);
    const std::string name = readable ? readable : type.name();
    // The demangler allocates with malloc; freeing null after a failure does nothing.
    std::free(readable);
    return ReplaceAll(name, "saltmarrow::", "");
}

} // namespace saltmarrow
