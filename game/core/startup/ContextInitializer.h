#pragma once

// The game's configuration of the framework's services.
namespace saltmarrow::ContextInitializer {

inline constexpr char kApplicationId[] = "riveduvezaza";

// Keys that are set already keep their values.
void Initialize();

} // namespace saltmarrow::ContextInitializer
