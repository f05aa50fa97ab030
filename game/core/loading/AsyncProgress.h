#pragma once

#include <string>

// What the loading bar shows. Any thread may read and write it.
namespace saltmarrow::AsyncProgress {

void SetMaxProgress(int progress);
void SetCurrentProgress(int progress);
void SetCurrentProgressToMax();
void SetProgressText(std::string text);

std::string GetProgressText();
// From 0 to 1; 0 while the maximum is unknown.
float GetProgressPercentage();

} // namespace saltmarrow::AsyncProgress
