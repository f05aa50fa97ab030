/*
 * Hands finished messages to the engine log unchanged; the header's formatting templates end in
 * these overloads too.
 */
#include "game/framework/core/LogWrapper.h"

#include "engine/base/Log.h"

namespace saltmarrow::LogWrapper {

void Log(std::string_view message)
{
    saltmarrow::Log::Info(message);
}

void Warning(std::string_view message)
{
    saltmarrow::Log::Warning(message);
}

void Error(std::string_view message)
{
    saltmarrow::Log::Error(message);
}

} // namespace saltmarrow::LogWrapper
