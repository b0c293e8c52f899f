#pragma once

#include <string>

/// Tells analytics, when it exists, that the player opened something.
void ReportUiClick(const std::string& status, const std::string& company = {});
