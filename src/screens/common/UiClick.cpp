#include "screens/common/UiClick.h"

void ReportUiClick(const std::string&, const std::string&) {}
